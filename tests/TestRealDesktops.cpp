// SPDX-License-Identifier: MIT
// The program on the desktops its users run, each started headless by the test (RealDesktop):
// the edge light's band over another program's window, on every X11 window manager (xfwm4 with
// Xfce's panels, openbox with tint2, and GNOME's mutter and KDE's KWin through XWayland).
// The program runs as a user starts it, in its own process; the test looks at the screen as
// the desktop shows it and clicks through the X server, so that what it checks is what a user
// sees, whatever the program does inside.
#include <QCoreApplication>
#include <QDBusConnection>
#include <QDBusConnectionInterface>
#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QFileInfo>
#include <QHash>
#include <QProcess>
#include <QRect>
#include <QRegularExpression>
#include <QScopeGuard>
#include <QTest>
#include <algorithm>
#include <csignal>

#include "support/Desktop.h"
#include "support/Fixtures.h"
#include "support/RealDesktop.h"

namespace {
const QColor kLeft(255, 20, 20); // the lights of a first start
const QColor kRight(20, 20, 255);
constexpr int kEdgePercent = 10;

// Compositors blend the band's smoothed edge: a little more room than on a bare X server.
bool near(const QColor& a, const QColor& b)
{
    return nearColour(a, b, 30);
}

// The program in the desktop's session, as a user starts it there.
class Program {
public:
    explicit Program(const RealDesktop& desktop, const QByteArray& prefs = {}) : m_desktop(desktop)
    {
        writeFileBytes(
            QDir(desktop.configHome()).filePath(QStringLiteral("org.lumivar.Lumivar.prefs")),
            "LumivarErsterAufruf=False\n" + prefs);
    }
    ~Program()
    {
        if (m_process.state() != QProcess::NotRunning)
            ::kill(pid_t(m_process.processId()), SIGTERM);
        endProcess(m_process);
        endProcess(m_camera);
    }
    // Starts it and waits until it runs: on the X display where there is one, or as a Wayland
    // client.
    bool start(const QStringList& arguments, bool wayland = false)
    {
        QProcessEnvironment env = m_desktop.environment();
        if (wayland)
            env.insert(QStringLiteral("QT_QPA_PLATFORM"), QStringLiteral("wayland"));
        m_desktop.start(m_process, QStringLiteral(LUMIVAR_EXECUTABLE), arguments, env);
        return running();
    }
    // Starts it in a mount namespace of its own, whose /dev holds a video node nobody else uses
    // (beside the few nodes a program needs). Its /proc shows every process, and the program
    // takes a node as held where any process holds a file of the node's path open: the node's
    // name is this test's own, so that a camera of another test's program is not taken for it.
    bool startWithOwnCamera(const QStringList& arguments)
    {
        const QString hostDev = QDir(m_desktop.home()).filePath(QStringLiteral("host-dev"));
        if (!QDir().mkpath(hostDev))
            return false;
        static const QString script =
            QStringLiteral("set -e; host=\"$1\"; node=\"$2\"; shift 2; mount --bind /dev \"$host\";"
                           " mount -t tmpfs -o mode=0755 dev /dev;"
                           " for n in null zero full random urandom tty; do : > /dev/$n;"
                           " mount --bind \"$host/$n\" /dev/$n; done;"
                           " mkdir /dev/shm /dev/pts; mount --bind \"$host/shm\" /dev/shm;"
                           " mount --bind \"$host/pts\" /dev/pts; ln -s /proc/self/fd /dev/fd;"
                           " mount -t proc proc /proc; : > \"/dev/$node\"; exec \"$@\"");
        m_desktop.start(m_process, QStringLiteral("unshare"),
                        QStringList{QStringLiteral("--mount"), QStringLiteral("--"),
                                    QStringLiteral("sh"), QStringLiteral("-c"), script,
                                    QStringLiteral("sh"), hostDev, cameraNode(),
                                    QStringLiteral(LUMIVAR_EXECUTABLE)} +
                            arguments);
        return running();
    }
    // Another process of its namespace opens the camera, as a call does, and holds it.
    bool holdCamera()
    {
        m_camera.start(QStringLiteral("nsenter"),
                       {QStringLiteral("-t"), QString::number(m_process.processId()),
                        QStringLiteral("-m"), QStringLiteral("--"), QStringLiteral("sh"),
                        QStringLiteral("-c"),
                        QStringLiteral("exec 3< /dev/%1; echo held; exec sleep 600")
                            .arg(cameraNode())});
        return m_camera.waitForReadyRead(10000) && m_camera.readLine().startsWith("held");
    }
    // Kills the processes the program has started (its helper): whether there were any.
    bool killChildren() const
    {
        const qint64 pid = m_process.processId();
        QFile file(QStringLiteral("/proc/%1/task/%1/children").arg(pid));
        if (!file.open(QIODevice::ReadOnly))
            return false;
        const QList<QByteArray> children = file.readAll().simplified().split(' ');
        bool killed = false;
        for (const QByteArray& child : children) {
            if (const int id = child.toInt(); id > 0)
                killed = ::kill(pid_t(id), SIGKILL) == 0 || killed;
        }
        return killed;
    }
    // A later start, which hands its command to the running one, to its end.
    bool laterStart(const QStringList& arguments) const
    {
        QProcess later;
        m_desktop.start(later, QStringLiteral(LUMIVAR_EXECUTABLE), arguments);
        const bool ended = later.waitForFinished(20000) &&
                           later.exitStatus() == QProcess::NormalExit && later.exitCode() == 0;
        if (!ended) // what it said, for the failure's report
            qWarning("the later start ended with %d: %s", later.exitCode(),
                     later.readAllStandardError().constData());
        return ended;
    }

private:
    static QString cameraNode()
    {
        return QStringLiteral("video%1").arg(QCoreApplication::applicationPid());
    }
    bool running()
    {
        return m_process.waitForStarted(10000) &&
               QTest::qWaitFor([&] { return catchesSignal(m_process.processId(), SIGTERM); },
                               20000);
    }

