// SPDX-License-Identifier: MIT
// One running program per preferences file, reached on a private session bus and, without one,
// on the local socket: a later start (the real program) hands its options over and ends with
// the running one's status and message; the desktop's Activate and ActivateAction reach the
// window; any spelling of the same preferences folder shares the instance, another folder is
// refused; the bounds hold on both channels; the local channel lives only in a folder of this
// user's alone and talks only to this user's processes.
#include <QApplication>
#include <QDBusConnection>
#include <QDBusMessage>
#include <QDBusPendingCall>
#include <QDBusVariant>
#include <QDataStream>
#include <QDir>
#include <QFileInfo>
#include <QLocalSocket>
#include <QProcess>
#include <QRegularExpression>
#include <QScopeGuard>
#include <QSlider>
#include <QTemporaryDir>
#include <QTest>
#include <QThread>

#include <atomic>
#include <cerrno>
#include <chrono>
#include <csignal>
#include <cstring>
#include <fcntl.h>
#include <grp.h>
#include <optional>
#include <poll.h>
#include <sys/socket.h>
#include <sys/stat.h>
#include <sys/un.h>
#include <sys/wait.h>
#include <thread>
#include <unistd.h>

#include "app/App.h"
#include "desktop/SingleInstance.h"
#include "light/ColourTemperature.h"
#include "light/TrueWhite.h"
#include "platform/Controls.h"
#include "scenes/ScenesStore.h"
#include "support/Desktop.h"
#include "support/Fixtures.h"
#include "text/Texts.h"

using desktop::SingleInstance;
Q_DECLARE_METATYPE(SingleInstance::Decoded)
Q_DECLARE_METATYPE(SingleInstance::Answer)

namespace {
constexpr uid_t kNobody = 65534;

using Environment = EnvironmentChanges;

// What a start of the program printed and how it ended.
struct Run {
    int status = -1; // -1: it did not end in time (it runs as a program of its own)
    QByteArray err;
};

// Runs the program to its end while this process's event loop keeps running (the running
// instance it talks to may be this very process).
Run runProgram(const QStringList& arguments, const Environment& environment = {})
{
    Run run;
    run.status = runProgramToItsEnd(
        changedEnvironment(Environment{{"QT_QPA_PLATFORM", "offscreen"}} + environment), arguments,
        &run.err);
    return run;
}

// Starts the program as a running instance and waits until it is ready to be asked.
bool startRunning(QProcess& process, const QStringList& arguments, const Environment& environment)
{
    process.setProcessEnvironment(
        changedEnvironment(Environment{{"QT_QPA_PLATFORM", "offscreen"}} + environment));
    process.start(QStringLiteral(LUMIVAR_EXECUTABLE), arguments);
    return process.waitForStarted(10000) &&
           QTest::qWaitFor([&] { return catchesSignal(process.processId(), SIGTERM); }, 20000);
}

// The canonical preferences path of a configuration folder, as the program computes it.
QString prefsIn(const QString& folder)
{
    return QDir(QFileInfo(folder).canonicalFilePath()).filePath(App::PrefsFileName());
}

// A line for stderr, in the language the tests read (German).
QString line(const QString& message)
{
    return QStringLiteral("lumivar: ") + message + u'\n';
}

// The start of the line a program prints once when it runs without a channel.
QString withoutChannel()
{
    return line(AppText::kMeldungOhneKanal()).section(QStringLiteral("%1"), 0, 0);
}

// The nine sliders' values.
QList<int> sliderValues(LumivarFenster* window)
{
    QList<int> values;
    for (const LumivarFenster::StoredSlider& stored : window->storedSliders())
        values << stored.slider->value();
    return values;
}

void setSliders(LumivarFenster* window, const QList<int>& values)
{
    const QList<LumivarFenster::StoredSlider> sliders = window->storedSliders();
    for (qsizetype i = 0; i < sliders.size(); ++i)
        sliders[i].slider->setValue(values.at(i));
}

const QList<int> kSomeLight = {10, 20, 30, 1500, 40, 50, 60, 1600, 70};

// A call on the bus from a connection of its own, waited for while the event loop runs.
QDBusMessage callOnBus(const QString& address, const QString& interface, const QString& method,
                       const QVariantList& arguments)
{
    const QString name = QStringLiteral("test-caller");
    QDBusMessage reply;
    {
        QDBusConnection caller = QDBusConnection::connectToBus(address, name);
        QDBusMessage call = QDBusMessage::createMethodCall(
            App::AppId(), SingleInstance::objectPath(App::AppId()), interface, method);
        call.setArguments(arguments);
        QDBusPendingCall pending = caller.asyncCall(call, 5000);
        (void)QTest::qWaitFor([&] { return pending.isFinished(); }, 6000);
        reply = pending.reply();
    }
    QDBusConnection::disconnectFromBus(name);
    return reply;
}

// The local channel's message kinds, as the header gives them.
constexpr quint32 kRequestKind = 0x4c4d5633;
constexpr quint32 kAnswerKind = 0x4c4d5641;

// A message of the local channel put together field by field, as the header describes it.
struct Wire {
    Wire& u32(quint32 value)
    {
        out << value;
        return *this;
    }
    Wire& text(const QByteArray& utf8)
    {
        out << quint32(utf8.size());
        out.writeRawData(utf8.constData(), int(utf8.size()));
        return *this;
    }
    operator QByteArray() const { return bytes; }

    QByteArray bytes;
    QDataStream out{&bytes, QIODevice::WriteOnly};
};

// A raw client of the local channel, for what no start of the program sends: it gathers the
// answer while the event loop runs and notes when the server closes the connection.
class RawClient {
public:
    explicit RawClient(const QString& name)
    {
        m_socket.connectToServer(name);
        connected = m_socket.waitForConnected(2000);
        QObject::connect(&m_socket, &QLocalSocket::readyRead, &m_socket,
                         [this] { answer += m_socket.readAll(); });
        QObject::connect(&m_socket, &QLocalSocket::disconnected, &m_socket,
                         [this] { dropped = true; });
    }
    bool write(const QByteArray& bytes)
    {
        return m_socket.write(bytes) == bytes.size() && m_socket.waitForBytesWritten(2000);
    }

    bool connected = false;
    QByteArray answer;
    bool dropped = false;

private:
    QLocalSocket m_socket;
};

sockaddr_un unixAddress(const QString& path)
{
    sockaddr_un address = {};
    address.sun_family = AF_UNIX;
    const QByteArray bytes = QFile::encodeName(path);
    std::memcpy(address.sun_path, bytes.constData(), size_t(bytes.size()));
    return address;
}

// A listener at path on a plain Unix socket that, on a thread of its own, takes one connection,
// reads the request and then answers late, or does what a running instance must not.
class Peer {
public:
    enum Kind { AnswersLate, ClosesWithoutAnswer, AnswersOtherwise, AnswersInPart, NeverAccepts };

    Peer(const QString& path, Kind kind)
    {
        const sockaddr_un address = unixAddress(path);
        const QByteArray bytes = QFile::encodeName(path);
        m_listener = ::socket(AF_UNIX, SOCK_STREAM | SOCK_CLOEXEC, 0);
        m_path = bytes;
        if (::bind(m_listener, reinterpret_cast<const sockaddr*>(&address), sizeof(address)) != 0 ||
            ::listen(m_listener, 8) != 0 || ::pipe2(m_stop, O_CLOEXEC) != 0)
            return;
        m_running = true;
        if (kind != NeverAccepts)
            m_thread = std::thread([this, kind] { serve(kind); });
    }
    ~Peer()
    {
        if (m_thread.joinable()) {
            (void)::write(m_stop[1], "x", 1);
            m_thread.join();
        }
        for (int fd : {m_stop[0], m_stop[1], m_listener}) {
            if (fd >= 0)
                ::close(fd);
        }
        ::unlink(m_path.constData());
    }
    Peer(const Peer&) = delete;
    Peer& operator=(const Peer&) = delete;

    bool running() const { return m_running; }

private:
    // Whether fd became readable before the peer was told to stop.
    bool readable(int fd) const
    {
        pollfd entries[2] = {{fd, POLLIN, 0}, {m_stop[0], POLLIN, 0}};
        return ::poll(entries, 2, 10000) > 0 && entries[1].revents == 0 && entries[0].revents;
    }

    void serve(Kind kind) const
    {
        if (!readable(m_listener))
            return;
        const int connection = ::accept4(m_listener, nullptr, nullptr, SOCK_CLOEXEC);
        QByteArray request;
        QString preferences;
        QStringList arguments;
        while (SingleInstance::decodeRequest(request, &preferences, &arguments) ==
                   SingleInstance::Decoded::Incomplete &&
               readable(connection)) {
            char buffer[512];
            const ssize_t got = ::recv(connection, buffer, sizeof(buffer), 0);
            if (got <= 0)
                break;
            request.append(buffer, qsizetype(got));
        }
        const QByteArray answer = SingleInstance::encodeAnswer({0, "late\n"});
        if (kind == AnswersLate) {
            std::this_thread::sleep_for(std::chrono::milliseconds(300));
            (void)::send(connection, answer.constData(), size_t(answer.size()), MSG_NOSIGNAL);
        } else if (kind == AnswersOtherwise) {
            (void)::send(connection, "OK\n", 3, MSG_NOSIGNAL);
        } else if (kind == AnswersInPart) {
            (void)::send(connection, answer.constData(), size_t(answer.size() - 2), MSG_NOSIGNAL);
        }
        if (kind != ClosesWithoutAnswer)
            (void)readable(m_stop[0]); // holds the connection until the end
        ::close(connection);
    }

