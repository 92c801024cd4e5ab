// SPDX-License-Identifier: MIT
// One running program per user: a later start hands its options to the running one, which
// applies them and comes to the front; a socket left by a crash is taken over; requests are
// bounded in size, time and number; a first start that cannot listen still runs.
#include <QApplication>
#include <QDir>
#include <QFileInfo>
#include <QLocalServer>
#include <QLocalSocket>
#include <QProcess>
#include <QSignalSpy>
#include <QSlider>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QTest>

#include <algorithm>
#include <csignal>
#include <sys/socket.h>
#include <sys/un.h>
#include <unistd.h>

#include "app/App.h"
#include "platform/Controls.h"
#include "platform/SingleInstance.h"
#include "scenes/ScenesStore.h"
#include "support/Fixtures.h"

using platform::SingleInstance;
Q_DECLARE_METATYPE(SingleInstance::Decoded)

namespace {
// Leaves a socket file at path that nobody listens on, as a crashed run does.
bool leaveStaleSocket(const QString& path)
{
    sockaddr_un address = {};
    address.sun_family = AF_UNIX;
    const QByteArray bytes = QFile::encodeName(path);
    if (bytes.size() >= qsizetype(sizeof(address.sun_path)))
        return false;
    memcpy(address.sun_path, bytes.constData(), size_t(bytes.size()));
    const int fd = ::socket(AF_UNIX, SOCK_STREAM, 0);
    const bool bound = ::bind(fd, reinterpret_cast<sockaddr*>(&address), sizeof(address)) == 0;
    ::close(fd);
    return bound && QFileInfo::exists(path);
}

// The program started as a user would, with this test's preferences and runtime folders.
QProcessEnvironment programEnvironment()
{
    QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
    env.insert("QT_QPA_PLATFORM", "offscreen");
    return env;
}

// Runs the program to its end while this process's event loop keeps running (the running
// instance it talks to may be this very process). Returns its exit code, or -1.
int runLaterStart(const QStringList& arguments, QByteArray* err = nullptr)
{
    QProcess process;
    process.setProcessEnvironment(programEnvironment());
    process.start(QStringLiteral(LUMIVAR_EXECUTABLE), arguments);
    if (!QTest::qWaitFor([&] { return process.state() == QProcess::NotRunning; }, 15000)) {
        process.kill();
        process.waitForFinished();
        return -1;
    }
    if (err)
        *err = process.readAllStandardError();
    return process.exitStatus() == QProcess::NormalExit ? process.exitCode() : -1;
}

// A raw client of the channel, for what no start of the program sends.
struct RawClient {
    QLocalSocket socket;
    QByteArray answer;
    bool dropped = false;

    explicit RawClient(const QString& name)
    {
        QObject::connect(&socket, &QLocalSocket::readyRead, &socket,
                         [this] { answer += socket.readAll(); });
        QObject::connect(&socket, &QLocalSocket::disconnected, &socket, [this] { dropped = true; });
        socket.connectToServer(name);
    }
};
} // namespace

class TestSingleInstance : public QObject {
    Q_OBJECT
public:
    explicit TestSingleInstance(App& app) : m_app(app) {}

private slots:
    void wire_data();
    void wire();
    void staleSocketIsTakenOver();
    void requests_data();
    void requests();
    void connectionsAreBounded();
    void silentInstanceFailsTheLaterStart();
    void laterStartReachesTheWindow();
    void laterStartWithoutOptionsRaises();
    void laterStartChoosesAScene_data();
    void laterStartChoosesAScene();
    void startThatCannotListenStillRuns();

private:
    App& m_app;
    std::unique_ptr<SingleInstance> m_channel;
};

