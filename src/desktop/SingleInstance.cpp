// SPDX-License-Identifier: MIT
#include "desktop/SingleInstance.h"

#include <QCryptographicHash>
#include <QDeadlineTimer>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QStandardPaths>
#include <QStringDecoder>
#include <QTimer>
#include <cstdio>

#ifdef Q_OS_WIN
#include <QLocalServer>
#include <QLockFile>
#include <QLocalSocket>
#else
#include <QPointer>
#include <QSocketNotifier>
#include <algorithm>
#include <cerrno>
#include <climits>
#include <cstring>
#include <fcntl.h>
#include <poll.h>
#include <sys/file.h>
#include <sys/socket.h>
#include <sys/stat.h>
#include <sys/un.h>
#include <unistd.h>
#include <utility>
#endif

namespace desktop {

// The lock that keeps two starts at the same moment from both becoming the first. Elsewhere than
// on Windows it is flock() on a file in the private folder: the system lets it go when its holder
// ends, however it ends, and taking it writes nothing (a QLockFile writes and syncs its file).
// A QLockFile holds the same flock, so a running older Lumivar's lock is honoured too.
class SingleInstance::StartLock {
public:
    explicit StartLock(const QString& path)
#ifdef Q_OS_WIN
        : m_file(path)
#else
        : m_path(QFile::encodeName(path))
#endif
    {}
    ~StartLock()
    {
        unlock();
    }

#ifdef Q_OS_WIN
    bool isLocked() const
    {
        return m_file.isLocked();
    }
    bool tryLock(int timeoutMs)
    {
        return m_file.tryLock(timeoutMs);
    }
    void unlock()
    {
        if (m_file.isLocked())
            m_file.unlock();
    }

private:
    QLockFile m_file;
#else
    bool isLocked() const
    {
        return m_fd >= 0;
    }
    bool tryLock(int timeoutMs)
    {
        if (m_fd >= 0)
            return true;
        const int fd = ::open(m_path.constData(), O_RDWR | O_CREAT | O_CLOEXEC | O_NOFOLLOW, 0600);
        if (fd < 0)
            return false;
        const QDeadlineTimer deadline(std::max(0, timeoutMs));
        for (;;) {
            if (::flock(fd, LOCK_EX | LOCK_NB) == 0) {
                m_fd = fd;
                return true;
            }
            if ((errno != EWOULDBLOCK && errno != EINTR) || deadline.hasExpired())
                break;
            ::poll(nullptr, 0, 5);
        }
        ::close(fd);
        return false;
    }
    void unlock()
    {
        if (m_fd >= 0)
            ::close(m_fd); // lets the lock go; the file stays for the next start
        m_fd = -1;
    }

private:
    QByteArray m_path;
    int m_fd = -1;
#endif
};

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
        std::make_unique<StartLock>(QDir(privateFolder()).filePath(base + QStringLiteral(".lock")));
}

#ifdef Q_OS_WIN
SingleInstance::~SingleInstance() = default;
#endif

void SingleInstance::unlock()
{
    if (m_lock)
        m_lock->unlock();
}

