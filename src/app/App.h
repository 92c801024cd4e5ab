// SPDX-License-Identifier: MIT
#pragma once
// The application object. Start, in order: version data; the menu bar; the menu handlers of the
// application (About, update check); the channel later starts hand their options to; the opening
// step (File menu removed in the macOS flavour, preferences read, update check started once the
// light is on screen); the main window, opened with the command line's options. At quit,
// however it is asked for (menu, closing the window, a signal), the main window's closing step
// puts its state into the store, and then the store is written to the preferences file.
#include <QApplication>
#include <QPointer>
#include <memory>

#include "app/BuildTraits.h"
#include "app/CommandLine.h"
#include "mainwindow/LumivarFenster.h"
#include "ui/AboutWindow.h"
#include "ui/MenuBar1.h"
#include "ui/MenuHandlers.h"

class Prefs;
class Updates;
namespace desktop {
class SingleInstance;
class TrayIcon;
} // namespace desktop

class App : public QApplication, public MenuHandlers {
    Q_OBJECT

public:
    App(int& argc, char** argv, const BuildTraits& traits = BuildTraits::build());
    ~App() override;

    // What the command line asked for; applied once the main window is open.
    void SetStartOptions(const CommandLineOptions& options) { m_startOptions = options; }
    // The channel that later starts hand their options to; Start() listens on it.
    void SetInstanceChannel(desktop::SingleInstance* channel) { m_instance = channel; }

    // Runs the program from start to quit and returns its exit status.
    int Run();
    // The start: everything before the event loop runs, ending with the main window open.
    void Start();

    void Event_Opening();
    void Event_Closing();
    bool _AppAbout_Action();
    bool _HelpUpdates_Action();

    // A later start's request: its options applied, the main window brought to the front
    // unless they are commands that act on the light where it is.
    void HandleLaterStart(const QStringList& request);
    // An action the desktop asks for by name (a desktop entry's action, a script over D-Bus):
    // "scene" with the scene's name as its parameter, a built-in scene's name for scripts
    // ("daylight"), or a command of the command line by its option's name ("brighter", "off",
    // "quit"). False, with nothing done, for a name or parameter it does not know.
    bool ActivateAction(const QString& name, const QVariantList& parameter);

    // Quits through the closing steps.
    void Quit();

    // The single instances, created on first use.
    MenuBar1& MenuBar();
    AboutWindow& About();
    LumivarFenster* MainWindow() const { return m_mainWindow.get(); }
    // The tray icon, made once the Window menu's item asks for it and the light is on screen.
    desktop::TrayIcon* Tray() const { return m_tray.get(); }
    Prefs& Preferences() { return *m_prefs; }
    // The user's scenes, read at the opening step.
    scenes::ScenesStore* Scenes() const { return m_scenes.get(); }
    // The update check if it has been set up (not before the light is first on screen).
    const Updates* ExistingUpdateCheck() const { return m_updates.get(); }

    // What the main window, the menu bar and the About window take of a platform flavour.
    static LumivarFenster::Switches WindowSwitches(const BuildTraits& traits);
    static MenuBar1::Shortcuts MenuShortcuts(const BuildTraits& traits);
    static AboutWindow::Content AboutContent(const BuildTraits& traits);

    // The preferences file's name: the maker's reverse-domain prefix and ".Lumivar.prefs".
    static QString PrefsFileName();
    // What tells one running program from another: its preferences file. Starts that would share
    // that file share one instance.
    static QString InstanceKey();

private:
    void afterFirstFrame();
    // The options of a later start or an action, applied to the running window.
    void applyRequest(const CommandLineOptions& options);
    // Shows or hides the tray icon as the Window menu's item says, from the first frame on.
    void followTrayIconItem();
    void startUpdateCheck();
    void showAbout();
    // The update check and its messages, created on first use; nullptr when the build has no
    // manifest address.
    Updates* UpdateCheck();

    const BuildTraits& m_traits;
    std::unique_ptr<Prefs> m_prefs;
    std::unique_ptr<scenes::ScenesStore> m_scenes;
    std::unique_ptr<LogoCache> m_logos;
    std::unique_ptr<MenuBar1> m_menuBar;
    std::unique_ptr<Updates> m_updates;
    std::unique_ptr<LumivarFenster> m_mainWindow;
    std::unique_ptr<desktop::TrayIcon> m_tray; // goes before the window and the menus it uses
    bool m_firstFrameShown = false;
    QPointer<AboutWindow> m_about;
    desktop::SingleInstance* m_instance = nullptr;
    CommandLineOptions m_startOptions;
    bool m_closingDone = false;
    bool m_aboutAtFirstFrame = false; // the first run's About window, once the light is shown
};
