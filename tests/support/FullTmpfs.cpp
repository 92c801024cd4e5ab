// SPDX-License-Identifier: MIT
#include "support/FullTmpfs.h"

#include <QFile>

#include <cerrno>
#include <cstring>
#include <fcntl.h>
#include <sched.h>
#include <sys/mount.h>
#include <unistd.h>

namespace {
QString lastError()
{
    return QString::fromLocal8Bit(std::strerror(errno));
}

// Moves the calling thread into a mount namespace of its own, so that nothing mounted from here
// on reaches the rest of the system; an empty text, or why not.
QString privateMountNamespace()
{
    if (unshare(CLONE_NEWNS) != 0) {
        return QStringLiteral("cannot make a private mount namespace (needs root): %1")
            .arg(lastError());
    }
    if (mount(nullptr, "/", nullptr, MS_REC | MS_PRIVATE, nullptr) != 0)
        return QStringLiteral("cannot make the mounts private: %1").arg(lastError());
    return QString();
}
} // namespace

FullTmpfs::FullTmpfs(const QString& folder) : m_folder(QFile::encodeName(folder))
{
    m_error = privateMountNamespace();
    if (!m_error.isEmpty())
        return;
    if (mount("tmpfs", m_folder.constData(), "tmpfs", 0, "size=64k") != 0) {
        m_error = QStringLiteral("cannot mount a tmpfs: %1").arg(lastError());
        return;
    }
    m_mounted = true;
}

FullTmpfs::~FullTmpfs()
{
    if (m_mounted)
        umount2(m_folder.constData(), MNT_DETACH);
}

bool FullTmpfs::fill()
{
    const QByteArray path = m_folder + "/filler";
    const int fd = ::open(path.constData(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, 0600);
    if (fd < 0)
        return false;
    const QByteArray block(4096, 'f');
    while (::write(fd, block.constData(), size_t(block.size())) > 0) {
    }
    while (::write(fd, "f", 1) > 0) {
    }
    const bool full = errno == ENOSPC;
    ::close(fd);
    return full;
}

RefusedRename::RefusedRename(const QString& file) : m_file(QFile::encodeName(file))
{
    m_error = privateMountNamespace();
    if (!m_error.isEmpty())
        return;
    if (mount(m_file.constData(), m_file.constData(), nullptr, MS_BIND, nullptr) != 0) {
        m_error = QStringLiteral("cannot bind a file onto itself: %1").arg(lastError());
        return;
    }
    m_mounted = true;
}

RefusedRename::~RefusedRename()
{
    if (m_mounted)
        umount2(m_file.constData(), MNT_DETACH);
}
