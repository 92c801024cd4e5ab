// SPDX-License-Identifier: MIT
// The menu bar per flavour and the routing of its commands by item name.
#include <QAction>
#include <QMenu>
#include <QMenuBar>
#include <QTest>
#include <optional>

#include "app/App.h"
#include "support/Fixtures.h"
#include "ui/AboutWindow.h"
#include "text/Texts.h"

namespace {
QStringList shownMenus(const QMainWindow& window)
{
    QStringList names;
    for (QAction* action : window.menuBar()->actions())
        names << action->menu()->objectName();
    return names;
}

QStringList itemsOf(const QMenu* menu)
{
    QStringList rows;
    for (const QAction* item : menu->actions()) {
        rows << QStringLiteral("%1|%2|%3|%4")
                    .arg(item->objectName(), item->text(),
                         item->shortcut().toString(QKeySequence::PortableText),
                         item->isVisible() ? QStringLiteral("visible") : QStringLiteral("hidden"));
    }
    return rows;
}
} // namespace

class TestMenus : public QObject {
    Q_OBJECT
private slots:
    void menus_data();
    void menus();
    void roles();
    void removedFileMenu();
    void quitShortcut_data();
    void quitShortcut();
    void quitItem();
    void routingMainWindowActive();
    void routingAboutWindowActive();
    void f10OpensTheFirstMenu_data();
    void f10OpensTheFirstMenu();

private:
    PrivateConfigFolder m_config;
};

void TestMenus::menus_data()
{
    QTest::addColumn<QString>("platform");
    QTest::addColumn<QString>("quit");
    QTest::addColumn<QString>("minimize");
    // Qt reads Command on macOS, and Control elsewhere, as Ctrl.
    QTest::newRow("macOS") << "macOS"
                           << "Ctrl+Q"
                           << "Ctrl+M";
    QTest::newRow("Windows") << "Windows"
                             << "Ctrl+Q"
                             << "Ctrl+M";
    QTest::newRow("Linux") << "Linux"
                           << "Ctrl+Q"
                           << "Ctrl+M";
}

void TestMenus::menus()
{
    QFETCH(QString, platform);
    QFETCH(QString, quit);
    QFETCH(QString, minimize);
    WindowFixture f(*BuildTraits::named(platform));
    QCOMPARE(shownMenus(*f.window),
             QStringList({"FileMenu", "WindowMenu", "ScenesMenu", "HelpMenu"}));
    QCOMPARE(f.menuBar.menu("FileMenu")->title(), QStringLiteral("Datei"));
    QCOMPARE(f.menuBar.menu("WindowMenu")->title(), QStringLiteral("Fenster"));
    QCOMPARE(f.menuBar.menu("HelpMenu")->title(), QStringLiteral("Hilfe"));
    QCOMPARE(itemsOf(f.menuBar.menu("FileMenu")),
             QStringList({"FileQuit|Beenden|" + quit + "|visible"}));
    QCOMPARE(
        itemsOf(f.menuBar.menu("WindowMenu")),
        QStringList({"WindowMinimize|Minimize|" + minimize + "|visible", "WindowZoom|Zoom||visible",
                     "WindowBringAllToFront|Bring all to front||visible",
                     "WindowScreen|Bildschirm||visible", "|||visible",
                     "WindowKeepAwake|Bildschirm wach halten||visible", "|||visible",
                     "WindowEdgeLight|Randlicht||visible",
                     "WindowEdgeLightSettings|Randlicht einstellen||visible", "|||visible",
                     "WindowCameraOn|Mit der Kamera einschalten||visible",
                     "WindowOffAfter|Ausschalten nach||visible",
                     "WindowFullBrightness|Volle Bildschirmhelligkeit||visible", "|||visible",
                     "WindowTrayIcon|Im Infobereich anzeigen||visible"}));
    QCOMPARE(itemsOf(f.menuBar.menu("WindowOffAfter")),
             QStringList(
                 {"WindowOffAfter15|15 Minuten||visible", "WindowOffAfter30|30 Minuten||visible",
                  "WindowOffAfter60|60 Minuten||visible", "WindowOffAfter120|120 Minuten||visible",
                  "WindowOffAfterNever|Nie||visible"}));
    QVERIFY(
        f.menuBar.menu("WindowOffAfter")->findChild<QAction*>("WindowOffAfterNever")->isChecked());
    for (const char* name : {"WindowCameraOn", "WindowFullBrightness"}) {
        QVERIFY(f.menuBar.item(name)->isCheckable());
        QVERIFY(!f.menuBar.item(name)->isChecked());
    }
    QVERIFY(f.menuBar.item("WindowKeepAwake")->isCheckable());
    QVERIFY(f.menuBar.item("WindowKeepAwake")->isChecked());
    // The edge light's shape: the width it has now, steps with the zoom keys, its edges.
    QCOMPARE(itemsOf(f.menuBar.menu("WindowEdgeLightSettings")),
             QStringList({"WindowEdgeLightWidth|Breite: 8 %||visible",
                          "WindowEdgeLightWider|Breiter|Ctrl++|visible",
                          "WindowEdgeLightNarrower|Schmaler|Ctrl+-|visible", "|||visible",
                          "WindowEdgeLightAllEdges|An allen vier Rändern||visible",
                          "WindowEdgeLightSides|Nur an den Seiten||visible", "|||visible",
                          "WindowEdgeLightKeepClear|Fenster vom Randlicht fernhalten||visible",
                          // Its screens: the window's (as at first), all, or each connected one.
                          "|||visible", "WindowEdgeScreensWindow|Bildschirm des Fensters||visible",
                          "WindowEdgeScreensAll|Alle Bildschirme||visible",
                          "WindowEdgeScreen1|1: OffscreenScreen, 1280 × 1024||visible"}));
    QVERIFY(!f.menuBar.item("WindowEdgeLightWidth")->isEnabled());
    for (const char* name : {"WindowEdgeLight", "WindowEdgeLightAllEdges", "WindowEdgeLightSides",
                             "WindowEdgeLightKeepClear"})
        QVERIFY2(f.menuBar.item(name)->isCheckable(), name);
    QVERIFY(!f.menuBar.item("WindowEdgeLight")->isChecked());
    QVERIFY(f.menuBar.item("WindowEdgeLightAllEdges")->isChecked());
    QVERIFY(!f.menuBar.item("WindowEdgeLightKeepClear")->isChecked());
    QVERIFY(f.menuBar.item("WindowTrayIcon")->isCheckable());
    QVERIFY(!f.menuBar.item("WindowTrayIcon")->isChecked());
    QCOMPARE(itemsOf(f.menuBar.menu("HelpMenu")),
             QStringList(
                 {"AppAbout|Über Lumivar||visible", "HelpUpdates|Nach Updates suchen||visible"}));
    QCOMPARE(AppText::kFileQuitShortcut(f.traits.defaultQuitShortcut),
             f.traits.platform == BuildTraits::Platform::MacOS     ? QStringLiteral("Cmd+Q")
             : f.traits.platform == BuildTraits::Platform::Windows ? QStringLiteral("Strg+Q")
                                                                   : QStringLiteral("Ctrl+Q"));
    QCOMPARE(f.traits.minimizeShortcut, f.traits.platform == BuildTraits::Platform::MacOS
                                            ? QStringLiteral("Cmd+M")
                                            : QStringLiteral("Ctrl+M"));
}

