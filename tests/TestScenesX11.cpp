// SPDX-License-Identifier: MIT
// The Szenen menu and its keys on a real X server with a window manager (Xvfb and openbox,
// started by the test), driven through the X server's own input (xdotool, XTEST): the keys as a
// US keyboard sends them, the menu clicked, the name typed into the real dialog, and the light
// read back from the screen.
#include <QApplication>
#include <QMenu>
#include <QMenuBar>
#include <QProcess>
#include <QScreen>
#include <QSlider>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QTest>
#include <QTimer>

#include <csignal>
#include <fcntl.h>
#include <optional>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include "platform/Controls.h"
#include "scenes/ScenesStore.h"
#include "support/Fixtures.h"

extern char** environ;

namespace {
// Xvfb and openbox for the life of the object, DISPLAY pointing at them.
class XSession {
public:
    XSession()
    {
        for (const char* program : {"Xvfb", "openbox", "xdotool"}) {
            if (QStandardPaths::findExecutable(QString::fromUtf8(program)).isEmpty()) {
                m_error = QStringLiteral("%1 is not installed").arg(QString::fromUtf8(program));
                return;
            }
        }
        int pipeFds[2];
        if (pipe(pipeFds) != 0) {
            m_error = QStringLiteral("no pipe");
            return;
        }
        const QByteArray fd = QByteArray::number(pipeFds[1]);
        m_xvfb = spawn({"Xvfb", "-displayfd", fd.constData(), "-screen", "0", "1280x1024x24",
                        "-nolisten", "tcp"});
        ::close(pipeFds[1]);
        QByteArray display;
        char c;
        while (::read(pipeFds[0], &c, 1) == 1 && c != '\n')
            display += c;
        ::close(pipeFds[0]);
        if (m_xvfb <= 0 || display.isEmpty()) {
            m_error = QStringLiteral("Xvfb did not start");
            return;
        }
        qputenv("DISPLAY", ":" + display);
        m_openbox = spawn({"openbox", "--sm-disable"});
        // A window mapped while the window manager is still starting may never be shown: wait
        // until openbox answers for the desktop (an EWMH property it sets once it runs).
        bool managed = false;
        for (int i = 0; i < 100 && m_openbox > 0 && !managed; ++i) {
            int status = 0;
            const pid_t probe = spawn({"xdotool", "get_desktop"}, true);
            managed = probe > 0 && waitpid(probe, &status, 0) == probe && WIFEXITED(status) &&
                      WEXITSTATUS(status) == 0;
            if (!managed)
                usleep(100 * 1000);
        }
        if (!managed)
            m_error = QStringLiteral("openbox did not start");
    }
    ~XSession()
    {
        for (pid_t pid : {m_openbox, m_xvfb}) {
            if (pid > 0) {
                kill(pid, SIGTERM);
                waitpid(pid, nullptr, 0);
            }
        }
    }
    QString error() const { return m_error; }

private:
    // Starts a program; quiet sends its output to /dev/null.
    static pid_t spawn(std::initializer_list<const char*> arguments, bool quiet = false)
    {
        std::vector<char*> argv;
        for (const char* argument : arguments)
            argv.push_back(const_cast<char*>(argument));
        argv.push_back(nullptr);
        posix_spawn_file_actions_t actions;
        posix_spawn_file_actions_init(&actions);
        if (quiet) {
            posix_spawn_file_actions_addopen(&actions, 1, "/dev/null", O_WRONLY, 0);
            posix_spawn_file_actions_addopen(&actions, 2, "/dev/null", O_WRONLY, 0);
        }
        pid_t pid = 0;
        const int result = posix_spawnp(&pid, argv[0], &actions, nullptr, argv.data(), environ);
        posix_spawn_file_actions_destroy(&actions);
        return result == 0 ? pid : -1;
    }

    QString m_error;
    pid_t m_xvfb = -1;
    pid_t m_openbox = -1;
};

// Runs xdotool with arguments against the X server; true when it succeeded within 10 s.
bool xdotool(const QStringList& arguments)
{
    QProcess process;
    process.setProcessChannelMode(QProcess::ForwardedChannels);
    process.start(QStringLiteral("xdotool"), arguments);
    if (!process.waitForFinished(10000)) {
        process.kill();
        process.waitForFinished();
        return false;
    }
    return process.exitStatus() == QProcess::NormalExit && process.exitCode() == 0;
}

bool clickAt(QPoint global)
{
    return xdotool({QStringLiteral("mousemove"), QString::number(global.x()),
                    QString::number(global.y()), QStringLiteral("click"), QStringLiteral("1")});
}

QString g_sessionError;
} // namespace

class TestScenesX11 : public QObject {
    Q_OBJECT
private slots:
    void init();
    void keysOfAUSKeyboard();
    void sceneChosenFromTheMenu();
    void savedLightComesBackAfterARestart();

private:
    // Opens f's window and gives it the X server's keyboard focus.
    void openActive(WindowFixture& f);
    // Clicks the Szenen menu of f's window, then its item.
    void chooseFromScenesMenu(WindowFixture& f, QAction* item);
    QList<int> sliders(const WindowFixture& f) const;

    std::optional<PrivateConfigFolder> m_config;
};

void TestScenesX11::init()
{
    if (!g_sessionError.isEmpty())
        QSKIP(qPrintable(QStringLiteral("no X server: ") + g_sessionError));
    m_config.emplace();
}

void TestScenesX11::openActive(WindowFixture& f)
{
    f.open();
    const QString id = QString::number(f.window->winId());
    QVERIFY(QTest::qWaitFor(
        [&] {
            xdotool({QStringLiteral("windowactivate"), QStringLiteral("--sync"), id});
            return QTest::qWaitForWindowActive(f.window.get(), 200);
        },
        10000));
}

