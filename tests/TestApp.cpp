// SPDX-License-Identifier: MIT
// The application object in one flavour (chosen by LUMIVAR_TEST_PLATFORM): the start's order,
// the menus every window shows, the About window's single instance, quitting through the
// platform's quit item, which writes the preferences, and the Szenen menu from any window.
#include <QAction>
#include <QDir>
#include <QFile>
#include <QLabel>
#include <QMenu>
#include <QMenuBar>
#include <QMetaMethod>
#include <QSlider>
#include <QTest>

#include "app/App.h"
#include "app/Version.h"
#include "support/Fixtures.h"
#include "ui/AboutWindow.h"
#include "updates/Updates.h"

namespace {
const BuildTraits& testedFlavour()
{
    const BuildTraits* traits = BuildTraits::named(qEnvironmentVariable("LUMIVAR_TEST_PLATFORM"));
    return traits ? *traits : BuildTraits::Linux();
}

// The About window on screen, if any.
AboutWindow* shownAbout()
{
    for (QWidget* widget : QApplication::topLevelWidgets()) {
        if (auto* about = dynamic_cast<AboutWindow*>(widget); about && about->isVisible())
            return about;
    }
    return nullptr;
}

// Emits the session manager's save request as Qt does before a logout. Qt offers no way to make
// the QSessionManager it carries, and the program's handler does not read it, so none is passed.
void emitCommitDataRequest(QGuiApplication& app)
{
    const QMetaObject& meta = QGuiApplication::staticMetaObject;
    int localSignal = 0;
    for (int i = meta.methodOffset(); i < meta.methodCount(); ++i) {
        const QMetaMethod method = meta.method(i);
        if (method.methodType() != QMetaMethod::Signal)
            continue;
        if (method.name() == "commitDataRequest") {
            void* arguments[] = {nullptr, nullptr};
            QMetaObject::activate(&app, &meta, localSignal, arguments);
            return;
        }
        ++localSignal;
    }
    QFAIL("QGuiApplication has no commitDataRequest signal");
}

QStringList shownMenus(const QMainWindow& window)
{
    QStringList names;
    for (QAction* action : window.menuBar()->actions())
        names << action->menu()->objectName();
    return names;
}
} // namespace

// A started application of the tested flavour with its own preferences folder; each test
// function makes its own, so nothing carries over from one to the next.
struct StartedApp {
    StartedApp() : app(argc, argv, testedFlavour()) { app.Start(); }

    PrivateConfigFolder config;
    int argc = 1;
    char name[8] = "TestApp";
    char* argv[2] = {name, nullptr};
    App app;
};

class TestApp : public QObject {
    Q_OBJECT

private slots:
    void firstRunShowsAbout();
    void menusOfEveryWindow();
    void aboutIsOneInstance();
    void quitItemSavesPreferences();
    void sessionSaveRequestWritesFile();
    void scenesActOnTheLightFromAnyWindow();
};

void TestApp::firstRunShowsAbout()
{
    StartedApp started;
    App& app = started.app;
    LumivarFenster* main = app.MainWindow();
    QVERIFY(main);
    // No update check, and no About window, comes before the first frame of the light.
    QVERIFY(!app.ExistingUpdateCheck());
    QVERIFY(!shownAbout());
    QVERIFY(QTest::qWaitForWindowExposed(main));
    QTRY_VERIFY(app.ExistingUpdateCheck());
    QVERIFY(app.ExistingUpdateCheck()->myUpdatesConnection);
    QCOMPARE(app.ExistingUpdateCheck()->AppName, QStringLiteral("Lumivar"));
    QCOMPARE(app.ExistingUpdateCheck()->AppPlatform, testedFlavour().platformName);
    QVERIFY(app.ExistingUpdateCheck()->AskP);
    // Right after it, the first run's About window: the accessor's single instance.
    QTRY_VERIFY(shownAbout());
    QCOMPARE(shownAbout(), &app.About());
    QCOMPARE(app.topLevelWidgets().count(&app.About()), 1);
}

