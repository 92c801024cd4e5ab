// The application object in one flavour (chosen by LUMIVAR_TEST_PLATFORM): the start's order,
// the menus every window shows, the About window's single instance, and quitting through the
// platform's quit item, which writes the preferences.
#include <QAction>
#include <QDir>
#include <QFile>
#include <QLabel>
#include <QMenu>
#include <QMenuBar>
#include <QSlider>
#include <QTest>

#include "app/App.h"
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

QStringList shownMenus(const QMainWindow& window)
{
    QStringList names;
    for (QAction* action : window.menuBar()->actions())
        names << action->menu()->objectName();
    return names;
}
} // namespace

class TestApp : public QObject {
    Q_OBJECT
public:
    explicit TestApp(App& app, QString configHome) : m_app(app), m_configHome(std::move(configHome))
    {}

private slots:
    void firstRunShowsAbout();
    void menusOfEveryWindow();
    void aboutIsOneInstance();
    void quitItemSavesPreferences(); // last: it ends the program's run

private:
    App& m_app;
    QString m_configHome;
};

void TestApp::firstRunShowsAbout()
{
    m_app.Start();
    LumivarFenster* main = m_app.MainWindow();
    QVERIFY(main);
    // Nothing of the network, and no About window, comes before the first frame of the light.
    QVERIFY(!m_app.ExistingUpdateCheck());
    QVERIFY(!shownAbout());
    QVERIFY(QTest::qWaitForWindowExposed(main));
    QTRY_VERIFY(m_app.ExistingUpdateCheck());
    QVERIFY(m_app.ExistingUpdateCheck()->myUpdatesConnection);
    QCOMPARE(m_app.ExistingUpdateCheck()->AppName, QStringLiteral("Lumivar"));
    QCOMPARE(m_app.ExistingUpdateCheck()->AppPlatform, testedFlavour().platformName);
    QVERIFY(m_app.ExistingUpdateCheck()->AskP);
    // Right after it, the first run's About window: the accessor's single instance.
    QTRY_VERIFY(shownAbout());
    QCOMPARE(shownAbout(), &m_app.About());
    QCOMPARE(m_app.topLevelWidgets().count(&m_app.About()), 1);
}

void TestApp::menusOfEveryWindow()
{
    const QStringList expected = testedFlavour().removesFileMenu
                                     ? QStringList{"WindowMenu", "HelpMenu"}
                                     : QStringList{"FileMenu", "WindowMenu", "HelpMenu"};
    QCOMPARE(shownMenus(*m_app.MainWindow()), expected);
    QCOMPARE(shownMenus(m_app.About()), expected);
    QCOMPARE(m_app.MenuBar().menus().size(), expected.size());
    QVERIFY(m_app.MenuBar().item("HelpUpdates")->isVisible());
}

void TestApp::aboutIsOneInstance()
{
    AboutWindow* first = &m_app.About();
    m_app.MenuBar().item("AppAbout")->trigger();
    m_app.MenuBar().item("AppAbout")->trigger();
    QCOMPARE(&m_app.About(), first);
    QCOMPARE(m_app.topLevelWidgets().count(first), 1);

    // Closed, it is gone; the next request makes a new one with the same content.
    first->close();
    QTRY_VERIFY(!m_app.topLevelWidgets().contains(first));
    m_app.MenuBar().item("AppAbout")->trigger();
    AboutWindow& second = m_app.About();
    QVERIFY(second.isVisible());
    QCOMPARE(second.Versionsnummer()->text(), QStringLiteral("Version 1.1.0b"));
}

void TestApp::quitItemSavesPreferences()
{
    const QString path = QDir(m_configHome).filePath(App::PrefsFileName());
    QVERIFY(!QFile::exists(path)); // nothing is written before quit
    m_app.MainWindow()->TrennSlider()->setValue(2500);
    m_app.MenuBar().item("FileQuit")->trigger();

    QVERIFY(!m_app.MainWindow()->isVisible());
    QFile file(path);
    QVERIFY(file.open(QIODevice::ReadOnly));
    const QByteArray saved = file.readAll();
    QCOMPARE(saved.count(testedFlavour().prefsLineEnd.toUtf8()), 14);
    QVERIFY(saved.contains("LumivarFensterTrennlinie=2500"));
    // A second request to quit changes nothing.
    QVERIFY(QFile::remove(path));
    m_app.Quit();
    QVERIFY(!QFile::exists(path));
}

int main(int argc, char** argv)
{
    PrivateConfigFolder config;
    App app(argc, argv, testedFlavour());
    TestApp test(app, config.path());
    return QTest::qExec(&test, argc, argv);
}

#include "TestApp.moc"
