// SPDX-License-Identifier: MIT
// The edge light on a real X server with a window manager and no compositor (a private Xvfb with
// openbox), over another program's window of a known colour that fills the screen: what the
// screen shows, where clicks and keys go, the stacking, the band kept clear of maximised
// windows, the store, the display held, and the band following its screen. The other program is
// the tests' window of another program (TestWindowProgram): it reports its presses and keys,
// and its geometry is read from the X server.
#include <QAction>
#include <QApplication>
#include <QKeyEvent>
#include <QMenu>
#include <QMouseEvent>
#include <QPainter>
#include <QProcess>
#include <QRegularExpression>
#include <QScreen>
#include <QSlider>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QTest>
#include <csignal>
#include <cstdio>

#include "edgelight/EdgeLight.h"
#include "edgelight/EdgeLightWindow.h"
#include "edgelight/EdgeScreens.h"
#include "support/Desktop.h"
#include "support/Fixtures.h"
#include "support/XServer.h"

#ifdef LUMIVAR_HAVE_XSHAPE
#include <X11/Xlib.h>
#include <X11/extensions/shape.h>
#endif

namespace {
const QColor kMiddle(0, 160, 0); // the other program's window
XServer* g_x = nullptr;

bool near(const QColor& a, const QColor& b)
{
    return nearColour(a, b, 12);
}

QImage screenshot(QScreen* screen = QGuiApplication::primaryScreen())
{
    return screen->grabWindow(0).toImage();
}

using Expected = ExpectedPixel;

// What the screen of the given size should show with the band of shape on it: a list of
// points, each with the colour expected there. The band's width is worked out here on its own.
QList<Expected> expectedPoints(QSize screen, edgelight::Shape shape, double split,
                               const QColor& left, const QColor& right)
{
    const int w = screen.width();
    const int h = screen.height();
    const int b = qRound(std::min(w, h) * shape.percent / 100.0);
    const int s = qRound(w * split);
    const bool all = shape.edges == edgelight::Edges::All;
    const QColor topAndBottom[2] = {all ? left : kMiddle, all ? right : kMiddle};
    return {
        {{3, h / 2}, left, "left edge"},
        {{b - 3, h / 2}, left, "left band's inner side"},
        {{b + 3, h / 2}, kMiddle, "just inside the left band"},
        {{w - b + 2, h / 2}, right, "right band's inner side"},
        {{w - b - 4, h / 2}, kMiddle, "just inside the right band"},
        {{s - 6, b / 2}, topAndBottom[0], "top band left of the line"},
        {{s + 6, b / 2}, topAndBottom[1], "top band right of the line"},
        {{s - 6, h - 1 - b / 2}, topAndBottom[0], "bottom band left of the line"},
        {{s + 6, h - 1 - b / 2}, topAndBottom[1], "bottom band right of the line"},
        {{s + 6, b + 3}, kMiddle, "just below the top band"},
        // The inner corners are rounded: the corner of the middle is lit.
        {{b + 2, b + 2}, all ? left : kMiddle, "top left inner corner"},
        {{w - b - 3, h - b - 3}, all ? right : kMiddle, "bottom right inner corner"},
        {{b + b / 2, b + b / 2}, kMiddle, "inside the rounding"},
        {{w / 2, h / 2}, kMiddle, "middle"},
    };
}

QString mismatches(const QImage& shot, const QList<Expected>& points)
{
    return pixelMismatches(shot, points, 12);
}

// The other program.
class ColourWindow {
public:
    // Maximised on the main screen, or on the screen called screen.
    explicit ColourWindow(const QString& screen = QString())
    {
        m_process.setProcessEnvironment(g_x->environment());
        QStringList arguments;
        if (!screen.isEmpty())
            arguments << screen;
        m_process.start(QStringLiteral(LUMIVAR_TEST_WINDOW), arguments);
        waitFor(QStringLiteral("ready "), &m_id);
    }
    ~ColourWindow() { endProcess(m_process); }