    const RealDesktop& m_desktop;
    QProcess m_process;
    QProcess m_camera;
};

using Expected = ExpectedPixel;

// What the whole screen shows with the band of a first start over the test window: its lit
// pixels reach every edge and corner, panels included, and end where the band ends.
QList<Expected> bandOverTheWindow(QSize screen)
{
    const int w = screen.width();
    const int h = screen.height();
    const int b = qRound(std::min(w, h) * kEdgePercent / 100.0);
    const QColor middle = TestWindow::colour();
    return {
        {{0, 0}, kLeft, "top left corner"},
        {{w - 1, 0}, kRight, "top right corner"},
        {{0, h - 1}, kLeft, "bottom left corner"},
        {{w - 1, h - 1}, kRight, "bottom right corner"},
        {{w / 4, 0}, kLeft, "top edge"},
        {{w / 2 + 4, 0}, kRight, "top edge right of the middle"},
        {{w / 4, h - 1}, kLeft, "bottom edge"},
        {{3 * w / 4, h - 1}, kRight, "bottom edge right"},
        {{0, h / 2}, kLeft, "left edge"},
        {{w - 1, h / 2}, kRight, "right edge"},
        // Away from the main window, which opens in the top left quarter or in the middle.
        {{b - 3, 3 * h / 4}, kLeft, "left band's inner side"},
        {{b + 3, 3 * h / 4}, middle, "just inside the left band"},
        {{w - b + 2, h / 2}, kRight, "right band's inner side"},
        {{w - b - 4, h / 2}, middle, "just inside the right band"},
        {{3 * w / 4, b - 3}, kRight, "top band's inner side"},
        {{3 * w / 4, b + 3}, middle, "just below the top band"},
        {{3 * w / 4, h - b + 2}, kRight, "bottom band's inner side"},
        {{3 * w / 4, h - b - 4}, middle, "just above the bottom band"},
        {{3 * w / 4, h / 2}, middle, "middle, right of the main window"},
    };
}

QString mismatches(const QImage& shot, const QList<Expected>& points)
{
    return pixelMismatches(shot, points, 30);
}

#define VERIFY_SHOWS(desktop, points)                                                              \
    do {                                                                                           \
        QString wrong;                                                                             \
        const bool shown = QTest::qWaitFor(                                                        \
            [&] { return (wrong = mismatches((desktop).screenshot(), points)).isEmpty(); },        \
            10000);                                                                                \
        QVERIFY2(shown, qPrintable(wrong));                                                        \
    } while (false)

// The program's main window: its shown window that is not the band over the whole screen.
QString mainWindow(const RealDesktop& desktop)
{
    QString found;
    [[maybe_unused]] const bool shown = QTest::qWaitFor(
        [&] {
            QByteArray ids;
            // The instance name is the program file's.
            desktop.xdotool(
                {"search", "--onlyvisible", "--classname",
                 u'^' + QFileInfo(QStringLiteral(LUMIVAR_EXECUTABLE)).fileName() + u'$'},
                &ids);
            for (const QByteArray& id : ids.trimmed().split('\n')) {
                QByteArray geometry;
                if (!id.isEmpty() &&
                    desktop.xdotool({"getwindowgeometry", QString::fromLatin1(id)}, &geometry) &&
                    !geometry.contains("1920x1080")) {
                    found = QString::fromLatin1(id);
                    return true;
                }
            }
            return false;
        },
        10000);
    return found;
}

// The window's place and size on the screen, as the X server has them.
QRect windowGeometry(const RealDesktop& desktop, const QString& window)
{
    QByteArray shell;
    desktop.xdotool({"getwindowgeometry", "--shell", window}, &shell);
    QHash<QByteArray, int> values;
    for (const QByteArray& line : shell.split('\n')) {
        const QList<QByteArray> pair = line.split('=');
        if (pair.size() == 2)
            values.insert(pair[0], pair[1].toInt());
    }
    return {values.value("X"), values.value("Y"), values.value("WIDTH"), values.value("HEIGHT")};
}

bool isViewable(const RealDesktop& desktop, const QString& window)
{
    QByteArray info;
    return desktop.run(QStringLiteral("xwininfo"), {"-id", window}, &info) &&
           info.contains("IsViewable");
}

bool isMinimised(const RealDesktop& desktop, const QString& window)
{
    QByteArray state;
    return desktop.run(QStringLiteral("xprop"), {"-id", window, "WM_STATE"}, &state) &&
           state.contains("Iconic");
}

// Skips the row where its desktop does not run here.
#define START_DESKTOP(desktop)                                                                     \
    QFETCH(QString, name);                                                                         \
    RealDesktop desktop(RealDesktop::kindNamed(name));                                             \
    if (!(desktop).isRunning())                                                                    \
        QSKIP(qPrintable((desktop).error()));

// A later start entered into the namespaces of GNOME's and KWin's sessions ends, in a sanitizer
// build, in LeakSanitizer's own failure: the namespaces' /proc does not show it its threads.
#ifdef __SANITIZE_ADDRESS__
#define SKIP_LATER_STARTS_IN_NAMESPACES(desktop)                                                   \
    if ((desktop).kind() == RealDesktop::Kind::Gnome ||                                            \
        (desktop).kind() == RealDesktop::Kind::KWin)                                               \
        QSKIP("a sanitizer build cannot check a later start inside the desktop's namespaces");
#else
#define SKIP_LATER_STARTS_IN_NAMESPACES(desktop)
#endif

// The user clicks into the call, which has the keyboard focus then: mutter does not always give
// a new window the focus, nor let a pager's request take it from a window just opened; KWin sees
// no click through XWayland, but takes the request; xfwm4 may take a request alone that comes
// too close after another window's activation for nothing.
bool userFocuses(const RealDesktop& desktop, const TestWindow& call)
{
    const QSize s = desktop.screenSize();
    return desktop.userClick({3 * s.width() / 4, 3 * s.height() / 4}) &&
           desktop.xdotool({"windowactivate", call.id()}) &&
           QTest::qWaitFor([&] { return desktop.activeWindow() == call.id(); }, 5000);
}
} // namespace

