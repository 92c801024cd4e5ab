// SPDX-License-Identifier: MIT
#include "platform/SafeFile.h"

#include <QFile>
#include <QFileInfo>
#include <QSaveFile>

#ifdef Q_OS_UNIX
#include <cerrno>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>
#endif

namespace platform {
namespace {

QString tooLarge(qint64 maxBytes)
{
    return QStringLiteral("larger than %1 bytes").arg(maxBytes);
}

QString notRegular()
{
    return QStringLiteral("not a regular file");
}

#ifdef Q_OS_UNIX
ReadStatus readUnix(const QString& path, qint64 maxBytes, QByteArray* content, QString* reason)
{
    const QByteArray native = QFile::encodeName(path);
    // A first look without opening, so no device or FIFO is ever opened in the normal case.
    struct stat info;
    if (::stat(native.constData(), &info) != 0) {
        if (errno == ENOENT || errno == ENOTDIR)
            return ReadStatus::Missing;
        *reason = qt_error_string(errno);
        return ReadStatus::Unreadable;
    }
    if (!S_ISREG(info.st_mode)) {
        *reason = notRegular();
        return ReadStatus::Unreadable;
    }

    // Non-blocking, in case the path became a FIFO since: opening one then returns at once.
    int fd;
    do {
        fd = ::open(native.constData(), O_RDONLY | O_NONBLOCK | O_NOCTTY | O_CLOEXEC);
    } while (fd < 0 && errno == EINTR);
    if (fd < 0) {
        if (errno == ENOENT || errno == ENOTDIR)
            return ReadStatus::Missing;
        *reason = qt_error_string(errno);
        return ReadStatus::Unreadable;
    }
    struct Closer {
        int fd;
        ~Closer() { ::close(fd); }
    } closer{fd};

    if (::fstat(fd, &info) != 0 || !S_ISREG(info.st_mode)) {
        *reason = notRegular();
        return ReadStatus::Unreadable;
    }
    if (info.st_size > maxBytes) {
        *reason = tooLarge(maxBytes);
        return ReadStatus::Unreadable;
    }

    // Read at most one byte more than allowed, to see a file that grew since fstat.
    QByteArray bytes(qsizetype(maxBytes + 1), Qt::Uninitialized);
    qint64 total = 0;
    while (total < maxBytes + 1) {
        const ssize_t n = ::read(fd, bytes.data() + total, size_t(maxBytes + 1 - total));
        if (n < 0 && errno == EINTR)
            continue;
        if (n < 0) {
            *reason = qt_error_string(errno);
            return ReadStatus::Unreadable;
        }
        if (n == 0)
            break;
        total += n;
    }
    if (total > maxBytes) {
        *reason = tooLarge(maxBytes);
        return ReadStatus::Unreadable;
    }
    bytes.truncate(qsizetype(total));
    *content = bytes;
    return ReadStatus::Ok;
}
#else
ReadStatus readQt(const QString& path, qint64 maxBytes, QByteArray* content, QString* reason)
{
    const QFileInfo info(path);
    if (!info.exists())
        return ReadStatus::Missing;
    if (!info.isFile()) {
        *reason = notRegular();
        return ReadStatus::Unreadable;
    }
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly)) {
        *reason = file.errorString();
        return ReadStatus::Unreadable;
    }
    if (file.size() > maxBytes) {
        *reason = tooLarge(maxBytes);
        return ReadStatus::Unreadable;
    }
    const QByteArray bytes = file.read(maxBytes + 1);
    if (file.error() != QFileDevice::NoError) {
        *reason = file.errorString();
        return ReadStatus::Unreadable;
    }
    if (bytes.size() > maxBytes) {
        *reason = tooLarge(maxBytes);
        return ReadStatus::Unreadable;
    }
    *content = bytes;
    return ReadStatus::Ok;
}
#endif

} // namespace

ReadStatus ReadRegularFile(const QString& path, qint64 maxBytes, QByteArray* content,
                           QString* reason)
{
    maxBytes = qMax<qint64>(maxBytes, 0);
#ifdef Q_OS_UNIX
    return readUnix(path, maxBytes, content, reason);
#else
    return readQt(path, maxBytes, content, reason);
#endif
}

bool SaveFileAtomically(const QString& path, const QByteArray& content, QString* reason)
{
    // QSaveFile would write into whatever a link points to, a device included: only a regular
    // file (or none) is ever replaced.
    const QFileInfo existing(path);
    if (existing.exists() && !existing.isFile()) {
        *reason = notRegular();
        return false;
    }

    QSaveFile file(path);
    // Unbuffered: QSaveFile's own buffer is written only at commit(), whose result does not
    // show a write that failed then (Qt 6.4), so a full disk would commit a cut or empty file.
    if (!file.open(QIODevice::WriteOnly | QIODevice::Unbuffered)) {
        *reason = file.errorString();
        return false;
    }
    // A short write is retried, so that the error behind it (no space, file too large) is known.
    qint64 written = 0;
    while (written < content.size()) {
        const qint64 n = file.write(content.constData() + written, content.size() - written);
        if (n <= 0)
            break;
        written += n;
    }
    if (written != content.size()) {
        *reason =
            file.error() != QFileDevice::NoError
                ? file.errorString()
                : QStringLiteral("only %1 of %2 bytes written").arg(written).arg(content.size());
        file.cancelWriting();
        return false;
    }
    if (!file.flush() || !file.commit()) {
        *reason = file.errorString();
        file.cancelWriting();
        return false;
    }
    return true;
}

} // namespace platform