    QString id() const { return m_id; }
    // Waits for the next line that starts with prefix (after those already taken) and gives
    // the rest of it; false after timeoutMs.
    bool waitFor(const QString& prefix, QString* rest = nullptr, int timeoutMs = 10000)
    {
        return QTest::qWaitFor(
            [&] {
                m_output += QString::fromUtf8(m_process.readAllStandardOutput());
                while (m_output.contains(u'\n')) {
                    const QString line = m_output.section(u'\n', 0, 0);
                    m_output = m_output.section(u'\n', 1);
                    if (line.startsWith(prefix)) {
                        if (rest)
                            *rest = line.mid(prefix.size());
                        return true;
                    }
                }
                return false;
            },
            timeoutMs);
    }
    // The window's place on the screen now.
    QRect geometry()
    {
        QByteArray out;
        if (!g_x->xdotool({"getwindowgeometry", "--shell", m_id}, &out))
            return QRect();
        const auto value = [&](const char* key) {
            const QRegularExpression re(QStringLiteral("^%1=(-?\\d+)$").arg(QLatin1String(key)),
                                        QRegularExpression::MultilineOption);
            return re.match(QString::fromLatin1(out)).captured(1).toInt();
        };
        return QRect(value("X"), value("Y"), value("WIDTH"), value("HEIGHT"));
    }
    void activate() { g_x->xdotool({"windowactivate", "--sync", m_id}); }

private:
    QProcess m_process;
    QString m_id;
    QString m_output;
};

// Whether the window lets input through, and the window manager's frame around it too where it
// has one: a frame takes the window's input shape a moment after the window is shown, and a
// click before that goes to the frame.
bool framePassesInput(WId window)
{
#ifdef LUMIVAR_HAVE_XSHAPE
    Display* x = XOpenDisplay(g_x->display().toLocal8Bit().constData());
    if (!x)
        return false;
    Window root = 0;
    Window parent = 0;
    Window* children = nullptr;
    unsigned int count = 0;
    bool passes = false;
    if (XQueryTree(x, Window(window), &root, &parent, &children, &count)) {
        XFree(children);
        int rectangles = -1;
        int ordering = 0;
        // Unmanaged, the window is its own top: its own input shape counts.
        const Window top = parent == root ? Window(window) : parent;
        if (XRectangle* input = XShapeGetRectangles(x, top, ShapeInput, &rectangles, &ordering))
            XFree(input);
        passes = rectangles == 0;
    }
    XCloseDisplay(x);
    return passes;
#else
    Q_UNUSED(window);
    QTest::qWait(1000);
    return true;
#endif
}

QString activeWindow()
{
    QByteArray out;
    g_x->xdotool({"getactivewindow"}, &out);
    return QString::fromLatin1(out.trimmed());
}

// The main window, opened with the stored entries given, then minimised out of the way.
struct Lumivar : WindowFixture {
    explicit Lumivar(const QByteArray& stored = {})
    {
        prefs.parse("LumivarErsterAufruf=False\n" + stored);
        open();
        window->showMinimized();
        QTRY_VERIFY(window->isMinimized());
    }
    QAction* item(const char* name) const { return menuBar.item(QString::fromUtf8(name)); }
    edgelight::EdgeLightWindow* band() const { return lightSystem->edgeLightBand(); }
    double split() const
    {
        return double(window->TrennSlider()->value()) / window->TrennSlider()->maximum();
    }
    // The points that show the band as the window has it now.
    QList<Expected> expected() const
    {
        return expectedPoints(QGuiApplication::primaryScreen()->size(),
                              lightSystem->edgeLight().shape(), split(), window->displayedColour(1),
                              window->displayedColour(2));
    }
};

// The screen shows points within timeoutMs: a band being mapped takes the window manager a
// moment; a change of a band on the screen shows at its next frame.
#define VERIFY_SHOWS_WITHIN(points, timeoutMs)                                                     \
    do {                                                                                           \
        QString wrong;                                                                             \
        const bool shown = QTest::qWaitFor(                                                        \
            [&] { return (wrong = mismatches(screenshot(), points)).isEmpty(); }, timeoutMs);      \
        QVERIFY2(shown, qPrintable(wrong));                                                        \
    } while (false)
#define VERIFY_SHOWS(points) VERIFY_SHOWS_WITHIN(points, 3000)
#define VERIFY_SHOWS_AT_ONCE(points) VERIFY_SHOWS_WITHIN(points, 800)

QList<Expected> middleEverywhere(QSize screen)
{
    QList<Expected> points;
    for (int y = 2; y < screen.height(); y += screen.height() / 8)
        for (int x = 2; x < screen.width(); x += screen.width() / 8)
            points.append({{x, y}, kMiddle, "the other window"});
    return points;
}
} // namespace

class TestEdgeLight : public QObject {
    Q_OBJECT
private slots:
    void initTestCase();
    void bandOverTheOtherWindow();
    void inputPassesThrough();
    void changesShowAtOnce();
    void keptClear_data();
    void keptClear();
    void survivesARestart();
    void holdsTheDisplay();
    void followsAResolutionChange();
    void programKeepsItAcrossStarts();
    void translucentWithACompositor();

private:
    PrivateConfigFolder m_config;
    std::unique_ptr<PrivateSessionBus> m_bus;
};