class TestRealDesktops : public QObject {
    Q_OBJECT
private slots:
    void bandCoversItsScreen_data();
    void bandCoversItsScreen();
    void bandOutlivesATrayRoundTrip_data();
    void bandOutlivesATrayRoundTrip();
    void focusStaysWithTheCall_data() { bandCoversItsScreen_data(); }
    void focusStaysWithTheCall();
    void lightComesBackBesideTheCall_data();
    void lightComesBackBesideTheCall();
    void gnomeKeepsTheLightAwake();
};

namespace {
// A row for each desktop, by its name.
void desktopRows(std::initializer_list<RealDesktop::Kind> kinds)
{
    QTest::addColumn<QString>("name");
    for (auto kind : kinds) {
        const QString name = RealDesktop::name(kind);
        QTest::newRow(qPrintable(name)) << name;
    }
}

// The program started with the band on, as wide as the expected points have it; on the X
// display, or as a Wayland client.
bool startWithTheBand(Program& program, bool wayland = false)
{
    return program.start({QStringLiteral("--edge-light"), QStringLiteral("--edge-width"),
                          QString::number(kEdgePercent)},
                         wayland);
}
} // namespace

void TestRealDesktops::bandCoversItsScreen_data()
{
    QTest::addColumn<QString>("name");
    QTest::addColumn<bool>("wayland"); // the program as a Wayland client
    for (auto kind : {RealDesktop::Kind::Xfce, RealDesktop::Kind::Openbox, RealDesktop::Kind::Gnome,
                      RealDesktop::Kind::KWin}) {
        const QString name = RealDesktop::name(kind);
        QTest::newRow(qPrintable(name)) << name << false;
    }
    // GNOME offers no layer shell: the band goes through XWayland.
    QTest::newRow("gnome-shell/wayland") << RealDesktop::name(RealDesktop::Kind::Gnome) << true;
}

