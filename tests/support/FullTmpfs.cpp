// SPDX-License-Identifier: MIT
#include "support/FullTmpfs.h"

#include <QFile>

#include <cerrno>
#include <cstring>
#include <fcntl.h>
#include <sched.h>
#include <sys/mount.h>
#include <unistd.h>

FullTmpfs::FullTmpfs(const QString& folder) : m_folder(QFile::encodeName(folder))
{
    if (unshare(CLONE_NEWNS) != 0) {
        m_error = QStringLiteral("cannot make a private mount namespace: %1 (needs root)")
                      .arg(QString::fromLocal8Bit(std::strerror(errno)));
        return;
    }
    if (mount(nullptr, "/", nullptr, MS_REC | MS_PRIVATE, nullptr) != 0 ||
        mount("tmpfs", m_folder.constData(), "tmpfs", 0, "size=64k") != 0) {
        m_error = QStringLiteral("cannot mount a tmpfs: %1")
                      .arg(QString::fromLocal8Bit(std::strerror(errno)));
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
    const int fd = ::open(path.constData(), O_WRONLY | O_CREAT | O_TRUNC, 0600);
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