void TestEdgeLight::initTestCase()
{
    if (!g_x->isRunning())
        QSKIP(qPrintable(QStringLiteral("no private X server: ") + g_x->error()));
    m_bus = std::make_unique<PrivateSessionBus>();
    if (!m_bus->isRunning())
        QSKIP(qPrintable(QStringLiteral("no private session bus: ") + m_bus->error()));
    // Before the first use of the session bus in this process.
    qputenv("DBUS_SESSION_BUS_ADDRESS", m_bus->address().toUtf8());
}

void TestEdgeLight::bandOverTheOtherWindow()
{
    ColourWindow other;
    QVERIFY(!other.id().isEmpty());
    // The line at a quarter of the width, not in the middle, so that a band split anywhere
    // else shows.
    Lumivar f("LumivarRandlicht=True\nLumivarFensterTrennlinie=2000\n");
    QVERIFY(f.band());
    QVERIFY(f.item("WindowEdgeLight")->isChecked());
    VERIFY_SHOWS(f.expected());

    // Raising the other window leaves the band on top.
    other.activate();
    g_x->xdotool({"windowraise", other.id()});
    QTest::qWait(300);
    VERIFY_SHOWS(f.expected());

    // Left out of the taskbar and the pager, above the others.
    QByteArray state;
    QVERIFY(
        g_x->client("xprop", {"-id", QString::number(f.band()->winId()), "_NET_WM_STATE"}, &state));
    for (const char* expected :
         {"_NET_WM_STATE_SKIP_TASKBAR", "_NET_WM_STATE_SKIP_PAGER", "_NET_WM_STATE_ABOVE"})
        QVERIFY2(state.contains(expected), state.constData());

    // Off: the other window everywhere.
    f.item("WindowEdgeLight")->trigger();
    QVERIFY(!f.lightSystem->edgeLightOn());
    VERIFY_SHOWS(middleEverywhere(QGuiApplication::primaryScreen()->size()));
}

void TestEdgeLight::inputPassesThrough()
{
    ColourWindow other;
    Lumivar f;
    // Turned on from the main window's menu: the keys still go to the main window.
    f.window->showNormal();
    const QString main = QString::number(f.window->winId());
    g_x->xdotool({"windowactivate", "--sync", main});
    QTRY_COMPARE(activeWindow(), main);
    f.item("WindowEdgeLight")->trigger();
    QVERIFY(f.band());
    QTest::ignoreMessage(QtWarningMsg, QRegularExpression("requestActivate.*DoesNotAcceptFocus"));
    f.band()->activateWindow(); // even when asked to take it
    QTest::qWait(300);
    QCOMPARE(activeWindow(), main);
    QVERIFY(f.window->isActiveWindow());
    f.window->showMinimized();

    // Shown while another program is in front: that program keeps the keys.
    f.lightSystem->setEdgeLightOn(false);
    other.activate();
    QTRY_COMPARE(activeWindow(), other.id());
    f.lightSystem->setEdgeLightOn(true);
    VERIFY_SHOWS(f.expected());
    QTest::qWait(300);
    QCOMPARE(activeWindow(), other.id());

    QVERIFY(QTest::qWaitFor([&] { return framePassesInput(f.band()->winId()); }, 5000));
    const QSize screen = QGuiApplication::primaryScreen()->size();
    const int b = f.band()->band().width;
    for (const QPoint at : {QPoint(b / 2, screen.height() / 2), QPoint(screen.width() / 2, b / 2),
                            QPoint(screen.width() / 2, screen.height() / 2)}) {
        g_x->xdotool({"mousemove", "--sync", QString::number(at.x()), QString::number(at.y()),
                      "click", "1"});
        QString press;
        QVERIFY2(other.waitFor(QStringLiteral("press "), &press),
                 qPrintable(QString::number(at.x())));
        QCOMPARE(press, QStringLiteral("%1 %2").arg(at.x()).arg(at.y()));
    }
    QCOMPARE(activeWindow(), other.id());
    g_x->xdotool({"key", "a"});
    QString key;
    QVERIFY(other.waitFor(QStringLiteral("key "), &key));
    QCOMPARE(key, QStringLiteral("a"));
}

