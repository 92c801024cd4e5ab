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
#include <QVariantList>
#include <memory>
#include <vector>

#include "app/BuildTraits.h"
#include "app/CommandLine.h"
#include "app/LightSystem.h"
#include "desktop/SingleInstance.h"
#include "mainwindow/LumivarFenster.h"
#include "ui/AboutWindow.h"
#include "ui/MenuBar1.h"
#include "ui/MenuHandlers.h"

class Prefs;
class TrayIcon;
class Updates;

class App : public QApplication, public MenuHandlers {
    Q_OBJECT

public:
    App(int& argc, char** argv, const BuildTraits& traits = BuildTraits::build());
    ~App() override;

    // What the command line asked for; applied once the main window is open.
    void SetStartOptions(const CommandLineOptions& options) { m_startOptions = options; }
    // The channel, already listening, on which later starts and the desktop reach this program.
    void SetInstanceChannel(desktop::SingleInstance* channel);

    // Runs the program from start to quit and returns its exit status.
    int Run();
    // The start: everything before the event loop runs, ending with the main window open.
    void Start();

    void Event_Opening();
    void Event_Closing();
    bool _AppAbout_Action();
    bool _HelpUpdates_Action();

    // A later start's arguments: checked as that start checked them, against this program's
    // scenes and language, then applied, and the main window brought to the front unless they
    // are commands that act on the light where it is. The answer is what that start prints on
    // stderr and the status it ends with: 2 for a value this program does not accept (nothing is
    // changed then), 1 while it starts or quits.
    // With --status, the answer ends with the light's lines, for that start's stdout.
    desktop::SingleInstance::Answer HandleLaterStart(const QStringList& arguments);
    // The lines lumivar --status prints, of the light as it is now.
    QString StatusLines() const;
    // The same of the light the preferences file keeps, for a start that finds none running
    // (the light is off then); needs an application object, but no display.
    static QString StoredStatusLines();
    // Brings the main window to the front, out of the minimized state.
    void Activate();
    // The desktop's (and the scripts') named actions. "scene" takes one text, a scene's name as
    // the Szenen menu lists it, and chooses it. The desktop entry's actions take none and do what
    // their command lines do: a built-in scene by its name for scripts ("daylight"), the edge
    // light on ("edge-light"), and the command line's commands by their options' names
    // ("brighter", "off", "quit"). False for a name it does not know or a parameter the action
    // does not take.
    bool ActivateAction(const QString& name, const QVariantList& parameter);
    static QStringList ActionNames();

    // Quits through the closing steps.
    void Quit();

    // The single instances, created on first use.
    MenuBar1& MenuBar();
    AboutWindow& About();
    LumivarFenster* MainWindow() const { return m_mainWindow.get(); }
    // The light, its switch and their views; made at the start.
    LightSystem* Light() const { return m_light.get(); }
    // The tray icon, made once the Window menu's item asks for it and the light is on screen.
    TrayIcon* Tray() const { return m_tray.get(); }
    Prefs& Preferences() { return *m_prefs; }
    // The user's scenes, read at the opening step.
    scenes::ScenesStore* Scenes() const { return m_scenes.get(); }
    // The update check if it has been set up (not before the light is first on screen).
    const Updates* ExistingUpdateCheck() const { return m_updates.get(); }

    // What the main window, the menu bar and the About window take of a platform flavour.
    static LumivarFenster::Switches WindowSwitches(const BuildTraits& traits);
    static MenuBar1::Shortcuts MenuShortcuts(const BuildTraits& traits);
    static AboutWindow::Content AboutContent(const BuildTraits& traits);

    // The application id: the maker's reverse-domain prefix and ".Lumivar". It names the
    // desktop entry, the icon and the program on the session bus.
    static QString AppId();
    // The preferences file's name: the application id and ".prefs".
    static QString PrefsFileName();
    // What tells one running program from another: its preferences file, as the canonical path
    // of the file (or of the folder it will be in), so that any spelling of XDG_CONFIG_HOME
    // that reaches the same file gives the same key.
    static QString InstanceKey();

private:
    // One named action: what ActivateAction dispatches to, given the action's name.
    struct NamedAction {
        QString name;
        bool (App::*run)(const QString& name, const QVariantList& parameter);
    };
    static const std::vector<NamedAction>& actions();
    bool chooseSceneAction(const QString& name, const QVariantList& parameter);
    bool builtInSceneAction(const QString& name, const QVariantList& parameter);
    bool commandAction(const QString& name, const QVariantList& parameter);
    bool edgeLightAction(const QString& name, const QVariantList& parameter);

    void afterFirstFrame();
    // The edge light's screens as a property of the light on the session bus.
    void exportEdgeScreens();
    // The options of a later start or a desktop action, applied to the running window (brought
    // to the front, or left where it is for a command; quit once the answer is out); the
    // window's message about them.
    QString applyRequest(const CommandLineOptions& options);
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
    std::unique_ptr<LightSystem> m_light; // goes after the window, its view
    std::unique_ptr<LumivarFenster> m_mainWindow;
    std::unique_ptr<TrayIcon> m_tray; // goes before the window and the menus it uses
    bool m_firstFrameShown = false;
    QPointer<AboutWindow> m_about;
    desktop::SingleInstance* m_instance = nullptr;
    CommandLineOptions m_startOptions;
    bool m_closingDone = false;
    bool m_aboutAtFirstFrame = false;
    QString m_actionProblem; // why the last action that could not run did not // the first run's
                             // About window, once the light is shown
};
