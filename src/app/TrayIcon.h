// SPDX-License-Identifier: MIT
#pragma once
// The main window's icon in the desktop's tray, for reaching the light while another program
// (a call) has the screen. A click shows the window or hides it into the tray; the icon's menu
// holds the light on and off (the light switch's), the edge light, the scenes, Heller, Dunkler,
// Wärmer and Kühler, the timer where the build has one, and Beenden. The items are the menu bar's
// own actions wherever the bar has one, so they act and read (checked, shortcut) exactly as there.
// While the icon is in the tray, closing the window from its title bar (or the window manager's
// key) hides it there instead of quitting; Beenden, Ctrl+Q, a signal and the end of the session
// still quit.
//
// QSystemTrayIcon does the talking: StatusNotifierItem on the session bus (with the menu as
// com.canonical.dbusmenu) where a StatusNotifierWatcher runs (KDE Plasma, GNOME with its
// AppIndicator extension, most panels), the X11 tray (XEmbed) elsewhere on X11, and the system's
// own on macOS and Windows. Where the desktop has no tray the icon is simply not shown, and
// closing the window quits as it does without one.
#include <QObject>
#include <functional>
#include <memory>

class LumivarFenster;
class MenuBar1;
class QMenu;
class QSystemTrayIcon;
namespace light {
class LightSwitch;
} // namespace light

class TrayIcon : public QObject {
    Q_OBJECT
public:
    // showWindow brings the window back from the tray or the task bar, to the front.
    TrayIcon(MenuBar1& menus, LumivarFenster& window, light::LightSwitch& lightSwitch,
             std::function<void()> showWindow, QObject* parent = nullptr);
    ~TrayIcon() override;

    TrayIcon(const TrayIcon&) = delete;
    TrayIcon& operator=(const TrayIcon&) = delete;

    // Puts the icon into the tray or takes it out.
    void setShown(bool shown);
    // Whether the icon is in the tray now: asked for, and the desktop has a tray.
    bool isShown() const;

    // The icon's menu (for the tests: the desktop shows it).
    QMenu* menu() const { return m_menu.get(); }

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void buildMenu();
    void listScenes();
    // What a click does: the window shown is hidden into the tray, else it comes back. (The
    // menu's Licht an brings the light back as it was last on, which may be the edge light
    // alone.)
    void toggleWindow();

    MenuBar1& m_menus;
    LumivarFenster& m_window;
    light::LightSwitch& m_switch;
    std::function<void()> m_showWindow;
    std::unique_ptr<QMenu> m_menu;
    QMenu* m_scenes = nullptr;
    QSystemTrayIcon* m_icon = nullptr;
};
