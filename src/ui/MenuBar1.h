#pragma once
// The program's one menu bar: File (quit), Window (minimize, zoom, bring all to front) and Help
// (About, update check). It owns the menus and their actions; every window shows them. A
// triggered item goes to the active window's handler of that name first, then to the
// application's. The quit item is the platform's: it runs onQuit.
#include <QList>
#include <QObject>
#include <QPointer>
#include <functional>
#include <memory>
#include <vector>

#include "app/BuildTraits.h"

class MenuHandlers;
class QAction;
class QMainWindow;
class QMenu;
class QMenuBar;

class MenuBar1 : public QObject {
public:
    MenuBar1(const BuildTraits& traits, MenuHandlers* application);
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

    // Makes window show the bar.
    void installOn(QMainWindow* window);

    // Routes the command of the item called name: active window first, then the application.
    bool dispatch(const QString& name) const;

    // The platform's quit command.
    std::function<void()> onQuit;

private:
    void Untitled0(); // File
    void Untitled1(); // Window
    void Untitled2(); // Help
    QMenu* appendMenu(const QString& name, const QString& text);
    QAction* appendItem(const QString& menuName, const QString& name, const QString& text,
                        const QString& shortcut, int role);

    const BuildTraits& m_traits;
    MenuHandlers* m_application;
    std::vector<std::unique_ptr<QMenu>> m_ownedMenus;
    QList<QMenu*> m_menus;
    QList<QPointer<QMenuBar>> m_bars;
};
