// SPDX-License-Identifier: MIT
// Screens, on a real X server with two RandR monitors and the openbox window manager (Qt 6.4's
// xcb plug-in makes each monitor a QScreen): the Bildschirm menu, moving the window and full
// screen on the chosen screen, the remembered screen and one that is gone, the command line's
// screen, and a later start lighting without taking the focus, and a plain one bringing the window
// to the front.
#include <QApplication>
#include <QDir>
#include <QMenu>
#include <QProcess>
#include <QRegularExpression>
#include <QScreen>
#include <QSlider>
#include <QTemporaryDir>
#include <QTest>

#include <csignal>

#include "app/App.h"
#include "platform/Controls.h"
#include "support/Fixtures.h"
#include "support/XServer.h"

namespace {
const QRect kMain(0, 0, 1920, 1080);      // HDMI-1, the main screen
const QRect kSecond(1920, 0, 1280, 1024); // DP-2
const QRect kThird(3200, 0, 1280, 1024);  // DP-3, added by a test
XServer* g_x = nullptr;

QScreen* screenNamed(const QString& name)
{
    for (QScreen* screen : QGuiApplication::screens()) {
        if (screen->name() == name)
            return screen;
    }
    return nullptr;
}

// The Bildschirm menu as rows "name|text|checked".
QStringList screenItems(const MenuBar1& bar)
{
    QStringList rows;
    for (const QAction* item : bar.screenMenu()->actions())
        rows << item->objectName() + u'|' + item->text() + u'|' +
                    (item->isChecked() ? QStringLiteral("checked") : QString());
    return rows;
}

void storeTopLeft(Prefs& prefs, QPoint topLeft)
{
    prefs.SetPref("LumivarFensterLeft", qint64(topLeft.x()));
    prefs.SetPref("LumivarFensterTop", qint64(topLeft.y()));
    prefs.SetPref("LumivarErsterAufruf", false);
}

// Whether a window of this size is centred on the screen's available area (the window manager
// may shift it by its frame).
bool centredOn(const QRect& window, const QScreen& screen)
{
    const QPoint offset = window.center() - screen.availableGeometry().center();
    return std::abs(offset.x()) <= 40 && std::abs(offset.y()) <= 40;
}

// The top-level X window of the process, from the window manager's client list, or 0.
QByteArray windowOf(qint64 pid)
{
    const QByteArray list = g_x->rootProperty("_NET_CLIENT_LIST");
    const QRegularExpression id(QStringLiteral("0x[0-9a-f]+"));
    for (const QRegularExpressionMatch& match : id.globalMatch(QString::fromLatin1(list))) {
        QByteArray property;
        if (g_x->client("xprop", {"-id", match.captured(), "_NET_WM_PID"}, &property) &&
            property.trimmed().endsWith(" " + QByteArray::number(pid)))
            return match.captured().toLatin1();
    }
    return QByteArray();
}

QByteArray activeWindow()
{
    const QByteArray active = g_x->rootProperty("_NET_ACTIVE_WINDOW");
    const qsizetype at = active.indexOf("0x");
    return at < 0 ? QByteArray() : active.mid(at).trimmed();
}

// The window's place on the root window, from xwininfo.
QRect placeOf(const QByteArray& window)
{
    QByteArray info;
    if (!g_x->client("xwininfo", {"-id", QString::fromLatin1(window)}, &info))
        return QRect();
    const auto number = [&](const char* label) {
        const qsizetype at = info.indexOf(label);
        return at < 0 ? -1 : info.mid(at + qstrlen(label)).trimmed().split('\n').first().toInt();
    };
    return QRect(number("Absolute upper-left X:"), number("Absolute upper-left Y:"),
                 number("Width:"), number("Height:"));
}

// The program on this X server, as a user starts it.
std::unique_ptr<QProcess> startProgram(const QStringList& arguments)
{
    auto process = std::make_unique<QProcess>();
    process->setProcessEnvironment(g_x->environment());
    process->start(QStringLiteral(LUMIVAR_EXECUTABLE), arguments);
    return process;
}

// A preferences folder of the test's own that has seen a run, so no About window comes up.
struct SeenConfig {
    PrivateConfigFolder folder;
    QTemporaryDir runtime;
    SeenConfig()
    {
        QFile prefs(folder.prefsPath());
        if (prefs.open(QIODevice::WriteOnly))
            prefs.write("LumivarErsterAufruf=False\n");
        qputenv("XDG_RUNTIME_DIR", QFile::encodeName(runtime.path()));
    }
    QByteArray saved() const
    {
        QFile prefs(folder.prefsPath());
        return prefs.open(QIODevice::ReadOnly) ? prefs.readAll() : QByteArray();
    }
};

bool finish(QProcess& process)
{
    ::kill(pid_t(process.processId()), SIGTERM);
    return process.waitForFinished(20000) && process.exitStatus() == QProcess::NormalExit &&
           process.exitCode() == 0;
}
} // namespace

