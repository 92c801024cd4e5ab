#pragma once
// The program's one menu bar: File (quit), Window (minimize, zoom, bring all to front, and the
// Bildschirm submenu of screens) and Help (About, update check). It owns the menus and their
// actions; every window shows them. A triggered item goes to the active window's handler of that
// name first, then to the application's. The quit item is the platform's: it emits quitRequested().
#include <QList>
#include <QObject>
#include <QPointer>
#include <QString>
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

    // The Bildschirm submenu of the Window menu: one checkable item per screen, in Qt's order,
    // "1: HDMI-1, 1920 × 1080", named WindowScreen1, WindowScreen2, ...; it follows screens
    // being added, removed or resized. The checked item is the current screen's.
    QMenu* screenMenu() const { return m_screenMenu; }
    void setCurrentScreen(QScreen* screen);

signals:
    // The platform's quit command was chosen.
    void quitRequested();
    // A screen was chosen in the Bildschirm submenu.
    void screenChosen(QScreen* screen);

private:
    void Untitled0(); // File
    void Untitled1(); // Window
    void Untitled2(); // Help
    QMenu* appendMenu(const QString& name, const QString& text);
    QAction* appendItem(const QString& menuName, const QString& name, const QString& text,
                        const QString& shortcut, int role);
    void appendScreenMenu();
    // Lists the screens again, leaving out one that is going away.
    void listScreens(const QScreen* leaving = nullptr);
    void relistScreens() { listScreens(); }

    const Shortcuts m_shortcuts;
    MenuHandlers* m_application;
    std::vector<std::unique_ptr<QMenu>> m_ownedMenus;
    QList<QMenu*> m_menus;
    QList<QPointer<QMenuBar>> m_bars;
    QMenu* m_screenMenu = nullptr;
    QActionGroup* m_screenItems = nullptr;
    QPointer<QScreen> m_currentScreen;
};