    int m_listener = -1;
    int m_stop[2] = {-1, -1};
    QByteArray m_path;
    bool m_running = false;
    std::thread m_thread;
};

// A listener of another user's (a child process that has become nobody) at path: it takes one
// connection and answers as a running instance would, and tells how many bytes it was sent.
// A child process that has become another user (nobody), and the pipe it reports on; it is
// ended with its owner.
class AsNobody {
protected:
    AsNobody() = default;
    ~AsNobody()
    {
        if (m_child > 0) {
            ::kill(m_child, SIGKILL);
            ::waitpid(m_child, nullptr, 0);
        }
        for (int fd : m_report) {
            if (fd >= 0)
                ::close(fd);
        }
    }
    AsNobody(const AsNobody&) = delete;
    AsNobody& operator=(const AsNobody&) = delete;

    // In the child, with only calls that are safe in the child of a process with threads.
    static bool becomeNobody()
    {
        return ::setgroups(0, nullptr) == 0 && ::setgid(kNobody) == 0 && ::setuid(kNobody) == 0;
    }

    pid_t m_child = -1;
    int m_report[2] = {-1, -1};
};

class ForeignListener : AsNobody {
public:
    explicit ForeignListener(const QString& path)
    {
        const sockaddr_un address = unixAddress(path);
        int ready[2];
        if (::pipe2(ready, O_CLOEXEC) != 0 || ::pipe2(m_report, O_CLOEXEC) != 0)
            return;
        const QByteArray answer = SingleInstance::encodeAnswer({0, QString()});
        m_child = ::fork();
        if (m_child == 0) {
            // Only calls that are safe in the child of a process with threads.
            char status = 'n';
            const int fd = ::socket(AF_UNIX, SOCK_STREAM, 0);
            if (becomeNobody() && fd >= 0 &&
                ::bind(fd, reinterpret_cast<const sockaddr*>(&address), sizeof(address)) == 0 &&
                ::listen(fd, 8) == 0)
                status = 'y';
            (void)::write(ready[1], &status, 1);
            if (status != 'y')
                ::_exit(1);
            pollfd entry = {fd, POLLIN, 0};
            unsigned char received = 0;
            if (::poll(&entry, 1, 20000) == 1) {
                const int connection = ::accept(fd, nullptr, nullptr);
                char buffer[4096];
                pollfd in = {connection, POLLIN, 0};
                while (::poll(&in, 1, 1000) == 1) {
                    const ssize_t got = ::read(connection, buffer, sizeof(buffer));
                    if (got <= 0)
                        break;
                    received =
                        received + got > 255 ? 255 : static_cast<unsigned char>(received + got);
                    (void)::send(connection, answer.constData(), size_t(answer.size()),
                                 MSG_NOSIGNAL);
                }
            }
            (void)::write(m_report[1], &received, 1);
            ::_exit(0);
        }
        ::close(ready[1]);
        char status = 'n';
        m_listening = m_child > 0 && ::read(ready[0], &status, 1) == 1 && status == 'y';
        ::close(ready[0]);
    }
    bool listening() const { return m_listening; }
    // The bytes it was sent before it gave up waiting (which ends it).
    int bytesReceived()
    {
        ::kill(m_child, SIGTERM);
        unsigned char received = 0;
        pollfd entry = {m_report[0], POLLIN, 0};
        ::waitpid(m_child, nullptr, 0);
        m_child = -1;
        return ::poll(&entry, 1, 0) == 1 && ::read(m_report[0], &received, 1) == 1 ? received : -1;
    }

private:
    bool m_listening = false;
};

// A client of another user's (a child process that has become nobody): it connects to path,
// sends request and counts the bytes of the answer until the connection ends or 3 s pass.
class ForeignClient : AsNobody {
public:
    ForeignClient(const QString& path, const QByteArray& request)
    {
        const sockaddr_un address = unixAddress(path);
        if (::pipe2(m_report, O_CLOEXEC) != 0)
            return;
        m_child = ::fork();
        if (m_child == 0) {
            // Only calls that are safe in the child of a process with threads.
            unsigned char report[2] = {'n', 0};
            const int fd = ::socket(AF_UNIX, SOCK_STREAM, 0);
            if (becomeNobody() && fd >= 0 &&
                ::connect(fd, reinterpret_cast<const sockaddr*>(&address), sizeof(address)) == 0) {
                report[0] = 'y';
                (void)::send(fd, request.constData(), size_t(request.size()), MSG_NOSIGNAL);
                char buffer[4096];
                pollfd in = {fd, POLLIN, 0};
                while (::poll(&in, 1, 3000) == 1) {
                    const ssize_t got = ::read(fd, buffer, sizeof(buffer));
                    if (got <= 0)
                        break;
                    report[1] =
                        report[1] + got > 255 ? 255 : static_cast<unsigned char>(report[1] + got);
                }
            }
            (void)::write(m_report[1], report, 2);
            ::_exit(0);
        }
        ::close(m_report[1]);
        m_report[1] = -1;
    }
    bool started() const { return m_child > 0; }
    // Whether it has reported (which it does as it ends).
    bool ended()
    {
        pollfd entry = {m_report[0], POLLIN, 0};
        if (m_got < 0 && ::poll(&entry, 1, 0) == 1) {
            m_got = ::read(m_report[0], m_result, 2) == 2 ? 1 : 0;
            ::waitpid(m_child, nullptr, 0);
            m_child = -1;
        }
        return m_got >= 0;
    }
    bool connected() const { return m_got == 1 && m_result[0] == 'y'; }
    int bytesReceived() const { return m_got == 1 ? m_result[1] : -1; }

private:
    int m_got = -1;
    unsigned char m_result[2] = {0, 0};
};

// Points an environment variable somewhere else (or nowhere: a null value) for the object's
// lifetime.
class EnvironmentVariable {
public:
    EnvironmentVariable(const char* name, const QString& value)
        : m_name(name), m_had(qEnvironmentVariableIsSet(name)), m_previous(qgetenv(name))
    {
        if (value.isNull())
            qunsetenv(name);
        else
            qputenv(name, QFile::encodeName(value));
    }
    ~EnvironmentVariable()
    {
        if (m_had)
            qputenv(m_name, m_previous);
        else
            qunsetenv(m_name);
    }
    EnvironmentVariable(const EnvironmentVariable&) = delete;
    EnvironmentVariable& operator=(const EnvironmentVariable&) = delete;

private:
    const char* m_name;
    bool m_had;
    QByteArray m_previous;
};

// Whatever owns a program's name on the bus, answering every command line the same.
class Squatter : public QObject {
    Q_OBJECT
    Q_CLASSINFO("D-Bus Interface", "org.lumivar.Lumivar")
public:
    Squatter(int status, const QString& message) : m_status(status), m_message(message) {}

public slots:
    int CommandLine(const QStringList& arguments, const QVariantMap& platformData, QString& message)
    {
        Q_UNUSED(arguments)
        Q_UNUSED(platformData)
        message = m_message;
        return m_status;
    }

private:
    int m_status;
    QString m_message;
};

// A local-channel instance whose later starts get a fixed answer and are counted.
struct LocalServer {
    explicit LocalServer(const QString& key)
        : instance(App::AppId(), key, SingleInstance::Channel::LocalSocket)
    {
        instance.setHandlers({[this](const QStringList& arguments) {
                                  received << arguments;
                                  return SingleInstance::Answer{3, QStringLiteral("taken\n")};
                              },
                              {},
                              {},
                              {}});
    }
    SingleInstance instance;
    QList<QStringList> received;
};

SingleInstance::Answer kTaken{3, QStringLiteral("taken\n")};

bool setMode(const QString& path, mode_t mode)
{
    return ::chmod(QFile::encodeName(path).constData(), mode) == 0;
}

bool setOwner(const QString& path, uid_t owner)
{
    return ::chown(QFile::encodeName(path).constData(), owner, owner) == 0;
}

} // namespace
Q_DECLARE_METATYPE(Peer::Kind)

class TestSingleInstance : public QObject {
    Q_OBJECT
public:
    TestSingleInstance(App& app, SingleInstance& channel, const QString& config, const QString& bus)
        : m_app(app), m_channel(channel), m_config(config), m_bus(bus)
    {}

private slots:
    void initTestCase();

    // The session bus, this process the running instance.
    void laterStartGetsTheAnswer_data();
    void laterStartGetsTheAnswer();
    void spellingsOfOneFolderShareTheInstance_data();
    void spellingsOfOneFolderShareTheInstance();
    void activateRaises();
    void activateAction_data();
    void activateAction();
    void commandLineBounds_data();
    void commandLineBounds();
    void busStartsTheProgram();
    void squattersAnswerIsBounded_data();
    void squattersAnswerIsBounded();