// The band covers the whole screen, panels and their edges included, above the call's window,
// which gets every click (in the band too) and stays under the band when it is raised and when
// the program's main window is minimised.
void TestRealDesktops::bandCoversItsScreen()
{
    START_DESKTOP(desktop);
    QFETCH(bool, wayland);
    TestWindow call(desktop);
    QVERIFY(call.isShown());
    // The compositor places a Wayland window itself: at its smallest, the window stays out of
    // the points looked at.
    Program program(desktop, wayland ? "LumivarFensterLeft=0\nLumivarFensterTop=0\n"
                                       "LumivarFensterWidth=564\nLumivarFensterHeight=321\n"
                                     : "");
    QVERIFY(startWithTheBand(program, wayland));
    const QList<Expected> lit = bandOverTheWindow(desktop.screenSize());
    VERIFY_SHOWS(desktop, lit);

    const QSize s = desktop.screenSize();
    for (const QPoint at : {QPoint(20, 3 * s.height() / 4), QPoint(3 * s.width() / 4, 50),
                            QPoint(3 * s.width() / 4, 3 * s.height() / 4)}) {
        QVERIFY(desktop.click(at));
        QVERIFY2(call.waitFor(QStringLiteral("press %1 %2").arg(at.x()).arg(at.y())),
                 qPrintable(QStringLiteral("no click at %1,%2").arg(at.x()).arg(at.y())));
    }

    // A click on the panels at the top and the bottom edge (where there are any), which
    // raises a panel that the window manager keeps above the other windows.
    for (const QPoint at :
         {QPoint(3 * s.width() / 4, 4), QPoint(3 * s.width() / 4, s.height() - 4)})
        QVERIFY(desktop.click(at));
    VERIFY_SHOWS(desktop, lit);

    // The call is brought to the front.
    QVERIFY(desktop.xdotool({"windowactivate", call.id()}));
    QTRY_COMPARE_WITH_TIMEOUT(desktop.activeWindow(), call.id(), 5000);
    QVERIFY(desktop.xdotool({"windowraise", call.id()}));
    VERIFY_SHOWS(desktop, lit);
    if (wayland) {
        // A Wayland window is minimised only by the user. The helper that shows the band
        // through XWayland ends (killed): the band goes, and the edge light turned off and on
        // again starts another.
        SKIP_LATER_STARTS_IN_NAMESPACES(desktop);
        QVERIFY(program.killChildren());
        QTRY_VERIFY_WITH_TIMEOUT(!near(desktop.screenshot().pixelColor(0, s.height() / 2), kLeft),
                                 10000);
        QVERIFY(program.laterStart({QStringLiteral("--no-edge-light")}));
        QVERIFY(program.laterStart({QStringLiteral("--edge-light")}));
        VERIFY_SHOWS(desktop, lit);
        return;
    }

    // The main window goes down to the taskbar: the band stays.
    const QString window = mainWindow(desktop);
    QVERIFY(!window.isEmpty());
    QVERIFY(desktop.xdotool({"windowminimize", window}));
    QTRY_VERIFY_WITH_TIMEOUT(isMinimised(desktop, window), 5000);
    QVERIFY(desktop.xdotool({"windowactivate", call.id()}));
    VERIFY_SHOWS(desktop, lit);
}