#define SKIP_WITHOUT_X()                                                                           \
    do {                                                                                           \
        if (!g_x->isRunning())                                                                     \
            QSKIP(qPrintable(QStringLiteral("no X server for this test: ") + g_x->error()));       \
    } while (false)

class TestScreens : public QObject {
    Q_OBJECT
private slots:
    void menuListsScreens();
    void choosingMovesTheWindow_data();
    void choosingMovesTheWindow();
    void listFollowsScreens();
    void rememberedScreen_data();
    void rememberedScreen();
    void commandLineScreen_data();
    void commandLineScreen();
    void hiddenOnSecondScreenFillsIt();
    void laterStartLightsWithoutTheFocus();
};

void TestScreens::menuListsScreens()
{
    SKIP_WITHOUT_X();
    QCOMPARE(QGuiApplication::screens().size(), 2);
    WindowFixture f;
    storeTopLeft(f.prefs, {100, 100});
    f.open();
    QTRY_COMPARE(f.window->screen()->name(), QStringLiteral("HDMI-1"));
    QTRY_COMPARE(screenItems(f.menuBar),
                 QStringList({"WindowScreen1|1: HDMI-1, 1920 × 1080|checked",
                              "WindowScreen2|2: DP-2, 1280 × 1024|"}));
    QCOMPARE(f.menuBar.screenMenu()->title(), QStringLiteral("Bildschirm"));
    QVERIFY(f.menuBar.menu("WindowMenu")->actions().contains(f.menuBar.screenMenu()->menuAction()));
}

void TestScreens::choosingMovesTheWindow_data()
{
    QTest::addColumn<QString>("flavour");
    QTest::addColumn<bool>("hideControls");
    QTest::addColumn<bool>("fullScreenByHand");
    QTest::addColumn<bool>("fullScreenThere");
    QTest::newRow("Linux, controls shown: moved, centred") << "Linux" << false << false << false;
    QTest::newRow("Linux, controls hidden: full screen there") << "Linux" << true << false << true;
    QTest::newRow("Windows, controls hidden: moved, not full screen")
        << "Windows" << true << false << false;
    QTest::newRow("Windows, full screen by hand: full screen there")
        << "Windows" << false << true << true;
}

void TestScreens::choosingMovesTheWindow()
{
    SKIP_WITHOUT_X();
    QFETCH(QString, flavour);
    QFETCH(bool, hideControls);
    QFETCH(bool, fullScreenByHand);
    QFETCH(bool, fullScreenThere);
    WindowFixture f(*BuildTraits::named(flavour));
    storeTopLeft(f.prefs, {100, 100});
    f.open();
    QTRY_COMPARE(f.window->geometry().topLeft(), QPoint(100, 100));
    const QSize size = f.window->size();
    if (hideControls)
        f.window->BedienelementeEinUndAusblenden();
    if (fullScreenByHand)
        f.window->showFullScreen();
    QTRY_COMPARE(f.window->isFullScreen(), fullScreenThere);

    for (QScreen* target : {screenNamed("DP-2"), screenNamed("HDMI-1")}) {
        QVERIFY(target);
        const int number = QGuiApplication::screens().indexOf(target) + 1;
        f.menuBar.screenMenu()->actions().at(number - 1)->trigger();
        QTRY_COMPARE(f.window->screen(), target);
        if (fullScreenThere) {
            QTRY_COMPARE(f.window->geometry(), target->geometry());
            QVERIFY(f.window->isFullScreen());
        } else {
            QTRY_VERIFY2(centredOn(f.window->geometry(), *target),
                         qPrintable(QDebug::toString(f.window->geometry())));
            QCOMPARE(f.window->size(), size);
            QVERIFY(!f.window->isFullScreen());
        }
        QTRY_VERIFY(f.menuBar.screenMenu()->actions().at(number - 1)->isChecked());
    }
}

