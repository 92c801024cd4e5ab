// SPDX-License-Identifier: MIT
#pragma once
// One running program per preferences file, and its remote control.
//
// On a freedesktop session the program owns its application id as a name on the session bus
// and exports org.freedesktop.Application (Activate, Open, ActivateAction) at the object path
// made from that id, as GApplication and KDBusService programs do; the bus decides which start
// is first, so nothing can go stale. A later start calls CommandLine on the program's own
// interface (org.lumivar.Lumivar on that object) with its arguments and its canonical
// preferences path, and gets back the running instance's exit status and message. The bus is
// one per user session: a start on another preferences file is answered with a refusal, not
// taken as the running one's.
//
// Where no session bus can be had, and on macOS and Windows, the same request goes over a
// QLocalServer in a folder only the user can enter ($XDG_RUNTIME_DIR, or a folder of our own in
// the temporary folder, each checked to be the user's with mode 0700), named by the user id and
// the canonical preferences path, and the peer on either end must be the same user. Where no
// such folder can be had the program runs on its own without a channel (it says so once).
//
// Use: create the object before the application object. handOff() needs a QCoreApplication
// (the check of a later start needs no display); listen() needs the application object. A
// start that handOff() found first keeps a lock (the local channel only) until listen(), so that
// two starts at the same moment cannot both be first there.
//
// Bounds, on both channels: at most kMaxArguments texts of at most kMaxRequestBytes in all
// (with the preferences path); the local channel takes a request within kRequestTimeoutMs and
// serves at most kMaxConnections at a time (more wait for their turn), and drops anything else
// unanswered; the bus refuses an oversized call with an error reply. A later start waits at
// most timeoutMs, and takes an answer of at most 256 KiB.
#include <QObject>
#include <QString>
#include <QStringList>
#include <QVariantList>
#include <functional>
#include <memory>
#include <utility>

class QLocalServer;
class QLocalSocket;
class QLockFile;

namespace light {
class LightModel;
class LightSwitch;
} // namespace light

namespace desktop {

class BusObject;

class SingleInstance : public QObject {
    Q_OBJECT
public:
    static constexpr int kMaxArguments = 64;
    static constexpr int kMaxRequestBytes = 8192;
    static constexpr int kRequestTimeoutMs = 2000;
    static constexpr int kMaxConnections = 4;
    // How long a later start waits for the running one's answer.
    static constexpr int kAnswerTimeoutMs = 3000;

    // What the running instance tells a later start: the exit status the later start ends with
    // and the text it prints on stderr (empty, or whole lines).
    struct Answer {
        int status = 0;
        QString message;
        bool operator==(const Answer& other) const
        {
            return status == other.status && message == other.message;
        }
    };

    enum class Channel {
        SessionBus,  // the session bus where it answers, else the local socket
        LocalSocket, // the local socket only (macOS, Windows, and the tests of it)
    };
    static Channel defaultChannel();

    // appId: the program's reverse-domain id, its bus name. preferences: the canonical path of
    // the preferences file; starts on the same file share one instance.
    SingleInstance(const QString& appId, const QString& preferences,
                   Channel channel = defaultChannel(), QObject* parent = nullptr);
    ~SingleInstance() override;

    SingleInstance(const SingleInstance&) = delete;
    SingleInstance& operator=(const SingleInstance&) = delete;

    enum class HandOff {
        Delivered,  // the running instance answered (answer() says what)
        NoInstance, // nothing runs: this start is the first
        Failed,     // something is there but gave no answer in time (errorString() says why)
    };
    // Hands arguments to the running instance and waits for its answer, at most timeoutMs.
    HandOff handOff(const QStringList& arguments, int timeoutMs = kAnswerTimeoutMs);
    Answer answer() const { return m_answer; }
    QString errorString() const { return m_error; }

    enum class Listen {
        Listening, // later starts reach this one
        Alone,     // no channel could be had: this start runs on its own (it said why on stderr)
        Taken,     // another start became the first since handOff(): hand over to it instead
    };
    // Takes the channel for later starts. Needs the application object.
    Listen listen();
    bool isListening() const;