    // The local channel.
    void wire_data();
    void wire();
    void answers_data();
    void answers();
    void withoutBusTheLocalChannelServes_data();
    void withoutBusTheLocalChannelServes();
    void requests_data();
    void requests();
    void connectionsAreBounded();
    void anotherUsersClientGetsNothing();
    void badAnswerFailsTheLaterStart_data();
    void badAnswerFailsTheLaterStart();
    void silentInstanceFailsTheLaterStart();
    void staleSocketIsTakenOver();
    void liveInstanceIsNeverReplaced_data();
    void liveInstanceIsNeverReplaced();
    void socketFileGoesWithTheInstance();
    void unsafeFolderFailsClosed_data();
    void unsafeFolderFailsClosed();
    void anotherUsersListenerGetsNothing_data();
    void anotherUsersListenerGetsNothing();
    void startThatCannotListenStillRuns();
    void simultaneousStartsMakeOneFirst_data();
    void simultaneousStartsMakeOneFirst();

private:
    void requireBus();

    App& m_app;
    SingleInstance& m_channel;
    QString m_config; // the running instance's preferences folder
    QString m_bus;
    QTemporaryDir m_folders;
};

void TestSingleInstance::requireBus()
{
    if (m_bus.isEmpty())
        QSKIP("no private session bus (dbus-daemon)");
}

void TestSingleInstance::initTestCase()
{
    // Before the window is there, a later start is told to try again.
    QCOMPARE(m_channel.takeRequest({"--divider", "5"}, App::InstanceKey()).status, 1);
    m_app.Start();
    QVERIFY(QTest::qWaitForWindowExposed(m_app.MainWindow()));
}

void TestSingleInstance::laterStartGetsTheAnswer_data()
{
    QTest::addColumn<QStringList>("arguments");
    QTest::addColumn<Environment>("environment");
    QTest::addColumn<int>("status");
    QTest::addColumn<QString>("err");
    QTest::addColumn<QList<int>>("sliders"); // the nine afterwards

    const QString other = m_folders.filePath(QStringLiteral("other"));
    QVERIFY(QDir().mkpath(other));
    QTest::newRow("colours, the divider and hidden controls")
        << QStringList{"--colour", "0,0,0", "--divider", "8000", "--hide-controls"} << Environment{}
        << 0 << QString() << QList<int>{0, 0, 0, 1500, 0, 0, 0, 1600, 8000};
    QTest::newRow("a screen that is not connected: the running one says so here")
        << QStringList{"--screen", "3", "--divider", "5"} << Environment{} << 0
        << line(AppText::kMeldungKeinBildschirm().arg(AppText::Quoted("3")))
        << QList<int>{10, 20, 30, 1500, 40, 50, 60, 1600, 5};
    QTest::newRow("a scene only the file on disk has: refused by the running one")
        << QStringList{"--scene", "Nur auf der Platte", "--divider", "5"} << Environment{} << 2
        << "lumivar: Ungültiger Wert „Nur auf der Platte“ für --scene; erlaubt: der Name einer "
           "Szene im Menü „Szenen“ oder ein Name für Skripte: „Kerzenlicht“, „Glühlampe“, "
           "„Halogen“, „Neutral“, „Tageslicht“, „Bedeckter Himmel“, „Videokonferenz“, "
           "„candlelight“, „incandescent“, „halogen“, „neutral“, „daylight“, „overcast“, "
           "„video-call“\n"
        << kSomeLight;
    QTest::newRow("an unknown scene: refused by the later start itself")
        << QStringList{"--scene", "Nope", "--divider", "5"} << Environment{} << 2
        << "lumivar: Ungültiger Wert „Nope“ für --scene; erlaubt: der Name einer Szene im Menü "
           "„Szenen“ oder ein Name für Skripte: „Kerzenlicht“, „Glühlampe“, „Halogen“, "
           "„Neutral“, „Tageslicht“, „Bedeckter Himmel“, „Videokonferenz“, „Nur auf der Platte“, "
           "„candlelight“, „incandescent“, „halogen“, „neutral“, „daylight“, „overcast“, "
           "„video-call“\n"
        << kSomeLight;
    QTest::newRow("another preferences folder: not taken for this one's")
        << QStringList{"--divider", "5"} << Environment{{"XDG_CONFIG_HOME", other}} << 1
        << line(AppText::kMeldungAndereEinstellungen().arg(AppText::Quoted(App::InstanceKey()),
                                                           AppText::Quoted(prefsIn(other))))
        << kSomeLight;
}

void TestSingleInstance::laterStartGetsTheAnswer()
{
    requireBus();
    QFETCH(QStringList, arguments);
    QFETCH(Environment, environment);
    QFETCH(int, status);
    QFETCH(QString, err);
    QFETCH(QList<int>, sliders);
    // A scene written to the file behind the running program's back: the later start reads it.
    QVERIFY(writeFileBytes(scenes::ScenesStore::DefaultPath(),
                           "Nur auf der Platte\t1\t2\t3\t2000\t4\t5\t6\t3000\t50\n"));
    LumivarFenster* window = m_app.MainWindow();
    if (window->GroupBox1()->isHidden())
        window->BedienelementeEinUndAusblenden();
    setSliders(window, kSomeLight);
    QWidget other;
    other.show();
    other.activateWindow();
    QTRY_COMPARE(QApplication::activeWindow(), &other);

    const Run run = runProgram(arguments, environment);
    QCOMPARE(QString::fromUtf8(run.err), err);
    QCOMPARE(run.status, status);
    if (status != 0)
        QTest::qWait(300); // nothing may arrive
    QTRY_COMPARE(sliderValues(window), sliders);
    QCOMPARE(window->GroupBox1()->isHidden(), arguments.contains("--hide-controls"));
    // A light asked for is shown, and the window the user works in keeps the keyboard.
    if (status == 0)
        QTRY_VERIFY(window->isVisible() && !window->isMinimized());
    QTest::qWait(300);
    QCOMPARE(QApplication::activeWindow(), &other);
}

void TestSingleInstance::spellingsOfOneFolderShareTheInstance_data()
{
    QTest::addColumn<bool>("bus"); // or the local channel of a program without one
    QTest::addColumn<QString>("spelling");
    QTest::addColumn<Environment>("environment");
    for (const bool bus : {true, false}) {
        const char* channel = bus ? "bus" : "local";
        QTest::addRow("%s: a doubled separator", channel) << bus << "%1//" << Environment{};
        QTest::addRow("%s: a dot", channel) << bus << "%1/./" << Environment{};
        QTest::addRow("%s: a way out and back", channel) << bus << "%1/../%2" << Environment{};
        QTest::addRow("%s: through a link", channel) << bus << "link" << Environment{};
        QTest::addRow("%s: another USER and LOGNAME", channel)
            << bus << "%1" << Environment{{"USER", "somebody"}, {"LOGNAME", "somebody"}};
        QTest::addRow("%s: by HOME, with the folder unset", channel)
            << bus << "home" << Environment{{"USER", "somebody"}};
    }
}

void TestSingleInstance::spellingsOfOneFolderShareTheInstance()
{
    QFETCH(bool, bus);
    QFETCH(QString, spelling);
    QFETCH(Environment, environment);
    if (bus)
        requireBus();
    // The running one's folder: on the bus this process's; on the local channel that of the
    // program started here without a bus.
    QTemporaryDir own;
    const QString folder = bus ? m_config : own.path();
    const QString runtime = m_folders.filePath(QStringLiteral("spellings"));
    QVERIFY(QDir().mkpath(runtime));
    QVERIFY(setMode(runtime, 0700));
    const Environment noBus = {{"DBUS_SESSION_BUS_ADDRESS", "unix:path=" + runtime + "/no-bus"},
                               {"XDG_RUNTIME_DIR", runtime}};
    QProcess first;
    const auto ended = qScopeGuard([&] { endProcess(first); });
    if (!bus) {
        QVERIFY(writeFileBytes(QDir(folder).filePath(App::PrefsFileName()),
                               "LumivarErsterAufruf=False\n"));
        QVERIFY(startRunning(first, {}, noBus + Environment{{"XDG_CONFIG_HOME", folder}}));
    }
    // A home whose .config is a link to the folder, and a link beside it.
    QTemporaryDir home;
    QVERIFY(QFile::link(folder, QDir(home.path()).filePath(QStringLiteral(".config"))));
    QVERIFY(QFile::link(folder, QDir(home.path()).filePath(QStringLiteral("link"))));

    Environment env = environment;
    if (spelling == u"home") {
        env << qMakePair(QStringLiteral("HOME"), home.path())
            << qMakePair(QStringLiteral("XDG_CONFIG_HOME"), QString());
    } else if (spelling == u"link") {
        env << qMakePair(QStringLiteral("XDG_CONFIG_HOME"),
                         QDir(home.path()).filePath(QStringLiteral("link")));
    } else {
        env << qMakePair(QStringLiteral("XDG_CONFIG_HOME"),
                         spelling.arg(folder, QFileInfo(folder).fileName()));
    }
    if (!bus)
        env += noBus;
    if (bus)
        m_app.MainWindow()->TrennSlider()->setValue(10);

    // A start that took itself for the first would not end.
    const Run run = runProgram({"--divider", "4321"}, env);
    QCOMPARE(run.err, QByteArray());
    QCOMPARE(run.status, 0);
    if (bus) {
        QTRY_COMPARE(m_app.MainWindow()->TrennSlider()->value(), 4321);
    } else {
        // The running one saves the change soon after it.
        QTRY_VERIFY_WITH_TIMEOUT(readFileBytes(QDir(folder).filePath(App::PrefsFileName()))
                                     .contains("LumivarFensterTrennlinie=4321\n"),
                                 10000);
    }
}

