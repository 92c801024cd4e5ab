// SPDX-License-Identifier: MIT
// The main window's answer to a camera, on a real X server with a window manager (a private Xvfb
// with openbox): another program's window lies over Lumivar's, a child process opens a file
// named like a video node in the test's own folder, and the window manager's view of the window
// (its WM_STATE, the stacking order) tells whether the light came on and went off again.
#include <QAction>
#include <QApplication>
#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QProcess>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QTest>
#include <optional>

#include "platform/Controls.h"
#include "support/Desktop.h"
#include "support/Fixtures.h"
#include "support/XServer.h"

namespace {
XServer* g_x = nullptr;

QString windowId(const QWidget& window)
{
    return QString::number(window.winId());
}

// The window's WM_STATE as the window manager keeps it: "Normal" or "Iconic".
QString wmState(const QWidget& window)
{
    QByteArray out;
    g_x->client(QStringLiteral("xprop"),
                {QStringLiteral("-id"), windowId(window), QStringLiteral("WM_STATE")}, &out);
    const int at = out.indexOf("window state: ");
    return at < 0 ? QString() : QString::fromLatin1(out.mid(at + 14).split('\n').first());
}

// Whether the window manager stacks the window above every other one it manages.
bool onTop(const QWidget& window)
{
    const QByteArray stacking = g_x->rootProperty(QStringLiteral("_NET_CLIENT_LIST_STACKING"));
    const QByteArray last = stacking.split(',').last().trimmed();
    bool ok = false;
    return last.toULongLong(&ok, 16) == window.winId() && ok;
}

// Another program's window, mapped over everything.
class OtherWindow {
public:
    OtherWindow()
    {
        m_process.setProcessEnvironment(g_x->environment());
        m_process.start(QStringLiteral("xmessage"),
                        {QStringLiteral("-geometry"), QStringLiteral("900x700+0+0"),
                         QStringLiteral("a video call")});
        m_id = g_x->waitForWindow(QStringLiteral("xmessage"), 10000);
    }
    ~OtherWindow() { endProcess(m_process); }
    bool isShown() const { return !m_id.isEmpty(); }
    bool activate() const
    {
        return g_x->xdotool({QStringLiteral("windowactivate"), QStringLiteral("--sync"), m_id});
    }

private:
    QProcess m_process;
    QString m_id;
};

// Longer than the watcher and the window manager take together.
constexpr int kReactionMs = 2000;
} // namespace

class TestCameraX11 : public QObject {
    Q_OBJECT
private slots:
    void init();
    void cleanup();
    void cameraBringsTheLightBack_data();
    void cameraBringsTheLightBack();
    void lightOnAlreadyStaysOn();
    void itemOffIgnoresTheCamera();
    void edgeLightIsTheWayItComesOn();
    void startDuringACall();
    void choiceIsKept();

private:
    QString node() const { return QDir(m_devices->path()).filePath(QStringLiteral("video0")); }
    // Opens f's window watching the test's folder, with the camera item checked or not.
    void open(WindowFixture& f, bool followCamera);

    std::optional<PrivateConfigFolder> m_config;
    std::optional<QTemporaryDir> m_devices;
};

void TestCameraX11::init()
{
    if (!g_x->isRunning())
        QSKIP(qPrintable(QStringLiteral("no X server: ") + g_x->error()));
    m_config.emplace();
    m_devices.emplace();
    QFile device(node());
    QVERIFY(device.open(QIODevice::WriteOnly));
}

void TestCameraX11::cleanup()
{
    m_devices.reset();
    m_config.reset();
}

void TestCameraX11::open(WindowFixture& f, bool followCamera)
{
    f.lightSystem->watchCamerasIn(m_devices->path(), QStringLiteral("video*"));
    f.open();
    QTRY_COMPARE(wmState(*f.window), QStringLiteral("Normal"));
    f.menuBar.item(QStringLiteral("WindowCameraOn"))->setChecked(followCamera);
}

void TestCameraX11::cameraBringsTheLightBack_data()
{
    QTest::addColumn<bool>("lightAlone"); // controls hidden, in full screen
    QTest::newRow("window with its controls") << false;
    QTest::newRow("the light alone, full screen") << true;
}