void TestMenus::roles()
{
    WindowFixture f;
    QCOMPARE(f.menuBar.item("FileQuit")->menuRole(), QAction::QuitRole);
    QCOMPARE(f.menuBar.item("AppAbout")->menuRole(), QAction::AboutRole);
    for (const char* name :
         {"WindowMinimize", "WindowZoom", "WindowBringAllToFront", "HelpUpdates"})
        QCOMPARE(f.menuBar.item(name)->menuRole(), QAction::NoRole);
}

void TestMenus::removedFileMenu()
{
    WindowFixture f(BuildTraits::MacOS());
    f.menuBar.RemoveMenuAt(0);
    // Windows already showing the bar lose the menu, and so do windows built later.
    QCOMPARE(shownMenus(*f.window), QStringList({"WindowMenu", "ScenesMenu", "HelpMenu"}));
    LogoCache logos;
    AboutWindow about(App::AboutContent(f.traits), f.menuBar, logos);
    QCOMPARE(shownMenus(about), QStringList({"WindowMenu", "ScenesMenu", "HelpMenu"}));
    // The quit command still works in every window, as macOS's application menu offers it.
    QVERIFY(f.window->actions().contains(f.menuBar.item("FileQuit")));
    QVERIFY(about.actions().contains(f.menuBar.item("FileQuit")));
}

void TestMenus::quitShortcut_data()
{
    QTest::addColumn<QString>("platform");
    QTest::addColumn<QString>("language"); // empty: no translation installed
    QTest::addColumn<QString>("folder");
    QTest::addColumn<QKeySequence>("quit");
    const QString tests = QStringLiteral(LUMIVAR_TEST_TRANSLATIONS);
    const QString shipped = QStringLiteral(LUMIVAR_TRANSLATIONS);
    const QKeySequence ctrlQ(Qt::CTRL | Qt::Key_Q);
    QTest::newRow("default, Windows") << "Windows"
                                      << "" << tests << ctrlQ;
    QTest::newRow("default, macOS") << "macOS"
                                    << "" << tests << ctrlQ;
    QTest::newRow("translated as empty") << "Windows"
                                         << "eo" << tests << QKeySequence();
    QTest::newRow("translated as empty, macOS") << "macOS"
                                                << "eo" << tests << QKeySequence();
    QTest::newRow("translated") << "Windows"
                                << "ia" << tests << QKeySequence(Qt::CTRL | Qt::Key_B);
    QTest::newRow("English") << "Linux"
                             << "en" << shipped << ctrlQ;
}

