// SPDX-License-Identifier: MIT
// The commands for key bindings and the desktop's actions, on a private X server with a window
// manager: the running Lumivar is this process's, the commands come from the real program
// started as a key binding starts it, and what they do is read back from the screen. Then the
// real program alone: started by a command, and by a scene's name for scripts in two languages.
#include <QApplication>
#include <QDBusConnection>
#include <QDBusMessage>
#include <QDBusPendingCall>
#include <QDBusVariant>
#include <QDir>
#include <QFile>
#include <QProcess>
#include <QScreen>
#include <QSlider>
#include <QTemporaryDir>
#include <QTest>

#include "app/App.h"
#include "desktop/SingleInstance.h"
#include "platform/Controls.h"
#include "scenes/LightSteps.h"
#include "scenes/Scene.h"
#include "scenes/ScenesStore.h"
#include "support/Desktop.h"
#include "support/Fixtures.h"
#include "support/XServer.h"

namespace {
XServer* g_x = nullptr;
PrivateSessionBus* g_bus = nullptr;
QString g_error; // why the session is not whole

const QColor kLeft(255, 20, 20); // the default light
const QColor kRight(20, 20, 255);

// What the light shows through a temperature filter, as the window computes it.
QColor filtered(const QColor& colour, int kelvin)
{
    const QColor filter = LumivarFenster::FarbtemperaturZuRGB(kelvin);
    return QColor(colour.red() * filter.red() / 255, colour.green() * filter.green() / 255,
                  colour.blue() * filter.blue() / 255);
}

// What the screen shows at the bottom corners of a window's light (global coordinates of the
// window's client area; nothing but light lies there).
QList<QColor> lightOnScreen(const QRect& window)
{
    const QImage screen = QGuiApplication::primaryScreen()
                              ->grabWindow(0, window.x(), window.bottom() - 9, window.width(), 10)
                              .toImage();
    return {pixel(screen, 5, 5), pixel(screen, screen.width() - 6, 5)};
}

// The program as a key binding or a script starts it: this test's display and bus, and the
// given preferences and runtime folders (the running instance's, or ones of its own).
struct Start {
    QString config;
    QString runtime;
    QString bus;      // the session bus's address
    QString language; // LANG; empty for the tests' C.UTF-8
};

QProcessEnvironment environmentOf(const Start& start)
{
    QProcessEnvironment env = g_x->environment();
    env.insert(QStringLiteral("DBUS_SESSION_BUS_ADDRESS"), start.bus);
    env.insert(QStringLiteral("XDG_CONFIG_HOME"), start.config);
    env.insert(QStringLiteral("XDG_RUNTIME_DIR"), start.runtime);
    env.remove(QStringLiteral("LC_ALL"));
    env.remove(QStringLiteral("LC_MESSAGES"));
    env.remove(QStringLiteral("LANGUAGE"));
    if (!start.language.isEmpty())
        env.insert(QStringLiteral("LANG"), start.language);
    return env;
}

int runToEnd(const Start& start, const QStringList& arguments, QByteArray* err = nullptr)
{
    return runProgramToItsEnd(environmentOf(start), arguments, err);
}

// The client area of the first visible window of process pid, on the screen (xwininfo's
// absolute corner: xdotool's counts the window manager's frame in twice), or an empty rectangle.
QRect windowOf(qint64 pid)
{
    QByteArray ids;
    if (!g_x->xdotool({"search", "--sync", "--onlyvisible", "--pid", QString::number(pid)}, &ids))
        return {};
    QByteArray info;
    if (!g_x->client(QStringLiteral("xwininfo"),
                     {"-id", QString::fromLatin1(ids.split('\n').first())}, &info))
        return {};
    QMap<QByteArray, int> values;
    for (const QByteArray& line : info.split('\n')) {
        const qsizetype colon = line.indexOf(':');
        if (colon > 0)
            values.insert(line.left(colon).trimmed(), line.mid(colon + 1).trimmed().toInt());
    }
    return QRect(values.value("Absolute upper-left X"), values.value("Absolute upper-left Y"),
                 values.value("Width"), values.value("Height"));
}

// A scratch user: a session bus, preferences and runtime folders that no running instance
// shares.
struct OtherUser {
    PrivateSessionBus bus;
    QTemporaryDir config;
    QTemporaryDir runtime;
    OtherUser(const QByteArray& prefs)
    {
        QFile::setPermissions(runtime.path(),
                              QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
        writeFileBytes(QDir(config.path()).filePath(App::PrefsFileName()),
                       "LumivarErsterAufruf=False\n" + prefs);
    }
    Start start(const QString& language = QString()) const
    {
        return {config.path(), runtime.path(), bus.address(), language};
    }
    QByteArray savedPrefs() const
    {
        return readFileBytes(QDir(config.path()).filePath(App::PrefsFileName()));
    }
};
} // namespace

class TestCommands : public QObject {
    Q_OBJECT
public:
    TestCommands(App& app, Start start) : m_app(app), m_start(std::move(start)) {}

private slots:
    void initTestCase();
    void stepsChangeTheLightWhereItIs_data();
    void stepsChangeTheLightWhereItIs();
    void windowCommands();
    void actionsByName_data();
    void actionsByName();
    void brighterStartsLumivarBrighterThanStored();
    void sceneNamesForScripts_data();
    void sceneNamesForScripts();

private:
    LumivarFenster* window() const { return m_app.MainWindow(); }
    LightSystem* lightSystem() const { return m_app.Light(); }
    QRect windowArea() const;
    QList<int> sliders() const;
    void setSliders(const QList<int>& values);

