// SPDX-License-Identifier: MIT
// Keeping the screen awake on a Wayland compositor that offers the idle-inhibit protocol (a
// private headless sway) and no session bus at all: the compositor's own idle handling, as
// swayidle hears it, must not fire while the light is shown, and must fire once it is let go.
#include <QAction>
#include <QApplication>
#include <QDir>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QTest>
#include <csignal>

#include "app/App.h"
#include "desktop/DisplayAwake.h"
#include "support/Desktop.h"
#include "support/Fixtures.h"
#include "text/Texts.h"

namespace {
// swayidle's timeout, and how long a test waits to see it fire or not.
constexpr int kIdleSeconds = 2;
constexpr int kWaitMs = 5000;

// Whether the compositor lets the screen idle now: a watcher that starts now hears it within
// kWaitMs (true), or hears nothing in that time (false).
bool idlesNow(const PrivateSway& sway)
{
    IdleWatcher idle(sway, kIdleSeconds);
    if (!idle.isRunning())
        qFatal("%s", qPrintable(idle.error()));
    return QTest::qWaitFor([&] { return idle.idles() > 0; }, kWaitMs);
}
} // namespace

class TestWaylandIdle : public QObject {
    Q_OBJECT
public:
    explicit TestWaylandIdle(const PrivateSway* sway) : m_sway(sway) {}

private slots:
    void initTestCase();
    void inhibitorFollowsTheWindow();
    void windowsItemHoldsTheScreen();
    void programHoldsUntilItQuits();

private:
    const PrivateSway* m_sway;
    PrivateConfigFolder m_config;
};

void TestWaylandIdle::initTestCase()
{
    const QString problem = swayClientProblem(*m_sway);
    if (!problem.isEmpty())
        QSKIP(qPrintable(problem));
    IdleWatcher probe(*m_sway, kIdleSeconds);
    if (!probe.isRunning())
        QSKIP(qPrintable(probe.error()));
}

void TestWaylandIdle::inhibitorFollowsTheWindow()
{
    QWidget window;
    window.resize(200, 100);
    window.show();
    QVERIFY(QTest::qWaitForWindowExposed(&window));
    desktop::DisplayAwake awake(QStringLiteral("Lumivar"), QStringLiteral("Licht an"));
    QSignalSpy taken(&awake, &desktop::DisplayAwake::holdTaken);
    QSignalSpy failed(&awake, &desktop::DisplayAwake::holdFailed);
    awake.setWindow(window.windowHandle());
    awake.setHeld(true);
    QTRY_COMPARE(taken.count(), 1);
    QCOMPARE(taken.at(0).at(0).toString(), QStringLiteral("wayland"));
    QVERIFY(!idlesNow(*m_sway));

    awake.setHeld(false);
    QVERIFY(idlesNow(*m_sway));
    awake.setHeld(true);
    QVERIFY(!idlesNow(*m_sway));

    // Hidden, the window loses its surface; shown again, the hold comes back on the new one.
    window.hide();
    QVERIFY(idlesNow(*m_sway));
    window.show();
    QVERIFY(QTest::qWaitForWindowExposed(&window));
    QVERIFY(!idlesNow(*m_sway));
    QCOMPARE(failed.count(), 0);
}

void TestWaylandIdle::windowsItemHoldsTheScreen()
{
    WindowFixture f;
    f.open();
    QAction* item = f.menuBar.item(QStringLiteral("WindowKeepAwake"));
    QVERIFY(item->isEnabled());
    QVERIFY(item->isChecked());
    QVERIFY(item->toolTip() != AppText::kWachHaltenNichtMöglich());
    QVERIFY(!idlesNow(*m_sway));
    item->trigger(); // off
    QVERIFY(idlesNow(*m_sway));
    item->trigger(); // on again
    QVERIFY(!idlesNow(*m_sway));
    f.window->close();
    QVERIFY(idlesNow(*m_sway));
    QCOMPARE(f.prefs.GetPref(QStringLiteral("LumivarBildschirmWachHalten"), false), true);
}

void TestWaylandIdle::programHoldsUntilItQuits()
{
    QTemporaryDir config;
    QProcess program;
    QProcessEnvironment env = m_sway->clientEnvironment();
    env.insert(QStringLiteral("XDG_CONFIG_HOME"), config.path());
    // No session bus: only the compositor can hold the screen.
    env.insert(QStringLiteral("DBUS_SESSION_BUS_ADDRESS"),
               QStringLiteral("unix:path=") + config.filePath(QStringLiteral("no-bus")));
    // Not the first run, so that no About window opens beside the light.
    QVERIFY(writeFileBytes(QDir(config.path()).filePath(App::PrefsFileName()),
                           "LumivarErsterAufruf=False\n"));
    program.setProcessEnvironment(env);
    program.start(QStringLiteral(LUMIVAR_EXECUTABLE), {});
    QVERIFY(program.waitForStarted(10000));
    QVERIFY(QTest::qWaitFor([&] { return catchesSignal(program.processId(), SIGTERM); }, 20000));
    QTest::qWait(1000); // the window opens

    QVERIFY(!idlesNow(*m_sway));
    QCOMPARE(program.state(), QProcess::Running);

    ::kill(pid_t(program.processId()), SIGTERM);
    QVERIFY(program.waitForFinished(20000));
    QCOMPARE(program.exitCode(), 0);
    QVERIFY(idlesNow(*m_sway));
    // The compositor held the screen: nothing to say about it.
    const QString errors = QString::fromLocal8Bit(program.readAllStandardError());
    QVERIFY2(!errors.contains(AppText::kMeldungNichtWach().section(u'(', 0, 0)),
             qPrintable(errors));
}

int main(int argc, char* argv[])
{
    // The compositor starts before the application object connects to it, and no session bus
    // answers in this process.
    PrivateSway sway;
    const NoSessionBus noBus;
    if (sway.isRunning())
        useWaylandCompositor(sway.runtimeDir(), sway.socket());
    QApplication app(argc, argv);
    TestWaylandIdle test(&sway);
    return QTest::qExec(&test, argc, argv);
}

#include "TestWaylandIdle.moc"