void TestEdgeLight::changesShowAtOnce()
{
    ColourWindow other;
    Lumivar f("LumivarRandlicht=True\n");
    VERIFY_SHOWS(f.expected());

    // Wider by four steps from the menu, then the sides only.
    for (int i = 0; i < 4; ++i)
        f.item("WindowEdgeLightWider")->trigger();
    QCOMPARE(f.lightSystem->edgeLight().shape().percent, 12);
    QCOMPARE(f.item("WindowEdgeLightWidth")->text(), QStringLiteral("Breite: 12 %"));
    VERIFY_SHOWS_AT_ONCE(f.expected());
    f.window->TrennSlider()->setValue(6000);
    VERIFY_SHOWS_AT_ONCE(f.expected());
    f.item("WindowEdgeLightSides")->trigger();
    QCOMPARE(f.lightSystem->edgeLight().shape().edges, edgelight::Edges::Sides);
    VERIFY_SHOWS_AT_ONCE(f.expected());

    // The light: a colour, a temperature, and the options a second start brings.
    f.window->Grün1Slider()->setValue(200);
    VERIFY_SHOWS_AT_ONCE(f.expected());
    f.window->Farbtemperatur2Slider()->setValue(2000);
    VERIFY_SHOWS_AT_ONCE(f.expected());
    CommandLineOptions options;
    options.leftColour = QColor(255, 255, 0);
    options.edgeWidth = 5;
    options.edgeSides = edgelight::Edges::All;
    f.lightSystem->ApplyOptions(options);
    QCOMPARE(f.window->displayedColour(1), QColor(255, 255, 0));
    QCOMPARE(f.lightSystem->edgeLight().shape(), (edgelight::Shape{5, edgelight::Edges::All}));
    VERIFY_SHOWS_AT_ONCE(f.expected());

    options = {};
    options.edgeLight = false;
    f.lightSystem->ApplyOptions(options);
    VERIFY_SHOWS_AT_ONCE(middleEverywhere(QGuiApplication::primaryScreen()->size()));
    QVERIFY(!f.item("WindowEdgeLight")->isChecked());
}

void TestEdgeLight::keptClear_data()
{
    QTest::addColumn<QByteArray>("sides");
    QTest::addColumn<bool>("topAndBottom");
    QTest::newRow("all four edges") << QByteArray("all") << true;
    QTest::newRow("sides only") << QByteArray("sides") << false;
}

void TestEdgeLight::keptClear()
{
    QFETCH(QByteArray, sides);
    QFETCH(bool, topAndBottom);
    ColourWindow other;
    const QRect screen = QGuiApplication::primaryScreen()->geometry();
    QTRY_COMPARE(other.geometry(), screen); // maximised over all of it
    Lumivar f("LumivarRandlicht=True\nLumivarRandlichtSeiten=" + sides + '\n');
    QVERIFY(f.band());
    QVERIFY(!f.item("WindowEdgeLightKeepClear")->isChecked()); // off unless chosen
    QTest::qWait(300);
    QCOMPARE(other.geometry(), screen);

    f.item("WindowEdgeLightKeepClear")->trigger();
    const int b = f.band()->band().width;
    const QRect inside =
        topAndBottom ? screen.adjusted(b, b, -b, -b) : screen.adjusted(b, 0, -b, 0);
    QTRY_COMPARE(other.geometry(), inside);
    // A change of width moves the reservation with it.
    f.item("WindowEdgeLightNarrower")->trigger();
    const int narrower = f.band()->band().width;
    QVERIFY(narrower < b);
    QTRY_COMPARE(other.geometry(), topAndBottom
                                       ? screen.adjusted(narrower, narrower, -narrower, -narrower)
                                       : screen.adjusted(narrower, 0, -narrower, 0));

    f.item("WindowEdgeLightKeepClear")->trigger();
    QTRY_COMPARE(other.geometry(), screen);
    // Reserved only while shown.
    f.item("WindowEdgeLightKeepClear")->trigger();
    QTRY_VERIFY(other.geometry() != screen);
    f.lightSystem->setEdgeLightOn(false);
    QTRY_COMPARE(other.geometry(), screen);
}

void TestEdgeLight::survivesARestart()
{
    ColourWindow other;
    QByteArray saved;
    {
        Lumivar f;
        QVERIFY(!f.band()); // off unless chosen
        f.item("WindowEdgeLight")->trigger();
        for (int i = 0; i < 6; ++i)
            f.item("WindowEdgeLightNarrower")->trigger(); // held at 2 %
        f.item("WindowEdgeLightSides")->trigger();
        f.item("WindowEdgeLightKeepClear")->trigger();
        f.window->close();
        QVERIFY(!f.band());
        saved = f.prefs.serialize();
    }
    // After the keys that were there before, in this order, and before the three of the light on
    // and off by itself, the tray icon's and the edge light's screens.
    const QStringList entries = [&] {
        Prefs read(QStringLiteral("\n"));
        read.parse(saved);
        return storeEntries(read).mid(kStoredKeys - 9, 4);
    }();
    QCOMPARE(entries,
             QStringList({"LumivarRandlicht|True", "LumivarRandlichtBreite|2",
                          "LumivarRandlichtSeiten|sides", "LumivarRandlichtFreihalten|True"}));

    Lumivar again(saved);
    QVERIFY(again.band());
    QCOMPARE(again.lightSystem->edgeLight().shape(),
             (edgelight::Shape{2, edgelight::Edges::Sides}));
    QVERIFY(again.lightSystem->edgeLight().keepsClear());
    QVERIFY(again.item("WindowEdgeLight")->isChecked());
    QVERIFY(again.item("WindowEdgeLightSides")->isChecked());
    QVERIFY(again.item("WindowEdgeLightKeepClear")->isChecked());
    VERIFY_SHOWS(again.expected());
}