void TestSingleInstance::wire_data()
{
    QTest::addColumn<QByteArray>("bytes");
    QTest::addColumn<SingleInstance::Decoded>("decoded");
    QTest::addColumn<QStringList>("request");
    using D = SingleInstance::Decoded;
    const QByteArray threeTexts("LUMIVAR 1 14\n--divider\0"
                                "5\0x\0",
                                27);

    QTest::newRow("empty request") << QByteArray("LUMIVAR 1 0\n") << D::Complete << QStringList{};
    QTest::newRow("three texts") << threeTexts << D::Complete << QStringList{"--divider", "5", "x"};
    QTest::newRow("one empty text")
        << QByteArray("LUMIVAR 1 1\n\0", 13) << D::Complete << QStringList{""};
    QTest::newRow("UTF-8 text") << SingleInstance::encode({"Bildschirm ü"}) << D::Complete
                                << QStringList{"Bildschirm ü"};
    QTest::newRow("nothing yet") << QByteArray() << D::Incomplete << QStringList{};
    QTest::newRow("header in part") << QByteArray("LUMIVAR 1 1") << D::Incomplete << QStringList{};
    QTest::newRow("texts in part") << threeTexts.left(20) << D::Incomplete << QStringList{};
    QTest::newRow("another protocol")
        << QByteArray("GET / HTTP/1.0\r\n") << D::Malformed << QStringList{};
    QTest::newRow("another version")
        << QByteArray("LUMIVAR 2 0\n") << D::Malformed << QStringList{};
    QTest::newRow("endless header")
        << QByteArray("LUMIVAR 1 ") + QByteArray(40, '1') << D::Malformed << QStringList{};
    QTest::newRow("length above the bound")
        << QByteArray("LUMIVAR 1 4097\n") << D::Malformed << QStringList{};
    QTest::newRow("length not a number")
        << QByteArray("LUMIVAR 1 -1\n") << D::Malformed << QStringList{};
    QTest::newRow("no length") << QByteArray("LUMIVAR 1 \n") << D::Malformed << QStringList{};
    QTest::newRow("bytes after the request")
        << QByteArray("LUMIVAR 1 0\nx") << D::Malformed << QStringList{};
    QTest::newRow("text without its end")
        << QByteArray("LUMIVAR 1 2\nab") << D::Malformed << QStringList{};
    QTest::newRow("not UTF-8") << QByteArray("LUMIVAR 1 2\n\xff\0", 14) << D::Malformed
                               << QStringList{};
}

void TestSingleInstance::wire()
{
    QFETCH(QByteArray, bytes);
    QFETCH(SingleInstance::Decoded, decoded);
    QFETCH(QStringList, request);
    QStringList texts;
    QCOMPARE(SingleInstance::decode(bytes, &texts), decoded);
    QCOMPARE(texts, request);
    if (decoded == SingleInstance::Decoded::Complete)
        QCOMPARE(SingleInstance::encode(texts), bytes);
}

void TestSingleInstance::staleSocketIsTakenOver()
{
    SingleInstance first(QStringLiteral("stale"));
    const QString path = first.serverName();
    QVERIFY2(path.startsWith(qEnvironmentVariable("XDG_RUNTIME_DIR") + u'/'), qPrintable(path));
    QVERIFY(leaveStaleSocket(path));
    QCOMPARE(first.handOff({}, 2000), SingleInstance::HandOff::NoInstance);
    QVERIFY(first.listen());
    QCOMPARE(QFileInfo(path).permissions() &
                 (QFile::ReadOther | QFile::WriteOther | QFile::ReadGroup | QFile::WriteGroup),
             QFile::Permissions());

    // A socket somebody answers on is never taken over.
    SingleInstance second(QStringLiteral("stale"));
    QVERIFY(!second.listen());
    QVERIFY(first.isListening());
    QSignalSpy received(&first, &SingleInstance::requestReceived);
    RawClient client(path);
    client.socket.write(SingleInstance::encode({"still there"}));
    QTRY_COMPARE(received.count(), 1);
    QCOMPARE(received.at(0).at(0).toStringList(), QStringList{"still there"});
    QTRY_COMPARE(client.answer, QByteArray("OK\n"));
}

void TestSingleInstance::requests_data()
{
    QTest::addColumn<QByteArray>("bytes");
    QTest::addColumn<bool>("answered");
    QTest::addColumn<int>("droppedWithinMs");
    QTest::newRow("well formed") << SingleInstance::encode({"--divider", "5"}) << true << 1000;
    QTest::newRow("another protocol, dropped at once")
        << QByteArray("GET / HTTP/1.0\r\n\r\n") << false << 1000;
    QTest::newRow("too long, dropped at once") << QByteArray("LUMIVAR 1 9999\n") << false << 1000;
    QTest::newRow("never finished, dropped at the deadline")
        << QByteArray("LUMIVAR 1 10\nab") << false << SingleInstance::kRequestTimeoutMs + 1000;
}

void TestSingleInstance::requests()
{
    QFETCH(QByteArray, bytes);
    QFETCH(bool, answered);
    QFETCH(int, droppedWithinMs);
    SingleInstance server(QStringLiteral("requests"));
    QVERIFY(server.listen());
    QSignalSpy received(&server, &SingleInstance::requestReceived);
    RawClient client(server.serverName());
    QVERIFY(client.socket.waitForConnected(2000));
    client.socket.write(bytes);
    QTRY_VERIFY_WITH_TIMEOUT(client.dropped, droppedWithinMs);
    QCOMPARE(received.count(), answered ? 1 : 0);
    QCOMPARE(client.answer, answered ? QByteArray("OK\n") : QByteArray());
}

