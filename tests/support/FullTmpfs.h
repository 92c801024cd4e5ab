// SPDX-License-Identifier: MIT
#pragma once
// A really full file system for a test: a small tmpfs mounted over a folder in a private mount
// namespace of the calling thread (what `unshare --mount` gives a child), which processes the
// test starts from that thread share. Needs root, as CI runs the tests; error() says why not.
#include <QByteArray>
#include <QString>

class FullTmpfs {
public:
    explicit FullTmpfs(const QString& folder);
    ~FullTmpfs();
    FullTmpfs(const FullTmpfs&) = delete;
    FullTmpfs& operator=(const FullTmpfs&) = delete;

    // Empty once the tmpfs is mounted; otherwise why it is not, for QSKIP.
    QString error() const { return m_error; }

    // Writes filler until the file system refuses one more byte; false when it never does.
    bool fill();

private:
    QByteArray m_folder;
    QString m_error;
    bool m_mounted = false;
};