void TestEdgeLight::holdsTheDisplay()
{
    FakeDesktopServices desktop(m_bus->address());
    QVERIFY2(desktop.isRunning(), qPrintable(desktop.error()));
    const QString hold = QStringLiteral("Inhibit ");
    const QString release = QStringLiteral("UnInhibit ");
    Lumivar f; // minimised: the window alone no longer holds it
    QVERIFY(desktop.waitForCount(release, 1));
    f.lightSystem->setEdgeLightOn(true);
    QVERIFY(desktop.waitForCount(hold, 2));
    QVERIFY(f.window->holdsDisplayAwake());
    f.lightSystem->setEdgeLightOn(false);
    QVERIFY(desktop.waitForCount(release, 2));
    // On while the window is shown and then minimised: held throughout.
    f.window->showNormal();
    QVERIFY(desktop.waitForCount(hold, 3));
    f.lightSystem->setEdgeLightOn(true);
    f.window->showMinimized();
    QTest::qWait(500);
    QCOMPARE(desktop.count(release), 2);
    f.window->close();
    QVERIFY(desktop.waitForCount(release, 3));
}

void TestEdgeLight::followsAResolutionChange()
{
    ColourWindow other;
    Lumivar f("LumivarRandlicht=True\nLumivarRandlichtBreite=10\n");
    QVERIFY(f.band());
    const QRect before = QGuiApplication::primaryScreen()->geometry();
    QCOMPARE(f.band()->geometry(), before);
    const auto mode = [](const char* name) {
        return g_x->client(QStringLiteral("xrandr"), {"--output", "screen", "--mode", name});
    };
    QVERIFY(g_x->client(QStringLiteral("xrandr"), {"--newmode", "1024x768", "65", "1024", "1048",
                                                   "1184", "1344", "768", "771", "777", "806"}));
    QVERIFY(g_x->client(QStringLiteral("xrandr"), {"--addmode", "screen", "1024x768"}));
    QVERIFY(mode("1024x768"));
    QTRY_COMPARE(f.band()->geometry(), QRect(0, 0, 1024, 768));
    QCOMPARE(f.band()->band().width, qRound(768 * 0.1));
    QTRY_COMPARE(other.geometry(), QRect(0, 0, 1024, 768));
    VERIFY_SHOWS(f.expected());
    QVERIFY(mode("1280x1024"));
    QTRY_COMPARE(f.band()->geometry(), before);
}

namespace {
// The program as a user starts it on this X server, with the test's session bus and its own
// preferences and runtime folders.
class Program {
public:
    Program(const QString& config, const QString& runtime, const QString& bus)
    {
        m_env = g_x->environment();
        m_env.insert(QStringLiteral("XDG_CONFIG_HOME"), config);
        m_env.insert(QStringLiteral("XDG_RUNTIME_DIR"), runtime);
        m_env.insert(QStringLiteral("DBUS_SESSION_BUS_ADDRESS"), bus);
    }
    // Starts it with arguments and waits until it is running; a later start runs to its end.
    bool start(const QStringList& arguments)
    {
        m_process.setProcessEnvironment(m_env);
        m_process.start(QStringLiteral(LUMIVAR_EXECUTABLE), arguments);
        return m_process.waitForStarted(10000) &&
               QTest::qWaitFor([&] { return catchesSignal(m_process.processId(), SIGTERM); },
                               20000);
    }
    bool laterStart(const QStringList& arguments)
    {
        QProcess later;
        later.setProcessEnvironment(m_env);
        later.start(QStringLiteral(LUMIVAR_EXECUTABLE), arguments);
        return later.waitForFinished(20000) && later.exitStatus() == QProcess::NormalExit &&
               later.exitCode() == 0;
    }
    bool quit()
    {
        ::kill(pid_t(m_process.processId()), SIGTERM);
        return m_process.waitForFinished(20000) && m_process.exitStatus() == QProcess::NormalExit &&
               m_process.exitCode() == 0;
    }

private:
    QProcessEnvironment m_env;
    QProcess m_process;
};

// Whether the screen shows the default lights at the outer edges, and a band of the given width
// along the sides only.
bool sidesLit(int band)
{
    const QImage shot = screenshot();
    const int middle = shot.height() / 2;
    const QColor left(255, 20, 20);
    return near(shot.pixelColor(3, middle), left) &&
           near(shot.pixelColor(band - 3, middle), left) &&
           !near(shot.pixelColor(band + 3, middle), left) &&
           near(shot.pixelColor(shot.width() - 3, middle), QColor(20, 20, 255)) &&
           !near(shot.pixelColor(shot.width() / 4, 3), left);
}
} // namespace