void TestSingleInstance::activateRaises()
{
    requireBus();
    LumivarFenster* window = m_app.MainWindow();
    setSliders(window, kSomeLight);
    QWidget other;
    other.show();
    other.activateWindow();
    QTRY_COMPARE(QApplication::activeWindow(), &other);
    window->showMinimized();

    const QDBusMessage reply = callOnBus(m_bus, "org.freedesktop.Application", "Activate",
                                         {QVariantMap{{"desktop-startup-id", "x"}}});
    QCOMPARE(reply.type(), QDBusMessage::ReplyMessage);
    QTRY_COMPARE(QApplication::activeWindow(), window);
    QVERIFY(!window->isMinimized());
    QCOMPARE(sliderValues(window), kSomeLight); // nothing changes but the order

    // Lumivar opens no files.
    QCOMPARE(callOnBus(m_bus, "org.freedesktop.Application", "Open",
                       {QStringList{"file:///etc/passwd"}, QVariantMap{}})
                 .errorName(),
             QStringLiteral("org.freedesktop.DBus.Error.NotSupported"));
}

void TestSingleInstance::activateAction_data()
{
    QTest::addColumn<QString>("name");
    QTest::addColumn<QVariantList>("parameter");
    QTest::addColumn<QString>("error"); // empty: done
    QTest::addColumn<QList<int>>("sliders");
    const QString invalid = QStringLiteral("org.freedesktop.DBus.Error.InvalidArgs");
    const auto inVariants = [](const QVariantList& values) {
        QVariantList wrapped;
        for (const QVariant& value : values)
            wrapped << QVariant::fromValue(QDBusVariant(value));
        return wrapped;
    };

    QTest::newRow("a built-in scene by its menu name")
        << "scene" << inVariants({"Tageslicht"}) << QString()
        << QList<int>{255, 255, 255, 5600, 255, 255, 255, 5600, 4000};
    QTest::newRow("the user's own scene") << "scene" << inVariants({"Mein Licht"}) << QString()
                                          << QList<int>{1, 2, 3, 2000, 4, 5, 6, 3000, 50};
    QTest::newRow("a scene nobody has") << "scene" << inVariants({"Nope"}) << invalid << kSomeLight;
    QTest::newRow("a name in another letter case")
        << "scene" << inVariants({"tageslicht"}) << invalid << kSomeLight;
    QTest::newRow("no parameter") << "scene" << QVariantList{} << invalid << kSomeLight;
    QTest::newRow("two parameters")
        << "scene" << inVariants({"Tageslicht", "Halogen"}) << invalid << kSomeLight;
    QTest::newRow("a number") << "scene" << inVariants({5600}) << invalid << kSomeLight;
    // The commands are actions too; the true white leaves the temperatures and the divider.
    const light::TrueWhite left = light::FindTrueWhite(light::ColourTemperatureToRgb(1500), 1500);
    const light::TrueWhite right = light::FindTrueWhite(light::ColourTemperatureToRgb(1600), 1600);
    QTest::newRow("the true white")
        << "true-white" << QVariantList{} << QString()
        << QList<int>{left.red,    left.green, left.blue, 1500, right.red,
                      right.green, right.blue, 1600,      70};
    QTest::newRow("an action nobody has")
        << "brighter" << inVariants({"Tageslicht"}) << invalid << kSomeLight;
    QTest::newRow("too many parameters")
        << "scene" << inVariants(QVariantList(SingleInstance::kMaxArguments + 1, "Tageslicht"))
        << "org.freedesktop.DBus.Error.LimitsExceeded" << kSomeLight;
}

void TestSingleInstance::activateAction()
{
    requireBus();
    QFETCH(QString, name);
    QFETCH(QVariantList, parameter);
    QFETCH(QString, error);
    QFETCH(QList<int>, sliders);
    LumivarFenster* window = m_app.MainWindow();
    scenes::ScenesStore& own = *m_app.Scenes();
    if (!scenes::FindScene(QStringLiteral("Mein Licht"), own.scenes()))
        QVERIFY(own.put({QStringLiteral("Mein Licht"), {1, 2, 3, 2000, 4, 5, 6, 3000, 50}}));
    setSliders(window, kSomeLight);

    const QDBusMessage reply = callOnBus(m_bus, "org.freedesktop.Application", "ActivateAction",
                                         {name, parameter, QVariantMap{}});
    QCOMPARE(reply.errorName(), error);
    QCOMPARE(reply.type(),
             error.isEmpty() ? QDBusMessage::ReplyMessage : QDBusMessage::ErrorMessage);
    QCOMPARE(sliderValues(window), sliders);
    // The direct call answers the same.
    setSliders(window, kSomeLight);
    QVariantList plain;
    for (const QVariant& value : parameter)
        plain << value.value<QDBusVariant>().variant();
    if (parameter.size() <= SingleInstance::kMaxArguments)
        QCOMPARE(m_app.ActivateAction(name, plain), error.isEmpty());
}

void TestSingleInstance::commandLineBounds_data()
{
    QTest::addColumn<QStringList>("arguments");
    QTest::addColumn<bool>("taken");
    QTest::addColumn<int>("divider");
    const int prefsBytes = int(App::InstanceKey().toUtf8().size());
    // The rest of the size bound in one screen name after "--screen" and "--divider", "7".
    const int room = SingleInstance::kMaxRequestBytes - prefsBytes - 8 - 9 - 1;
    QStringList many;
    for (int i = 0; i < SingleInstance::kMaxArguments / 2; ++i)
        many << "--divider" << QString::number(i);
    QTest::newRow("as many arguments as there may be") << many << true << int(many.size() / 2 - 1);
    QTest::newRow("one argument too many") << many + QStringList{"--hide-controls"} << false << 70;
    QTest::newRow("as many bytes as there may be")
        << QStringList{"--screen", QString(room, u'x'), "--divider", "7"} << true << 7;
    QTest::newRow("one byte too many")
        << QStringList{"--screen", QString(room + 1, u'x'), "--divider", "7"} << false << 70;
    QTest::newRow("one byte too many in two-byte characters")
        << QStringList{"--screen", QString(room / 2 + 1, u'ü'), "--divider", "7"} << false << 70;
}

void TestSingleInstance::commandLineBounds()
{
    requireBus();
    QFETCH(QStringList, arguments);
    QFETCH(bool, taken);
    QFETCH(int, divider);
    LumivarFenster* window = m_app.MainWindow();
    setSliders(window, kSomeLight);
    const QDBusMessage reply =
        callOnBus(m_bus, "org.lumivar.Lumivar", "CommandLine",
                  {arguments, QVariantMap{{"preferences", App::InstanceKey()}}});
    if (taken) {
        QCOMPARE(reply.type(), QDBusMessage::ReplyMessage);
        QCOMPARE(reply.arguments().value(0).toInt(), 0);
    } else {
        QCOMPARE(reply.errorName(), QStringLiteral("org.freedesktop.DBus.Error.LimitsExceeded"));
    }
    QCOMPARE(window->TrennSlider()->value(), divider);
}

void TestSingleInstance::busStartsTheProgram()
{
    // The service file as installed (naming the test build), on a bus of its own: an action
    // called while nothing runs has the bus start the program, which takes the call.
    requireBus();
    QTemporaryDir config;
    QVERIFY(writeFileBytes(QDir(config.path()).filePath(App::PrefsFileName()),
                           "LumivarErsterAufruf=False\n"));
    std::optional<PrivateSessionBus> bus;
    {
        const EnvironmentVariable folder("XDG_CONFIG_HOME", config.path());
        bus.emplace(QStringLiteral(LUMIVAR_TEST_SERVICES));
    }
    QVERIFY2(bus->isRunning(), qPrintable(bus->error()));
    const auto owner = [&] {
        QDBusMessage who =
            QDBusMessage::createMethodCall("org.freedesktop.DBus", "/org/freedesktop/DBus",
                                           "org.freedesktop.DBus", "GetConnectionUnixProcessID");
        who << App::AppId();
        QDBusConnection asking = QDBusConnection::connectToBus(bus->address(), "asking");
        const QDBusMessage pid = asking.call(who, QDBus::Block, 5000);
        QDBusConnection::disconnectFromBus("asking");
        return pid.type() == QDBusMessage::ReplyMessage ? pid_t(pid.arguments().value(0).toUInt())
                                                        : pid_t(0);
    };
    const auto endAndWait = [](pid_t pid) {
        return ::kill(pid, SIGTERM) == 0 &&
               QTest::qWaitFor(
                   [&] { return !QFileInfo::exists(QStringLiteral("/proc/%1/cmdline").arg(pid)); },
                   20000);
    };
    const QString prefs = QDir(config.path()).filePath(App::PrefsFileName());

    // A start from a terminal while nothing runs is the first itself: it does not have the bus
    // start another program beside it.
    {
        QProcess first;
        QVERIFY(startRunning(
            first, {},
            {{"DBUS_SESSION_BUS_ADDRESS", bus->address()}, {"XDG_CONFIG_HOME", config.path()}}));
        QCOMPARE(owner(), pid_t(first.processId()));
        QVERIFY(endAndWait(pid_t(first.processId())));
    }

    // Nothing runs now: the bus starts the program for the call.
    const QDBusMessage reply = callOnBus(
        bus->address(), "org.freedesktop.Application", "ActivateAction",
        {"scene", QVariantList{QVariant::fromValue(QDBusVariant("Halogen"))}, QVariantMap{}});
    QCOMPARE(reply.type(), QDBusMessage::ReplyMessage);

    // The program the bus started: ended as a user would end it, it saves the scene.
    const pid_t started = owner();
    QVERIFY(started > 0 && started != ::getpid());
    QVERIFY(QTest::qWaitFor([&] { return catchesSignal(started, SIGTERM); }, 20000));
    QVERIFY(endAndWait(started));
    QVERIFY(readFileBytes(prefs).contains("LumivarFensterFarbtemperatur1=3200\n"));
}

