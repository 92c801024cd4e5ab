// SPDX-License-Identifier: MIT
#pragma once
// A really full file system for the tests of failed saves.
#include <QByteArray>
#include <QString>

// A small tmpfs over folder in a private mount namespace of this thread (what `unshare --mount`
// does for a child), filled up to its last byte apart from what stays on it. Needs root; error()
// says why when it could not be made, for the test's skip message.
class FullTmpfs {
public:
    explicit FullTmpfs(const QString& folder);
    ~FullTmpfs();
    FullTmpfs(const FullTmpfs&) = delete;
    FullTmpfs& operator=(const FullTmpfs&) = delete;

    QString error() const { return m_error; }

    // Writes filler until the file system refuses one more byte.
    bool fill();

private:
    QByteArray m_folder;
    QString m_error;
    bool m_mounted = false;
};
