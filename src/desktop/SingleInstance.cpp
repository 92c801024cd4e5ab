// SPDX-License-Identifier: MIT
#include "desktop/SingleInstance.h"

#include <QCryptographicHash>
#include <QDataStream>
#include <QDeadlineTimer>
#include <QDir>
#include <QFileInfo>
#include <QLocalServer>
#include <QLocalSocket>
#include <QLockFile>
#include <QPointer>
#include <QStringDecoder>
#include <QTimer>
#include <optional>

#include "text/Stderr.h"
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
// The local channel's messages, each a QDataStream of a kind, the texts as UTF-8 with their
// lengths (see the header).
constexpr quint32 kRequestKind = 0x4c4d5633; // "LMV3"
constexpr quint32 kAnswerKind = 0x4c4d5641;  // "LMVA"
constexpr QDataStream::Version kStreamVersion = QDataStream::Qt_6_4;
// The longest answer a later start reads: the accepted scenes' names can make a long line.
constexpr qsizetype kMaxAnswerBytes = 256 * 1024;
// The most a request or an answer can take on the wire, with the kind and the lengths.
constexpr qsizetype kMaxRequestWireBytes =
    8 + 4 * (SingleInstance::kMaxArguments + 1) + SingleInstance::kMaxRequestBytes;