void TestEdgeLight::programKeepsItAcrossStarts()
{
    PrivateConfigFolder config;
    QVERIFY(writeFileBytes(config.prefsPath(), "LumivarErsterAufruf=False\n"));
    QTemporaryDir runtime;
    const int band = qRound(1024 * 0.12);
    {
        Program program(config.path(), runtime.path(), m_bus->address());
        QVERIFY(program.start({"--edge-light", "--edge-width", "12", "--edge-sides", "sides"}));
        QTRY_VERIFY_WITH_TIMEOUT(sidesLit(band), 5000);
        QVERIFY(program.quit());
    }
    QVERIFY(!sidesLit(band));
    const QByteArray saved = readFileBytes(config.prefsPath());
    for (const char* entry : {"LumivarRandlicht=True\n", "LumivarRandlichtBreite=12\n",
                              "LumivarRandlichtSeiten=sides\n"})
        QVERIFY2(saved.contains(entry), saved.constData());

    // The next start brings it back as it was; a later start's option turns it off.
    Program program(config.path(), runtime.path(), m_bus->address());
    QVERIFY(program.start({}));
    QTRY_VERIFY_WITH_TIMEOUT(sidesLit(band), 5000);
    QVERIFY(program.laterStart({"--no-edge-light"}));
    QTRY_VERIFY_WITH_TIMEOUT(!near(screenshot().pixelColor(3, 512), QColor(255, 20, 20)), 5000);
    QVERIFY(program.quit());
    QVERIFY(readFileBytes(config.prefsPath()).contains("LumivarRandlicht=False\n"));
}

void TestEdgeLight::translucentWithACompositor()
{
    if (QStandardPaths::findExecutable(QStringLiteral("xcompmgr")).isEmpty())
        QSKIP("xcompmgr is not installed");
    ColourWindow other;
    QProcess compositor;
    compositor.setProcessEnvironment(g_x->environment());
    compositor.start(QStringLiteral("xcompmgr"), {});
    QVERIFY(compositor.waitForStarted(5000));
    const struct Ending {
        QProcess& process;
        ~Ending() { endProcess(process); }
    } ending{compositor};
    // Up once it owns the compositing manager's selection.
    QVERIFY(QTest::qWaitFor([] { return edgelight::EdgeLightWindow::desktopComposites(); }, 10000));
    {
        Lumivar f("LumivarRandlicht=True\nLumivarFensterTrennlinie=2000\n");
        QVERIFY(f.band());
        QVERIFY(f.band()->isTranslucent());
        VERIFY_SHOWS(f.expected());
        // Clicks still pass through it.
        QVERIFY(QTest::qWaitFor([&] { return framePassesInput(f.band()->winId()); }, 5000));
        other.activate();
        g_x->xdotool({"mousemove", "--sync", "3", "512", "click", "1"});
        QVERIFY(other.waitFor(QStringLiteral("press 3 512")));
    }
}

// With --two-screens: two RandR monitors, for the band following the window to another screen
// and to the main one when its screen is unplugged.
class TestEdgeLightScreens : public QObject {
    Q_OBJECT
private slots:
    void followsItsScreen();
    void lightsTheChosenScreens();
    void followsScreensPluggedInAndOut();

private:
    PrivateConfigFolder m_config;
};

