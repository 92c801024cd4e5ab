// SPDX-License-Identifier: MIT
// The whole program on a real X server with a window manager (a private Xvfb with openbox) and a
// stand-in screen saver on a private session bus, driven from outside as a user would: keys
// through the X server, screenshots of the screen, the pointer's image as the server shows it.
#include <QApplication>
#include <QDir>
#include <QElapsedTimer>
#include <QImage>
#include <QProcess>
#include <QScreen>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QTest>

#include "app/App.h"
#include "support/Desktop.h"
#include "support/Fixtures.h"
#include "support/XServer.h"

#ifdef LUMIVAR_HAVE_XFIXES
#include <X11/Xlib.h>
#include <X11/extensions/Xfixes.h>
#endif

namespace {
const QColor kLeft(255, 20, 20);  // the default left light
const QColor kRight(20, 20, 255); // the default right light

QByteArray readFile(const QString& path)
{
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

// Runs a command of the X tools against the private server and returns what it printed.
QString xtool(const QString& display, const QString& program, const QStringList& args)
{
    QProcess tool;
    QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
    env.insert(QStringLiteral("DISPLAY"), display);
    tool.setProcessEnvironment(env);
    tool.start(program, args);
    tool.waitForFinished(10000);
    return QString::fromUtf8(tool.readAllStandardOutput()).trimmed();
}

bool near(const QColor& a, const QColor& b)
{
    return qAbs(a.red() - b.red()) + qAbs(a.green() - b.green()) + qAbs(a.blue() - b.blue()) < 12;
}

// How many pixels of image are neither of the two lights.
int pixelsOtherThanLight(const QImage& image)
{
    int n = 0;
    for (int y = 0; y < image.height(); ++y) {
        for (int x = 0; x < image.width(); ++x) {
            const QColor c = image.pixelColor(x, y);
            n += near(c, kLeft) || near(c, kRight) ? 0 : 1;
        }
    }
    return n;
}

// Whether the pointer's image, as the X server shows it now, is fully transparent.
bool pointerIsBlank(const QString& display)
{
#ifdef LUMIVAR_HAVE_XFIXES
    Display* x = XOpenDisplay(display.toLocal8Bit().constData());
    if (!x)
        return false;
    bool blank = false;
    if (XFixesCursorImage* cursor = XFixesGetCursorImage(x)) {
        blank = true;
        for (int i = 0; i < int(cursor->width) * int(cursor->height); ++i)
            blank = blank && (cursor->pixels[i] >> 24) == 0;
        XFree(cursor);
    }
    XCloseDisplay(x);
    return blank;
#else
    Q_UNUSED(display);
    return false;
#endif
}

// The program started on the private server, with its own preferences folder.
class Program {
public:
    Program(const QString& display, const QString& bus, const QByteArray& prefs,
            const QStringList& arguments = {})
        : m_display(display)
    {
        // Not a first run, so that no About window comes up over the light.
        QFile file(QDir(m_config.path()).filePath(App::PrefsFileName()));
        if (file.open(QIODevice::WriteOnly))
            file.write("LumivarErsterAufruf=False\n" + prefs);
        file.close();
        QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
        env.insert(QStringLiteral("DISPLAY"), display);
        env.insert(QStringLiteral("QT_QPA_PLATFORM"), QStringLiteral("xcb"));
        env.insert(QStringLiteral("DBUS_SESSION_BUS_ADDRESS"), bus);
        env.insert(QStringLiteral("XDG_CONFIG_HOME"), m_config.path());
        env.remove(QStringLiteral("WAYLAND_DISPLAY"));
        m_process.setProcessEnvironment(env);
        m_process.start(QStringLiteral(LUMIVAR_EXECUTABLE), arguments);
        if (!m_process.waitForStarted(10000))
            return;
        const QString pid = QString::number(m_process.processId());
        m_window = xtool(display, QStringLiteral("xdotool"),
                         {QStringLiteral("search"), QStringLiteral("--sync"),
                          QStringLiteral("--onlyvisible"), QStringLiteral("--pid"), pid})
                       .section(u'\n', 0, 0);
        activate();
    }
    ~Program() { endProcess(m_process); }

    QString window() const { return m_window; }
    QProcess& process() { return m_process; }
    QByteArray savedPrefs() const
    {
        return readFile(QDir(m_config.path()).filePath(App::PrefsFileName()));
    }

    void activate()
    {
        xtool(m_display, QStringLiteral("xdotool"),
              {QStringLiteral("windowactivate"), QStringLiteral("--sync"), m_window});
    }
    // Keys as the user types them, into the focused window.
    void keys(const QString& keys)
    {
        xtool(m_display, QStringLiteral("xdotool"), {QStringLiteral("key"), keys});
    }
    void movePointer(int x, int y)
    {
        xtool(m_display, QStringLiteral("xdotool"),
              {QStringLiteral("mousemove"), QString::number(x), QString::number(y)});
    }
    bool ended(int timeoutMs = 10000)
    {
        return m_process.waitForFinished(timeoutMs) &&
               m_process.exitStatus() == QProcess::NormalExit && m_process.exitCode() == 0;
    }

private:
    QString m_display;
    QTemporaryDir m_config;
    QProcess m_process;
    QString m_window;
};

QImage screenshot()
{
    return QGuiApplication::primaryScreen()->grabWindow(0).toImage();
}

// The program's window as it is on screen, menu bar included.
QImage windowShot(const QString& window)
{
    return QGuiApplication::primaryScreen()->grabWindow(window.toULongLong()).toImage();
}
} // namespace

class TestDesktopX11 : public QObject {
    Q_OBJECT
public:
    explicit TestDesktopX11(const XServer* x) : m_x(x) {}

private slots:
    void initTestCase();
    void init();
    void cleanup();
    void keepAwakeWhileShown();
    void onlyLightWhenHidden();
    void captionsReadableOnBlack();
    void closeButtonQuitsAndSaves();
    void keepAwakeOff();
    void offAfterGoesOffQuietly();

private:
    const XServer* m_x;
    QString m_display;
    std::unique_ptr<PrivateSessionBus> m_bus;
    std::unique_ptr<FakeDesktopServices> m_desktop;
};

void TestDesktopX11::initTestCase()
{
    if (!m_x->isRunning())
        QSKIP(qPrintable(QStringLiteral("no private X server: ") + m_x->error()));
    m_display = m_x->display();
    m_bus = std::make_unique<PrivateSessionBus>();
    if (!m_bus->isRunning())
        QSKIP(qPrintable(QStringLiteral("no private session bus: ") + m_bus->error()));
}

void TestDesktopX11::init()
{
    m_desktop = std::make_unique<FakeDesktopServices>(m_bus->address());
    QVERIFY2(m_desktop->isRunning(), qPrintable(m_desktop->error()));
}

void TestDesktopX11::cleanup()
{
    m_desktop.reset();
}

void TestDesktopX11::keepAwakeWhileShown()
{
    Program program(m_display, m_bus->address(), {});
    QVERIFY(!program.window().isEmpty());
    const QString hold = QStringLiteral("Inhibit ");
    const QString release = QStringLiteral("UnInhibit ");
    QVERIFY(m_desktop->waitForCount(hold, 1));
    QTest::qWait(300);
    QCOMPARE(m_desktop->count(hold), 1); // one hold for one window

    program.keys(QStringLiteral("ctrl+m")); // minimise
    QVERIFY(m_desktop->waitForCount(release, 1));
    program.activate(); // restore
    QVERIFY(m_desktop->waitForCount(hold, 2));

    program.keys(QStringLiteral("space")); // the light alone keeps it
    QTest::qWait(500);
    QCOMPARE(m_desktop->count(release), 1);

    program.keys(QStringLiteral("ctrl+q"));
    QVERIFY(program.ended());
    QVERIFY(m_desktop->waitForCount(release, 2, 2000));
    const QStringList calls = m_desktop->calls();
    QCOMPARE(calls.size(), 4);
    QCOMPARE(calls[3].section(u' ', 1, 1), calls[2].section(u' ', 1, 1)); // its own cookie
    QVERIFY(program.savedPrefs().contains("LumivarBildschirmWachHalten=True\n"));
}

void TestDesktopX11::onlyLightWhenHidden()
{
    Program program(m_display, m_bus->address(), {});
    QVERIFY(!program.window().isEmpty());
    QVERIFY(pixelsOtherThanLight(windowShot(program.window())) > 0); // controls and menu bar
    const QSize screen = QGuiApplication::primaryScreen()->size();
    program.movePointer(screen.width() / 2, screen.height() / 3);

    program.keys(QStringLiteral("space"));
    // Full screen, and nothing but the two lights on it: no menu bar, no control.
    QTRY_COMPARE_WITH_TIMEOUT(pixelsOtherThanLight(screenshot()), 0, 5000);

#ifdef LUMIVAR_HAVE_XFIXES
    QVERIFY(!pointerIsBlank(m_display));
    QTest::qWait(3000);
    QVERIFY(pointerIsBlank(m_display));
    program.movePointer(screen.width() / 2 + 40, screen.height() / 3);
    QTRY_VERIFY(!pointerIsBlank(m_display));
#else
    qWarning("the pointer's image is not checked: built without the X11 XFixes headers");
#endif

    // Escape brings the controls back and leaves full screen.
    program.keys(QStringLiteral("Escape"));
    QTRY_VERIFY_WITH_TIMEOUT(pixelsOtherThanLight(screenshot()) > 0, 5000);
    QTRY_VERIFY(windowShot(program.window()).width() < screen.width());

    // After Tab has put the focus on a slider, space still hides the controls.
    program.keys(QStringLiteral("Tab"));
    program.keys(QStringLiteral("space"));
    QTRY_COMPARE_WITH_TIMEOUT(pixelsOtherThanLight(screenshot()), 0, 5000);
    // F11 brings them back as the space bar does.
    program.keys(QStringLiteral("F11"));
    QTRY_VERIFY_WITH_TIMEOUT(pixelsOtherThanLight(screenshot()) > 0, 5000);
    program.keys(QStringLiteral("ctrl+q"));
    QVERIFY(program.ended());
}

void TestDesktopX11::captionsReadableOnBlack()
{
    Program program(m_display, m_bus->address(),
                    "LumivarFensterRot2=0\nLumivarFensterGrün2=0\nLumivarFensterBlau2=0\n");
    QVERIFY(!program.window().isEmpty());
    QImage shot;
    // The window's content is 804 x 578 below its menu bar.
    QVERIFY(QTest::qWaitFor(
        [&] {
            shot = windowShot(program.window());
            return shot.height() > 578 && shot.pixelColor(700, shot.height() - 30) == Qt::black;
        },
        5000));
    const int top = shot.height() - 578;
    // The right group's captions (Rot, Grün, Blau from x 533, Farbtemperatur from 453) are
    // drawn light on the black area.
    int light = 0;
    for (const QRect caption : {QRect(533, 340, 37, 20), QRect(533, 376, 37, 20),
                                QRect(533, 412, 37, 20), QRect(453, 300, 117, 20)}) {
        for (int y = caption.top(); y <= caption.bottom(); ++y) {
            for (int x = caption.left(); x <= caption.right(); ++x)
                light += qGray(shot.pixel(x, y + top)) > 160 ? 1 : 0;
        }
    }
    QVERIFY2(light > 60, qPrintable(QString::number(light)));
    program.keys(QStringLiteral("ctrl+q"));
    QVERIFY(program.ended());
}

void TestDesktopX11::closeButtonQuitsAndSaves()
{
    Program program(m_display, m_bus->address(), {});
    QVERIFY(!program.window().isEmpty());
    // The window asks for a close button: the close function in the Motif hints, which window
    // managers read for the buttons they draw (flags, functions, decorations, ...).
    const QString hints =
        xtool(m_display, QStringLiteral("xprop"),
              {QStringLiteral("-id"), program.window(), QStringLiteral("_MOTIF_WM_HINTS")});
    bool ok = false;
    const uint functions = hints.section(u'=', 1).section(u',', 1, 1).trimmed().toUInt(&ok, 16);
    QVERIFY2(ok, qPrintable(hints));
    constexpr uint kCloseFunction = 0x20;
    QVERIFY2(functions & kCloseFunction, qPrintable(hints));
    QVERIFY(m_desktop->waitForCount(QStringLiteral("Inhibit "), 1));
    program.keys(QStringLiteral("Right"));
    // openbox closes the active window on Alt+F4, as its close button does.
    program.keys(QStringLiteral("alt+F4"));
    QVERIFY(program.ended());
    const QByteArray saved = program.savedPrefs();
    QVERIFY2(saved.contains("LumivarFensterTrennlinie=4010\n"), saved.constData());
    QVERIFY(m_desktop->waitForCount(QStringLiteral("UnInhibit "), 1, 2000));
}

void TestDesktopX11::keepAwakeOff()
{
    Program program(m_display, m_bus->address(), "LumivarBildschirmWachHalten=False\n");
    QVERIFY(!program.window().isEmpty());
    program.keys(QStringLiteral("ctrl+m"));
    program.activate();
    QTest::qWait(500);
    program.keys(QStringLiteral("ctrl+q"));
    QVERIFY(program.ended());
    QCOMPARE(m_desktop->calls(), QStringList());
    QVERIFY(program.savedPrefs().contains("LumivarBildschirmWachHalten=False\n"));
}

void TestDesktopX11::offAfterGoesOffQuietly()
{
    // A tenth of a minute, 6 s, from the option; the menu says 15 minutes for every light after.
    QElapsedTimer sinceStart;
    sinceStart.start();
    Program program(m_display, m_bus->address(), "LumivarAusschaltenNach=15\n",
                    {QStringLiteral("--off-after"), QStringLiteral("0.1")});
    QVERIFY(!program.window().isEmpty());
    const auto state = [&] {
        return xtool(m_display, QStringLiteral("xprop"),
                     {QStringLiteral("-id"), program.window(), QStringLiteral("WM_STATE")})
            .section(QStringLiteral("window state: "), 1)
            .section(u'\n', 0, 0);
    };
    QCOMPARE(state(), QStringLiteral("Normal"));
    // What the start leaves to do after its first frame is done by then; after it, nothing
    // wakes the program while it waits.
    QTest::qWait(1500);
    const qint64 pid = program.process().processId();
    const qint64 before = contextSwitches(pid);
    QTest::qWait(3000);
    const qint64 wakeUps = contextSwitches(pid) - before;
    QVERIFY(before >= 0);
    QCOMPARE(wakeUps, 0);
    QCOMPARE(state(), QStringLiteral("Normal"));

    QTRY_COMPARE_WITH_TIMEOUT(state(), QStringLiteral("Iconic"), 5000);
    QVERIFY2(sinceStart.elapsed() >= 6000, qPrintable(QString::number(sinceStart.elapsed())));
    program.process().terminate(); // minimised, it has no keyboard focus
    QVERIFY(program.ended());
    // The option changed no choice of the menu's.
    QVERIFY(program.savedPrefs().contains("LumivarAusschaltenNach=15\n"));
}

int main(int argc, char* argv[])
{
    // The server and its window manager start before the application object connects to them.
    XServer::Setup setup;
    setup.clients = QStringList{QStringLiteral("xdotool"), QStringLiteral("xprop")};
    XServer x(setup);
    x.useInThisProcess();
    QApplication app(argc, argv);
    TestDesktopX11 test(&x);
    return QTest::qExec(&test, argc, argv);
}

#include "TestDesktopX11.moc"