void TestSingleInstance::squattersAnswerIsBounded_data()
{
    QTest::addColumn<int>("status");
    QTest::addColumn<QString>("message");
    QTest::addColumn<bool>("delivered");
    QTest::addColumn<QString>("shown");
    QTest::newRow("the highest status a program can end with") << 125 << "ok\n" << true << "ok\n";
    QTest::newRow("a status the shell keeps for itself") << 126 << "" << false << "";
    QTest::newRow("a negative status") << -1 << "" << false << "";
    QTest::newRow("a terminal's escapes, shown as text")
        << 0 << "\x1b]0;owned\x07\x1b[2J\rgone\n"
        << true << "\\u001b]0;owned\\u0007\\u001b[2J\\u000dgone\n";
    QTest::newRow("as long as an answer may be")
        << 0 << QString(256 * 1024, u'x') << true << QString(256 * 1024, u'x');
    QTest::newRow("ten megabytes") << 0 << QString(10 * 1024 * 1024, u'x') << false << "";
}

void TestSingleInstance::squattersAnswerIsBounded()
{
    // Whoever owns the name answers a later start: what it says reaches the terminal only as
    // text, and only so much of it.
    requireBus();
    QFETCH(int, status);
    QFETCH(QString, message);
    QFETCH(bool, delivered);
    QFETCH(QString, shown);
    const QString appId = QStringLiteral("org.lumivar.Squatted");
    QThread thread;
    thread.start();
    const auto stopped = qScopeGuard([&] {
        thread.quit();
        thread.wait();
    });
    auto* squatter = new Squatter(status, message);
    squatter->moveToThread(&thread);
    connect(&thread, &QThread::finished, squatter, &QObject::deleteLater);
    const QString connection = QStringLiteral("squatter");
    const auto disconnected = qScopeGuard([&] { QDBusConnection::disconnectFromBus(connection); });
    QDBusConnection bus = QDBusConnection::connectToBus(m_bus, connection);
    QVERIFY(bus.registerObject(SingleInstance::objectPath(appId), squatter,
                               QDBusConnection::ExportAllSlots));
    QVERIFY(bus.registerService(appId));

    SingleInstance later(appId, App::InstanceKey(), SingleInstance::Channel::SessionBus);
    const SingleInstance::HandOff handOff = later.handOff({"--divider", "5"});
    QCOMPARE(handOff,
             delivered ? SingleInstance::HandOff::Delivered : SingleInstance::HandOff::Failed);
    QCOMPARE(later.answer(),
             (delivered ? SingleInstance::Answer{status, shown} : SingleInstance::Answer{}));
    if (!delivered)
        QCOMPARE(later.errorString(), QStringLiteral("an answer of another kind"));
}

void TestSingleInstance::wire_data()
{
    QTest::addColumn<QByteArray>("bytes");
    QTest::addColumn<SingleInstance::Decoded>("decoded");
    QTest::addColumn<QString>("preferences");
    QTest::addColumn<QStringList>("arguments");
    using D = SingleInstance::Decoded;
    const QByteArray threeTexts =
        Wire().u32(kRequestKind).u32(2).text("/p").text("--divider").text("5");

    QTest::newRow("no arguments") << Wire().u32(kRequestKind).u32(0).text("/p").bytes << D::Complete
                                  << "/p" << QStringList{};
    QTest::newRow("two arguments")
        << threeTexts << D::Complete << "/p" << QStringList{"--divider", "5"};
    QTest::newRow("an empty argument") << Wire().u32(kRequestKind).u32(1).text("/p").text("").bytes
                                       << D::Complete << "/p" << QStringList{""};
    QTest::newRow("UTF-8 texts")
        << Wire().u32(kRequestKind).u32(1).text("/ü").text("Bildschirm ü").bytes << D::Complete
        << "/ü" << QStringList{"Bildschirm ü"};
    QTest::newRow("nothing yet") << QByteArray() << D::Incomplete << "" << QStringList{};
    QTest::newRow("its kind in part") << threeTexts.left(3) << D::Incomplete << "" << QStringList{};
    QTest::newRow("texts in part") << threeTexts.left(20) << D::Incomplete << "" << QStringList{};
    QTest::newRow("fewer texts than counted")
        << Wire().u32(kRequestKind).u32(2).text("/p").text("x").bytes << D::Incomplete << ""
        << QStringList{};
    QTest::newRow("another protocol")
        << QByteArray("GET / HTTP/1.0\r\n") << D::Malformed << "" << QStringList{};
    QTest::newRow("an earlier version")
        << QByteArray("LUMIVAR 2 3\n/p\0", 15) << D::Malformed << "" << QStringList{};
    QTest::newRow("an answer") << SingleInstance::encodeAnswer({0, ""}) << D::Malformed << ""
                               << QStringList{};
    // Refused as soon as the length is there, before its bytes come.
    QTest::newRow("a text longer than the bound")
        << Wire().u32(kRequestKind).u32(0).u32(SingleInstance::kMaxRequestBytes + 1).bytes
        << D::Malformed << "" << QStringList{};
    QTest::newRow("a length no text can have")
        << Wire().u32(kRequestKind).u32(0).u32(0xffffffff).bytes << D::Malformed << ""
        << QStringList{};
    QTest::newRow("more arguments counted than there may be")
        << Wire().u32(kRequestKind).u32(SingleInstance::kMaxArguments + 1).bytes << D::Malformed
        << "" << QStringList{};
    QTest::newRow("a byte after the request")
        << threeTexts + QByteArray("x") << D::Malformed << "" << QStringList{};
    QTest::newRow("a text after the request")
        << threeTexts + Wire().text("--hide-controls").bytes << D::Malformed << "" << QStringList{};
    QTest::newRow("two requests") << threeTexts + threeTexts << D::Malformed << "" << QStringList{};
    QTest::newRow("not UTF-8") << Wire().u32(kRequestKind).u32(1).text("/p").text("\xff").bytes
                               << D::Malformed << "" << QStringList{};
    QTest::newRow("as many arguments as there may be")
        << SingleInstance::encodeRequest("/p", QStringList(SingleInstance::kMaxArguments, "x"))
        << D::Complete << "/p" << QStringList(SingleInstance::kMaxArguments, "x");
    QTest::newRow("one argument too many")
        << SingleInstance::encodeRequest("/p", QStringList(SingleInstance::kMaxArguments + 1, "x"))
        << D::Malformed << "" << QStringList{};
    QTest::newRow("as many bytes as there may be")
        << SingleInstance::encodeRequest("/p", {QString(SingleInstance::kMaxRequestBytes - 2, 'x')})
        << D::Complete << "/p" << QStringList{QString(SingleInstance::kMaxRequestBytes - 2, 'x')};
    QTest::newRow("one byte too many")
        << SingleInstance::encodeRequest("/p", {QString(SingleInstance::kMaxRequestBytes - 1, 'x')})
        << D::Malformed << "" << QStringList{};
    QTest::newRow("one byte too many, in the preferences path")
        << SingleInstance::encodeRequest(QString(SingleInstance::kMaxRequestBytes, 'p'), {"x"})
        << D::Malformed << "" << QStringList{};
}

void TestSingleInstance::wire()
{
    QFETCH(QByteArray, bytes);
    QFETCH(SingleInstance::Decoded, decoded);
    QFETCH(QString, preferences);
    QFETCH(QStringList, arguments);
    QString path;
    QStringList texts;
    QCOMPARE(SingleInstance::decodeRequest(bytes, &path, &texts), decoded);
    QCOMPARE(path, preferences);
    QCOMPARE(texts, arguments);
    if (decoded == SingleInstance::Decoded::Complete)
        QCOMPARE(SingleInstance::encodeRequest(path, texts), bytes);
}