void TestSingleInstance::connectionsAreBounded()
{
    SingleInstance server(QStringLiteral("bounded"));
    QVERIFY(server.listen());
    std::vector<std::unique_ptr<RawClient>> idle;
    for (int i = 0; i < SingleInstance::kMaxConnections; ++i) {
        idle.push_back(std::make_unique<RawClient>(server.serverName()));
        QVERIFY(idle.back()->socket.waitForConnected(2000));
    }
    QTest::qWait(200);
    RawClient oneTooMany(server.serverName());
    QTRY_VERIFY_WITH_TIMEOUT(oneTooMany.dropped, 1000);
    QVERIFY(std::none_of(idle.begin(), idle.end(), [](const auto& c) { return c->dropped; }));

    // Once the idle ones are gone (at their deadline), requests are answered again.
    QTRY_VERIFY_WITH_TIMEOUT(
        std::all_of(idle.begin(), idle.end(), [](const auto& c) { return c->dropped; }),
        SingleInstance::kRequestTimeoutMs + 1000);
    RawClient later(server.serverName());
    later.socket.write(SingleInstance::encode({}));
    QTRY_COMPARE(later.answer, QByteArray("OK\n"));
}

void TestSingleInstance::silentInstanceFailsTheLaterStart()
{
    // Something listens where the running instance would, takes the connection, never answers:
    // the later start must not report success, nor start a second program on the same file.
    PrivateConfigFolder config; // a channel of its own
    QLocalServer silent;
    QVERIFY(silent.listen(SingleInstance(App::InstanceKey()).serverName()));
    QByteArray err;
    QCOMPARE(runLaterStart({"--divider", "5"}, &err), 1);
    QVERIFY2(err.startsWith("lumivar: Lumivar is running but did not take the options: ") &&
                 err.count('\n') == 1,
             err);
    QVERIFY(!QFile::exists(config.prefsPath()));
}

void TestSingleInstance::laterStartReachesTheWindow()
{
    m_channel = std::make_unique<SingleInstance>(App::InstanceKey());
    QCOMPARE(m_channel->handOff({}), SingleInstance::HandOff::NoInstance);
    m_app.SetInstanceChannel(m_channel.get());
    m_app.Start();
    LumivarFenster* window = m_app.MainWindow();
    QVERIFY(QTest::qWaitForWindowExposed(window));
    QVERIFY(m_channel->isListening());

    // Another window in front, the light's window minimized.
    QWidget other;
    other.show();
    other.activateWindow();
    QTRY_COMPARE(QApplication::activeWindow(), &other);
    window->showMinimized();

    QCOMPARE(runLaterStart({"--colour", "0,0,0", "--divider", "8000", "--hide-controls"}), 0);
    QTRY_COMPARE(QApplication::activeWindow(), window);
    QVERIFY(!window->isMinimized());
    for (QSlider* slider : {window->Rot1Slider(), window->Grün1Slider(), window->Blau1Slider(),
                            window->Rot2Slider(), window->Grün2Slider(), window->Blau2Slider()})
        QCOMPARE(slider->value(), 0);
    QCOMPARE(window->TrennSlider()->value(), 8000);
    QCOMPARE(window->Rot1Feld()->text(), QStringLiteral("0"));
    QVERIFY(window->GroupBox1()->isHidden());
    QVERIFY(window->isFullScreen()); // the Linux flavour
    QTRY_COMPARE(pixel(window->HintergrundCanvas()->grab().toImage(), 10, 10), QColor(0, 0, 0));
    // The later start wrote nothing; the running one saves at its quit.
    QFile prefs(QDir(Prefs::PreferencesFolder()).filePath(App::PrefsFileName()));
    QVERIFY(prefs.open(QIODevice::ReadOnly));
    QCOMPARE(prefs.readAll(), QByteArray("LumivarErsterAufruf=False\n"));
}

void TestSingleInstance::laterStartWithoutOptionsRaises()
{
    LumivarFenster* window = m_app.MainWindow();
    QVERIFY(window);
    QWidget other;
    other.show();
    other.activateWindow();
    QTRY_COMPARE(QApplication::activeWindow(), &other);
    window->TrennSlider()->setValue(1234);

    QCOMPARE(runLaterStart({}), 0);
    QTRY_COMPARE(QApplication::activeWindow(), window);
    QCOMPARE(window->TrennSlider()->value(), 1234);
    QVERIFY(window->GroupBox1()->isHidden()); // no option: nothing changes but the order
}