    // The object's path on the bus, and the local socket's full name, for messages and tests.
    static QString objectPath(const QString& appId);
    QString serverName() const { return m_socketName; }
    // Why the local channel cannot be had (the folder is not the user's alone, say); empty
    // when it can.
    QString localChannelProblem() const { return m_localProblem; }

    // What the running instance does with what arrives. Until they are set, requests are
    // answered as from a program still starting.
    struct Handlers {
        std::function<Answer(const QStringList& arguments)> commandLine;
        std::function<void()> activate;
        // Why the action did not run; empty when it ran.
        std::function<QString(const QString& name, const QVariantList& parameter)> activateAction;
        std::function<QStringList()> actionNames;
    };
    void setHandlers(Handlers handlers) { m_handlers = std::move(handlers); }

    // The light the bus object's org.lumivar.Lumivar.Light shows and sets, once it exists.
    void setLight(light::LightModel* model, light::LightSwitch* lightSwitch,
                  std::function<bool()> edgeLightAvailable);
    // The object on the session bus while this instance listens there, else nullptr.
    BusObject* busObject() const { return m_busObject; }
    // Whether a later start's request keeps to the bounds: at most kMaxArguments arguments of
    // kMaxRequestBytes in all, the preferences path included.
    static bool WithinBounds(const QString& preferences, const QStringList& arguments);

    // The token a later start or the launcher gave for bringing the window to the front (the
    // platform data's "activation-token" or "desktop-startup-id"), once; empty when none came.
    void setActivationToken(const QString& token) { m_activationToken = token; }
    QString takeActivationToken() { return std::exchange(m_activationToken, QString()); }
    // The platform data a start sends: its preferences file and its activation token.
    QVariantMap platformData() const;
    // The activation token in a start's or a launcher's platform data; empty when none came.
    static QString ActivationToken(const QVariantMap& platformData);

    // A later start's request as it arrives: bounded, and on this instance's file.
    Answer takeRequest(const QStringList& arguments, const QString& preferences);
    void activate();
    // Why an action cannot run ("" when it ran).
    QString activateAction(const QString& name, const QVariantList& parameter);

    // The local channel's wire, in QDataStream's form (Qt 6.4), each text as a quint32 length
    // and that many bytes of UTF-8: a request is the quint32 0x4c4d5633, the number of
    // arguments (quint32), the preferences path and then each argument; an answer is the
    // quint32 0x4c4d5641, the exit status (qint32, 0 to 125) and the message. One message each
    // way per connection, nothing after it. A decoded answer has its controls but the line ends
    // escaped, as an answer on the bus has.
    static QByteArray encodeRequest(const QString& preferences, const QStringList& arguments);
    enum class Decoded { Complete, Incomplete, Malformed };
    static Decoded decodeRequest(const QByteArray& bytes, QString* preferences,
                                 QStringList* arguments);
    static QByteArray encodeAnswer(const Answer& answer);
    static Decoded decodeAnswer(const QByteArray& bytes, Answer* answer);

private:
    HandOff handOffOnBus(const QStringList& arguments, int timeoutMs, bool* busAnswers);
    HandOff handOffLocally(const QStringList& arguments, int timeoutMs);
    Listen listenOnBus(bool* busAnswers);
    Listen listenLocally();
    void acceptConnections();
    void readFrom(QLocalSocket* socket);
    Listen alone(const QString& reason);

    QString m_appId;
    QString m_preferences;
    Channel m_channel;
    QString m_socketName;
    QString m_localProblem;
    Answer m_answer;
    QString m_error;
    Handlers m_handlers;
    QString m_activationToken;
    std::unique_ptr<QLockFile> m_lock;
    QLocalServer* m_server = nullptr;
    BusObject* m_busObject = nullptr;
    int m_connections = 0;
};

} // namespace desktop