void TestSingleInstance::answers_data()
{
    QTest::addColumn<QByteArray>("bytes");
    QTest::addColumn<SingleInstance::Decoded>("decoded");
    QTest::addColumn<SingleInstance::Answer>("answer");
    using D = SingleInstance::Decoded;
    using A = SingleInstance::Answer;
    const auto answer = [](qint64 status, const QByteArray& message) {
        return Wire().u32(kAnswerKind).u32(quint32(status)).text(message).bytes;
    };
    QTest::newRow("done, nothing to say") << answer(0, "") << D::Complete << A{0, ""};
    QTest::newRow("refused, with a line") << answer(2, "nein\n") << D::Complete << A{2, "nein\n"};
    QTest::newRow("UTF-8") << answer(1, "für\n") << D::Complete << A{1, "für\n"};
    QTest::newRow("the highest status a program can end with")
        << answer(125, "") << D::Complete << A{125, ""};
    QTest::newRow("a status the shell keeps for itself") << answer(126, "") << D::Malformed << A{};
    QTest::newRow("a status no exit can have") << answer(256, "") << D::Malformed << A{};
    QTest::newRow("a negative status") << answer(-1, "") << D::Malformed << A{};
    QTest::newRow("a terminal's escapes, shown as text")
        << answer(0, "\x1b]0;owned\x07\x1b[2J\rgone\x7f\t|\xc2\x9b\n") << D::Complete
        << A{0, "\\u001b]0;owned\\u0007\\u001b[2J\\u000dgone\\u007f\\u0009|\\u009b\n"};
    QTest::newRow("as long as it may be")
        << answer(0, QByteArray(256 * 1024, 'x')) << D::Complete << A{0, QString(256 * 1024, u'x')};
    QTest::newRow("one byte longer")
        << answer(0, QByteArray(256 * 1024 + 1, 'x')) << D::Malformed << A{};
    QTest::newRow("in part") << answer(2, "nein\n").chopped(2) << D::Incomplete << A{};
    QTest::newRow("no status yet") << answer(2, "nein\n").left(6) << D::Incomplete << A{};
    QTest::newRow("an earlier answer") << QByteArray("0 0\n") << D::Malformed << A{};
    QTest::newRow("more than it said") << answer(0, "a") + "b" << D::Malformed << A{};
    QTest::newRow("not UTF-8") << answer(0, "\xff") << D::Malformed << A{};
}

void TestSingleInstance::answers()
{
    QFETCH(QByteArray, bytes);
    QFETCH(SingleInstance::Decoded, decoded);
    QFETCH(SingleInstance::Answer, answer);
    SingleInstance::Answer read;
    QCOMPARE(SingleInstance::decodeAnswer(bytes, &read), decoded);
    QCOMPARE(read.status, answer.status);
    QCOMPARE(read.message, answer.message);
    if (decoded == SingleInstance::Decoded::Complete) {
        SingleInstance::Answer again;
        QCOMPARE(SingleInstance::decodeAnswer(SingleInstance::encodeAnswer(read), &again),
                 SingleInstance::Decoded::Complete);
        QCOMPARE(again, read);
    }
}

void TestSingleInstance::withoutBusTheLocalChannelServes_data()
{
    QTest::addColumn<QStringList>("arguments");
    QTest::addColumn<int>("status");
    QTest::addColumn<QByteArray>("err");
    QTest::addColumn<QByteArray>("saved"); // a line of the running one's preferences afterwards
    QTest::newRow("options, carried out") << QStringList{"--divider", "1234"} << 0 << QByteArray()
                                          << QByteArray("LumivarFensterTrennlinie=1234\n");
    QTest::newRow("a screen that is not connected: the running one says so here")
        << QStringList{"--screen", "HDMI-9", "--divider", "99"} << 0
        << line(AppText::kMeldungKeinBildschirm().arg(AppText::Quoted("HDMI-9"))).toUtf8()
        << QByteArray("LumivarFensterTrennlinie=99\n");
}

void TestSingleInstance::withoutBusTheLocalChannelServes()
{
    // The whole program twice, without a session bus (the address names nothing).
    QFETCH(QStringList, arguments);
    QFETCH(int, status);
    QFETCH(QByteArray, err);
    QFETCH(QByteArray, saved);
    QTemporaryDir config;
    QTemporaryDir runtime;
    QVERIFY(writeFileBytes(QDir(config.path()).filePath(App::PrefsFileName()),
                           "LumivarErsterAufruf=False\n"));
    const Environment env = {{"DBUS_SESSION_BUS_ADDRESS", "unix:path=" + runtime.path() + "/none"},
                             {"XDG_RUNTIME_DIR", runtime.path()},
                             {"XDG_CONFIG_HOME", config.path()}};
    QProcess first;
    const auto ended = qScopeGuard([&] { endProcess(first); });
    QVERIFY(startRunning(first, {}, env));
    const EnvironmentVariable runtimeHere("XDG_RUNTIME_DIR", runtime.path());
    const QString socket =
        SingleInstance(App::AppId(), prefsIn(config.path()), SingleInstance::Channel::LocalSocket)
            .serverName();
    QVERIFY2(socket.startsWith(runtime.path() + u'/') && QFileInfo::exists(socket),
             qPrintable(socket));

    const Run run = runProgram(arguments, env);
    QCOMPARE(run.err, err);
    QCOMPARE(run.status, status);
    QTRY_VERIFY_WITH_TIMEOUT(
        readFileBytes(QDir(config.path()).filePath(App::PrefsFileName())).contains(saved), 10000);
}

void TestSingleInstance::requests_data()
{
    QTest::addColumn<QByteArray>("bytes");
    QTest::addColumn<bool>("answered");
    QTest::addColumn<int>("droppedWithinMs");
    QTest::newRow("well formed") << SingleInstance::encodeRequest("requests", {"--divider", "5"})
                                 << true << 1000;
    QTest::newRow("another protocol, dropped at once")
        << QByteArray("GET / HTTP/1.0\r\n\r\n") << false << 1000;
    QTest::newRow("too long, dropped at once")
        << Wire().u32(kRequestKind).u32(0).u32(99999).bytes << false << 1000;
    QTest::newRow("bytes after the request, dropped at once")
        << SingleInstance::encodeRequest("requests", {"--divider", "5"}) + "x" << false << 1000;
    QTest::newRow("on another preferences file")
        << SingleInstance::encodeRequest("elsewhere", {}) << true << 1000;
    QTest::newRow("never finished, dropped at the deadline")
        << SingleInstance::encodeRequest("requests", {"--divider", "5"}).chopped(3) << false
        << SingleInstance::kRequestTimeoutMs + 1000;
    QTest::newRow("nothing sent, dropped at the deadline")
        << QByteArray() << false << SingleInstance::kRequestTimeoutMs + 1000;
}

void TestSingleInstance::requests()
{
    QFETCH(QByteArray, bytes);
    QFETCH(bool, answered);
    QFETCH(int, droppedWithinMs);
    LocalServer server(QStringLiteral("requests"));
    QCOMPARE(server.instance.listen(), SingleInstance::Listen::Listening);
    RawClient client(server.instance.serverName());
    QVERIFY(client.connected);
    QVERIFY(bytes.isEmpty() || client.write(bytes));
    QTRY_VERIFY_WITH_TIMEOUT(client.dropped, droppedWithinMs);
    SingleInstance::Answer answer;
    if (!answered) {
        QCOMPARE(client.answer, QByteArray());
        QVERIFY(server.received.isEmpty());
    } else if (bytes.contains("elsewhere")) {
        QCOMPARE(SingleInstance::decodeAnswer(client.answer, &answer),
                 SingleInstance::Decoded::Complete);
        QCOMPARE(answer.status, 1);
        QCOMPARE(answer.message, line(AppText::kMeldungAndereEinstellungen().arg(
                                     AppText::Quoted("requests"), AppText::Quoted("elsewhere"))));
        QVERIFY(server.received.isEmpty());
    } else {
        QCOMPARE(client.answer, SingleInstance::encodeAnswer(kTaken));
        QCOMPARE(server.received, (QList<QStringList>{QStringList{"--divider", "5"}}));
    }
}

void TestSingleInstance::connectionsAreBounded()
{
    // As many idle connections as are served at a time: a later start waits for its turn, which
    // comes when they end at their deadline, within its own wait for the answer.
    LocalServer server(QStringLiteral("bounded"));
    QCOMPARE(server.instance.listen(), SingleInstance::Listen::Listening);
    const QString name = server.instance.serverName();
    std::vector<std::unique_ptr<RawClient>> idle;
    for (int i = 0; i < SingleInstance::kMaxConnections; ++i) {
        idle.push_back(std::make_unique<RawClient>(name));
        QVERIFY(idle.back()->connected);
    }
    QTest::qWait(200);
    SingleInstance later(App::AppId(), QStringLiteral("bounded"),
                         SingleInstance::Channel::LocalSocket);
    std::atomic<int> outcome{-1};
    std::thread start([&] { outcome = int(later.handOff({QStringLiteral("later")})); });
    const auto joined = qScopeGuard([&] { start.join(); });
    // Not served beside them.
    QTest::qWait(300);
    QVERIFY(server.received.isEmpty());
    QVERIFY(std::none_of(idle.begin(), idle.end(), [](const auto& c) { return c->dropped; }));

    QTRY_VERIFY_WITH_TIMEOUT(outcome != -1, SingleInstance::kAnswerTimeoutMs + 1000);
    QCOMPARE(outcome.load(), int(SingleInstance::HandOff::Delivered));
    QCOMPARE(later.answer(), kTaken);
    QCOMPARE(server.received, (QList<QStringList>{QStringList{"later"}}));
    QVERIFY(std::all_of(idle.begin(), idle.end(), [](const auto& c) { return c->dropped; }));
    QVERIFY(
        std::all_of(idle.begin(), idle.end(), [](const auto& c) { return c->answer.isEmpty(); }));
}