void TestSingleInstance::laterStartChoosesAScene_data()
{
    QTest::addColumn<QStringList>("arguments");
    QTest::addColumn<int>("status");
    QTest::addColumn<QList<int>>("expected"); // the nine sliders afterwards

    QTest::newRow("built in, the divider after it")
        << QStringList{"--divider", "100", "--scene", "Glühlampe"} << 0
        << QList<int>({255, 255, 255, 2700, 255, 255, 255, 2700, 100});
    QTest::newRow("the user's own, saved by the running one")
        << QStringList{"--scene", "Mein Licht"} << 0
        << QList<int>({1, 2, 3, 2000, 4, 5, 6, 3000, 50});
    QTest::newRow("unknown: refused by the later start")
        << QStringList{"--scene", "Nope", "--divider", "0"} << 2
        << QList<int>({10, 10, 10, 1010, 10, 10, 10, 1010, 10});
}

void TestSingleInstance::laterStartChoosesAScene()
{
    QFETCH(QStringList, arguments);
    QFETCH(int, status);
    QFETCH(QList<int>, expected);
    LumivarFenster* window = m_app.MainWindow();
    QVERIFY(window);
    // The user's scene, saved from the running window's menu as it saves every change.
    scenes::ScenesStore& own = *m_app.Scenes();
    QVERIFY(own.put({QStringLiteral("Mein Licht"), {1, 2, 3, 2000, 4, 5, 6, 3000, 50}}));
    QString reason;
    QVERIFY2(own.save(&reason), qPrintable(reason));
    const QList<LumivarFenster::StoredSlider> sliders = window->storedSliders();
    for (const LumivarFenster::StoredSlider& stored : sliders)
        stored.slider->setValue(stored.slider->minimum() + 10);

    const auto values = [&] {
        QList<int> now;
        for (const LumivarFenster::StoredSlider& stored : sliders)
            now << stored.slider->value();
        return now;
    };

    QByteArray err;
    QCOMPARE(runLaterStart(arguments, &err), status);
    QCOMPARE(err.isEmpty(), status == 0);
    if (status != 0)
        QTest::qWait(500); // nothing may arrive
    QTRY_COMPARE(values(), expected);
}

void TestSingleInstance::startThatCannotListenStillRuns()
{
    // A socket path longer than a Unix socket address can hold.
    QTemporaryDir base;
    const QString deep = base.path() + u'/' + QString(120, u'r');
    QVERIFY(QDir().mkpath(deep));
    QVERIFY(QFile::setPermissions(deep, QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner));
    PrivateConfigFolder config;
    QProcess process;
    QProcessEnvironment env = programEnvironment();
    env.insert("XDG_RUNTIME_DIR", deep);
    process.setProcessEnvironment(env);
    process.start(QStringLiteral(LUMIVAR_EXECUTABLE), {"--divider", "42"});
    QVERIFY(process.waitForStarted(10000));
    QVERIFY(QTest::qWaitFor([&] { return catchesSignal(process.processId(), SIGTERM); }, 20000));
    QTest::qWait(300);
    QCOMPARE(process.state(), QProcess::Running);
    ::kill(pid_t(process.processId()), SIGTERM);
    QVERIFY(process.waitForFinished(20000));
    QCOMPARE(process.exitStatus(), QProcess::NormalExit);
    QCOMPARE(process.exitCode(), 0);
    const QByteArray err = process.readAllStandardError();
    QVERIFY2(err.contains("lumivar: cannot wait for later starts at " + QFile::encodeName(deep)),
             err);
    QFile saved(config.prefsPath());
    QVERIFY(saved.open(QIODevice::ReadOnly));
    QVERIFY(saved.readAll().contains("LumivarFensterTrennlinie=42\n"));
}

int main(int argc, char** argv)
{
    PrivateConfigFolder config;
    QTemporaryDir runtime;
    QFile::setPermissions(runtime.path(), QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
    qputenv("XDG_RUNTIME_DIR", QFile::encodeName(runtime.path()));
    {
        // Not a first run: no About window comes up in front.
        QFile prefs(config.prefsPath());
        if (!prefs.open(QIODevice::WriteOnly) || prefs.write("LumivarErsterAufruf=False\n") <= 0)
            return 1;
    }
    App app(argc, argv, BuildTraits::Linux());
    TestSingleInstance test(app);
    return QTest::qExec(&test, argc, argv);
}

#include "TestSingleInstance.moc"
