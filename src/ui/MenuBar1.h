// SPDX-License-Identifier: MIT
#pragma once
// The program's one menu bar: File (quit), Window (minimize, zoom, bring all to front, the
// Bildschirm submenu of screens, keeping the display awake, the edge light and its settings, the
// light on with the camera, the Ausschalten nach submenu and full brightness, the tray icon),
// Szenen (the scenes, saving and deleting one, brighter, dimmer, warmer, cooler) and Help (About,
// update check). It owns the menus and their actions; every window shows them. A triggered item
// goes to the active window's handler of that name first, then to the application's. The quit item
// is the platform's: it emits quitRequested().
#include <QList>
#include <QObject>
#include <QPointer>
#include <QString>
#include <QStringList>
#include <memory>
#include <vector>

class MenuHandlers;
class QAction;
class QActionGroup;
class QScreen;
class QMainWindow;
class QMenu;
class QMenuBar;

class MenuBar1 : public QObject {
    Q_OBJECT

public:
    // The shortcut texts of the platform flavour.
    struct Shortcuts {
        QString defaultQuit; // the quit item's, unless a translation gives another
        QString minimize;    // the Minimize item's
    };

    MenuBar1(Shortcuts shortcuts, MenuHandlers* application);
    ~MenuBar1() override;

    MenuBar1(const MenuBar1&) = delete;
    MenuBar1& operator=(const MenuBar1&) = delete;

    // The menus in the order the bar shows them.
    QList<QMenu*> menus() const { return m_menus; }
    // The menu or item called name ("FileMenu", "HelpUpdates"), or nullptr.
    QMenu* menu(const QString& name) const;
    QAction* item(const QString& name) const;

    // Takes the menu at index out of the bar (and out of every window showing it).
    void RemoveMenuAt(int index);

    // Makes window show the bar. Returns the bar the window shows inside it, or nullptr where
    // the platform shows one bar for the whole application (macOS).
    QMenuBar* installOn(QMainWindow* window);

    // Routes the command of the item called name: active window first, then the application.
    bool dispatch(const QString& name) const;

    // Lists the scenes in the Szenen menu: the built-in ones, then the user's own, which the
    // submenu "Szene löschen" lists too (it is disabled while there are none). The keys 1 to 9
    // choose the first nine, in every window that shows the bar, also while it is hidden.
    void setScenes(const QStringList& builtIn, const QStringList& own);
    // The Szenen menu's list of scenes as it is now, the separators after the built-in ones and
    // after the user's own included; sceneItemsChanged() tells when it is made anew.
    QList<QAction*> sceneItems() const { return m_sceneItems; }
    // The Szenen menu's item that chooses the scene called name, and the item of "Szene löschen"
    // that deletes it; nullptr when there is none.
    QAction* sceneItem(const QString& name) const;
    QAction* sceneDeletionItem(const QString& name) const;
    // The Bildschirm submenu of the Window menu: one checkable item per screen, in Qt's order,
    // "1: HDMI-1, 1920 × 1080", named WindowScreen1, WindowScreen2, ...; it follows screens
    // being added, removed or resized. The checked item is the current screen's.
    QMenu* screenMenu() const { return m_screenMenu; }
    void setCurrentScreen(QScreen* screen);

signals:
    // The platform's quit command was chosen.
    void quitRequested();
    // A scene was chosen in the Szenen menu, to be applied or to be deleted. The scene items are
    // not routed by name like the others: they name their scene, and the light they act on is
    // the main window's whichever window is active.
    void sceneChosen(const QString& name, bool own); // own: one of the user's, not built in
    void sceneDeletionChosen(const QString& name);
    // A screen was chosen in the Bildschirm submenu.
    void screenChosen(QScreen* screen);
    // The list of scenes has been made anew (setScenes); the old items go soon.
    void sceneItemsChanged();

private:
    void Untitled0(); // File
    void Untitled1(); // Window
    void Untitled2(); // Help
    void buildScenesMenu();
    QAction* addSceneItem(QMenu* target, QAction* before, const QString& itemName,
                          const QString& scene);
    QMenu* appendMenu(const QString& name, const QString& text);
    QAction* appendItem(const QString& menuName, const QString& name, const QString& text,
                        const QString& shortcut, int role);
    void appendScreenMenu();
    void appendEdgeLightItems();
    // The light on and off by itself: "Mit der Kamera einschalten", the submenu "Ausschalten
    // nach" (WindowOffAfter15 ... WindowOffAfter120 and WindowOffAfterNever, each with its
    // minutes as data) and "Volle Bildschirmhelligkeit".
    void appendPowerItems();
    void appendTrayIconItem();
    // Lists the screens again, leaving out one that is going away.
    void listScreens(const QScreen* leaving = nullptr);
    void relistScreens() { listScreens(); }

    const Shortcuts m_shortcuts;
    MenuHandlers* m_application;
    std::vector<std::unique_ptr<QMenu>> m_ownedMenus;
    QList<QMenu*> m_menus;
    QList<QPointer<QMenuBar>> m_bars;
    QList<QPointer<QMainWindow>> m_windows; // the windows that show the bar
    QMenu* m_scenesDelete = nullptr;        // the submenu "Szene löschen"
    QAction* m_scenesListEnd = nullptr;     // the first item after the list of scenes
    QList<QAction*> m_sceneItems;           // the list of scenes and its separators
    QList<QAction*> m_sceneDeletionItems;   // the items of "Szene löschen"
    QMenu* m_screenMenu = nullptr;
    QActionGroup* m_screenItems = nullptr;
    QPointer<QScreen> m_currentScreen;
};
