// SPDX-License-Identifier: MIT
// The desktop's platform theme applies to Lumivar as to any Qt program: on a GTK-based desktop
// (here Xfce) with Qt's GTK platform theme installed, the program loads that theme, and the
// window's texts take the desktop's font. Runs on an X server of its own (Xvfb) with a session
// bus of its own; without Xvfb or without the theme plug-in it skips.
#include <QApplication>
#include <QDir>
#include <QFile>
#include <QLibraryInfo>
#include <QProcess>
#include <QTemporaryDir>
#include <QTest>
#include <csignal>
#include <cstdio>
#include <optional>

#include "app/App.h"
#include "platform/Controls.h"
#include "support/Desktop.h"
#include "support/Fixtures.h"
#include "support/XServer.h"

namespace {
// The font the desktop's GTK settings name, and the GTK settings file that names it.
constexpr int kDesktopPoints = 13;
const QByteArray kGtkSettings = "[Settings]\ngtk-font-name=Sans 13\n";

QString gtkThemePlugin()
{
    return QLibraryInfo::path(QLibraryInfo::PluginsPath) +
           QStringLiteral("/platformthemes/libqgtk3.so");
}

bool writeGtkSettings(const QString& configFolder)
{
    return QDir(configFolder).mkpath(QStringLiteral("gtk-3.0")) &&
           writeFileBytes(configFolder + QStringLiteral("/gtk-3.0/settings.ini"), kGtkSettings);
}
} // namespace

class TestPlatformTheme : public QObject {
    Q_OBJECT

public:
    TestPlatformTheme(const XServer& x, const PrivateSessionBus& bus) : m_x(x), m_bus(bus) {}

private slots:
    void programLoadsTheDesktopsTheme_data();
    void programLoadsTheDesktopsTheme();
    void windowTakesTheDesktopsFont();

private:
    const XServer& m_x;
    const PrivateSessionBus& m_bus;
};

// The program started as the desktop starts it maps the theme plug-in Qt picks for that desktop:
// the GTK one on GTK-based desktops and where the user names it, none on a desktop Qt does not
// know.
void TestPlatformTheme::programLoadsTheDesktopsTheme_data()
{
    QTest::addColumn<QString>("desktop");
    QTest::addColumn<QString>("namedTheme");
    QTest::addColumn<bool>("loadsGtk");
    QTest::newRow("Xfce") << "XFCE"
                          << "" << true;
    QTest::newRow("GNOME") << "GNOME"
                           << "" << true;
    QTest::newRow("MATE") << "MATE"
                          << "" << true;
    QTest::newRow("the user names gtk3") << "X-Generic"
                                         << "gtk3" << true;
    QTest::newRow("a desktop Qt has no theme for") << "X-Generic"
                                                   << "" << false;
}

void TestPlatformTheme::programLoadsTheDesktopsTheme()
{
    QFETCH(QString, desktop);
    QFETCH(QString, namedTheme);
    QFETCH(bool, loadsGtk);
    if (!QFile::exists(gtkThemePlugin()))
        QSKIP("Qt's GTK platform theme (qt6-gtk-platformtheme) is not installed");
    QTemporaryDir config;
    QVERIFY(writeFileBytes(QDir(config.path()).filePath(App::PrefsFileName()),
                           "LumivarErsterAufruf=False\n"));
    QProcessEnvironment env = m_x.environment();
    env.insert(QStringLiteral("XDG_CURRENT_DESKTOP"), desktop);
    env.remove(QStringLiteral("DESKTOP_SESSION"));
    env.remove(QStringLiteral("QT_STYLE_OVERRIDE"));
    if (namedTheme.isEmpty())
        env.remove(QStringLiteral("QT_QPA_PLATFORMTHEME"));
    else
        env.insert(QStringLiteral("QT_QPA_PLATFORMTHEME"), namedTheme);
    env.insert(QStringLiteral("XDG_CONFIG_HOME"), config.path());
    env.insert(QStringLiteral("DBUS_SESSION_BUS_ADDRESS"), m_bus.address());
    // GTK's accessibility bridge would ask the bus for an accessibility bus of its own.
    env.insert(QStringLiteral("NO_AT_BRIDGE"), QStringLiteral("1"));
    QProcess program;
    program.setProcessEnvironment(env);
    program.setProcessChannelMode(QProcess::ForwardedErrorChannel);
    program.start(QStringLiteral(LUMIVAR_EXECUTABLE), {});
    QVERIFY(program.waitForStarted(10000));
    // The theme is chosen while the application object is made, long before the event loop.
    QTRY_VERIFY_WITH_TIMEOUT(catchesSignal(program.processId(), SIGTERM), 20000);
    const QByteArray maps = readFileBytes(QStringLiteral("/proc/%1/maps").arg(program.processId()));
    endProcess(program);
    QVERIFY(maps.contains("/libQt6Gui.so")); // the map was read
    QCOMPARE(maps.contains("/platformthemes/libqgtk3.so"), loadsGtk);
}

// The window's captions, values, titles and hint are in the font the desktop names (13 pt here),
// not in a size of the program's own.
void TestPlatformTheme::windowTakesTheDesktopsFont()
{
    if (!QFile::exists(gtkThemePlugin()))
        QSKIP("Qt's GTK platform theme (qt6-gtk-platformtheme) is not installed");
    QCOMPARE(QApplication::font().pointSize(), kDesktopPoints);
    WindowFixture f;
    f.open();
    LumivarFenster& w = *f.window;
    QList<QWidget*> texts{w.GroupBox1(), w.GroupBox2(), w.AusblendenHinweisLabel()};
    for (int area : {1, 2}) {
        const ColourGroup& group = w.group(area);
        for (int c = 0; c < ColourGroup::kChannels; ++c)
            texts << group.caption[c] << group.feld[c];
    }
    for (const QWidget* text : texts)
        QCOMPARE(text->font().pointSize(), kDesktopPoints);
}

// The application is made as the program makes it, on the test's X server, as started on Xfce
// with the GTK settings naming the desktop's font.
int main(int argc, char* argv[])
{
    std::optional<XServer> x;
    x.emplace(XServer::Setup{QSize(1280, 1024), {}, false, {}});
    if (!x->isRunning()) {
        std::printf("SKIP   : TestPlatformTheme: Xvfb could not be started: %s\n",
                    qPrintable(x->error()));
        return 0;
    }
    x->useInThisProcess();
    PrivateSessionBus bus;
    if (!bus.isRunning()) {
        std::printf("SKIP   : TestPlatformTheme: no session bus: %s\n", qPrintable(bus.error()));
        return 0;
    }
    QTemporaryDir config;
    if (!writeGtkSettings(config.path()))
        return 1;
    qputenv("XDG_CONFIG_HOME", QFile::encodeName(config.path()));
    qputenv("XDG_CURRENT_DESKTOP", "XFCE");
    qputenv("DBUS_SESSION_BUS_ADDRESS", bus.address().toLocal8Bit());
    qputenv("NO_AT_BRIDGE", "1");
    qunsetenv("QT_QPA_PLATFORMTHEME");
    qunsetenv("QT_STYLE_OVERRIDE");
    int status = 0;
    {
        App app(argc, argv);
        TestPlatformTheme test(*x, bus);
        status = QTest::qExec(&test, argc, argv);
    }
    return status;
}

#include "TestPlatformTheme.moc"