void TestSingleInstance::anotherUsersClientGetsNothing()
{
    // Another user's process that reaches the socket (its folder opened up after the check) is
    // neither heard nor answered.
    if (::geteuid() != 0)
        QSKIP("needs root, to be another user");
    QTemporaryDir base;
    QVERIFY(setMode(base.path(), 0755));
    const QString folder = QDir(base.path()).filePath(QStringLiteral("runtime"));
    QVERIFY(QDir().mkdir(folder));
    QVERIFY(setMode(folder, 0700));
    std::optional<LocalServer> server;
    {
        const EnvironmentVariable runtime("XDG_RUNTIME_DIR", folder);
        server.emplace(QStringLiteral("foreign client"));
    }
    QCOMPARE(server->instance.listen(), SingleInstance::Listen::Listening);
    QVERIFY(setMode(folder, 0755));
    QVERIFY(setMode(server->instance.serverName(), 0777));
    ForeignClient client(server->instance.serverName(),
                         SingleInstance::encodeRequest("foreign client", {"--divider", "5"}));
    QVERIFY(client.started());
    QVERIFY(QTest::qWaitFor([&] { return client.ended(); }, 10000));
    QCOMPARE(client.connected(), true);
    QCOMPARE(client.bytesReceived(), 0);
    QVERIFY(server->received.isEmpty());
}

void TestSingleInstance::badAnswerFailsTheLaterStart_data()
{
    QTest::addColumn<Peer::Kind>("kind");
    QTest::addColumn<SingleInstance::HandOff>("handOff");
    using H = SingleInstance::HandOff;
    QTest::newRow("answers late, within the wait") << Peer::AnswersLate << H::Delivered;
    QTest::newRow("closes without an answer") << Peer::ClosesWithoutAnswer << H::Failed;
    QTest::newRow("answers otherwise") << Peer::AnswersOtherwise << H::Failed;
    QTest::newRow("answers in part") << Peer::AnswersInPart << H::Failed;
    QTest::newRow("never takes the connection") << Peer::NeverAccepts << H::Failed;
}

void TestSingleInstance::badAnswerFailsTheLaterStart()
{
    // Before any event loop, as a later start hands over.
    QFETCH(Peer::Kind, kind);
    QFETCH(SingleInstance::HandOff, handOff);
    SingleInstance later(App::AppId(), QStringLiteral("bad answer"),
                         SingleInstance::Channel::LocalSocket);
    Peer peer(later.serverName(), kind);
    QVERIFY(peer.running());
    QCOMPARE(later.handOff({"--divider", "5"}, 1000), handOff);
    if (handOff == SingleInstance::HandOff::Delivered) {
        QCOMPARE(later.answer().message, QStringLiteral("late\n"));
    } else {
        QVERIFY(!later.errorString().isEmpty());
        QVERIFY(!later.errorString().contains(u'\n'));
        QCOMPARE(later.answer().status, 0);
    }
}

void TestSingleInstance::silentInstanceFailsTheLaterStart()
{
    // The whole program, without a bus: something listens where the running instance would,
    // never takes the connection, never answers. The later start must not report success, nor
    // start a second program on the same file.
    QTemporaryDir config;
    QTemporaryDir runtime;
    const EnvironmentVariable runtimeHere("XDG_RUNTIME_DIR", runtime.path());
    Peer silent(
        SingleInstance(App::AppId(), prefsIn(config.path()), SingleInstance::Channel::LocalSocket)
            .serverName(),
        Peer::NeverAccepts);
    QVERIFY(silent.running());
    const Run run = runProgram(
        {"--divider", "5"}, {{"DBUS_SESSION_BUS_ADDRESS", "unix:path=" + runtime.path() + "/none"},
                             {"XDG_RUNTIME_DIR", runtime.path()},
                             {"XDG_CONFIG_HOME", config.path()}});
    QCOMPARE(run.status, 1);
    QVERIFY2(
        QString::fromLocal8Bit(run.err).contains(QRegularExpression(
            u'^' + textPattern(QStringLiteral("lumivar: ") + AppText::kMeldungNichtÜbernommen()) +
            QStringLiteral("\n$"))),
        run.err);
    QVERIFY(!QFile::exists(QDir(config.path()).filePath(App::PrefsFileName())));
}

void TestSingleInstance::staleSocketIsTakenOver()
{
    const QString key = QStringLiteral("stale");
    LocalServer first(key);
    const QString path = first.instance.serverName();
    QVERIFY2(path.startsWith(qEnvironmentVariable("XDG_RUNTIME_DIR") + u'/'), qPrintable(path));
    // A socket file nobody listens on, as a crashed run leaves it.
    {
        const int fd = ::socket(AF_UNIX, SOCK_STREAM, 0);
        sockaddr_un address = {};
        address.sun_family = AF_UNIX;
        std::strcpy(address.sun_path, QFile::encodeName(path).constData());
        QCOMPARE(::bind(fd, reinterpret_cast<const sockaddr*>(&address), sizeof(address)), 0);
        ::close(fd);
    }
    QVERIFY(QFileInfo::exists(path));
    QCOMPARE(first.instance.handOff({}, 2000), SingleInstance::HandOff::NoInstance);
    QCOMPARE(first.instance.listen(), SingleInstance::Listen::Listening);

    // A socket somebody answers on is never taken over.
    SingleInstance second(App::AppId(), key, SingleInstance::Channel::LocalSocket);
    QCOMPARE(second.listen(), SingleInstance::Listen::Taken);
    QVERIFY(first.instance.isListening());
    RawClient client(path);
    QVERIFY(client.write(SingleInstance::encodeRequest(key, {"still there"})));
    QTRY_COMPARE(client.answer, SingleInstance::encodeAnswer(kTaken));
}

void TestSingleInstance::liveInstanceIsNeverReplaced_data()
{
    QTest::addColumn<bool>("instance"); // or something that listens and never accepts
    QTest::newRow("an instance") << true;
    QTest::newRow("a listener that never accepts") << false;
}

void TestSingleInstance::liveInstanceIsNeverReplaced()
{
    // A later start's way: handOff(), then listen(). Nothing answers while handOff() waits (this
    // process is the instance, or the listener never accepts): it fails, and must not mistake a
    // live socket for a crashed run's.
    QFETCH(bool, instance);
    const QString key = QStringLiteral("live");
    const QString path =
        SingleInstance(App::AppId(), key, SingleInstance::Channel::LocalSocket).serverName();
    std::unique_ptr<LocalServer> first;
    std::unique_ptr<Peer> silent;
    if (instance) {
        first = std::make_unique<LocalServer>(key);
        QCOMPARE(first->instance.listen(), SingleInstance::Listen::Listening);
    } else {
        silent = std::make_unique<Peer>(path, Peer::NeverAccepts);
        QVERIFY(silent->running());
    }
    struct stat before = {};
    QCOMPARE(::lstat(QFile::encodeName(path).constData(), &before), 0);

    SingleInstance second(App::AppId(), key, SingleInstance::Channel::LocalSocket);
    QCOMPARE(second.handOff({}, 300), SingleInstance::HandOff::Failed);
    QCOMPARE(second.listen(), SingleInstance::Listen::Taken);
    QVERIFY(!second.isListening());
    struct stat after = {};
    QCOMPARE(::lstat(QFile::encodeName(path).constData(), &after), 0);
    QCOMPARE(after.st_ino, before.st_ino);
    if (first) {
        RawClient client(path);
        QVERIFY(client.write(SingleInstance::encodeRequest(key, {})));
        QTRY_COMPARE(client.answer, SingleInstance::encodeAnswer(kTaken));
    }
}

void TestSingleInstance::socketFileGoesWithTheInstance()
{
    QString path;
    {
        LocalServer server(QStringLiteral("goes"));
        QCOMPARE(server.instance.listen(), SingleInstance::Listen::Listening);
        path = server.instance.serverName();
        QVERIFY(QFileInfo::exists(path));
        QVERIFY(QFileInfo::exists(path.chopped(7) + ".lock") == false); // the lock is let go
    }
    QVERIFY(!QFileInfo::exists(path));
}

void TestSingleInstance::unsafeFolderFailsClosed_data()
{
    QTest::addColumn<QString>("setup");
    QTest::addColumn<bool>("safe");
    QTest::newRow("a folder of this user's alone") << "own 0700" << true;
    QTest::newRow("another user's folder") << "nobody 0700" << false;
    QTest::newRow("a folder everybody may write") << "own 1777" << false;
    QTest::newRow("a folder the group may enter") << "own 0750" << false;
    QTest::newRow("a link to another user's folder") << "link nobody 0700" << false;
    QTest::newRow("a runtime folder named but missing: made as Qt makes it") << "missing" << true;
    QTest::newRow("no runtime folder: one made in the temporary folder") << "unset" << true;
    QTest::newRow("no runtime folder: another user made ours first") << "unset nobody" << false;
    QTest::newRow("no runtime folder: ours made open to all") << "unset own 0777" << false;
}

