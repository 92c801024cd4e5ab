// SPDX-License-Identifier: MIT
#include "desktop/SingleInstance.h"

#include <QCryptographicHash>
#include <QDeadlineTimer>
#include <QDir>
#include <QFileInfo>
#include <QLocalServer>
#include <QLocalSocket>
#include <QLockFile>
#include <QPointer>
#include <QStringDecoder>
#include <QTimer>
#include <cstdio>
#include <optional>

#include "text/Texts.h"

#ifdef LUMIVAR_SESSION_BUS
#include "desktop/BusObject.h"

#include <QDBusConnection>
#include <QDBusConnectionInterface>
#include <QDBusMessage>
#include <QDBusReply>
#include <QDBusVariant>
#endif

#ifdef Q_OS_UNIX
#include <sys/socket.h>
#include <sys/types.h>
#include <unistd.h>
#endif

namespace desktop {

namespace {
const QByteArray kRequestHeader = QByteArrayLiteral("LUMIVAR 2 ");
// The header line of either direction, with its length.
constexpr qsizetype kMaxHeaderBytes = 32;
// The longest answer a later start reads: the accepted scenes' names can make a long line.
constexpr qsizetype kMaxAnswerBytes = 256 * 1024;

// A line for stderr, in the user's language.
QString line(const QString& message)
{
    return QStringLiteral("lumivar: ") + message + u'\n';
}

QString userId()
{
#ifdef Q_OS_UNIX
    return QString::number(::geteuid());
#else
    return qEnvironmentVariable("USERDOMAIN") + u'\\' + qEnvironmentVariable("USERNAME");
#endif
}

// The channel's name: the user and the preferences file, never their spelling.
QString channelName(const QString& preferences)
{
    const QByteArray key = (userId() + u'\n' + preferences).toUtf8();
    return QStringLiteral("lumivar-") +
           QString::fromLatin1(
               QCryptographicHash::hash(key, QCryptographicHash::Sha256).toHex().left(24));
}

#ifdef Q_OS_UNIX
// The folder for the local socket: $XDG_RUNTIME_DIR, or one of our own in the temporary folder;
// either must be a folder of this user's that nobody else may enter, or there is none.
QString privateFolder(QString* problem)
{
    QString folder = qEnvironmentVariable("XDG_RUNTIME_DIR");
    if (folder.isEmpty()) {
        folder = QDir(QDir::tempPath()).filePath(QStringLiteral("lumivar-") + userId());
        // Made with mode 0700, or already there: either way it is checked below.
        (void)QDir().mkdir(folder, QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
    }
    const QFileInfo info(QFileInfo(folder).canonicalFilePath());
    const QFile::Permissions others = QFile::ReadGroup | QFile::WriteGroup | QFile::ExeGroup |
                                      QFile::ReadOther | QFile::WriteOther | QFile::ExeOther;
    if (info.filePath().isEmpty() || !info.isDir())
        *problem = QStringLiteral("%1 is no folder").arg(folder);
    else if (info.ownerId() != ::geteuid())
        *problem = QStringLiteral("%1 belongs to another user").arg(folder);
    else if (info.permissions() & others)
        *problem = QStringLiteral("others may enter %1 (its mode is not 0700)").arg(folder);
    return info.filePath();
}

// Whether the process on the other end of a connected local socket is this user's.
bool peerIsThisUser(qintptr descriptor)
{
#ifdef SO_PEERCRED
    ucred peer = {};
    socklen_t size = sizeof(peer);
    return ::getsockopt(int(descriptor), SOL_SOCKET, SO_PEERCRED, &peer, &size) == 0 &&
           peer.uid == ::geteuid();
#else
    uid_t uid = 0;
    gid_t gid = 0;
    return ::getpeereid(int(descriptor), &uid, &gid) == 0 && uid == ::geteuid();
#endif
}
#else
// A named pipe has no folder; the server's access control admits this user only.
bool peerIsThisUser(qintptr)
{
    return true;
}
#endif

} // namespace

bool SingleInstance::WithinBounds(const QString& preferences, const QStringList& arguments)
{
    if (arguments.size() > SingleInstance::kMaxArguments)
        return false;
    qsizetype bytes = preferences.toUtf8().size();
    for (const QString& argument : arguments)
        bytes += argument.toUtf8().size();
    return bytes <= SingleInstance::kMaxRequestBytes;
}

namespace {

// A whole number of at most digits plain digits, or -1.
qsizetype number(const QByteArray& text, int digits)
{
    if (text.isEmpty() || text.size() > digits)
        return -1;
    for (char c : text) {
        if (c < '0' || c > '9')
            return -1;
    }
    return qsizetype(text.toLongLong());
}

// The header line of bytes up to its line end: Incomplete while it may still come.
SingleInstance::Decoded headerLine(const QByteArray& bytes, QByteArray* line)
{
    const qsizetype end = bytes.indexOf('\n');
    if (end < 0)
        return bytes.size() < kMaxHeaderBytes ? SingleInstance::Decoded::Incomplete
                                              : SingleInstance::Decoded::Malformed;
    if (end >= kMaxHeaderBytes)
        return SingleInstance::Decoded::Malformed;
    *line = bytes.left(end);
    return SingleInstance::Decoded::Complete;
}

std::optional<QString> utf8(const QByteArray& bytes)
{
    QStringDecoder decoder(QStringDecoder::Utf8, QStringDecoder::Flag::Stateless);
    QString text = decoder(bytes);
    if (decoder.hasError())
        return std::nullopt;
    return text;
}
} // namespace

#ifdef LUMIVAR_SESSION_BUS
namespace {
const QString kLaterStartConnection = QStringLiteral("lumivar-later-start");
} // namespace
#endif

SingleInstance::Channel SingleInstance::defaultChannel()
{
#ifdef LUMIVAR_SESSION_BUS
    return Channel::SessionBus;
#else
    return Channel::LocalSocket;
#endif
}

SingleInstance::SingleInstance(const QString& appId, const QString& preferences, Channel channel,
                               QObject* parent)
    : QObject(parent), m_appId(appId), m_preferences(preferences), m_channel(channel)
{
#ifndef LUMIVAR_SESSION_BUS
    m_channel = Channel::LocalSocket;
#endif
    const QString name = channelName(preferences);
#ifdef Q_OS_UNIX
    const QString folder = privateFolder(&m_localProblem);
    m_socketName = QDir(folder).filePath(name + QStringLiteral(".socket"));
    m_lock = std::make_unique<QLockFile>(QDir(folder).filePath(name + QStringLiteral(".lock")));
#else
    m_socketName = name;
    m_lock = std::make_unique<QLockFile>(
        QDir(QDir::tempPath()).filePath(name + QStringLiteral(".lock")));
#endif
    // Only a lock whose holder has ended is taken over, however long a live start holds it.
    m_lock->setStaleLockTime(0);
}

SingleInstance::~SingleInstance() = default;

void SingleInstance::setLight(light::LightModel* model, light::LightSwitch* lightSwitch,
                              std::function<bool()> edgeLightAvailable)
{
#ifdef LUMIVAR_SESSION_BUS
    if (m_busObject)
        m_busObject->setLight(model, lightSwitch, std::move(edgeLightAvailable));
#else
    Q_UNUSED(model)
    Q_UNUSED(lightSwitch)
    Q_UNUSED(edgeLightAvailable)
#endif
}

QString SingleInstance::objectPath(const QString& appId)
{
    QString path = u'/' + appId;
    path.replace(u'.', u'/');
    path.replace(u'-', u'_');
    return path;
}

SingleInstance::HandOff SingleInstance::handOff(const QStringList& arguments, int timeoutMs)
{
    m_answer = {};
    m_error.clear();
    if (!WithinBounds(m_preferences, arguments)) {
        m_error = QStringLiteral("the request is too long");
        return HandOff::Failed;
    }
#ifdef LUMIVAR_SESSION_BUS
    if (m_channel == Channel::SessionBus) {
        bool busAnswers = false;
        const HandOff result = handOffOnBus(arguments, timeoutMs, &busAnswers);
        if (busAnswers)
            return result;
        m_channel = Channel::LocalSocket; // no session bus here
    }
#endif
    return handOffLocally(arguments, timeoutMs);
}

SingleInstance::HandOff SingleInstance::handOffOnBus(const QStringList& arguments, int timeoutMs,
                                                     bool* busAnswers)
{
#ifdef LUMIVAR_SESSION_BUS
    HandOff result = HandOff::NoInstance;
    {
        // A connection of its own, closed before this start goes on: the application's
        // connection is made by the application object that follows.
        QDBusConnection bus =
            QDBusConnection::connectToBus(QDBusConnection::SessionBus, kLaterStartConnection);
        *busAnswers = bus.isConnected();
        if (*busAnswers) {
            QDBusMessage call = QDBusMessage::createMethodCall(
                m_appId, objectPath(m_appId), QStringLiteral("org.lumivar.Lumivar"),
                QStringLiteral("CommandLine"));
            // Nothing runs: this start is the first, not one that the bus starts beside it.
            call.setAutoStartService(false);
            call << arguments
                 << QVariantMap{{QStringLiteral("preferences"), QVariant(m_preferences)}};
            const QDBusMessage reply = bus.call(call, QDBus::Block, timeoutMs);
            const QString error = reply.errorName();
            if (reply.type() == QDBusMessage::ReplyMessage &&
                reply.signature() == QLatin1String("is") && reply.arguments().at(0).toInt() >= 0 &&
                reply.arguments().at(0).toInt() <= 125) {
                m_answer = {reply.arguments().at(0).toInt(), reply.arguments().at(1).toString()};
                result = HandOff::Delivered;
            } else if (error == QLatin1String("org.freedesktop.DBus.Error.ServiceUnknown") ||
                       error == QLatin1String("org.freedesktop.DBus.Error.NameHasNoOwner")) {
                result = HandOff::NoInstance;
            } else if (error == QLatin1String("org.freedesktop.DBus.Error.NoReply") ||
                       error == QLatin1String("org.freedesktop.DBus.Error.Timeout")) {
                m_error = QStringLiteral("no answer within %1 ms").arg(timeoutMs);
                result = HandOff::Failed;
            } else {
                m_error = reply.type() == QDBusMessage::ErrorMessage
                              ? reply.errorMessage()
                              : QStringLiteral("an answer of another kind");
                result = HandOff::Failed;
            }
        }
    }
    QDBusConnection::disconnectFromBus(kLaterStartConnection);
    return result;
#else
    Q_UNUSED(arguments)
    Q_UNUSED(timeoutMs)
    *busAnswers = false;
    return HandOff::NoInstance;
#endif
}

SingleInstance::HandOff SingleInstance::handOffLocally(const QStringList& arguments, int timeoutMs)
{
    if (!m_localProblem.isEmpty())
        return HandOff::NoInstance; // this start runs on its own; listen() says why
    const QDeadlineTimer deadline(timeoutMs, Qt::PreciseTimer);
    // Two starts at once: the second waits here until the first listens, then finds it. A lock
    // that cannot be had in time (or at all) is no reason not to start.
    if (!m_lock->isLocked())
        (void)m_lock->tryLock(int(deadline.remainingTime()));

    QLocalSocket socket;
    socket.connectToServer(m_socketName);
    if (!socket.waitForConnected(int(deadline.remainingTime()))) {
        if (socket.error() == QLocalSocket::ServerNotFoundError ||
            socket.error() == QLocalSocket::ConnectionRefusedError)
            return HandOff::NoInstance; // a crashed run's socket: listen() takes it over
        m_error = socket.errorString();
        return HandOff::Failed;
    }
    if (!peerIsThisUser(socket.socketDescriptor())) {
        m_localProblem = QStringLiteral("another user listens at %1").arg(m_socketName);
        return HandOff::NoInstance;
    }
    socket.write(encodeRequest(m_preferences, arguments));
    QByteArray bytes;
    Decoded decoded = Decoded::Incomplete;
    while (decoded == Decoded::Incomplete && !deadline.hasExpired()) {
        const bool progress = socket.bytesToWrite() > 0
                                  ? socket.waitForBytesWritten(int(deadline.remainingTime()))
                                  : socket.waitForReadyRead(int(deadline.remainingTime()));
        bytes += socket.read(kMaxHeaderBytes + kMaxAnswerBytes + 1 - bytes.size());
        decoded = decodeAnswer(bytes, &m_answer);
        if (!progress)
            break;
    }
    if (decoded == Decoded::Complete) {
        m_lock->unlock();
        return HandOff::Delivered;
    }
    m_answer = {};
    if (decoded == Decoded::Malformed)
        m_error = QStringLiteral("an answer of another kind");
    else if (deadline.hasExpired())
        m_error = QStringLiteral("no answer within %1 ms").arg(timeoutMs);
    else
        m_error = QStringLiteral("the connection closed without an answer");
    return HandOff::Failed;
}

SingleInstance::Listen SingleInstance::listen()
{
    if (isListening())
        return Listen::Listening;
#ifdef LUMIVAR_SESSION_BUS
    if (m_channel == Channel::SessionBus) {
        bool busAnswers = false;
        const Listen result = listenOnBus(&busAnswers);
        if (busAnswers)
            return result;
        m_channel = Channel::LocalSocket;
    }
#endif
    return listenLocally();
}

SingleInstance::Listen SingleInstance::listenOnBus(bool* busAnswers)
{
#ifdef LUMIVAR_SESSION_BUS
    QDBusConnection bus = QDBusConnection::sessionBus();
    *busAnswers = bus.isConnected();
    if (!*busAnswers)
        return Listen::Alone;
    m_lock->unlock(); // the bus decides here
    const QString path = objectPath(m_appId);
    auto* object = new BusObject(*this, path, this);
    if (!bus.registerVirtualObject(path, object)) {
        delete object;
        return alone(
            QStringLiteral("another part of the program holds %1 on the session bus").arg(path));
    }
    const QDBusReply<QDBusConnectionInterface::RegisterServiceReply> reply =
        bus.interface()->registerService(m_appId, QDBusConnectionInterface::DontQueueService,
                                         QDBusConnectionInterface::DontAllowReplacement);
    if (reply.isValid() && reply.value() == QDBusConnectionInterface::ServiceRegistered) {
        m_busObject = object;
        return Listen::Listening;
    }
    bus.unregisterObject(path);
    delete object;
    if (!reply.isValid())
        return alone(QStringLiteral("the session bus refused the name %1: %2")
                         .arg(m_appId, reply.error().message()));
    return Listen::Taken;
#else
    *busAnswers = false;
    return Listen::Alone;
#endif
}

SingleInstance::Listen SingleInstance::listenLocally()
{
    if (!m_localProblem.isEmpty())
        return alone(m_localProblem);
    auto* server = new QLocalServer(this);
#ifdef Q_OS_WIN
    // A pipe's name is seen by every user: its access control admits this one only. (Elsewhere
    // the folder does that; Qt's way there would rename a new socket over a live one.)
    server->setSocketOptions(QLocalServer::UserAccessOption);
#endif
    server->setMaxPendingConnections(kMaxConnections);
    bool listening = server->listen(m_socketName);
    if (!listening && server->serverError() == QAbstractSocket::AddressInUseError) {
        // handOff() found nobody answering there. Asked once more right before the file goes:
        // a start that did not get the lock in time may have begun to listen since.
        QLocalSocket probe;
        probe.connectToServer(m_socketName);
        if (probe.waitForConnected(500)) {
            delete server;
            return Listen::Taken;
        }
        listening = QLocalServer::removeServer(m_socketName) && server->listen(m_socketName);
    }
    m_lock->unlock();
    if (!listening) {
        const QString reason = server->errorString();
        delete server;
        return alone(QStringLiteral("cannot listen at %1: %2").arg(m_socketName, reason));
    }
    m_server = server;
    connect(m_server, &QLocalServer::newConnection, this, &SingleInstance::acceptConnections);
    return Listen::Listening;
}

SingleInstance::Listen SingleInstance::alone(const QString& reason)
{
    m_lock->unlock();
    std::fputs(line(AppText::kMeldungOhneKanal().arg(reason)).toLocal8Bit().constData(), stderr);
    return Listen::Alone;
}

bool SingleInstance::isListening() const
{
    return m_busObject || (m_server && m_server->isListening());
}

void SingleInstance::acceptConnections()
{
    while (QLocalSocket* socket = m_server->nextPendingConnection()) {
        if (m_connections >= kMaxConnections || !peerIsThisUser(socket->socketDescriptor())) {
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
    QString preferences;
    QStringList arguments;
    switch (decodeRequest(bytes, &preferences, &arguments)) {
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
    // Whoever takes the request may run an event loop, in which the deadline can end the
    // connection.
    const QPointer<QLocalSocket> guard(socket);
    const Answer answer = takeRequest(arguments, preferences);
    if (!guard)
        return;
    guard->write(encodeAnswer(answer));
    guard->disconnectFromServer(); // after the answer has gone out
}

SingleInstance::Answer SingleInstance::takeRequest(const QStringList& arguments,
                                                   const QString& preferences)
{
    if (preferences != m_preferences) {
        return {1, line(AppText::kMeldungAndereEinstellungen().arg(AppText::Quoted(m_preferences),
                                                                   AppText::Quoted(preferences)))};
    }
    if (!m_handlers.commandLine)
        return {1, line(AppText::kMeldungGleichNochmal())};
    return m_handlers.commandLine(arguments);
}

void SingleInstance::activate()
{
    if (m_handlers.activate)
        m_handlers.activate();
}

QString SingleInstance::activateAction(const QString& name, const QVariantList& parameter)
{
    if (!m_handlers.activateAction || !m_handlers.actionNames)
        return QStringLiteral("Lumivar is starting or quitting; try again");
    const QStringList names = m_handlers.actionNames();
    if (!names.contains(name)) {
        return QStringLiteral("Lumivar has no action \"%1\"; it has %2")
            .arg(name, names.join(QStringLiteral(", ")));
    }
    if (!m_handlers.activateAction(name, parameter))
        return QStringLiteral("the action \"%1\" does not take these parameters").arg(name);
    return QString();
}

QByteArray SingleInstance::encodeRequest(const QString& preferences, const QStringList& arguments)
{
    QByteArray payload = preferences.toUtf8() + '\0';
    for (const QString& text : arguments)
        payload += text.toUtf8() + '\0';
    return kRequestHeader + QByteArray::number(payload.size()) + '\n' + payload;
}

SingleInstance::Decoded SingleInstance::decodeRequest(const QByteArray& bytes, QString* preferences,
                                                      QStringList* arguments)
{
    QByteArray line;
    const Decoded header = headerLine(bytes, &line);
    if (header == Decoded::Incomplete)
        return kRequestHeader.startsWith(bytes.left(kRequestHeader.size())) ? Decoded::Incomplete
                                                                            : Decoded::Malformed;
    if (header == Decoded::Malformed || !line.startsWith(kRequestHeader))
        return Decoded::Malformed;
    const qsizetype size = number(line.mid(kRequestHeader.size()), 5);
    // The texts' bytes, the preferences path's and each argument's end among them.
    if (size < 1 || size > kMaxRequestBytes + kMaxArguments + 1)
        return Decoded::Malformed;
    const qsizetype end = line.size() + 1 + size;
    if (bytes.size() < end)
        return Decoded::Incomplete;
    if (bytes.size() > end)
        return Decoded::Malformed; // one request per connection, nothing after it
    const QByteArray payload = bytes.mid(line.size() + 1);
    if (!payload.endsWith('\0'))
        return Decoded::Malformed;
    QStringList texts;
    for (const QByteArray& part : payload.chopped(1).split('\0')) {
        const std::optional<QString> text = utf8(part);
        if (!text)
            return Decoded::Malformed;
        texts << *text;
    }
    const QString path = texts.takeFirst();
    if (!WithinBounds(path, texts))
        return Decoded::Malformed;
    *preferences = path;
    *arguments = texts;
    return Decoded::Complete;
}

QByteArray SingleInstance::encodeAnswer(const Answer& answer)
{
    const QByteArray message = answer.message.toUtf8();
    return QByteArray::number(answer.status) + ' ' + QByteArray::number(message.size()) + '\n' +
           message;
}

SingleInstance::Decoded SingleInstance::decodeAnswer(const QByteArray& bytes, Answer* answer)
{
    QByteArray line;
    const Decoded header = headerLine(bytes, &line);
    if (header != Decoded::Complete)
        return header;
    const QList<QByteArray> fields = line.split(' ');
    const qsizetype status = fields.size() == 2 ? number(fields.at(0), 3) : -1;
    const qsizetype size = fields.size() == 2 ? number(fields.at(1), 6) : -1;
    // An exit status the later start can end with; a message it reads whole.
    if (status < 0 || status > 125 || size < 0 || size > kMaxAnswerBytes)
        return Decoded::Malformed;
    const qsizetype end = line.size() + 1 + size;
    if (bytes.size() < end)
        return Decoded::Incomplete;
    if (bytes.size() > end)
        return Decoded::Malformed;
    const std::optional<QString> message = utf8(bytes.mid(line.size() + 1));
    if (!message)
        return Decoded::Malformed;
    *answer = {int(status), *message};
    return Decoded::Complete;
}

} // namespace desktop
