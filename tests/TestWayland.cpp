// SPDX-License-Identifier: MIT
// The window and the whole program on a Wayland compositor (a private headless weston), with
// Qt's own wayland platform: windows cannot place themselves there, so stored left and top are
// kept but not applied; hiding the controls and saving work as elsewhere. This weston offers no
// idle inhibitor and no session bus answers, so nothing can hold the screen: the Window menu's
// item says so. No window can stay above the others, so the edge light says why it does not
// open.
#include <QAction>
#include <QApplication>
#include <QDir>
#include <QMessageBox>
#include <QProcess>
#include <QRegularExpression>
#include <QTemporaryDir>
#include <QTest>
#include <csignal>

#include "app/App.h"
#include "edgelight/EdgeLightWindow.h"
#include "edgelight/LayerShellBand.h"
#include "platform/Controls.h"
#include "support/Desktop.h"
#include "support/Fixtures.h"
#include "text/Texts.h"

namespace {
QByteArray readFile(const QString& path)
{
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

const char* const kPlaced =
    "LumivarErsterAufruf=False\nLumivarFensterLeft=77\nLumivarFensterTop=55\n";
} // namespace

class TestWayland : public QObject {
    Q_OBJECT
public:
    explicit TestWayland(const PrivateWayland* wayland) : m_wayland(wayland) {}

private slots:
    void initTestCase();
    void windowOnWayland();
    void programStartsAndSavesAtSigterm();
    void edgeLightItemSaysWhy();
    void edgeLightOptionSaysWhy();

private:
    const PrivateWayland* m_wayland;
    PrivateConfigFolder m_config;
};

void TestWayland::initTestCase()
{
    if (!m_wayland->isRunning())
        QSKIP(qPrintable(QStringLiteral("no headless Wayland compositor: ") + m_wayland->error()));
    if (!QGuiApplication::platformName().startsWith(QLatin1String("wayland")))
        QSKIP(qPrintable(QStringLiteral("Qt's wayland platform did not load (got ") +
                         QGuiApplication::platformName() + u')'));
}

void TestWayland::windowOnWayland()
{
    WindowFixture f;
    f.prefs.parse(kPlaced);
    f.open();
    LumivarFenster& w = *f.window;
    QVERIFY(w.geometry().topLeft() != QPoint(77, 55));

    QAction* keepAwake = f.menuBar.item(QStringLiteral("WindowKeepAwake"));
    QTRY_VERIFY(!keepAwake->isEnabled());
    QVERIFY(!keepAwake->isChecked());
    QCOMPARE(keepAwake->toolTip(), AppText::kWachHaltenNichtMöglich());

    QTest::keyClick(&w, Qt::Key_Space);
    QVERIFY(!w.GroupBox1()->isVisible());
    QTRY_VERIFY(w.isFullScreen());
    QTest::keyClick(&w, Qt::Key_Escape);
    QVERIFY(w.GroupBox1()->isVisible());
    QTRY_VERIFY(!w.isFullScreen());

    w.close();
    QCOMPARE(f.prefs.GetPref("LumivarFensterLeft", 0), 77);
    QCOMPARE(f.prefs.GetPref("LumivarFensterTop", 0), 55);
    QCOMPARE(f.prefs.GetPref("LumivarFensterWidth", 0), w.width());
    // The user's choice stays for a desktop that can hold the screen.
    QCOMPARE(f.prefs.GetPref("LumivarBildschirmWachHalten", false), true);
}

namespace {
// The program as a GNOME Wayland session starts it, with the preferences file given and no
// session bus, ended by SIGTERM once its window is open. Gives the file as the program left it.
QByteArray runProgram(const PrivateWayland& wayland, const QByteArray& prefs,
                      const QStringList& arguments, QByteArray* errors)
{
    QTemporaryDir config;
    const QString path = QDir(config.path()).filePath(App::PrefsFileName());
    {
        QFile file(path);
        if (!file.open(QIODevice::WriteOnly))
            return QByteArray();
        file.write(prefs);
    }
    QProcess program;
    QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
    env.insert(QStringLiteral("XDG_CONFIG_HOME"), config.path());
    // A GNOME Wayland session as the desktop sets it up, with no X server to fall back to: the
    // program must pick the wayland platform itself.
    env.remove(QStringLiteral("QT_QPA_PLATFORM"));
    env.remove(QStringLiteral("DISPLAY"));
    env.insert(QStringLiteral("XDG_SESSION_TYPE"), QStringLiteral("wayland"));
    env.insert(QStringLiteral("XDG_CURRENT_DESKTOP"), QStringLiteral("GNOME"));
    env.insert(QStringLiteral("XDG_SESSION_DESKTOP"), QStringLiteral("gnome"));
    env.insert(QStringLiteral("XDG_RUNTIME_DIR"), wayland.runtimeDir());
    env.insert(QStringLiteral("WAYLAND_DISPLAY"), wayland.socket());
    // No session bus either: the program carries on with one line about the screen saver.
    env.insert(QStringLiteral("DBUS_SESSION_BUS_ADDRESS"),
               QStringLiteral("unix:path=") + config.filePath(QStringLiteral("no-bus")));
    program.setProcessEnvironment(env);
    program.start(QStringLiteral(LUMIVAR_EXECUTABLE), arguments);
    [&] {
        QVERIFY(program.waitForStarted(10000));
        QVERIFY(
            QTest::qWaitFor([&] { return catchesSignal(program.processId(), SIGTERM); }, 20000));
        QTest::qWait(500); // the window opens
        QCOMPARE(program.state(), QProcess::Running);
        ::kill(pid_t(program.processId()), SIGTERM);
        QVERIFY(program.waitForFinished(20000));
        *errors = program.readAllStandardError();
        QVERIFY2(program.exitStatus() == QProcess::NormalExit && program.exitCode() == 0,
                 errors->constData());
    }();
    return readFile(path);
}
} // namespace

void TestWayland::programStartsAndSavesAtSigterm()
{
    QByteArray errors;
    const QByteArray saved = runProgram(
        *m_wayland, QByteArray(kPlaced) + "LumivarFensterTrennlinie=1234\n", {}, &errors);
    if (QTest::currentTestFailed())
        return;
    QVERIFY2(saved.contains("LumivarFensterLeft=77\n") && saved.contains("LumivarFensterTop=55\n"),
             saved.constData());
    QVERIFY(saved.contains("LumivarFensterTrennlinie=1234\n"));
    QVERIFY(saved.contains("LumivarBildschirmWachHalten=True\n"));
    QCOMPARE(QString::fromLocal8Bit(errors).count(AppText::kMeldungNichtWach().section(u'(', 0, 0)),
             1);
}

void TestWayland::edgeLightItemSaysWhy()
{
    WindowFixture f;
    f.prefs.parse(kPlaced);
    f.open();
    QAction* item = f.menuBar.item(QStringLiteral("WindowEdgeLight"));
    item->trigger();
    auto* message = qobject_cast<QMessageBox*>(waitForModal());
    QVERIFY(message);
    QCOMPARE(message->text(), AppText::kEdgeLightWayland());
    QVERIFY(message->text().contains(QLatin1String("QT_QPA_PLATFORM=xcb")));
    QVERIFY(!item->isChecked());
    QVERIFY(!f.lightSystem->edgeLightOn());
    for (const QWidget* window : QApplication::topLevelWidgets())
        QVERIFY2(!qobject_cast<const edgelight::EdgeLightWindow*>(window), "a band was made");
    // Weston offers no layer shell either: the message is the truth here.
    QVERIFY(!edgelight::LayerShellBand::available());
    message->close();
    QTRY_VERIFY(!QApplication::activeModalWidget());
}

void TestWayland::edgeLightOptionSaysWhy()
{
    // Turned on in an X11 session before: the choice stays for the next one.
    QByteArray errors;
    const QByteArray saved = runProgram(*m_wayland, QByteArray(kPlaced) + "LumivarRandlicht=True\n",
                                        {"--edge-light"}, &errors);
    if (QTest::currentTestFailed())
        return;
    // One line for it (the message the menu item shows), and the screen saver's. (Qt's GTK
    // platform theme, which Qt takes on GNOME, may add GTK's own complaints about the headless
    // compositor's seat.)
    const QString lines = QString::fromLocal8Bit(errors);
    const QStringList ours =
        lines.split(u'\n').filter(QRegularExpression(QStringLiteral("^lumivar: ")));
    QVERIFY2(ours.size() == 2, qPrintable(lines));
    QCOMPARE(lines.count(QStringLiteral("lumivar: ") + AppText::kEdgeLightWayland() + u'\n'), 1);
    QVERIFY2(saved.contains("LumivarRandlicht=True\n"), saved.constData());
}

int main(int argc, char* argv[])
{
    // The compositor starts before the application object connects to it, and no session bus
    // answers in this process.
    PrivateWayland wayland;
    const NoSessionBus noBus;
    if (wayland.isRunning())
        useWaylandCompositor(wayland.runtimeDir(), wayland.socket());
    QApplication app(argc, argv);
    TestWayland test(&wayland);
    return QTest::qExec(&test, argc, argv);
}

#include "TestWayland.moc"