void TestCameraX11::cameraBringsTheLightBack()
{
    QFETCH(bool, lightAlone);
    WindowFixture f;
    open(f, true);
    if (lightAlone) {
        f.window->BedienelementeEinUndAusblenden();
        QTRY_VERIFY(f.window->isFullScreen());
    }
    OtherWindow other;
    QVERIFY(other.isShown());
    f.window->showMinimized();
    QTRY_COMPARE(wmState(*f.window), QStringLiteral("Iconic"));
    QTRY_VERIFY(!f.lightSystem->lightIsOn());

    // A call starts: the light comes back as it was last shown, above the call's window.
    FileHolder call(node());
    QVERIFY(call.isHolding());
    QTRY_COMPARE_WITH_TIMEOUT(wmState(*f.window), QStringLiteral("Normal"), kReactionMs);
    QTRY_VERIFY_WITH_TIMEOUT(onTop(*f.window), kReactionMs);
    QTRY_VERIFY(f.lightSystem->lightIsOn());
    QTRY_COMPARE(f.window->isFullScreen(), lightAlone);
    QCOMPARE(f.window->GroupBox1()->isHidden(), lightAlone);

    // The user works in the call's window meanwhile; the light stays.
    QVERIFY(other.activate());
    // The call ends: the light stays for kCameraGoneMs, then goes back to how it was.
    QVERIFY(call.close());
    QElapsedTimer sinceEnd;
    sinceEnd.start();
    QTest::qWait(light::LightSwitch::kCameraGoneMs - 1000);
    QCOMPARE(wmState(*f.window), QStringLiteral("Normal"));
    QTRY_COMPARE_WITH_TIMEOUT(wmState(*f.window), QStringLiteral("Iconic"), 1000 + kReactionMs);
    QVERIFY(sinceEnd.elapsed() >= light::LightSwitch::kCameraGoneMs);
    QTRY_VERIFY(!f.lightSystem->lightIsOn());

    // The next call does the same.
    FileHolder next(node());
    QVERIFY(next.isHolding());
    QTRY_COMPARE_WITH_TIMEOUT(wmState(*f.window), QStringLiteral("Normal"), kReactionMs);
    QTRY_COMPARE(f.window->isFullScreen(), lightAlone);
}

void TestCameraX11::lightOnAlreadyStaysOn()
{
    WindowFixture f;
    open(f, true);
    {
        FileHolder call(node());
        QVERIFY(call.isHolding());
        QTest::qWait(kReactionMs);
    }
    QTest::qWait(light::LightSwitch::kCameraGoneMs + kReactionMs);
    QCOMPARE(wmState(*f.window), QStringLiteral("Normal"));

    // Minimised by hand during a call that the camera lit: nothing to give back at its end, and
    // the next call lights it again.
    f.window->showMinimized();
    QTRY_COMPARE(wmState(*f.window), QStringLiteral("Iconic"));
    FileHolder call(node());
    QVERIFY(call.isHolding());
    QTRY_COMPARE_WITH_TIMEOUT(wmState(*f.window), QStringLiteral("Normal"), kReactionMs);
    f.window->showMinimized();
    QTRY_COMPARE(wmState(*f.window), QStringLiteral("Iconic"));
    QVERIFY(call.close());
    QTest::qWait(kReactionMs); // the call is over
    FileHolder next(node());
    QVERIFY(next.isHolding());
    QTRY_COMPARE_WITH_TIMEOUT(wmState(*f.window), QStringLiteral("Normal"), kReactionMs);
}

void TestCameraX11::itemOffIgnoresTheCamera()
{
    WindowFixture f;
    open(f, false);
    f.window->showMinimized();
    QTRY_COMPARE(wmState(*f.window), QStringLiteral("Iconic"));
    FileHolder call(node());
    QVERIFY(call.isHolding());
    QTest::qWait(kReactionMs);
    QCOMPARE(wmState(*f.window), QStringLiteral("Iconic"));

    // Checked during the call: the call in progress counts.
    f.menuBar.item(QStringLiteral("WindowCameraOn"))->setChecked(true);
    QTRY_COMPARE_WITH_TIMEOUT(wmState(*f.window), QStringLiteral("Normal"), kReactionMs);
    // Unchecked before its end: the light stays on.
    f.menuBar.item(QStringLiteral("WindowCameraOn"))->setChecked(false);
    QVERIFY(call.close());
    QTest::qWait(light::LightSwitch::kCameraGoneMs + kReactionMs);
    QCOMPARE(wmState(*f.window), QStringLiteral("Normal"));
}

