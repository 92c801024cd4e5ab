// SPDX-License-Identifier: MIT
#include "ui/MenuBar1.h"

#include <QAction>
#include <QActionGroup>
#include <QApplication>
#include <QMainWindow>
#include <QMenu>
#include <QMenuBar>
#include <QScreen>
#include <algorithm>

#include "platform/ScreenChoice.h"
#include "platform/Shortcut.h"
#include "scenes/ScenesFile.h"
#include "text/Texts.h"
#include "ui/MenuHandlers.h"

MenuBar1::MenuBar1(Shortcuts shortcuts, MenuHandlers* application)
    : m_shortcuts(std::move(shortcuts)), m_application(application)
{
    setObjectName(QStringLiteral("MenuBar1"));
    Untitled0();
    Untitled1();
    buildScenesMenu();
    Untitled2();
}

MenuBar1::~MenuBar1()
{
    for (const QPointer<QMenuBar>& bar : std::as_const(m_bars)) {
        if (bar)
            bar->clear();
    }
}

void MenuBar1::Untitled0()
{
    appendMenu(QStringLiteral("FileMenu"), AppText::kFileMenu());
    appendItem(QStringLiteral("FileMenu"), QStringLiteral("FileQuit"), AppText::kFileQuit(),
               AppText::kFileQuitShortcut(m_shortcuts.defaultQuit), QAction::QuitRole);
}

void MenuBar1::Untitled1()
{
    appendMenu(QStringLiteral("WindowMenu"), AppText::kWindowMenu());
    appendItem(QStringLiteral("WindowMenu"), QStringLiteral("WindowMinimize"),
               AppText::kWindowMinimize(), m_shortcuts.minimize, QAction::NoRole);
    appendItem(QStringLiteral("WindowMenu"), QStringLiteral("WindowZoom"), AppText::kWindowZoom(),
               QString(), QAction::NoRole);
    appendItem(QStringLiteral("WindowMenu"), QStringLiteral("WindowBringAllToFront"),
               AppText::kWindowBringAllToFront(), QString(), QAction::NoRole);
    appendScreenMenu();
    // The main window keeps the display awake while this is checked; it follows the toggle.
    menu(QStringLiteral("WindowMenu"))->addSeparator();
    QAction* keepAwake = appendItem(QStringLiteral("WindowMenu"), QStringLiteral("WindowKeepAwake"),
                                    AppText::kWindowKeepAwake(), QString(), QAction::NoRole);
    keepAwake->setCheckable(true);
    keepAwake->setChecked(true);
    appendEdgeLightItems();
    appendPowerItems();
    appendTrayIconItem();
}

void MenuBar1::appendEdgeLightItems()
{
    // The main window acts on these itself: they are its edge light's, whichever window is
    // active.
    const QString window = QStringLiteral("WindowMenu");
    menu(window)->addSeparator();
    appendItem(window, QStringLiteral("WindowEdgeLight"), AppText::kWindowEdgeLight(), QString(),
               QAction::NoRole)
        ->setCheckable(true);
    QMenu* settings = menu(window)->addMenu(AppText::kEdgeLightSettings());
    const QString settingsName = QStringLiteral("WindowEdgeLightSettings");
    settings->setObjectName(settingsName);
    settings->menuAction()->setObjectName(settingsName);
    // The width as it is now; the main window writes it in.
    appendItem(settingsName, QStringLiteral("WindowEdgeLightWidth"), QString(), QString(),
               QAction::NoRole)
        ->setEnabled(false);
    appendItem(settingsName, QStringLiteral("WindowEdgeLightWider"), AppText::kEdgeLightWider(),
               QString(), QAction::NoRole)
        ->setShortcuts(QKeySequence::ZoomIn);
    appendItem(settingsName, QStringLiteral("WindowEdgeLightNarrower"),
               AppText::kEdgeLightNarrower(), QString(), QAction::NoRole)
        ->setShortcuts(QKeySequence::ZoomOut);
    settings->addSeparator();
    auto* edges = new QActionGroup(settings);
    for (const auto& [name, text] :
         {std::pair{"WindowEdgeLightAllEdges", AppText::kEdgeLightAllEdges()},
          std::pair{"WindowEdgeLightSides", AppText::kEdgeLightSides()}}) {
        QAction* item =
            appendItem(settingsName, QString::fromUtf8(name), text, QString(), QAction::NoRole);
        item->setCheckable(true);
        item->setActionGroup(edges);
    }
    edges->actions().constFirst()->setChecked(true); // all four edges, until the store says
    settings->addSeparator();
    appendItem(settingsName, QStringLiteral("WindowEdgeLightKeepClear"),
               AppText::kEdgeLightKeepClear(), QString(), QAction::NoRole)
        ->setCheckable(true);
}