void TestRealDesktops::bandOutlivesATrayRoundTrip_data()
{
    // The desktops with a tray: Xfce's panel hosts the icon, tint2 too.
    desktopRows({RealDesktop::Kind::Xfce, RealDesktop::Kind::Openbox});
}

// The main window closed into the tray and brought back: it comes back in its place, and the
// band stays as it was, above the call.
void TestRealDesktops::bandOutlivesATrayRoundTrip()
{
    START_DESKTOP(desktop);
    TestWindow call(desktop);
    QVERIFY(call.isShown());
    Program program(desktop, "LumivarInfobereich=True\n");
    QVERIFY(startWithTheBand(program));
    const QList<Expected> lit = bandOverTheWindow(desktop.screenSize());
    VERIFY_SHOWS(desktop, lit);
    const QString window = mainWindow(desktop);
    QVERIFY(!window.isEmpty());
    // Where the user moved it, away from where the window manager would place it.
    QVERIFY(desktop.xdotool({"windowmove", "--sync", window, "300", "300"}));
    const QRect place = windowGeometry(desktop, window);
    // Closed as its title bar's button closes it (both window managers bind Alt+F4 to it).
    QVERIFY(desktop.xdotool({"windowactivate", "--sync", window}));
    QVERIFY(desktop.xdotool({"key", "alt+F4"}));
    QTRY_VERIFY_WITH_TIMEOUT(!isViewable(desktop, window), 10000);
    VERIFY_SHOWS(desktop, lit);
    QVERIFY(program.laterStart({QStringLiteral("--show")}));
    QVERIFY(!mainWindow(desktop).isEmpty());
    // Back where the user had it.
    QTRY_COMPARE_WITH_TIMEOUT(windowGeometry(desktop, window), place, 5000);
    // The user clicks into the call again.
    QVERIFY(userFocuses(desktop, call));
    VERIFY_SHOWS(desktop, lit);
}