#ifdef Q_OS_WIN
SingleInstance::HandOff SingleInstance::handOff(const QStringList& request, int timeoutMs)
{
    const QDeadlineTimer deadline(timeoutMs, Qt::PreciseTimer);
    m_error.clear();
    // Two starts at once: the second waits here until the first listens, then finds it. A lock
    // that cannot be had in time (or at all) is no reason not to start.
    if (!m_lock->isLocked())
        (void)m_lock->tryLock(int(deadline.remainingTime()));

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

#else
namespace {
// The longest answer a later start waits for ("OK\n" and room for what it is not).
constexpr qsizetype kMaxAnswerBytes = 16;
// Connections the system queues before they are accepted (and the ones past kMaxConnections
// closed at once), for a burst of starts.
constexpr int kBacklog = 50;

#ifdef MSG_NOSIGNAL
constexpr int kSendFlags = MSG_NOSIGNAL; // a peer gone: EPIPE, not a SIGPIPE that ends us
#else
constexpr int kSendFlags = 0; // SO_NOSIGPIPE is set on each socket instead
#endif

QString systemError(int error)
{
    return QString::fromLocal8Bit(std::strerror(error));
}

// The address of the socket at path. False when the path does not fit: a cut one would name
// another file.
bool addressOf(const QString& path, sockaddr_un* address)
{
    *address = {};
    address->sun_family = AF_UNIX;
    const QByteArray bytes = QFile::encodeName(path);
    if (bytes.isEmpty() || bytes.contains('\0') ||
        bytes.size() >= qsizetype(sizeof(address->sun_path)))
        return false;
    std::memcpy(address->sun_path, bytes.constData(), size_t(bytes.size()));
    return true;
}

// Close-on-exec (the program starts a browser, which must not hold our sockets), non-blocking,
// and without SIGPIPE where send() has no flag for it.
[[maybe_unused]] bool prepare(int fd)
{
    const int descriptorFlags = ::fcntl(fd, F_GETFD);
    const int statusFlags = ::fcntl(fd, F_GETFL);
    if (descriptorFlags < 0 || ::fcntl(fd, F_SETFD, descriptorFlags | FD_CLOEXEC) < 0 ||
        statusFlags < 0 || ::fcntl(fd, F_SETFL, statusFlags | O_NONBLOCK) < 0)
        return false;
#ifdef SO_NOSIGPIPE
    const int on = 1;
    if (::setsockopt(fd, SOL_SOCKET, SO_NOSIGPIPE, &on, sizeof(on)) < 0)
        return false;
#endif
    return true;
}

// A Unix stream socket, prepared; -1 (and errno) when there is none.
int newSocket()
{
#ifdef SOCK_CLOEXEC
    return ::socket(AF_UNIX, SOCK_STREAM | SOCK_CLOEXEC | SOCK_NONBLOCK, 0);
#else
    const int fd = ::socket(AF_UNIX, SOCK_STREAM, 0);
    if (fd >= 0 && !prepare(fd)) {
        const int error = errno;
        ::close(fd);
        errno = error;
        return -1;
    }
    return fd;
#endif
}

// The next connection waiting on listener, prepared; -1 (and errno) when there is none.
int acceptOne(int listener)
{
#ifdef SOCK_CLOEXEC
    return ::accept4(listener, nullptr, nullptr, SOCK_CLOEXEC | SOCK_NONBLOCK);
#else
    const int fd = ::accept(listener, nullptr, nullptr);
    if (fd >= 0 && !prepare(fd)) {
        ::close(fd);
        errno = ECONNABORTED;
        return -1;
    }
    return fd;
#endif
}

// Closes the socket at the end of the scope.
struct OwnedSocket {
    int fd;
    explicit OwnedSocket(int socket) : fd(socket) {}
    ~OwnedSocket()
    {
        if (fd >= 0)
            ::close(fd);
    }
    OwnedSocket(const OwnedSocket&) = delete;
    OwnedSocket& operator=(const OwnedSocket&) = delete;
};

// Waits until fd is ready for events or the deadline passes (false).
bool waitFor(int fd, short events, const QDeadlineTimer& deadline)
{
    for (;;) {
        pollfd entry = {fd, events, 0};
        const qint64 left = deadline.remainingTime();
        const int ready = ::poll(&entry, 1, left < 0 ? -1 : int(std::min<qint64>(left, INT_MAX)));
        if (ready > 0)
            return true;
        if (ready == 0)
            return false;
        if (errno != EINTR)
            return true; // the next call on fd says what is wrong
    }
}

enum class Reached {
    Yes,
    Nobody, // no socket file, or nobody listens on it (a crashed run's)
    Busy,   // the listener's queue stayed full, or the connection unfinished, until the deadline
    Error,  // errno says why
};

Reached connectTo(int fd, const sockaddr_un& address, const QDeadlineTimer& deadline)
{
    for (;;) {
        if (::connect(fd, reinterpret_cast<const sockaddr*>(&address), sizeof(address)) == 0)
            return Reached::Yes;
        int error = errno;
        if (error == EAGAIN || error == EWOULDBLOCK) {
            // Linux: the listener's queue is full. It is there, and may take us in a moment.
            if (deadline.hasExpired())
                return Reached::Busy;
            (void)::poll(nullptr, 0, int(std::clamp<qint64>(deadline.remainingTime(), 1, 5)));
            continue;
        }
        if (error == EINTR || error == EINPROGRESS) {
            // The connection goes on without us; it is made once the socket is writable.
            if (!waitFor(fd, POLLOUT, deadline))
                return Reached::Busy;
            socklen_t size = sizeof(error);
            if (::getsockopt(fd, SOL_SOCKET, SO_ERROR, &error, &size) < 0)
                return Reached::Error;
            if (error == 0)
                return Reached::Yes;
        }
        errno = error;
        return error == ENOENT || error == ECONNREFUSED ? Reached::Nobody : Reached::Error;
    }
}

// Binds fd to address with a socket file only the user can reach, whatever the folder's mode.
int bindPrivately(int fd, const sockaddr_un& address)
{
    // The file's mode comes from the umask at this moment. The umask is the whole process's: it
    // is only ever narrowed, for this one call.
    const mode_t previous = ::umask(S_IRWXG | S_IRWXO);
    const int result = ::bind(fd, reinterpret_cast<const sockaddr*>(&address), sizeof(address));
    const int error = errno;
    ::umask(previous);
    errno = error;
    return result;
}
} // namespace

// One later start's connection: its request is read until the deadline, then answered, then
// the connection closes; one that does not make it in time is closed unanswered.
class LocalConnection : public QObject {
    Q_OBJECT
public:
    LocalConnection(int fd, int& connections, QObject* parent)
        : QObject(parent), m_fd(fd), m_connections(connections),
          m_reader(fd, QSocketNotifier::Read), m_writer(fd, QSocketNotifier::Write)
    {
        m_writer.setEnabled(false);
        connect(&m_reader, &QSocketNotifier::activated, this, &LocalConnection::readable);
        connect(&m_writer, &QSocketNotifier::activated, this, &LocalConnection::write);
        m_deadline.setSingleShot(true);
        m_deadline.setTimerType(Qt::PreciseTimer);
        connect(&m_deadline, &QTimer::timeout, this, &LocalConnection::close);
        m_deadline.start(SingleInstance::kRequestTimeoutMs);
    }
    ~LocalConnection() override { release(); }

    LocalConnection(const LocalConnection&) = delete;
    LocalConnection& operator=(const LocalConnection&) = delete;

    // Reads what has arrived, up to limit bytes in all. False once the peer is gone.
    bool read(qsizetype limit)
    {
        while (m_fd >= 0 && m_bytes.size() < limit) {
            char buffer[4096];
            const qsizetype wanted = std::min<qsizetype>(limit - m_bytes.size(), sizeof(buffer));
            const ssize_t got = ::recv(m_fd, buffer, size_t(wanted), 0);
            if (got > 0)
                m_bytes.append(buffer, qsizetype(got));
            else if (got < 0 && errno == EINTR)
                continue;
            else
                return got < 0 && (errno == EAGAIN || errno == EWOULDBLOCK);
        }
        return m_fd >= 0;
    }
    const QByteArray& bytes() const { return m_bytes; }

    // Nothing more is read: one request per connection.
    void stopReading() { m_reader.setEnabled(false); }
    // Sends text and closes once it is out (or at the deadline).
    void answer(const QByteArray& text)
    {
        stopReading();
        m_pending = text;
        write();
    }

    // Closes at once, unanswered if it was not answered yet.
    void close()
    {
        if (m_fd < 0)
            return;
        release();
        --m_connections;
        deleteLater();
    }

signals:
    void readable();

private:
    void write()
    {
        while (m_fd >= 0 && !m_pending.isEmpty()) {
            const ssize_t sent =
                ::send(m_fd, m_pending.constData(), size_t(m_pending.size()), kSendFlags);
            if (sent >= 0) {
                m_pending.remove(0, qsizetype(sent));
            } else if (errno == EAGAIN || errno == EWOULDBLOCK) {
                m_writer.setEnabled(true);
                return;
            } else if (errno != EINTR) {
                break; // the peer is gone
            }
        }
        close();
    }

    void release()
    {
        if (m_fd < 0)
            return;
        m_reader.setEnabled(false);
        m_writer.setEnabled(false);
        m_deadline.stop();
        ::close(m_fd);
        m_fd = -1;
    }

    int m_fd;
    int& m_connections;
    QSocketNotifier m_reader;
    QSocketNotifier m_writer;
    QTimer m_deadline;
    QByteArray m_bytes;
    QByteArray m_pending;
};

SingleInstance::~SingleInstance()
{
    if (m_listener < 0)
        return;
    delete m_listenerNotifier;
    ::close(m_listener);
    // The socket file goes with the listener, unless another instance has put its own there since.
    struct stat file = {};
    if (::lstat(QFile::encodeName(m_name).constData(), &file) == 0 &&
        quint64(file.st_dev) == m_socketDevice && quint64(file.st_ino) == m_socketInode)
        ::unlink(QFile::encodeName(m_name).constData());
}

SingleInstance::HandOff SingleInstance::handOff(const QStringList& request, int timeoutMs)
{
    const QDeadlineTimer deadline(timeoutMs, Qt::PreciseTimer);
    m_error.clear();
    // Two starts at once: the second waits here until the first listens, then finds it. A lock
    // that cannot be had in time (or at all) is no reason not to start.
    if (!m_lock->isLocked())
        (void)m_lock->tryLock(int(deadline.remainingTime()));

    if (!QFileInfo::exists(m_name))
        return HandOff::NoInstance;
    const QByteArray bytes = encode(request);
    if (bytes.size() > kMaxHeaderBytes + kMaxRequestBytes) {
        m_error = QStringLiteral("the request is too long");
        return HandOff::Failed;
    }
    sockaddr_un address;
    if (!addressOf(m_name, &address))
        return HandOff::NoInstance; // nobody can listen there; listen() says why

    const OwnedSocket socket(newSocket());
    if (socket.fd < 0) {
        m_error = systemError(errno);
        return HandOff::Failed;
    }
    switch (connectTo(socket.fd, address, deadline)) {
    case Reached::Yes:
        break;
    case Reached::Nobody:
        return HandOff::NoInstance; // a crashed run's socket: listen() takes it over
    case Reached::Busy:
        m_error = QStringLiteral("no connection within %1 ms").arg(timeoutMs);
        return HandOff::Failed;
    case Reached::Error:
        m_error = systemError(errno);
        return HandOff::Failed;
    }

    // The request goes out whole, then the answer comes in, both within the one deadline.
    int error = 0;
    bool timedOut = false;
    for (qsizetype sent = 0; sent < bytes.size() && !error && !timedOut;) {
        const ssize_t done =
            ::send(socket.fd, bytes.constData() + sent, size_t(bytes.size() - sent), kSendFlags);
        if (done >= 0)
            sent += qsizetype(done);
        else if (errno == EAGAIN || errno == EWOULDBLOCK)
            timedOut = !waitFor(socket.fd, POLLOUT, deadline);
        else if (errno != EINTR)
            error = errno;
    }
    QByteArray answer;
    bool closed = false;
    while (!error && !timedOut && !closed && !answer.contains('\n') &&
           answer.size() < kMaxAnswerBytes) {
        char buffer[kMaxAnswerBytes];
        const ssize_t got = ::recv(socket.fd, buffer, size_t(kMaxAnswerBytes - answer.size()), 0);
        if (got > 0)
            answer.append(buffer, qsizetype(got));
        else if (got == 0)
            closed = true;
        else if (errno == EAGAIN || errno == EWOULDBLOCK)
            timedOut = !waitFor(socket.fd, POLLIN, deadline);
        else if (errno != EINTR)
            error = errno;
    }
    if (answer == "OK\n") {
        unlock();
        return HandOff::Delivered;
    }
    if (timedOut)
        m_error = QStringLiteral("no answer within %1 ms").arg(timeoutMs);
    else if (closed || error == EPIPE || error == ECONNRESET)
        m_error = answer.isEmpty() ? QStringLiteral("the connection closed without an answer")
                                   : QStringLiteral("an answer of another kind");
    else if (error)
        m_error = systemError(error);
    else
        m_error = QStringLiteral("an answer of another kind");
    return HandOff::Failed;
}

bool SingleInstance::someoneListens() const
{
    sockaddr_un address;
    const OwnedSocket probe(addressOf(m_name, &address) ? newSocket() : -1);
    if (probe.fd < 0)
        return false;
    const Reached reached = connectTo(probe.fd, address, QDeadlineTimer(500, Qt::PreciseTimer));
    // A full queue is a live instance too.
    return reached == Reached::Yes || reached == Reached::Busy;
}

bool SingleInstance::listen()
{
    if (m_listener >= 0)
        return true;
    const auto fail = [this](const QString& reason) {
        unlock();
        warn(QStringLiteral("cannot wait for later starts at %1: %2").arg(m_name, reason));
        return false;
    };
    sockaddr_un address;
    if (!addressOf(m_name, &address))
        return fail(QStringLiteral("the path is longer than a local socket's address can hold "
                                   "(%1 bytes)")
                        .arg(sizeof(address.sun_path) - 1));
    // Only a socket that nobody answers on (a crashed run's) is taken over.
    const QString anotherListens = QStringLiteral("another instance listens there");
    if (someoneListens())
        return fail(anotherListens);
    OwnedSocket socket(newSocket());
    if (socket.fd < 0)
        return fail(systemError(errno));
    const QByteArray path = QFile::encodeName(m_name);
    int result = bindPrivately(socket.fd, address);
    if (result < 0 && errno == EADDRINUSE) {
        // Asked once more right before the file goes: a start that did not get the lock may have
        // begun to listen since.
        if (someoneListens())
            return fail(anotherListens);
        result = ::unlink(path.constData()) < 0 && errno != ENOENT
                     ? -1
                     : bindPrivately(socket.fd, address);
    }
    if (result < 0)
        return fail(systemError(errno));
    if (::listen(socket.fd, kBacklog) < 0) {
        const int error = errno;
        ::unlink(path.constData()); // just made, by this call
        return fail(systemError(error));
    }
    unlock();

    struct stat file = {};
    if (::stat(path.constData(), &file) == 0) {
        m_socketDevice = quint64(file.st_dev);
        m_socketInode = quint64(file.st_ino);
    }
    m_listener = std::exchange(socket.fd, -1);
    m_listenerNotifier = new QSocketNotifier(m_listener, QSocketNotifier::Read, this);
    connect(m_listenerNotifier, &QSocketNotifier::activated, this,
            &SingleInstance::acceptConnections);
    return true;
}

bool SingleInstance::isListening() const
{
    return m_listener >= 0;
}

void SingleInstance::acceptConnections()
{
    for (;;) {
        const int fd = acceptOne(m_listener);
        if (fd < 0) {
            if (errno == EINTR || errno == ECONNABORTED)
                continue;
            if (errno != EAGAIN && errno != EWOULDBLOCK) {
                // Out of descriptors, say: what waits is left a moment rather than spun on.
                m_listenerNotifier->setEnabled(false);
                QTimer::singleShot(100, m_listenerNotifier,
                                   [notifier = m_listenerNotifier] { notifier->setEnabled(true); });
            }
            return;
        }
        if (m_connections >= kMaxConnections) {
            ::close(fd);
            continue;
        }
        ++m_connections;
        auto* connection = new LocalConnection(fd, m_connections, this);
        connect(connection, &LocalConnection::readable, this,
                [this, connection] { readFrom(connection); });
        readFrom(connection);
    }
}

void SingleInstance::readFrom(LocalConnection* connection)
{
    const bool open = connection->read(kMaxHeaderBytes + kMaxRequestBytes + 1);
    QStringList request;
    switch (decode(connection->bytes(), &request)) {
    case Decoded::Incomplete:
        if (!open)
            connection->close();
        return;
    case Decoded::Malformed:
        connection->close();
        return;
    case Decoded::Complete:
        break;
    }
    // Whoever takes the request may run an event loop, in which the deadline can end the
    // connection.
    connection->stopReading();
    const QPointer<LocalConnection> guard(connection);
    emit requestReceived(request);
    if (guard)
        guard->answer(QByteArrayLiteral("OK\n"));
}
#endif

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

} // namespace desktop

#ifndef Q_OS_WIN
#include "SingleInstance.moc"
#endif