void TestCameraX11::edgeLightIsTheWayItComesOn()
{
    WindowFixture f;
    open(f, true);
    // The edge light around a call, with the window minimised: the light is on.
    f.lightSystem->setEdgeLightOn(true);
    f.window->showMinimized();
    QTRY_COMPARE(wmState(*f.window), QStringLiteral("Iconic"));
    QVERIFY(f.lightSystem->lightIsOn());
    {
        FileHolder call(node());
        QVERIFY(call.isHolding());
        QTest::qWait(kReactionMs);
        QCOMPARE(wmState(*f.window), QStringLiteral("Iconic"));
    }
    QTest::qWait(light::LightSwitch::kCameraGoneMs + kReactionMs);
    QVERIFY(f.lightSystem->edgeLightOn()); // on before the call: it stays

    // Off by hand; the next call brings the edge light back, not the window.
    f.lightSystem->setEdgeLightOn(false);
    QVERIFY(!f.lightSystem->lightIsOn());
    FileHolder call(node());
    QVERIFY(call.isHolding());
    QTRY_VERIFY_WITH_TIMEOUT(f.lightSystem->edgeLightOn(), kReactionMs);
    QCOMPARE(wmState(*f.window), QStringLiteral("Iconic"));
    QVERIFY(call.close());
    QTRY_VERIFY_WITH_TIMEOUT(!f.lightSystem->edgeLightOn(), light::LightSwitch::kCameraGoneMs + kReactionMs);
    QCOMPARE(wmState(*f.window), QStringLiteral("Iconic"));
}

void TestCameraX11::startDuringACall()
{
    // Started by the user during a call: that light is the user's, not the camera's.
    FileHolder call(node());
    QVERIFY(call.isHolding());
    WindowFixture f;
    f.prefs.SetPref(QStringLiteral("LumivarMitKamera"), true);
    f.lightSystem->watchCamerasIn(m_devices->path(), QStringLiteral("video*"));
    f.open();
    QTRY_COMPARE(wmState(*f.window), QStringLiteral("Normal"));
    QVERIFY(call.close());
    QTest::qWait(light::LightSwitch::kCameraGoneMs + kReactionMs);
    QCOMPARE(wmState(*f.window), QStringLiteral("Normal"));
}

void TestCameraX11::choiceIsKept()
{
    {
        WindowFixture f;
        open(f, true);
        QSignalSpy stored(f.window.get(), &LumivarFenster::stateStored);
        f.menuBar.item(QStringLiteral("WindowCameraOn"))->setChecked(false);
        f.menuBar.item(QStringLiteral("WindowCameraOn"))->setChecked(true);
        QCOMPARE(stored.count(), 2); // kept at once
        f.window->close();
        QCOMPARE(f.prefs.GetPref(QStringLiteral("LumivarMitKamera"), false), true);
    }
    WindowFixture f;
    f.prefs.SetPref(QStringLiteral("LumivarMitKamera"), true);
    f.lightSystem->watchCamerasIn(m_devices->path(), QStringLiteral("video*"));
    f.open();
    QVERIFY(f.menuBar.item(QStringLiteral("WindowCameraOn"))->isChecked());
    f.window->showMinimized();
    QTRY_COMPARE(wmState(*f.window), QStringLiteral("Iconic"));
    FileHolder call(node());
    QVERIFY(call.isHolding());
    QTRY_COMPARE_WITH_TIMEOUT(wmState(*f.window), QStringLiteral("Normal"), kReactionMs);
}

int main(int argc, char* argv[])
{
    // The server and its window manager start before the application object connects to them.
    XServer::Setup setup;
    setup.clients =
        QStringList{QStringLiteral("xdotool"), QStringLiteral("xprop"), QStringLiteral("xmessage")};
    XServer x(setup);
    g_x = &x;
    x.useInThisProcess();
    QApplication app(argc, argv);
    TestCameraX11 test;
    return QTest::qExec(&test, argc, argv);
}

#include "TestCameraX11.moc"