namespace {
const QRect kMain(0, 0, 1280, 1024);     // HDMI-1, the main screen
const QRect kSecond(1280, 0, 1024, 768); // DP-2
const QRect kThird(2304, 0, 800, 600);   // DP-3, added by a test

QScreen* screenNamed(const QString& name)
{
    for (QScreen* screen : QGuiApplication::screens()) {
        if (screen->name() == name)
            return screen;
    }
    return nullptr;
}

// The screens that carry a band now, by name.
QStringList bandScreens(const Lumivar& f)
{
    QStringList names;
    for (const edgelight::EdgeLightWindow* band : f.lightSystem->edgeLight().bands())
        names << band->targetScreen()->name();
    return names;
}

// What the screen at rect shows with the band on it, in the screen's own coordinates.
QList<Expected> bandOn(const Lumivar& f, const QRect& screen)
{
    return expectedPoints(screen.size(), f.lightSystem->edgeLight().shape(), f.split(),
                          f.window->displayedColour(1), f.window->displayedColour(2));
}

#define VERIFY_SCREEN_SHOWS(name, points)                                                          \
    do {                                                                                           \
        QString wrong;                                                                             \
        const bool shown = QTest::qWaitFor(                                                        \
            [&] { return (wrong = mismatches(screenshot(screenNamed(name)), points)).isEmpty(); }, \
            3000);                                                                                 \
        QVERIFY2(shown, qPrintable(QStringLiteral(name) + u'\n' + wrong));                         \
    } while (false)
} // namespace

void TestEdgeLightScreens::lightsTheChosenScreens()
{
    if (!g_x->isRunning())
        QSKIP(qPrintable(QStringLiteral("no private X server: ") + g_x->error()));
    if (!screenNamed(QStringLiteral("DP-2")))
        QVERIFY(g_x->addMonitor({QStringLiteral("DP-2"), kSecond}));
    QTRY_VERIFY(screenNamed(QStringLiteral("DP-2")));
    ColourWindow onMain;
    ColourWindow onSecond(QStringLiteral("DP-2"));
    QTRY_COMPARE(onSecond.geometry().topLeft(), kSecond.topLeft());
    Lumivar f("LumivarRandlicht=True\n");
    QCOMPARE(bandScreens(f), QStringList{"HDMI-1"}); // the window's, as before

    CommandLineOptions all;
    all.edgeScreens = QStringLiteral("all");
    QCOMPARE(f.lightSystem->ApplyOptions(all), QString());
    QTRY_COMPARE(bandScreens(f), (QStringList{"HDMI-1", "DP-2"}));
    VERIFY_SCREEN_SHOWS("HDMI-1", bandOn(f, kMain));
    VERIFY_SCREEN_SHOWS("DP-2", bandOn(f, kSecond));

    // Off and on again, as the camera, the timer and --off turn it: every band together.
    f.lightSystem->lightOff();
    QTRY_COMPARE(bandScreens(f), QStringList());
    f.lightSystem->lightOn();
    QTRY_COMPARE(bandScreens(f), (QStringList{"HDMI-1", "DP-2"}));

    // Only the second, by its number in the Bildschirm menu: the window's own screen is unlit.
    CommandLineOptions second;
    second.edgeScreens = QStringLiteral("2");
    QCOMPARE(f.lightSystem->ApplyOptions(second), QString());
    QTRY_COMPARE(bandScreens(f), QStringList{"DP-2"});
    VERIFY_SCREEN_SHOWS("DP-2", bandOn(f, kSecond));
    VERIFY_SCREEN_SHOWS("HDMI-1", middleEverywhere(kMain.size()));
    QCOMPARE(f.menuBar.item(QStringLiteral("WindowEdgeLightWidth"))->parent(),
             f.menuBar.menu(QStringLiteral("WindowEdgeLightSettings")));

    // The other program on the second screen gets clicks through its band and in the middle.
    edgelight::EdgeLightWindow* band = f.lightSystem->edgeLight().bands().front();
    QVERIFY(QTest::qWaitFor([&] { return framePassesInput(band->winId()); }, 5000));
    const int b = band->band().width;
    for (const QPoint at : {QPoint(kSecond.x() + b / 2, kSecond.center().y()),
                            QPoint(kSecond.center().x(), kSecond.y() + b / 2), kSecond.center()}) {
        g_x->xdotool({"mousemove", "--sync", QString::number(at.x()), QString::number(at.y()),
                      "click", "1"});
        QString press;
        QVERIFY2(onSecond.waitFor(QStringLiteral("press "), &press),
                 qPrintable(QString::number(at.x())));
        QCOMPARE(press, QStringLiteral("%1 %2").arg(at.x()).arg(at.y()));
    }

    // A name that is not connected is refused, naming the screens there are, and changes nothing.
    CommandLineOptions unknown;
    unknown.edgeScreens = QStringLiteral("DP-9");
    const QString refusal = LightSystem::Refusal(unknown);
    QVERIFY2(refusal.contains(QStringLiteral("HDMI-1")) && refusal.contains(QStringLiteral("DP-2")),
             qPrintable(refusal));
    QCOMPARE(bandScreens(f), QStringList{"DP-2"});

    // The choice is kept, and comes back at the next start.
    f.window->close();
    const QByteArray saved = f.prefs.serialize();
    QVERIFY(saved.contains("LumivarRandlichtBildschirme=DP-2\n"));
    Lumivar again(saved);
    QTRY_COMPARE(bandScreens(again), QStringList{"DP-2"});
}