    App& m_app;
    Start m_start;
    std::unique_ptr<desktop::SingleInstance> m_channel;
};

void TestCommands::initTestCase()
{
    if (!g_error.isEmpty())
        QSKIP(qPrintable(g_error));
    // The running Lumivar on the session bus, as a first start takes it.
    m_channel = std::make_unique<desktop::SingleInstance>(App::AppId(), App::InstanceKey());
    QCOMPARE(m_channel->handOff({}), desktop::SingleInstance::HandOff::NoInstance);
    QCOMPARE(m_channel->listen(), desktop::SingleInstance::Listen::Listening);
    m_app.SetInstanceChannel(m_channel.get());
    m_app.Start();
    QVERIFY(QTest::qWaitForWindowExposed(window()));
}

QRect TestCommands::windowArea() const
{
    const QWidget* canvas = window()->HintergrundCanvas();
    return QRect(canvas->mapToGlobal(QPoint(0, 0)), canvas->size());
}

QList<int> TestCommands::sliders() const
{
    QList<int> values;
    for (const LumivarFenster::StoredSlider& stored : window()->storedSliders())
        values << stored.slider->value();
    return values;
}

void TestCommands::setSliders(const QList<int>& values)
{
    const QList<LumivarFenster::StoredSlider> stored = window()->storedSliders();
    for (int i = 0; i < stored.size(); ++i)
        stored[i].slider->setValue(values[i]);
}

void TestCommands::stepsChangeTheLightWhereItIs_data()
{
    QTest::addColumn<QStringList>("arguments");
    QTest::addColumn<QList<int>>("before");
    QTest::addColumn<QList<int>>("after");
    QTest::addColumn<QList<QColor>>("light");
    const QList<int> standard{255, 20, 20, 6600, 20, 20, 255, 6600, 4000};
    const QList<int> dimmed{230, 18, 18, 6600, 18, 18, 230, 6600, 4000};
    QTest::newRow("--brighter") << QStringList{"--brighter"} << dimmed << standard
                                << QList<QColor>({kLeft, kRight});
    QTest::newRow("--dimmer") << QStringList{"--dimmer"} << standard << dimmed
                              << QList<QColor>({QColor(230, 18, 18), QColor(18, 18, 230)});
    QTest::newRow("--warmer") << QStringList{"--warmer"} << standard
                              << QList<int>({255, 20, 20, 6500, 20, 20, 255, 6500, 4000})
                              << QList<QColor>({filtered(kLeft, 6500), filtered(kRight, 6500)});
    QTest::newRow("--cooler") << QStringList{"--cooler"} << standard
                              << QList<int>({255, 20, 20, 6700, 20, 20, 255, 6700, 4000})
                              << QList<QColor>({filtered(kLeft, 6700), filtered(kRight, 6700)});
    QTest::newRow("two steps and a scene by its name for scripts")
        << QStringList{"--cooler", "--scene", "halogen", "--dimmer"} << standard
        << QList<int>({230, 230, 230, 3300, 230, 230, 230, 3300, 4000})
        << QList<QColor>(
               {filtered(QColor(230, 230, 230), 3300), filtered(QColor(230, 230, 230), 3300)});
}

// A key binding's step changes the light as its menu item does, while the call's window keeps
// the front and the focus.
void TestCommands::stepsChangeTheLightWhereItIs()
{
    QFETCH(QStringList, arguments);
    QFETCH(QList<int>, before);
    QFETCH(QList<int>, after);
    QFETCH(QList<QColor>, light);
    lightSystem()->lightOn();
    setSliders(before);
    QWidget call;
    call.setWindowTitle(QStringLiteral("call"));
    call.resize(200, 100);
    call.show();
    QVERIFY(g_x->xdotool({"windowactivate", "--sync", QString::number(call.winId())}));
    QTRY_VERIFY(call.isActiveWindow());

    QByteArray err;
    QCOMPARE(runToEnd(m_start, arguments, &err), 0);
    QCOMPARE(err, QByteArray());
    QTRY_COMPARE(sliders(), after);
    QTRY_COMPARE(lightOnScreen(windowArea()), light);
    QTest::qWait(200);
    QVERIFY(call.isActiveWindow());
}

void TestCommands::windowCommands()
{
    lightSystem()->lightOn();
    setSliders({255, 20, 20, 6600, 20, 20, 255, 6600, 4000});
    QTRY_COMPARE(lightOnScreen(windowArea()), QList<QColor>({kLeft, kRight}));
    QVERIFY(window()->GroupBox1()->isVisible());

    // --toggle: nothing but light, full screen (the Linux flavour), as the space bar does.
    QCOMPARE(runToEnd(m_start, {"--toggle"}), 0);
    QTRY_VERIFY(window()->isFullScreen());
    QTRY_VERIFY(window()->GroupBox1()->isHidden());
    const QSize screen = QGuiApplication::primaryScreen()->size();
    QTRY_COMPARE(lightOnScreen(QRect(QPoint(0, 0), screen)), QList<QColor>({kLeft, kRight}));
    QCOMPARE(runToEnd(m_start, {"--toggle"}), 0);
    QTRY_VERIFY(window()->GroupBox1()->isVisible());
    QTRY_VERIFY(!window()->isFullScreen());

    // The edge light from a key binding: on around the screen, the window left where it is.
    QTRY_COMPARE(lightOnScreen(windowArea()), QList<QColor>({kLeft, kRight}));
    QWidget call;
    call.resize(200, 100);
    call.show();
    QVERIFY(g_x->xdotool({"windowactivate", "--sync", QString::number(call.winId())}));
    QTRY_VERIFY(call.isActiveWindow());
    QCOMPARE(runToEnd(m_start, {"--edge-light"}), 0);
    QTRY_VERIFY(lightSystem()->edgeLightOn());
    const QImage screenshot = QGuiApplication::primaryScreen()->grabWindow(0).toImage();
    QCOMPARE(pixel(screenshot, 2, screenshot.height() / 2), kLeft);
    QVERIFY(call.isActiveWindow());
    call.hide();

    // --off: the edge light off and the window minimised; the screen shows what lies beneath.
    const QRect area = windowArea();
    QCOMPARE(runToEnd(m_start, {"--off"}), 0);
    QTRY_VERIFY(window()->isMinimized());
    QTRY_VERIFY(!lightOnScreen(area).contains(kLeft));
    QVERIFY(!lightSystem()->edgeLightOn());
    QVERIFY(!window()->holdsDisplayAwake());

    // --show: back, on top.
    QCOMPARE(runToEnd(m_start, {"--show"}), 0);
    QTRY_VERIFY(!window()->isMinimized());
    QTRY_COMPARE(lightOnScreen(windowArea()), QList<QColor>({kLeft, kRight}));
    QVERIFY(window()->holdsDisplayAwake());
}

void TestCommands::actionsByName_data()
{
    QTest::addColumn<QString>("name");
    QTest::addColumn<QVariantList>("parameter");
    QTest::addColumn<bool>("known");
    QTest::addColumn<QList<int>>("after");
    const QList<int> standard{255, 20, 20, 6600, 20, 20, 255, 6600, 4000};
    const auto white = [](int kelvin) {
        return QList<int>({255, 255, 255, kelvin, 255, 255, 255, kelvin, 4000});
    };
    // The desktop entry's actions, by the scenes' names for scripts.
    const QStringList scriptNames = scenes::ScriptNames();
    const QList<scenes::Scene> builtIn = scenes::BuiltInScenes();
    for (int i = 0; i < scriptNames.size(); ++i) {
        const scenes::Values& v = builtIn[i].values;
        QTest::newRow(qPrintable(scriptNames[i]))
            << scriptNames[i] << QVariantList() << true << QList<int>(v.begin(), v.end());
    }
    QTest::newRow("scene, by its name for scripts")
        << "scene" << QVariantList{"daylight"} << true << white(5600);
    QTest::newRow("scene, by its menu name")
        << "scene" << QVariantList{"Glühlampe"} << true << white(2700);
    QTest::newRow("a command") << "dimmer" << QVariantList() << true
                               << QList<int>({230, 18, 18, 6600, 18, 18, 230, 6600, 4000});
    QTest::newRow("unknown") << "brightest" << QVariantList() << false << standard;
    QTest::newRow("scene without a name") << "scene" << QVariantList() << false << standard;
    QTest::newRow("scene, unknown name") << "scene" << QVariantList{"Nope"} << false << standard;
    QTest::newRow("scene named by a number") << "scene" << QVariantList{42} << false << standard;
    QTest::newRow("a scene action given a parameter")
        << "daylight" << QVariantList{"x"} << false << standard;
    QTest::newRow("a command given a parameter")
        << "dimmer" << QVariantList{1} << false << standard;
}

// As the desktop's launcher asks for an action: org.freedesktop.Application's ActivateAction on
// the running Lumivar's name, from a connection of its own.
void TestCommands::actionsByName()
{
    QFETCH(QString, name);
    QFETCH(QVariantList, parameter);
    QFETCH(bool, known);
    QFETCH(QList<int>, after);
    lightSystem()->lightOn();
    setSliders({255, 20, 20, 6600, 20, 20, 255, 6600, 4000});
    QDBusMessage call = QDBusMessage::createMethodCall(
        App::AppId(), desktop::SingleInstance::objectPath(App::AppId()),
        QStringLiteral("org.freedesktop.Application"), QStringLiteral("ActivateAction"));
    QVariantList wrapped; // each parameter a variant, as the interface has them
    for (const QVariant& value : parameter)
        wrapped << QVariant::fromValue(QDBusVariant(value));
    call << name << QVariant(wrapped) << QVariantMap();
    const QDBusConnection launcher =
        QDBusConnection::connectToBus(g_bus->address(), QStringLiteral("launcher"));
    QDBusPendingCall pending = launcher.asyncCall(call, 5000);
    QVERIFY(QTest::qWaitFor([&] { return pending.isFinished(); }, 6000));
    QCOMPARE(pending.reply().type(),
             known ? QDBusMessage::ReplyMessage : QDBusMessage::ErrorMessage);
    QCOMPARE(sliders(), after);
    const QColor left(after[scenes::Rot1], after[scenes::Grün1], after[scenes::Blau1]);
    const QColor right(after[scenes::Rot2], after[scenes::Grün2], after[scenes::Blau2]);
    QTRY_COMPARE(lightOnScreen(windowArea()),
                 QList<QColor>({filtered(left, after[scenes::Farbtemperatur1]),
                                filtered(right, after[scenes::Farbtemperatur2])}));
}

// With none running, a key binding's --brighter starts Lumivar with the stored light one step
// brighter; --quit then ends it, and it saves that light.
void TestCommands::brighterStartsLumivarBrighterThanStored()
{
    OtherUser user("LumivarFensterRot1=100\nLumivarFensterGrün1=40\nLumivarFensterBlau1=0\n"
                   "LumivarFensterRot2=0\nLumivarFensterGrün2=0\nLumivarFensterBlau2=51\n");
    QProcess program;
    program.setProcessEnvironment(environmentOf(user.start()));
    program.start(QStringLiteral(LUMIVAR_EXECUTABLE), {"--brighter"});
    QVERIFY(program.waitForStarted(10000));
    const QRect area = windowOf(program.processId());
    QVERIFY(!area.isEmpty());
    const QColor left = scenes::Brighter(QColor(100, 40, 0));
    const QColor right = scenes::Brighter(QColor(0, 0, 51));
    QCOMPARE(left, QColor(126, 50, 0));
    QTRY_COMPARE(lightOnScreen(area), QList<QColor>({left, right}));

    QCOMPARE(runToEnd(user.start(), {"--quit"}), 0);
    QVERIFY(QTest::qWaitFor([&] { return program.state() == QProcess::NotRunning; }, 10000));
    QCOMPARE(program.exitStatus(), QProcess::NormalExit);
    QCOMPARE(program.exitCode(), 0);
    QTRY_VERIFY(!lightOnScreen(area).contains(left));
    const QByteArray saved = user.savedPrefs();
    QVERIFY2(saved.contains("LumivarFensterRot1=126\n") &&
                 saved.contains("LumivarFensterBlau2=77\n"),
             saved.constData());
}

void TestCommands::sceneNamesForScripts_data()
{
    QTest::addColumn<QString>("language");
    QTest::addColumn<QString>("scene");
    QTest::addColumn<int>("status"); // of the start
    const QString french = QStringLiteral("fr_FR.UTF-8");
    const QString german = QStringLiteral("de_DE.UTF-8");
    QTest::newRow("French, by its name for scripts") << french << "daylight" << 0;
    QTest::newRow("German, by its name for scripts") << german << "daylight" << 0;
    QTest::newRow("French, as the French menu names it") << french << "Lumière du jour" << 0;
    // The French start does speak French: the German menu name is not one of its scenes.
    QTest::newRow("French, by the German menu name") << french << "Tageslicht" << 2;
}

void TestCommands::sceneNamesForScripts()
{
    QFETCH(QString, language);
    QFETCH(QString, scene);
    QFETCH(int, status);
    OtherUser user("");
    if (status != 0) {
        QByteArray err;
        QCOMPARE(runToEnd(user.start(language), {"--scene", scene}, &err), status);
        // The names it takes: the French menu's and those for scripts.
        QVERIFY2(err.contains("« Lumière du jour »") && err.contains("« daylight »"), err);
        return;
    }
    QProcess program;
    program.setProcessEnvironment(environmentOf(user.start(language)));
    program.start(QStringLiteral(LUMIVAR_EXECUTABLE), {"--scene", scene});
    QVERIFY(program.waitForStarted(10000));
    const QRect area = windowOf(program.processId());
    QVERIFY(!area.isEmpty());
    const QColor white5600 = LumivarFenster::FarbtemperaturZuRGB(5600);
    QTRY_COMPARE(lightOnScreen(area), QList<QColor>({white5600, white5600}));
    QCOMPARE(runToEnd(user.start(language), {"--quit"}), 0);
    QVERIFY(QTest::qWaitFor([&] { return program.state() == QProcess::NotRunning; }, 10000));
    QCOMPARE(program.exitCode(), 0);
    QVERIFY(user.savedPrefs().contains("LumivarFensterFarbtemperatur2=5600\n"));
}

int main(int argc, char** argv)
{
    PrivateSession session({"xdotool", "xwininfo"}, "LumivarErsterAufruf=False\n");
    g_x = session.x.get();
    g_bus = &session.bus;
    g_error = session.error();
    App app(argc, argv, BuildTraits::Linux());
    TestCommands test(app, Start{session.config->path(), session.runtime.path(),
                                 session.bus.address(), QString()});
    return QTest::qExec(&test, argc, argv);
}

#include "TestCommands.moc"