void TestSingleInstance::unsafeFolderFailsClosed()
{
    QFETCH(QString, setup);
    QFETCH(bool, safe);
    QTemporaryDir base;
    QVERIFY(setMode(base.path(), 0755));
    QString folder = QDir(base.path()).filePath(QStringLiteral("runtime"));
    std::optional<EnvironmentVariable> runtime;
    std::optional<EnvironmentVariable> temporary;
    if (setup.startsWith(u"unset")) {
        runtime.emplace("XDG_RUNTIME_DIR", QString());
        temporary.emplace("TMPDIR", base.path());
        folder = QDir(base.path()).filePath(QStringLiteral("lumivar-%1").arg(::geteuid()));
        if (setup != u"unset") {
            QVERIFY(QDir().mkdir(folder));
            QVERIFY(setMode(folder, setup.endsWith(u"0777") ? 0777 : 0700));
            if (setup.contains(u"nobody"))
                QVERIFY(setOwner(folder, kNobody));
        }
    } else if (setup == u"missing") {
        runtime.emplace("XDG_RUNTIME_DIR", folder);
    } else {
        const QStringList parts = setup.split(u' ');
        const QString target = QDir(base.path()).filePath(QStringLiteral("target"));
        QVERIFY(QDir().mkdir(target));
        QVERIFY(setMode(target, mode_t(parts.last().toUInt(nullptr, 8))));
        if (parts.contains(u"nobody"))
            QVERIFY(setOwner(target, kNobody));
        if (parts.first() == u"link")
            QVERIFY(QFile::link(target, folder));
        else
            QVERIFY(QFile::rename(target, folder));
        runtime.emplace("XDG_RUNTIME_DIR", folder);
    }

    LocalServer server(QStringLiteral("unsafe"));
    QCOMPARE(server.instance.localChannelProblem().isEmpty(), safe);
    QCOMPARE(server.instance.handOff({}, 1000), SingleInstance::HandOff::NoInstance);
    QCOMPARE(server.instance.listen(),
             safe ? SingleInstance::Listen::Listening : SingleInstance::Listen::Alone);
    QCOMPARE(server.instance.isListening(), safe);
    // Nothing of the channel's where others may reach it.
    const QStringList left = QDir(folder).entryList(QDir::AllEntries | QDir::System | QDir::Hidden |
                                                    QDir::NoDotAndDotDot);
    QCOMPARE(left.size(), safe ? 1 : 0);
    if (safe) {
        struct stat made = {};
        QCOMPARE(::stat(QFile::encodeName(folder).constData(), &made), 0);
        QCOMPARE(made.st_mode & 0777, mode_t(0700));
        QCOMPARE(made.st_uid, ::geteuid());
    }
}

void TestSingleInstance::anotherUsersListenerGetsNothing_data()
{
    QTest::addColumn<QString>("folderMode"); // the runtime folder's, once the listener is in it
    // The folder passes as this user's, yet the listener in it is somebody else's: only the
    // peer's identity tells.
    QTest::newRow("in a folder of this user's alone") << "0700";
    // Where anybody may plant a socket: the folder itself is refused.
    QTest::newRow("in a folder everybody may write") << "1777";
}

void TestSingleInstance::anotherUsersListenerGetsNothing()
{
    // The whole program, without a session bus, where another user listens at the very name it
    // would use: it runs as a start of its own, says so once, and sends that listener nothing.
    QFETCH(QString, folderMode);
    QTemporaryDir config;
    QTemporaryDir base;
    QVERIFY(setMode(base.path(), 0755));
    const QString folder = QDir(base.path()).filePath(QStringLiteral("runtime"));
    QVERIFY(QDir().mkdir(folder));
    QVERIFY(setMode(folder, 01777));
    QVERIFY(writeFileBytes(QDir(config.path()).filePath(App::PrefsFileName()),
                           "LumivarErsterAufruf=False\n"));
    QString name;
    {
        const EnvironmentVariable runtime("XDG_RUNTIME_DIR", folder);
        name = SingleInstance(App::AppId(), prefsIn(config.path()),
                              SingleInstance::Channel::LocalSocket)
                   .serverName();
    }
    ForeignListener planted(name);
    QVERIFY(planted.listening());
    QVERIFY(setMode(folder, mode_t(folderMode.toUInt(nullptr, 8))));

    QProcess process;
    QVERIFY(startRunning(process, {"--divider", "42"},
                         {{"XDG_CONFIG_HOME", config.path()},
                          {"XDG_RUNTIME_DIR", folder},
                          {"DBUS_SESSION_BUS_ADDRESS", "unix:path=" + base.path() + "/none"}}));
    QCOMPARE(process.state(), QProcess::Running); // a window of its own
    ::kill(pid_t(process.processId()), SIGTERM);
    QVERIFY(process.waitForFinished(20000));
    QCOMPARE(process.exitCode(), 0);
    const QByteArray err = process.readAllStandardError();
    QCOMPARE(QString::fromUtf8(err).count(withoutChannel()), 1);
    QCOMPARE(planted.bytesReceived(), 0);
    QVERIFY(readFileBytes(QDir(config.path()).filePath(App::PrefsFileName()))
                .contains("LumivarFensterTrennlinie=42\n"));
}

void TestSingleInstance::startThatCannotListenStillRuns()
{
    // A socket path longer than a local socket's address can hold.
    QTemporaryDir base;
    const QString deep = base.path() + u'/' + QString(120, u'r');
    QVERIFY(QDir().mkpath(deep));
    QVERIFY(setMode(deep, 0700));
    QTemporaryDir config;
    QVERIFY(writeFileBytes(QDir(config.path()).filePath(App::PrefsFileName()),
                           "LumivarErsterAufruf=False\n"));
    QProcess process;
    QVERIFY(startRunning(process, {"--divider", "42"},
                         {{"XDG_RUNTIME_DIR", deep},
                          {"XDG_CONFIG_HOME", config.path()},
                          {"DBUS_SESSION_BUS_ADDRESS", "unix:path=" + base.path() + "/none"}}));
    QTest::qWait(300);
    QCOMPARE(process.state(), QProcess::Running);
    ::kill(pid_t(process.processId()), SIGTERM);
    QVERIFY(process.waitForFinished(20000));
    QCOMPARE(process.exitStatus(), QProcess::NormalExit);
    QCOMPARE(process.exitCode(), 0);
    const QByteArray err = process.readAllStandardError();
    QVERIFY2(QString::fromUtf8(err).contains(withoutChannel() + "cannot listen at " + deep), err);
    QVERIFY(readFileBytes(QDir(config.path()).filePath(App::PrefsFileName()))
                .contains("LumivarFensterTrennlinie=42\n"));
}

void TestSingleInstance::simultaneousStartsMakeOneFirst_data()
{
    QTest::addColumn<bool>("firstListens"); // or ends without listening, as a start that crashes
    QTest::newRow("the first listens") << true;
    QTest::newRow("the first ends first") << false;
}

// Two starts at the same moment: the one that came second waits while the first, which found no
// instance, is getting ready, and then hands its request to it; a first start that ends before
// it listens lets the second go on as the first.
void TestSingleInstance::simultaneousStartsMakeOneFirst()
{
    QFETCH(bool, firstListens);
    const QString key = QStringLiteral("simultaneous");
    auto first = std::make_unique<LocalServer>(key);
    QCOMPARE(first->instance.handOff({}, 2000), SingleInstance::HandOff::NoInstance);
    SingleInstance second(App::AppId(), key, SingleInstance::Channel::LocalSocket);
    std::atomic<int> outcome{-1};
    std::thread later(
        [&] { outcome = int(second.handOff({QStringLiteral("--hide-controls")}, 5000)); });
    const auto joined = qScopeGuard([&] { later.join(); });
    QTest::qWait(300);
    const bool waited = outcome == -1;
    if (firstListens)
        QCOMPARE(first->instance.listen(), SingleInstance::Listen::Listening);
    else
        first.reset();
    QTRY_VERIFY_WITH_TIMEOUT(outcome != -1, 6000);
    QVERIFY(waited);
    if (firstListens) {
        QCOMPARE(outcome.load(), int(SingleInstance::HandOff::Delivered));
        QCOMPARE(first->received, (QList<QStringList>{QStringList{"--hide-controls"}}));
    } else {
        QCOMPARE(outcome.load(), int(SingleInstance::HandOff::NoInstance));
        QCOMPARE(second.listen(), SingleInstance::Listen::Listening);
    }
}

int main(int argc, char** argv)
{
    return runWithRunningInstance(
        argc, argv,
        [&](App& app, SingleInstance& channel, const QString& config, const QString& bus) {
            TestSingleInstance test(app, channel, config, bus);
            return QTest::qExec(&test, argc, argv);
        });
}

#include "TestSingleInstance.moc"