void MenuBar1::appendPowerItems()
{
    // The main window follows these items' toggles; none is routed by name.
    const QString windowMenu = QStringLiteral("WindowMenu");
    menu(windowMenu)->addSeparator();
    QAction* camera = appendItem(windowMenu, QStringLiteral("WindowCameraOn"),
                                 AppText::kWindowCameraOn(), QString(), QAction::NoRole);
    camera->setCheckable(true);

    QMenu* offAfter = menu(windowMenu)->addMenu(AppText::kWindowOffAfter());
    offAfter->setObjectName(QStringLiteral("WindowOffAfter"));
    offAfter->menuAction()->setObjectName(QStringLiteral("WindowOffAfter"));
    auto* choices = new QActionGroup(offAfter);
    choices->setExclusive(true);
    for (const int minutes : {15, 30, 60, 120, 0}) {
        auto* item =
            new QAction(minutes > 0 ? AppText::kMinuten().arg(minutes) : AppText::kNie(), offAfter);
        item->setObjectName(minutes > 0 ? QStringLiteral("WindowOffAfter%1").arg(minutes)
                                        : QStringLiteral("WindowOffAfterNever"));
        item->setData(minutes);
        item->setCheckable(true);
        item->setChecked(minutes == 0);
        item->setActionGroup(choices);
        offAfter->addAction(item);
    }

    QAction* fullBrightness =
        appendItem(windowMenu, QStringLiteral("WindowFullBrightness"),
                   AppText::kWindowFullBrightness(), QString(), QAction::NoRole);
    fullBrightness->setCheckable(true);
}

void MenuBar1::appendTrayIconItem()
{
    // An icon in the desktop's tray while this is checked (off until the user asks for it).
    menu(QStringLiteral("WindowMenu"))->addSeparator();
    QAction* trayIcon = appendItem(QStringLiteral("WindowMenu"), QStringLiteral("WindowTrayIcon"),
                                   AppText::kWindowTrayIcon(), QString(), QAction::NoRole);
    trayIcon->setCheckable(true);
}

void MenuBar1::appendScreenMenu()
{
    m_screenMenu = menu(QStringLiteral("WindowMenu"))->addMenu(AppText::kWindowScreen());
    m_screenMenu->setObjectName(QStringLiteral("WindowScreen"));
    m_screenMenu->menuAction()->setObjectName(QStringLiteral("WindowScreen"));
    m_screenItems = new QActionGroup(m_screenMenu);
    m_screenItems->setExclusive(true);
    connect(qApp, &QGuiApplication::screenAdded, this, [this] { listScreens(); });
    connect(qApp, &QGuiApplication::screenRemoved, this,
            [this](QScreen* leaving) { listScreens(leaving); });
    connect(qApp, &QGuiApplication::primaryScreenChanged, this, [this] { listScreens(); });
    listScreens();
}

