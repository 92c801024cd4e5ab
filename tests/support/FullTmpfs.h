// SPDX-License-Identifier: MIT
#pragma once
// Mounts for a test, in a private mount namespace of the calling thread (what `unshare --mount`
// gives a child), which processes the test starts from that thread share. Need root, as CI runs
// the tests; error() says why not.
//
// FullTmpfs: a really full file system, a small tmpfs mounted over a folder.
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

// A file bound onto itself: it reads and writes as before, but the system refuses to rename
// another file over it (EBUSY), so an atomic save fails at its very last step, the commit.
class RefusedRename {
public:
    explicit RefusedRename(const QString& file);
    ~RefusedRename();
    RefusedRename(const RefusedRename&) = delete;
    RefusedRename& operator=(const RefusedRename&) = delete;

    QString error() const { return m_error; }

private:
    QByteArray m_file;
    QString m_error;
    bool m_mounted = false;
};