void TestMenus::quitShortcut()
{
    QFETCH(QString, platform);
    QFETCH(QString, language);
    QFETCH(QString, folder);
    QFETCH(QKeySequence, quit);
    MenuHandlers application;
    std::optional<InstalledLanguage> installed;
    if (!language.isEmpty()) {
        installed.emplace(language, folder);
        QCOMPARE(installed->translations.language, language);
    }
    MenuBar1 bar(App::MenuShortcuts(*BuildTraits::named(platform)), &application);
    installed.reset();

    QCOMPARE(bar.item("FileQuit")->shortcut(), quit);
    // The minimize shortcut is fixed.
    QCOMPARE(bar.item("WindowMinimize")->shortcut(), QKeySequence(Qt::CTRL | Qt::Key_M));
}

void TestMenus::quitItem()
{
    WindowFixture f;
    int quits = 0;
    QObject::connect(&f.menuBar, &MenuBar1::quitRequested, &f.menuBar, [&] { ++quits; });
    f.open();
    QVERIFY(QTest::qWaitForWindowActive(f.window.get()));
    QTest::keyClick(f.window.get(), Qt::Key_Q, Qt::ControlModifier);
    QCOMPARE(quits, 1);
    f.menuBar.item("FileQuit")->trigger();
    QCOMPARE(quits, 2);
}

void TestMenus::routingMainWindowActive()
{
    WindowFixture f;
    int about = 0, updates = 0;
    f.application.AddMenuHandler("AppAbout", [&] {
        ++about;
        return false;
    });
    f.application.AddMenuHandler("HelpUpdates", [&] {
        ++updates;
        return true;
    });
    f.application.AddMenuHandler("WindowZoom", [] { return true; });
    f.open();
    QVERIFY(QTest::qWaitForWindowActive(f.window.get()));

    f.menuBar.item("AppAbout")->trigger();
    f.menuBar.item("HelpUpdates")->trigger();
    QCOMPARE(about, 1);
    QCOMPARE(updates, 1);
    // The window's handler comes first.
    QVERIFY(f.menuBar.dispatch("WindowZoom"));
    QVERIFY(f.window->isMaximized());
    QVERIFY(!f.menuBar.dispatch("WindowBringAllToFront"));
    f.menuBar.item("WindowMinimize")->trigger();
    QVERIFY(f.window->isMinimized());
}

void TestMenus::routingAboutWindowActive()
{
    WindowFixture f;
    int about = 0;
    f.application.AddMenuHandler("AppAbout", [&] {
        ++about;
        return false;
    });
    f.open();
    LogoCache logos;
    AboutWindow aboutWindow(App::AboutContent(f.traits), f.menuBar, logos);
    aboutWindow.show();
    aboutWindow.activateWindow();
    QVERIFY(QTest::qWaitForWindowActive(&aboutWindow));

    f.menuBar.item("WindowMinimize")->trigger();
    f.menuBar.item("WindowZoom")->trigger();
    QVERIFY(!f.window->isMinimized());
    QVERIFY(!f.window->isMaximized());
    f.menuBar.item("AppAbout")->trigger();
    QCOMPARE(about, 1);
}

void TestMenus::f10OpensTheFirstMenu_data()
{
    QTest::addColumn<QString>("platform");
    QTest::addColumn<bool>("controlsHidden");
    QTest::addColumn<QString>("menu");
    QTest::newRow("Linux") << "Linux" << false << "FileMenu";
    QTest::newRow("Linux, only the light") << "Linux" << true << "FileMenu";
    QTest::newRow("without the File menu") << "macOS" << false << "WindowMenu";
}

void TestMenus::f10OpensTheFirstMenu()
{
    QFETCH(QString, platform);
    QFETCH(bool, controlsHidden);
    QFETCH(QString, menu);
    WindowFixture f(*BuildTraits::named(platform));
    if (f.traits.removesFileMenu)
        f.menuBar.RemoveMenuAt(0);
    f.open();
    if (controlsHidden)
        f.window->BedienelementeEinUndAusblenden();
    QVERIFY(QTest::qWaitForWindowActive(f.window.get()));
    QTest::keyClick(f.window.get(), Qt::Key_F10);
    QMenu* opened = f.menuBar.menu(menu);
    QTRY_VERIFY(opened->isVisible());
    QCOMPARE(QApplication::activePopupWidget(), opened);
    QTest::keyClick(opened, Qt::Key_Escape);
    QTRY_VERIFY(!opened->isVisible());
}

QTEST_MAIN(TestMenus)
#include "TestMenus.moc"