void MenuBar1::listScreens(const QScreen* leaving)
{
    for (QAction* item : m_screenItems->actions())
        delete item;
    int number = 0;
    for (QScreen* screen : QGuiApplication::screens()) {
        if (screen == leaving)
            continue;
        ++number;
        auto* item = new QAction(ScreenChoice::Label(number, *screen), m_screenMenu);
        item->setObjectName(QStringLiteral("WindowScreen%1").arg(number));
        item->setCheckable(true);
        item->setData(QVariant::fromValue(static_cast<void*>(screen))); // compared, never used
        item->setChecked(screen == m_currentScreen);
        item->setActionGroup(m_screenItems);
        m_screenMenu->addAction(item);
        connect(item, &QAction::triggered, this, [this, chosen = QPointer<QScreen>(screen)] {
            if (chosen)
                emit screenChosen(chosen);
        });
        // A new mode changes the size the item shows.
        connect(screen, &QScreen::geometryChanged, this, &MenuBar1::relistScreens,
                Qt::UniqueConnection);
    }
}

void MenuBar1::setCurrentScreen(QScreen* screen)
{
    m_currentScreen = screen;
    for (QAction* item : m_screenItems->actions())
        item->setChecked(item->data().value<void*>() == screen);
}

void MenuBar1::Untitled2()
{
    appendMenu(QStringLiteral("HelpMenu"), AppText::kHelpMenu());
    appendItem(QStringLiteral("HelpMenu"), QStringLiteral("AppAbout"), AppText::kAppAbout(),
               QString(), QAction::AboutRole);
    appendItem(QStringLiteral("HelpMenu"), QStringLiteral("HelpUpdates"), AppText::kHelpUpdate(),
               QString(), QAction::NoRole);
}

void MenuBar1::buildScenesMenu()
{
    const QString menuName = QStringLiteral("ScenesMenu");
    QMenu* scenesMenu = appendMenu(menuName, AppText::kSzenenMenu());
    m_scenesListEnd = appendItem(menuName, QStringLiteral("ScenesSave"), AppText::kSzeneSpeichern(),
                                 QString(), QAction::NoRole);
    m_scenesDelete = scenesMenu->addMenu(AppText::kSzeneLöschen());
    m_scenesDelete->setObjectName(QStringLiteral("ScenesDelete"));
    m_scenesDelete->menuAction()->setObjectName(QStringLiteral("ScenesDelete"));
    m_scenesDelete->setEnabled(false);
    scenesMenu->addSeparator();

    // The quick adjustments. Qt also takes a key of the keypad for the same key elsewhere.
    const struct {
        const char* name;
        const TextConstant& text;
        Qt::Key key;
    } adjustments[] = {{"ScenesBrighter", AppText::kHeller, Qt::Key_Plus},
                       {"ScenesDimmer", AppText::kDunkler, Qt::Key_Minus},
                       {"ScenesWarmer", AppText::kWärmer, Qt::Key_BracketLeft},
                       {"ScenesCooler", AppText::kKühler, Qt::Key_BracketRight}};
    for (const auto& adjustment : adjustments) {
        QAction* action = appendItem(menuName, QString::fromUtf8(adjustment.name),
                                     adjustment.text(), QString(), QAction::NoRole);
        action->setShortcut(QKeySequence(adjustment.key));
    }
    appendItem(menuName, QStringLiteral("ScenesTrueWhite"), AppText::kSzenenEchtesWeiß(), QString(),
               QAction::NoRole);
}

namespace {
// A scene's name as a menu shows it: "&" is not a mnemonic, TABs and line ends, which a menu
// would take for the start of a shortcut or a new line, are blanks, and bidirectional controls
// are escaped (scenes::ShownName).
QString menuText(const QString& name)
{
    QString text;
    text.reserve(name.size());
    for (QChar c : scenes::ShownName(name)) {
        if (c == u'&')
            text += QStringLiteral("&&");
        else if (c.category() == QChar::Other_Control || c.category() == QChar::Separator_Line ||
                 c.category() == QChar::Separator_Paragraph)
            text += u' ';
        else
            text += c;
    }
    return text;
}
} // namespace