constexpr qsizetype kMaxAnswerWireBytes = 12 + kMaxAnswerBytes;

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
    if (folder.isEmpty())
        folder = QDir(QDir::tempPath()).filePath(QStringLiteral("lumivar-") + userId());
    // Made with mode 0700, or already there: either way it is checked below. A runtime folder
    // that is named but missing is made as Qt makes it on its first use, so that a start before
    // that and one after it meet in the same folder.
    (void)QDir().mkdir(folder, QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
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

std::optional<QString> utf8(const QByteArray& bytes)
{
    QStringDecoder decoder(QStringDecoder::Utf8, QStringDecoder::Flag::Stateless);
    QString text = decoder(bytes);
    if (decoder.hasError())
        return std::nullopt;
    return text;
}

// An answer as a later start prints it: an exit status it can end with (a shell takes 126 and
// above for itself) and a message of a bounded length, its controls but the line ends escaped,
// so that whoever answers cannot reach the terminal; nullopt for anything else.
std::optional<SingleInstance::Answer> shownAnswer(qint64 status, const QString& message)
{
    if (status < 0 || status > 125 || message.size() > kMaxAnswerBytes ||
        message.toUtf8().size() > kMaxAnswerBytes)
        return std::nullopt;
    QString shown;
    shown.reserve(message.size());
    for (QChar c : message) {
        if (c.category() == QChar::Other_Control && c != u'\n')
            shown += QStringLiteral("\\u%1").arg(int(c.unicode()), 4, 16, QLatin1Char('0'));
        else
            shown += c;
    }
    return SingleInstance::Answer{int(status), shown};
}

void writeText(QDataStream& out, const QString& text)
{
    const QByteArray bytes = text.toUtf8();
    out << quint32(bytes.size());
    out.writeRawData(bytes.constData(), int(bytes.size()));
}

// A text of at most *budget bytes of UTF-8, taken from the budget. What is wrong is in the
// stream's status: ReadPastEnd while the text may still come, ReadCorruptData when it is none.
QString readText(QDataStream& in, qsizetype* budget)
{
    quint32 size = 0;
    in >> size;
    if (in.status() != QDataStream::Ok)
        return QString();
    if (qsizetype(size) > *budget) {
        in.setStatus(QDataStream::ReadCorruptData);
        return QString();
    }
    *budget -= qsizetype(size);
    QByteArray bytes(qsizetype(size), Qt::Uninitialized);
    if (in.readRawData(bytes.data(), int(size)) != int(size)) {
        in.setStatus(QDataStream::ReadPastEnd);
        return QString();
    }
    const std::optional<QString> text = utf8(bytes);
    if (!text)
        in.setStatus(QDataStream::ReadCorruptData);
    return text.value_or(QString());
}

// The message's kind, read first: another one is no message of ours.
void readKind(QDataStream& in, quint32 expected)
{
    quint32 kind = 0;
    in >> kind;
    if (in.status() == QDataStream::Ok && kind != expected)
        in.setStatus(QDataStream::ReadCorruptData);
}

// What the stream's status says of the message read from it; one message per connection, so
// bytes after it make it none.
SingleInstance::Decoded decodedFrom(const QDataStream& in)
{
    switch (in.status()) {
    case QDataStream::Ok:
        return in.atEnd() ? SingleInstance::Decoded::Complete : SingleInstance::Decoded::Malformed;
    case QDataStream::ReadPastEnd:
        return SingleInstance::Decoded::Incomplete;
    default:
        return SingleInstance::Decoded::Malformed;
    }
}

SingleInstance::Decoded readRequest(QDataStream& in, QString* preferences, QStringList* arguments)
{
    readKind(in, kRequestKind);
    quint32 count = 0;
    in >> count;
    if (in.status() == QDataStream::Ok && count > quint32(SingleInstance::kMaxArguments))
        in.setStatus(QDataStream::ReadCorruptData);
    qsizetype budget = SingleInstance::kMaxRequestBytes;
    const QString path = readText(in, &budget);
    QStringList texts;
    for (quint32 i = 0; i < count && in.status() == QDataStream::Ok; ++i)
        texts << readText(in, &budget);
    const SingleInstance::Decoded decoded = decodedFrom(in);
    if (decoded == SingleInstance::Decoded::Complete) {
        *preferences = path;
        *arguments = texts;
    }
    return decoded;
}

SingleInstance::Decoded readAnswer(QDataStream& in, SingleInstance::Answer* answer)
{
    readKind(in, kAnswerKind);
    qint32 status = 0;
    in >> status;
    qsizetype budget = kMaxAnswerBytes;
    const QString message = readText(in, &budget);
    const SingleInstance::Decoded decoded = decodedFrom(in);
    if (decoded != SingleInstance::Decoded::Complete)
        return decoded;
    const std::optional<SingleInstance::Answer> shown = shownAnswer(status, message);
    if (!shown)
        return SingleInstance::Decoded::Malformed;
    *answer = *shown;
    return decoded;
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
            call << arguments << platformData();
            const QDBusMessage reply = bus.call(call, QDBus::Block, timeoutMs);
            const QString error = reply.errorName();
            const std::optional<Answer> answer =
                reply.type() == QDBusMessage::ReplyMessage &&
                        reply.signature() == QLatin1String("is")
                    ? shownAnswer(reply.arguments().at(0).toInt(),
                                  reply.arguments().at(1).toString())
                    : std::nullopt;
            if (answer) {
                m_answer = *answer;
                result = HandOff::Delivered;
            } else if (reply.type() == QDBusMessage::ReplyMessage) {
                m_error = QStringLiteral("an answer of another kind");
                result = HandOff::Failed;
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
    QDataStream in(&socket);
    in.setVersion(kStreamVersion);
    Decoded decoded = Decoded::Incomplete;
    while (decoded == Decoded::Incomplete && !deadline.hasExpired()) {
        const bool progress = socket.bytesToWrite() > 0
                                  ? socket.waitForBytesWritten(int(deadline.remainingTime()))
                                  : socket.waitForReadyRead(int(deadline.remainingTime()));
        in.startTransaction();
        decoded = readAnswer(in, &m_answer);
        if (decoded == Decoded::Incomplete && socket.bytesAvailable() > kMaxAnswerWireBytes)
            decoded = Decoded::Malformed;
        if (decoded == Decoded::Incomplete)
            in.rollbackTransaction();
        else
            in.commitTransaction();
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
    Stderr::Say(AppText::kMeldungOhneKanal().arg(reason));
    return Listen::Alone;
}

bool SingleInstance::isListening() const
{
    return m_busObject || (m_server && m_server->isListening());
}

void SingleInstance::acceptConnections()
{
    // Beyond the bound, connections wait their turn (in the server's queue, then the system's)
    // rather than being turned away: idle ones end at their deadline and cannot starve a later
    // start that waits for its answer.
    while (m_connections < kMaxConnections) {
        QLocalSocket* socket = m_server->nextPendingConnection();
        if (!socket)
            return;
        if (!peerIsThisUser(socket->socketDescriptor())) {
            socket->abort();
            socket->deleteLater();
            continue;
        }
        ++m_connections;
        connect(socket, &QObject::destroyed, this, [this] {
            --m_connections;
            QMetaObject::invokeMethod(this, &SingleInstance::acceptConnections,
                                      Qt::QueuedConnection);
        });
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
    QDataStream in(socket);
    in.setVersion(kStreamVersion);
    in.startTransaction();
    QString preferences;
    QStringList arguments;
    Decoded decoded = readRequest(in, &preferences, &arguments);
    if (decoded == Decoded::Incomplete && socket->bytesAvailable() > kMaxRequestWireBytes)
        decoded = Decoded::Malformed;
    switch (decoded) {
    case Decoded::Incomplete:
        in.rollbackTransaction();
        return;
    case Decoded::Malformed:
        in.abortTransaction();
        socket->abort();
        socket->deleteLater();
        return;
    case Decoded::Complete:
        in.commitTransaction();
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
        return {1, Stderr::Line(AppText::kMeldungAndereEinstellungen().arg(
                       AppText::Quoted(m_preferences), AppText::Quoted(preferences)))};
    }
    if (!m_handlers.commandLine)
        return {1, Stderr::Line(AppText::kMeldungGleichNochmal())};
    return m_handlers.commandLine(arguments);
}

namespace {
// Where a start's token to bring a window to the front comes from, and its key in the platform
// data: Wayland's xdg-activation first, then X11's startup notification.
constexpr std::pair<const char*, const char*> kActivationTokens[] = {
    {"XDG_ACTIVATION_TOKEN", "activation-token"},
    {"DESKTOP_STARTUP_ID", "desktop-startup-id"},
};
// No token is longer; a longer text is not one.
constexpr qsizetype kMaxTokenLength = 1024;

bool isToken(const QString& token)
{
    return !token.isEmpty() && token.size() <= kMaxTokenLength;
}
} // namespace

QVariantMap SingleInstance::platformData() const
{
    QVariantMap data{{QStringLiteral("preferences"), QVariant(m_preferences)}};
    // The token the desktop gave this start, for the running window to come to the front with.
    for (const auto& [variable, key] : kActivationTokens) {
        const QString token = qEnvironmentVariable(variable);
        if (isToken(token))
            data.insert(QString::fromLatin1(key), token);
    }
    return data;
}

QString SingleInstance::ActivationToken(const QVariantMap& platformData)
{
    for (const auto& [variable, key] : kActivationTokens) {
        const QString token = platformData.value(QString::fromLatin1(key)).toString();
        if (isToken(token))
            return token;
    }
    return QString();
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
    return m_handlers.activateAction(name, parameter);
}

QByteArray SingleInstance::encodeRequest(const QString& preferences, const QStringList& arguments)
{
    QByteArray bytes;
    QDataStream out(&bytes, QIODevice::WriteOnly);
    out.setVersion(kStreamVersion);
    out << kRequestKind << quint32(arguments.size());
    writeText(out, preferences);
    for (const QString& argument : arguments)
        writeText(out, argument);
    return bytes;
}

SingleInstance::Decoded SingleInstance::decodeRequest(const QByteArray& bytes, QString* preferences,
                                                      QStringList* arguments)
{
    QDataStream in(bytes);
    in.setVersion(kStreamVersion);
    return readRequest(in, preferences, arguments);
}

QByteArray SingleInstance::encodeAnswer(const Answer& answer)
{
    QByteArray bytes;
    QDataStream out(&bytes, QIODevice::WriteOnly);
    out.setVersion(kStreamVersion);
    out << kAnswerKind << qint32(answer.status);
    writeText(out, answer.message);
    return bytes;
}

SingleInstance::Decoded SingleInstance::decodeAnswer(const QByteArray& bytes, Answer* answer)
{
    QDataStream in(bytes);
    in.setVersion(kStreamVersion);
    return readAnswer(in, answer);
}

} // namespace desktop