void TestEdgeLightScreens::followsScreensPluggedInAndOut()
{
    if (!g_x->isRunning())
        QSKIP(qPrintable(QStringLiteral("no private X server: ") + g_x->error()));
    if (!screenNamed(QStringLiteral("DP-2")))
        QVERIFY(g_x->addMonitor({QStringLiteral("DP-2"), kSecond}));
    QTRY_VERIFY(screenNamed(QStringLiteral("DP-2")));
    Lumivar f("LumivarRandlicht=True\nLumivarRandlichtBildschirme=DP-2\n");
    QTRY_COMPARE(bandScreens(f), QStringList{"DP-2"});

    // Unplugged: its band goes, and its place in the choice stays.
    QVERIFY(g_x->removeMonitor(QStringLiteral("DP-2")));
    QTRY_COMPARE(bandScreens(f), QStringList());
    QVERIFY(!f.lightSystem->edgeLightOn());
    QCOMPARE(f.lightSystem->edgeLight().choice().names, QStringList{"DP-2"});
    // Plugged in again: the band is back.
    QVERIFY(g_x->addMonitor({QStringLiteral("DP-2"), kSecond}));
    QTRY_COMPARE(bandScreens(f), QStringList{"DP-2"});

    // With all, a screen plugged in gets a band at once, and loses it with the screen.
    f.lightSystem->setEdgeScreens(edgelight::EdgeScreens::All());
    QTRY_COMPARE(bandScreens(f), (QStringList{"HDMI-1", "DP-2"}));
    QVERIFY(g_x->addMonitor({QStringLiteral("DP-3"), kThird}));
    QTRY_COMPARE_WITH_TIMEOUT(bandScreens(f), (QStringList{"HDMI-1", "DP-2", "DP-3"}), 1000);
    QVERIFY(g_x->removeMonitor(QStringLiteral("DP-3")));
    QTRY_COMPARE(bandScreens(f), (QStringList{"HDMI-1", "DP-2"}));
}

void TestEdgeLightScreens::followsItsScreen()
{
    if (!g_x->isRunning())
        QSKIP(qPrintable(QStringLiteral("no private X server: ") + g_x->error()));
    QTRY_VERIFY(screenNamed(QStringLiteral("DP-2")));
    Lumivar f("LumivarRandlicht=True\n");
    QVERIFY(f.band());
    const auto covers = [&](const QRect& screen) {
        return f.band() && f.band()->geometry() == screen &&
               f.band()->band().outer.size() == screen.size();
    };
    QTRY_VERIFY(covers(kMain));

    // The window goes to the other screen: the band with it.
    f.window->MoveToScreen(screenNamed(QStringLiteral("DP-2")));
    QTRY_VERIFY(covers(kSecond));
    QCOMPARE(f.band()->targetScreen()->name(), QStringLiteral("DP-2"));
    // It is unplugged: the main screen.
    QVERIFY(g_x->removeMonitor(QStringLiteral("DP-2")));
    QTRY_VERIFY(covers(kMain));
    QVERIFY(f.lightSystem->edgeLightOn());
}

int main(int argc, char* argv[])
{
    const bool twoScreens = argc > 1 && qstrcmp(argv[1], "--two-screens") == 0;
    if (twoScreens) {
        argv[1] = argv[0]; // the option is not Qt Test's
        ++argv;
        --argc;
    }
    // The server and its window manager start before the application object connects to them.
    XServer::Setup setup;
    setup.clients =
        QStringList{QStringLiteral("xdotool"), QStringLiteral("xprop"), QStringLiteral("xrandr")};
    if (twoScreens) {
        setup.size = QSize(3104, 1024); // room for a third monitor
        setup.monitors = {{QStringLiteral("HDMI-1"), kMain}, {QStringLiteral("DP-2"), kSecond}};
    }
    XServer x(setup);
    g_x = &x;
    x.useInThisProcess();
    QApplication app(argc, argv);
    if (twoScreens) {
        TestEdgeLightScreens test;
        return QTest::qExec(&test, argc, argv);
    }
    TestEdgeLight test;
    return QTest::qExec(&test, argc, argv);
}

#include "TestEdgeLight.moc"