QAction* MenuBar1::addSceneItem(QMenu* target, QAction* before, const QString& itemName,
                                const QString& scene)
{
    auto* action = new QAction(menuText(scene), target);
    action->setObjectName(itemName);
    action->setData(scene);
    // Never moved into the application menu for a name like "About" or "Quit" (macOS).
    action->setMenuRole(QAction::NoRole);
    target->insertAction(before, action);
    return action;
}

void MenuBar1::setScenes(const QStringList& builtIn, const QStringList& own)
{
    // The old items leave the menus and windows now and are deleted later: one of them may be
    // the item whose command is running (deleting a scene lists the scenes again).
    for (QAction* action : std::as_const(m_sceneItems) + std::as_const(m_sceneDeletionItems)) {
        for (QObject* holder : action->associatedObjects()) {
            if (auto* widget = qobject_cast<QWidget*>(holder))
                widget->removeAction(action);
        }
        action->deleteLater();
    }
    m_sceneItems.clear();
    m_sceneDeletionItems.clear();

    QMenu* scenesMenu = menu(QStringLiteral("ScenesMenu"));
    const auto addList = [&](const QStringList& names, bool userScenes) {
        for (const QString& name : names) {
            QAction* action =
                addSceneItem(scenesMenu, m_scenesListEnd, QStringLiteral("ScenesScene"), name);
            connect(action, &QAction::triggered, this,
                    [this, name, userScenes] { emit sceneChosen(name, userScenes); });
            m_sceneItems << action;
        }
        if (!names.isEmpty())
            m_sceneItems << scenesMenu->insertSeparator(m_scenesListEnd);
    };
    addList(builtIn, false);
    addList(own, true);

    // The keys 1 to 9 for the first nine scenes; like the quick adjustments they also work where
    // the bar is hidden with the controls, so every window holds the items too.
    int number = 0;
    for (QAction* action : std::as_const(m_sceneItems)) {
        if (action->isSeparator() || ++number > 9)
            continue;
        action->setShortcut(QKeySequence(Qt::Key(Qt::Key_0 + number)));
        for (const QPointer<QMainWindow>& window : std::as_const(m_windows)) {
            if (window)
                window->addAction(action);
        }
    }

    for (const QString& name : own) {
        QAction* action =
            addSceneItem(m_scenesDelete, nullptr, QStringLiteral("ScenesDeleteScene"), name);
        connect(action, &QAction::triggered, this,
                [this, name] { emit sceneDeletionChosen(name); });
        m_sceneDeletionItems << action;
    }
    m_scenesDelete->setEnabled(!own.isEmpty());
    emit sceneItemsChanged();
}

QAction* MenuBar1::sceneItem(const QString& name) const
{
    for (QAction* action : m_sceneItems) {
        if (!action->isSeparator() && action->data().toString() == name)
            return action;
    }
    return nullptr;
}

QAction* MenuBar1::sceneDeletionItem(const QString& name) const
{
    for (QAction* action : m_sceneDeletionItems) {
        if (action->data().toString() == name)
            return action;
    }
    return nullptr;
}

QMenu* MenuBar1::appendMenu(const QString& name, const QString& text)
{
    auto owned = std::make_unique<QMenu>(text);
    QMenu* menu = owned.get();
    menu->setObjectName(name);
    menu->menuAction()->setObjectName(name);
    m_ownedMenus.push_back(std::move(owned));
    m_menus.append(menu);
    return menu;
}

QAction* MenuBar1::appendItem(const QString& menuName, const QString& name, const QString& text,
                              const QString& shortcut, int role)
{
    QMenu* target = menu(menuName);
    auto* action = new QAction(text, target);
    action->setObjectName(name);
    action->setVisible(true);
    action->setMenuRole(QAction::MenuRole(role));
    // An empty shortcut text leaves the item without a shortcut.
    if (!shortcut.isEmpty())
        action->setShortcut(platform::ParseShortcut(shortcut));
    if (role == QAction::QuitRole) {
        connect(action, &QAction::triggered, this, &MenuBar1::quitRequested);
    } else {
        connect(action, &QAction::triggered, this, [this, name] { dispatch(name); });
    }
    target->addAction(action);
    return action;
}