// A later start that changes the light leaves the keyboard focus with the call the user types
// into.
void TestRealDesktops::focusStaysWithTheCall()
{
    START_DESKTOP(desktop);
    SKIP_LATER_STARTS_IN_NAMESPACES(desktop);
    Program program(desktop);
    QVERIFY(program.start({QStringLiteral("--edge-light")}));
    QVERIFY(!mainWindow(desktop).isEmpty());
    // The call opens after the program, and the user clicks into it.
    TestWindow call(desktop);
    QVERIFY(call.isShown());
    QVERIFY(userFocuses(desktop, call));
    const QSize s = desktop.screenSize();
    // The focus changes until now count for nothing.
    call.forget();
    QVERIFY(program.laterStart({QStringLiteral("--scene"), QStringLiteral("daylight")}));
    // The scene shows in the band (white on both sides) before the focus is looked at.
    QTRY_VERIFY_WITH_TIMEOUT(!near(desktop.screenshot().pixelColor(2, s.height() / 2), kLeft),
                             10000);
    QCOMPARE(desktop.activeWindow(), call.id());
    QVERIFY(!call.said(QStringLiteral("focus out")));
}

void TestRealDesktops::lightComesBackBesideTheCall_data()
{
    QTest::addColumn<QString>("name");
    QTest::addColumn<QString>("cause");
    for (auto kind : {RealDesktop::Kind::Xfce, RealDesktop::Kind::Openbox, RealDesktop::Kind::Gnome,
                      RealDesktop::Kind::KWin}) {
        const QString name = RealDesktop::name(kind);
        for (const char* cause : {"camera", "off-after", "scene", "action"})
            QTest::addRow("%s/%s", qPrintable(name), cause) << name << QString::fromLatin1(cause);
    }
}

// The light turned off as the window, and on again by what the user does not do in Lumivar
// itself (the call's camera, a time of the light, a scene, the desktop's action): the window
// comes back over the call, and the keyboard focus stays in the call.
void TestRealDesktops::lightComesBackBesideTheCall()
{
    START_DESKTOP(desktop);
    SKIP_LATER_STARTS_IN_NAMESPACES(desktop);
    QFETCH(QString, cause);
    const bool camera = cause == QLatin1String("camera");
    Program program(desktop, camera ? "LumivarMitKamera=True\n" : "");
    QVERIFY(camera ? program.startWithOwnCamera({}) : program.start({}));
    const QString window = mainWindow(desktop);
    QVERIFY(!window.isEmpty());
    TestWindow call(desktop);
    QVERIFY(call.isShown());
    QVERIFY(userFocuses(desktop, call));
    QVERIFY(program.laterStart({QStringLiteral("--off")}));
    QTRY_VERIFY_WITH_TIMEOUT(isMinimised(desktop, window), 10000);
    QCOMPARE(desktop.activeWindow(), call.id());
    call.forget();

    if (camera)
        QVERIFY(program.holdCamera());
    else if (cause == QLatin1String("off-after"))
        QVERIFY(program.laterStart({QStringLiteral("--off-after"), QStringLiteral("1")}));
    else if (cause == QLatin1String("scene"))
        QVERIFY(program.laterStart({QStringLiteral("--scene"), QStringLiteral("daylight")}));
    else
        QVERIFY(desktop.run(QStringLiteral("gapplication"),
                            {"action", "org.lumivar.Lumivar", "video-call"}));
    QTRY_VERIFY_WITH_TIMEOUT(!isMinimised(desktop, window) && isViewable(desktop, window), 10000);
    // The light shows on the screen (the window manager has done with the window) before the
    // focus is looked at.
    const QPoint middle = windowGeometry(desktop, window).center();
    QTRY_VERIFY_WITH_TIMEOUT(!near(desktop.screenshot().pixelColor(middle), TestWindow::colour()),
                             10000);
    QCOMPARE(desktop.activeWindow(), call.id());
    QVERIFY(!call.said(QStringLiteral("focus out")));
}