void TestScreens::listFollowsScreens()
{
    SKIP_WITHOUT_X();
    WindowFixture f;
    storeTopLeft(f.prefs, {100, 100});
    f.open();
    QVERIFY(g_x->addMonitor({"DP-3", kThird}));
    QTRY_COMPARE(f.menuBar.screenMenu()->actions().size(), 3);
    QCOMPARE(f.menuBar.screenMenu()->actions().at(2)->text(),
             QStringLiteral("3: DP-3, 1280 × 1024"));
    f.menuBar.screenMenu()->actions().at(2)->trigger();
    QTRY_COMPARE(f.window->screen()->name(), QStringLiteral("DP-3"));

    // The screen the window is on goes away: Qt hands the window to another screen, and the
    // menu lists what is left with that one checked.
    QVERIFY(g_x->removeMonitor("DP-3"));
    QTRY_COMPARE(screenItems(f.menuBar).size(), 2);
    QVERIFY(!screenItems(f.menuBar).join(u' ').contains(QStringLiteral("DP-3")));
    QTRY_COMPARE(
        screenItems(f.menuBar).filter(QStringLiteral("|checked")),
        QStringList{QStringLiteral("WindowScreen%1|%2|checked")
                        .arg(QGuiApplication::screens().indexOf(f.window->screen()) + 1)
                        .arg(f.menuBar.screenMenu()
                                 ->actions()
                                 .at(QGuiApplication::screens().indexOf(f.window->screen()))
                                 ->text())});
}

void TestScreens::rememberedScreen_data()
{
    QTest::addColumn<QString>("remembered");
    QTest::addColumn<QPoint>("storedTopLeft");
    QTest::addColumn<QString>("screen");
    QTest::addColumn<bool>("centred"); // else at the stored place
    QTest::newRow("remembered, stored place on it: kept")
        << "DP-2" << QPoint(2000, 100) << "DP-2" << false;
    QTest::newRow("remembered, stored place elsewhere: centred on it")
        << "DP-2" << QPoint(100, 100) << "DP-2" << true;
    QTest::newRow("gone: centred on the main screen")
        << "VGA-9" << QPoint(2000, 100) << "HDMI-1" << true;
    QTest::newRow("gone, stored place on the main screen: kept")
        << "VGA-9" << QPoint(100, 100) << "HDMI-1" << false;
}

void TestScreens::rememberedScreen()
{
    SKIP_WITHOUT_X();
    QFETCH(QString, remembered);
    QFETCH(QPoint, storedTopLeft);
    QFETCH(QString, screen);
    QFETCH(bool, centred);
    WindowFixture f;
    storeTopLeft(f.prefs, storedTopLeft);
    f.prefs.SetPref("LumivarFensterBildschirm", remembered);
    f.open();
    QTRY_COMPARE(f.window->screen()->name(), screen);
    if (centred)
        QTRY_VERIFY(centredOn(f.window->geometry(), *f.window->screen()));
    else
        QTRY_COMPARE(f.window->geometry().topLeft(), storedTopLeft);
    f.window->close();
    QCOMPARE(f.prefs.PrefsDict().value("LumivarFensterBildschirm").toString(), screen);
}

void TestScreens::commandLineScreen_data()
{
    QTest::addColumn<QString>("option");
    QTest::addColumn<QString>("screen");
    QTest::newRow("number") << "2"
                            << "DP-2";
    QTest::newRow("name") << "DP-2"
                          << "DP-2";
    QTest::newRow("number of the main screen") << "1"
                                               << "HDMI-1";
    QTest::newRow("no such screen: the main one") << "VGA-9"
                                                  << "HDMI-1";
    // A number is digits alone; 2^32 + 2 is no screen's, though an int would wrap round to 2.
    QTest::newRow("a sign before the number: a name, no such screen") << "+2"
                                                                      << "HDMI-1";
    QTest::newRow("a number beyond an int: no such screen") << "4294967298"
                                                            << "HDMI-1";
}

void TestScreens::commandLineScreen()
{
    SKIP_WITHOUT_X();
    QFETCH(QString, option);
    QFETCH(QString, screen);
    WindowFixture f;
    storeTopLeft(f.prefs, {2000, 100});
    f.prefs.SetPref("LumivarFensterBildschirm", "DP-2"); // the command line wins over this
    CommandLineOptions options;
    options.screen = option;
    f.lightSystem->open(options);
    QVERIFY(QTest::qWaitForWindowExposed(f.window.get()));
    QTRY_COMPARE(f.window->screen()->name(), screen);
}