void TestScenesX11::chooseFromScenesMenu(WindowFixture& f, QAction* item)
{
    QMenu* menu = f.menuBar.menu(QStringLiteral("ScenesMenu"));
    auto* bar = f.window->findChild<QMenuBar*>();
    QVERIFY(bar);
    QVERIFY(clickAt(bar->mapToGlobal(bar->actionGeometry(menu->menuAction()).center())));
    QTRY_VERIFY(menu->isVisible());
    QVERIFY(clickAt(menu->mapToGlobal(menu->actionGeometry(item).center())));
    QTRY_VERIFY(!menu->isVisible());
}

QList<int> TestScenesX11::sliders(const WindowFixture& f) const
{
    QList<int> values;
    for (const LumivarFenster::StoredSlider& stored : f.window->storedSliders())
        values << stored.slider->value();
    return values;
}

void TestScenesX11::keysOfAUSKeyboard()
{
    WindowFixture f;
    openActive(f);
    // "-" three times takes the default light from (255, 20, 20) to (179, 14, 14).
    QVERIFY(xdotool({"key", "--delay", "50", "minus", "minus", "minus"}));
    QTRY_COMPARE(sliders(f), QList<int>({179, 14, 14, 6600, 14, 14, 179, 6600, 4000}));
    // "+" is Shift and "=" on this keyboard; the keypad's minus is a key of its own.
    QVERIFY(xdotool({"key", "plus"}));
    QTRY_COMPARE(f.window->Rot1Slider()->value(), 204);
    QVERIFY(xdotool({"key", "KP_Subtract"}));
    QTRY_COMPARE(f.window->Rot1Slider()->value(), 179);
    // With the controls hidden, and from a slider tabbed into.
    f.window->BedienelementeEinUndAusblenden();
    QVERIFY(xdotool({"key", "bracketleft"}));
    QTRY_COMPARE(f.window->Farbtemperatur2Slider()->value(), 6500);
    f.window->BedienelementeEinUndAusblenden();
    QTRY_VERIFY(f.window->GroupBox1()->isVisible());
    QVERIFY(xdotool({"key", "Tab"}));
    QTRY_VERIFY(qobject_cast<QSlider*>(QApplication::focusWidget()));
    QVERIFY(xdotool({"key", "bracketright", "bracketright"}));
    QTRY_COMPARE(f.window->Farbtemperatur1Slider()->value(), 6700);
}

void TestScenesX11::sceneChosenFromTheMenu()
{
    WindowFixture f;
    openActive(f);
    chooseFromScenesMenu(f, f.menuBar.sceneItem(QStringLiteral("Glühlampe")));
    QTRY_COMPARE(f.window->Farbtemperatur1Slider()->value(), 2700);
    // What the X server shows of both areas.
    const auto shownOnScreen = [&] {
        QApplication::processEvents();
        const QImage screen = f.window->screen()->grabWindow(f.window->winId()).toImage();
        const int y = f.window->HintergrundCanvas()->mapTo(f.window.get(), QPoint(0, 5)).y();
        return QList<QColor>{pixel(screen, 5, y), pixel(screen, screen.width() - 6, y)};
    };
    QTRY_COMPARE(shownOnScreen(), QList<QColor>({QColor(255, 166, 87), QColor(255, 166, 87)}));
}

void TestScenesX11::savedLightComesBackAfterARestart()
{
    const QString path = scenes::ScenesStore::DefaultPath();
    QList<int> saved;
    {
        scenes::ScenesStore store(path);
        store.load();
        WindowFixture f(BuildTraits::Linux(), &store);
        openActive(f);
        QVERIFY(xdotool({"key", "--delay", "50", "minus", "bracketleft"}));
        QTRY_COMPARE(f.window->Farbtemperatur1Slider()->value(), 6500);
        saved = sliders(f);
        // The name dialog runs inside the menu's click: it is answered from a timer, once it is
        // up and has the keyboard.
        bool typed = false;
        QTimer typist;
        connect(&typist, &QTimer::timeout, &typist, [&] {
            QWidget* dialog = QApplication::activeModalWidget();
            if (typed || !dialog || !dialog->isActiveWindow())
                return;
            typed = xdotool({"type", "--delay", "20", "Mein Licht"}) && xdotool({"key", "Return"});
        });
        typist.start(100);
        chooseFromScenesMenu(f, f.menuBar.item(QStringLiteral("ScenesSave")));
        QTRY_VERIFY(typed);
        QTRY_VERIFY(!QApplication::activeModalWidget());
        QVERIFY(store.find(QStringLiteral("Mein Licht")));
        f.window->close();
    }
    // Started again: the scene is listed, and choosing it restores the light.
    scenes::ScenesStore store(path);
    store.load();
    WindowFixture f(BuildTraits::Linux(), &store);
    openActive(f);
    QVERIFY(sliders(f) != saved);
    QAction* item = f.menuBar.sceneItem(QStringLiteral("Mein Licht"));
    QVERIFY(item);
    chooseFromScenesMenu(f, item);
    QTRY_COMPARE(sliders(f), saved);
}

int main(int argc, char** argv)
{
    // The session outlives the application, which must be gone before its X server is.
    XSession session;
    g_sessionError = session.error();
    qputenv("QT_QPA_PLATFORM", g_sessionError.isEmpty() ? "xcb" : "offscreen");
    QApplication app(argc, argv);
    TestScenesX11 test;
    return QTest::qExec(&test, argc, argv);
}

#include "TestScenesX11.moc"