namespace {
// Whether the screen shows the first start's left light somewhere (a point every 16 pixels).
bool showsTheLight(const RealDesktop& desktop)
{
    const QImage shot = desktop.screenshot();
    for (int y = 0; y < shot.height(); y += 16) {
        for (int x = 0; x < shot.width(); x += 16) {
            if (near(shot.pixelColor(x, y), kLeft))
                return true;
        }
    }
    return false;
}

bool holdsAnInhibitor(PrivateGnomeSession& session)
{
    const QStringList held = session.inhibitors();
    return std::any_of(held.begin(), held.end(), [](const QString& inhibitor) {
        return inhibitor.startsWith(QLatin1String("org.lumivar.Lumivar|"));
    });
}
} // namespace

// GNOME on Wayland, the program started from a terminal as a Wayland client, with the desktop
// portal running: the session manager holds the screen awake while the light shows, and only
// then, and --show brings back the light that --off took away.
void TestRealDesktops::gnomeKeepsTheLightAwake()
{
    RealDesktop desktop(RealDesktop::Kind::Gnome);
    if (!desktop.isRunning())
        QSKIP(qPrintable(desktop.error()));
    SKIP_LATER_STARTS_IN_NAMESPACES(desktop);
    PrivateGnomeSession session(desktop.busAddress());
    if (!session.isRunning())
        QSKIP(qPrintable(session.error()));
    // The portal as a GNOME session starts it: its front end and the GTK back end, which hands
    // an inhibition to the session manager.
    const QString frontEnd = QStringLiteral("/usr/libexec/xdg-desktop-portal");
    const QString backEnd = QStringLiteral("/usr/libexec/xdg-desktop-portal-gtk");
    if (!QFileInfo(frontEnd).isExecutable() || !QFileInfo(backEnd).isExecutable())
        QSKIP("the desktop portal is not installed (xdg-desktop-portal, xdg-desktop-portal-gtk)");
    QProcess portalBackEnd;
    QProcess portal;
    desktop.start(portalBackEnd, backEnd, {});
    desktop.start(portal, frontEnd, {});
    const auto ended = qScopeGuard([&] {
        endProcess(portal);
        endProcess(portalBackEnd);
    });
    QDBusConnection bus =
        QDBusConnection::connectToBus(desktop.busAddress(), QStringLiteral("lumivar-portal-check"));
    const auto disconnected = qScopeGuard(
        [] { QDBusConnection::disconnectFromBus(QStringLiteral("lumivar-portal-check")); });
    QTRY_VERIFY_WITH_TIMEOUT(bus.interface()->isServiceRegistered(
                                 QStringLiteral("org.freedesktop.portal.Desktop")),
                             10000);

    Program program(desktop);
    QVERIFY(program.start({}, true));
    QTRY_VERIFY_WITH_TIMEOUT(showsTheLight(desktop), 10000);
    QElapsedTimer shown;
    shown.start();
    QTRY_VERIFY_WITH_TIMEOUT(session.isInhibited(8), 5000);
    QCOMPARE_LE(shown.elapsed(), 3000);
    QVERIFY(holdsAnInhibitor(session));

    // Off: the window goes, and with it the hold.
    QVERIFY(program.laterStart({QStringLiteral("--off")}));
    QTRY_VERIFY_WITH_TIMEOUT(!showsTheLight(desktop), 10000);
    QTRY_VERIFY_WITH_TIMEOUT(!holdsAnInhibitor(session), 5000);
    QVERIFY(!session.isInhibited(8));
    // It stays so.
    QTest::qWait(1000);
    QVERIFY(!holdsAnInhibitor(session));

    // Back, and held again.
    QVERIFY(program.laterStart({QStringLiteral("--show")}));
    QTRY_VERIFY_WITH_TIMEOUT(showsTheLight(desktop), 10000);
    QTRY_VERIFY_WITH_TIMEOUT(session.isInhibited(8), 3000);
}

int main(int argc, char* argv[])
{
    QCoreApplication app(argc, argv);
    TestRealDesktops test;
    return QTest::qExec(&test, argc, argv);
}

#include "TestRealDesktops.moc"