void TestApp::menusOfEveryWindow()
{
    StartedApp started;
    App& app = started.app;
    const QStringList expected =
        testedFlavour().removesFileMenu
            ? QStringList{"WindowMenu", "ScenesMenu", "HelpMenu"}
            : QStringList{"FileMenu", "WindowMenu", "ScenesMenu", "HelpMenu"};
    QCOMPARE(shownMenus(*app.MainWindow()), expected);
    QCOMPARE(shownMenus(app.About()), expected);
    QCOMPARE(app.MenuBar().menus().size(), expected.size());
    QVERIFY(app.MenuBar().item("HelpUpdates")->isVisible());
}

void TestApp::aboutIsOneInstance()
{
    StartedApp started;
    App& app = started.app;
    AboutWindow* first = &app.About();
    app.MenuBar().item("AppAbout")->trigger();
    app.MenuBar().item("AppAbout")->trigger();
    QCOMPARE(&app.About(), first);
    QCOMPARE(app.topLevelWidgets().count(first), 1);

    // Closed, it is gone; the next request makes a new one with the same content.
    first->close();
    QTRY_VERIFY(!app.topLevelWidgets().contains(first));
    app.MenuBar().item("AppAbout")->trigger();
    AboutWindow& second = app.About();
    QVERIFY(second.isVisible());
    QCOMPARE(second.Versionsnummer()->text(), QStringLiteral("Version ") + Version::ShortVersion);
}

void TestApp::quitItemSavesPreferences()
{
    StartedApp started;
    App& app = started.app;
    const QString path = started.config.prefsPath();
    QVERIFY(!QFile::exists(path)); // nothing is written before quit
    app.MainWindow()->TrennSlider()->setValue(2500);
    app.MenuBar().item("FileQuit")->trigger();

    QVERIFY(!app.MainWindow()->isVisible());
    QFile file(path);
    QVERIFY(file.open(QIODevice::ReadOnly));
    const QByteArray saved = file.readAll();
    QCOMPARE(saved.count(testedFlavour().prefsLineEnd.toUtf8()), kStoredKeys);
    QVERIFY(saved.contains("LumivarFensterTrennlinie=2500"));
    // A second request to quit changes nothing.
    QVERIFY(QFile::remove(path));
    app.Quit();
    QVERIFY(!QFile::exists(path));
}

// The Szenen menu works on the main window's light also while the About window is active, and
// what it sets is saved at quit like any change.
void TestApp::scenesActOnTheLightFromAnyWindow()
{
    StartedApp started;
    App& app = started.app;
    QTRY_VERIFY(shownAbout()); // the first run's
    AboutWindow* about = shownAbout();
    about->activateWindow();
    QTRY_COMPARE(QApplication::activeWindow(), about);

    app.MenuBar().item("ScenesDimmer")->trigger();
    QCOMPARE(app.MainWindow()->Rot1Slider()->value(), 230);
    app.MenuBar().sceneItem(QStringLiteral("Glühlampe"))->trigger();
    QCOMPARE(app.MainWindow()->Farbtemperatur2Slider()->value(), 2700);

    app.MenuBar().item("FileQuit")->trigger();
    QFile file(started.config.prefsPath());
    QVERIFY(file.open(QIODevice::ReadOnly));
    QVERIFY(file.readAll().contains("LumivarFensterFarbtemperatur2=2700"));
}

// Each test function makes its own application object.
void TestApp::sessionSaveRequestWritesFile()
{
    StartedApp started;
    App& app = started.app;
    app.MainWindow()->Rot2Slider()->setValue(42);
    emitCommitDataRequest(app);
    // Written at once, the window still open.
    QVERIFY(app.MainWindow()->isVisible());
    QFile file(started.config.prefsPath());
    QVERIFY(file.open(QIODevice::ReadOnly));
    const QByteArray saved = file.readAll();
    QCOMPARE(saved.count(testedFlavour().prefsLineEnd.toUtf8()), kStoredKeys);
    QVERIFY(saved.contains("LumivarFensterRot2=42"));
}

QTEST_APPLESS_MAIN(TestApp)

#include "TestApp.moc"