void TestScreens::hiddenOnSecondScreenFillsIt()
{
    SKIP_WITHOUT_X();
    SeenConfig config;
    auto program = startProgram({"--screen", "2", "--hide-controls", "--colour", "255,255,255"});
    QByteArray window;
    QVERIFY(QTest::qWaitFor([&] { return !(window = windowOf(program->processId())).isEmpty(); },
                            20000));
    QTRY_COMPARE_WITH_TIMEOUT(placeOf(window), kSecond, 10000);
    QByteArray state;
    QVERIFY(g_x->client("xprop", {"-id", QString::fromLatin1(window), "_NET_WM_STATE"}, &state));
    QVERIFY2(state.contains("_NET_WM_STATE_FULLSCREEN"), state);
    // What the X server shows there: the light, white, below whatever bar the desktop keeps;
    // the main screen keeps its empty black.
    const auto shown = [](const char* screenName, QPoint at) {
        QScreen* screen = screenNamed(QString::fromLatin1(screenName));
        const QPoint local = at - screen->geometry().topLeft();
        return screen->grabWindow(0, local.x(), local.y(), 1, 1).toImage().pixelColor(0, 0);
    };
    QTRY_COMPARE(shown("DP-2", kSecond.center()), QColor(255, 255, 255));
    QTRY_COMPARE(shown("DP-2", kSecond.topLeft() + QPoint(0, kSecond.height() / 4)),
                 QColor(255, 255, 255));
    QTRY_COMPARE(shown("DP-2", kSecond.bottomRight()), QColor(255, 255, 255));
    QCOMPARE(shown("HDMI-1", kMain.center()), QColor(0, 0, 0));
    QVERIFY(finish(*program));
    const QByteArray content = config.saved();
    QVERIFY2(content.contains("LumivarFensterBildschirm=DP-2\n"), content);
    QVERIFY2(content.contains("LumivarFensterBlau2=255\n"), content);
}

void TestScreens::laterStartLightsWithoutTheFocus()
{
    SKIP_WITHOUT_X();
    SeenConfig config;
    auto first = startProgram({"--colour", "255,255,255"});
    QByteArray window;
    QVERIFY(
        QTest::qWaitFor([&] { return !(window = windowOf(first->processId())).isEmpty(); }, 20000));
    QTRY_COMPARE_WITH_TIMEOUT(activeWindow(), window, 10000);

    // Another program's window comes up and takes the front.
    QProcess other;
    other.setProcessEnvironment(g_x->environment());
    other.start(QStringLiteral("xmessage"), {"-geometry", "+300+300", "in front"});
    QVERIFY(other.waitForStarted(5000));
    QTRY_VERIFY_WITH_TIMEOUT(!activeWindow().isEmpty() && activeWindow() != window, 10000);

    // A light asked for: the other program keeps the keyboard.
    const QByteArray inFront = activeWindow();
    auto later = startProgram({"--colour", "0,0,0"});
    QVERIFY(later->waitForFinished(15000));
    QCOMPARE(later->exitStatus(), QProcess::NormalExit);
    QCOMPARE(later->exitCode(), 0);
    QTest::qWait(500);
    QCOMPARE(activeWindow(), inFront);
    // Lumivar itself asked for, as a launcher starts it: it comes to the front.
    auto launched = startProgram({});
    QVERIFY(launched->waitForFinished(15000));
    QCOMPARE(launched->exitCode(), 0);
    QTRY_COMPARE_WITH_TIMEOUT(activeWindow(), window, 10000);

    other.kill();
    other.waitForFinished();
    QVERIFY(finish(*first));
    const QByteArray content = config.saved();
    QVERIFY2(content.contains("LumivarFensterRot1=0\n") &&
                 content.contains("LumivarFensterBlau2=0\n"),
             content);
}

int main(int argc, char** argv)
{
    // The root window holds the two monitors and room for a third.
    XServer::Setup setup;
    setup.size = QSize(4480, 1080);
    setup.monitors = {{"HDMI-1", kMain}, {"DP-2", kSecond}};
    XServer x(setup);
    g_x = &x;
    x.useInThisProcess();
    PrivateConfigFolder config;
    QTemporaryDir runtime;
    qputenv("XDG_RUNTIME_DIR", QFile::encodeName(runtime.path()));
    QApplication app(argc, argv);
    TestScreens test;
    return QTest::qExec(&test, argc, argv);
}

#include "TestScreens.moc"
