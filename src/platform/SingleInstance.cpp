// SPDX-License-Identifier: MIT
#include "platform/SingleInstance.h"

#include <QCryptographicHash>
#include <QDeadlineTimer>
#include <QDir>
#include <QFileInfo>
#include <QLocalServer>
#include <QLocalSocket>
#include <QLockFile>
#include <QStandardPaths>
#include <QStringDecoder>
#include <QTimer>
#include <cstdio>

namespace platform {

namespace {
const QByteArray kHeader = QByteArrayLiteral("LUMIVAR 1 ");
constexpr qsizetype kMaxHeaderBytes = 32;

// Where the socket and its lock file go: the user's runtime folder (mode 0700), or on Windows,
// where a pipe's name is seen by every user, the user's temporary folder.
QString privateFolder()
{
#ifdef Q_OS_WIN
    return QDir::tempPath();
#else
    const QString runtime = QStandardPaths::writableLocation(QStandardPaths::RuntimeLocation);
    return runtime.isEmpty() ? QDir::tempPath() : runtime;
#endif
}

QString hashed(const QString& key)
{
    QString user = qEnvironmentVariable("USER");
#ifdef Q_OS_WIN
    user = qEnvironmentVariable("USERDOMAIN") + u'\\' + qEnvironmentVariable("USERNAME");
#endif
    return QString::fromLatin1(
        QCryptographicHash::hash((user + u'\n' + key).toUtf8(), QCryptographicHash::Sha256)
            .toHex()
            .left(16));
}

void warn(const QString& message)
{
    std::fprintf(stderr, "lumivar: %s\n", message.toLocal8Bit().constData());
}
} // namespace

SingleInstance::SingleInstance(const QString& key, QObject* parent) : QObject(parent)
{
    const QString base = QStringLiteral("lumivar-") + hashed(key);
#ifdef Q_OS_WIN
    m_name = base; // a pipe name; the user is part of the hash
#else
    m_name = QDir(privateFolder()).filePath(base + QStringLiteral(".socket"));
#endif
    m_lock =
        std::make_unique<QLockFile>(QDir(privateFolder()).filePath(base + QStringLiteral(".lock")));
}

SingleInstance::~SingleInstance() = default;

void SingleInstance::unlock()
{
    if (m_lock && m_lock->isLocked())
        m_lock->unlock();
}

SingleInstance::HandOff SingleInstance::handOff(const QStringList& request, int timeoutMs)
{
    const QDeadlineTimer deadline(timeoutMs, Qt::PreciseTimer);
    m_error.clear();
    // Two starts at once: the second waits here until the first listens, then finds it. A lock
    // that cannot be had in time (or at all) is no reason not to start.
    if (!m_lock->isLocked())
        (void)m_lock->tryLock(int(deadline.remainingTime()));

#ifndef Q_OS_WIN
    if (!QFileInfo::exists(m_name))
        return HandOff::NoInstance;
#endif
    const QByteArray bytes = encode(request);
    if (bytes.size() > kMaxHeaderBytes + kMaxRequestBytes) {
        m_error = QStringLiteral("the request is too long");
        return HandOff::Failed;
    }

    QLocalSocket socket;
    socket.connectToServer(m_name);
    if (!socket.waitForConnected(int(deadline.remainingTime()))) {
        if (socket.error() == QLocalSocket::ServerNotFoundError ||
            socket.error() == QLocalSocket::ConnectionRefusedError)
            return HandOff::NoInstance; // a crashed run's socket: listen() takes it over
        m_error = socket.errorString();
        return HandOff::Failed;
    }
    socket.write(bytes);
    QByteArray answer;
    while (!answer.contains('\n')) {
        const bool progress = socket.bytesToWrite() > 0
                                  ? socket.waitForBytesWritten(int(deadline.remainingTime()))
                                  : socket.waitForReadyRead(int(deadline.remainingTime()));
        if (!progress)
            break;
        answer += socket.read(16);
        if (deadline.hasExpired() || answer.size() >= 16)
            break;
    }
    if (answer == "OK\n") {
        unlock();
        return HandOff::Delivered;
    }
    m_error = answer.isEmpty() && socket.error() != QLocalSocket::UnknownSocketError
                  ? socket.errorString()
                  : QStringLiteral("no answer within %1 ms").arg(timeoutMs);
    return HandOff::Failed;
}

bool SingleInstance::someoneListens() const
{
    QLocalSocket probe;
    probe.connectToServer(m_name);
    const bool answered = probe.waitForConnected(500);
    probe.abort();
    return answered;
}

bool SingleInstance::listen()
{
    // QLocalServer with access options binds in a folder of its own and renames the socket into
    // place, which would silently replace a live one: only a socket that nobody answers on (a
    // crashed run's) is taken over.
    if (someoneListens()) {
        unlock();
        warn(QStringLiteral("cannot wait for later starts at %1: another instance listens there")
                 .arg(m_name));
        return false;
    }
    auto* server = new QLocalServer(this);
    server->setSocketOptions(QLocalServer::UserAccessOption);
    server->setMaxPendingConnections(kMaxConnections);
    bool listening = server->listen(m_name);
    if (!listening && server->serverError() == QAbstractSocket::AddressInUseError &&
        QLocalServer::removeServer(m_name))
        listening = server->listen(m_name);
    unlock();
    if (!listening) {
        warn(QStringLiteral("cannot wait for later starts at %1: %2")
                 .arg(m_name, server->errorString()));
        delete server;
        return false;
    }
    m_server = server;
    connect(m_server, &QLocalServer::newConnection, this, &SingleInstance::acceptConnections);
    return true;
}

bool SingleInstance::isListening() const
{
    return m_server && m_server->isListening();
}

void SingleInstance::acceptConnections()
{
    while (QLocalSocket* socket = m_server->nextPendingConnection()) {
        if (m_connections >= kMaxConnections) {
            socket->abort();
            socket->deleteLater();
            continue;
        }
        ++m_connections;
        connect(socket, &QObject::destroyed, this, [this] { --m_connections; });
        connect(socket, &QLocalSocket::disconnected, socket, &QObject::deleteLater);
        // A request that is not complete in time is dropped unanswered.
        QTimer::singleShot(kRequestTimeoutMs, Qt::PreciseTimer, socket, [socket] {
            socket->abort();
            socket->deleteLater();
        });
        connect(socket, &QLocalSocket::readyRead, this, [this, socket] { readFrom(socket); });
        readFrom(socket);
    }
}

void SingleInstance::readFrom(QLocalSocket* socket)
{
    const QByteArray bytes = socket->peek(kMaxHeaderBytes + kMaxRequestBytes + 1);
    QStringList request;
    switch (decode(bytes, &request)) {
    case Decoded::Incomplete:
        return;
    case Decoded::Malformed:
        socket->abort();
        socket->deleteLater();
        return;
    case Decoded::Complete:
        break;
    }
    disconnect(socket, &QLocalSocket::readyRead, this, nullptr); // one request per connection
    emit requestReceived(request);
    socket->write("OK\n");
    socket->disconnectFromServer(); // after the answer has gone out
}

QByteArray SingleInstance::encode(const QStringList& request)
{
    QByteArray payload;
    for (const QString& text : request)
        payload += text.toUtf8() + '\0';
    return kHeader + QByteArray::number(payload.size()) + '\n' + payload;
}

SingleInstance::Decoded SingleInstance::decode(const QByteArray& bytes, QStringList* request)
{
    const qsizetype lineEnd = bytes.indexOf('\n');
    if (lineEnd < 0)
        return bytes.size() < kMaxHeaderBytes && kHeader.startsWith(bytes.left(kHeader.size()))
                   ? Decoded::Incomplete
                   : Decoded::Malformed;
    if (lineEnd >= kMaxHeaderBytes || !bytes.startsWith(kHeader))
        return Decoded::Malformed;
    const QByteArray length = bytes.mid(kHeader.size(), lineEnd - kHeader.size());
    bool ok = !length.isEmpty() && length.size() <= 5;
    for (char c : length)
        ok = ok && c >= '0' && c <= '9';
    const qsizetype size = ok ? length.toLongLong() : -1;
    if (size < 0 || size > kMaxRequestBytes)
        return Decoded::Malformed;
    const qsizetype end = lineEnd + 1 + size;
    if (bytes.size() < end)
        return Decoded::Incomplete;
    if (bytes.size() > end)
        return Decoded::Malformed; // one request per connection, nothing after it
    const QByteArray payload = bytes.mid(lineEnd + 1);
    if (!payload.isEmpty() && !payload.endsWith('\0'))
        return Decoded::Malformed;

    QStringList texts;
    for (const QByteArray& part : payload.chopped(payload.isEmpty() ? 0 : 1).split('\0')) {
        QStringDecoder utf8(QStringDecoder::Utf8, QStringDecoder::Flag::Stateless);
        QString text = utf8(part);
        if (utf8.hasError())
            return Decoded::Malformed;
        texts << text;
    }
    if (payload.isEmpty())
        texts.clear();
    *request = texts;
    return Decoded::Complete;
}

} // namespace platform