QMenu* MenuBar1::menu(const QString& name) const
{
    for (const auto& owned : m_ownedMenus) {
        if (owned->objectName() == name)
            return owned.get();
        if (auto* submenu = owned->findChild<QMenu*>(name, Qt::FindDirectChildrenOnly))
            return submenu;
    }
    return nullptr;
}

QAction* MenuBar1::item(const QString& name) const
{
    for (const auto& owned : m_ownedMenus) {
        if (auto* action = owned->findChild<QAction*>(name, Qt::FindDirectChildrenOnly))
            return action;
    }
    // Then the items of submenus.
    for (const auto& owned : m_ownedMenus) {
        for (const QMenu* submenu : owned->findChildren<QMenu*>(Qt::FindDirectChildrenOnly)) {
            if (auto* action = submenu->findChild<QAction*>(name, Qt::FindDirectChildrenOnly))
                return action;
        }
    }
    return nullptr;
}

void MenuBar1::RemoveMenuAt(int index)
{
    if (index < 0 || index >= m_menus.size())
        return;
    QMenu* removed = m_menus.takeAt(index);
    for (const QPointer<QMenuBar>& bar : std::as_const(m_bars)) {
        if (bar)
            bar->removeAction(removed->menuAction());
    }
}

QMenuBar* MenuBar1::installOn(QMainWindow* window)
{
    QMenuBar* shown = nullptr;
#ifdef Q_OS_MACOS
    // On macOS a parentless menu bar is the application's, shown for every window.
    if (m_bars.isEmpty()) {
        auto* bar = new QMenuBar(nullptr);
        for (QMenu* menu : std::as_const(m_menus))
            bar->addMenu(menu);
        m_bars.append(bar);
    }
#else
    auto* bar = new QMenuBar(window);
    bar->setObjectName(QStringLiteral("MenuBar1"));
    for (QMenu* menu : std::as_const(m_menus))
        bar->addMenu(menu);
    window->setMenuBar(bar);
    m_bars.append(bar);
    shown = bar;
    // F10 opens the first menu, as on GNOME and KDE, so that every menu can be reached from the
    // keyboard; also while the bar is hidden with the controls (the menu opens where the bar was).
    auto* openFirstMenu = new QAction(bar);
    openFirstMenu->setObjectName(QStringLiteral("MenuBarOpenFirst"));
    openFirstMenu->setShortcut(QKeySequence(Qt::Key_F10));
    connect(openFirstMenu, &QAction::triggered, bar, [bar] {
        const QList<QAction*> menus = bar->actions();
        const auto first = std::find_if(menus.begin(), menus.end(), [](const QAction* action) {
            return action->isVisible() && action->isEnabled() && action->menu();
        });
        if (first != menus.end())
            bar->setActiveAction(*first);
    });
    window->addAction(openFirstMenu);
#endif
    // The quit command works in every window, also where the bar does not show the File menu
    // (the macOS flavour keeps it in the application menu that only macOS draws).
    window->addAction(item(QStringLiteral("FileQuit")));
    // So do the quick adjustments, also while the controls and the bar are hidden.
    for (const char* name : {"ScenesBrighter", "ScenesDimmer", "ScenesWarmer", "ScenesCooler"})
        window->addAction(item(QString::fromUtf8(name)));
    // And the keys of the scenes listed now; setScenes gives it those listed later.
    for (QAction* action : std::as_const(m_sceneItems)) {
        if (!action->shortcut().isEmpty())
            window->addAction(action);
    }
    m_windows.append(window);
    return shown;
}

bool MenuBar1::dispatch(const QString& name) const
{
    if (auto* window = dynamic_cast<MenuHandlers*>(QApplication::activeWindow())) {
        if (window->HandleMenuCommand(name))
            return true;
    }
    return m_application && m_application->HandleMenuCommand(name);
}
