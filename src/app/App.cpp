// SPDX-License-Identifier: MIT
#include "app/App.h"

#include <QAction>
#include <QDir>
#include <QFileInfo>
#include <QLocale>
#include <QTimer>
#include <utility>

#include "app/TrayIcon.h"
#include "app/Version.h"
#include "desktop/SingleInstance.h"
#ifdef LUMIVAR_SESSION_BUS
#include "desktop/BusObject.h"
#endif
#include "edgelight/EdgeLight.h"
#include "edgelight/EdgeScreens.h"
#include "light/LightStatus.h"
#include "lumivar_config.h"
#include "mainwindow/LumivarFenster.h"
#include "platform/DesktopTextScale.h"
#include "platform/Localization.h"
#include "platform/QuitSignals.h"
#include "prefs/Prefs.h"
#include "scenes/Scene.h"
#include "scenes/ScenesFile.h"
#include "scenes/ScenesStore.h"
#include "text/Stderr.h"
#include "text/Texts.h"
#include "ui/AboutWindow.h"
#include "ui/MenuBar1.h"
#include "ui/UpdateMessages.h"
#include "updates/Updates.h"

namespace {
// A scene as the Szenen menu shows it, from the name scripts know it by.
QString shownSceneName(const QString& scriptName)
{
    if (scriptName.isEmpty())
        return scriptName;
    const qsizetype builtIn = scenes::ScriptNames().indexOf(scriptName);
    const QList<scenes::Scene> builtInScenes = scenes::BuiltInScenes();
    return scenes::ShownName(
        builtIn >= 0 && builtIn < builtInScenes.size() ? builtInScenes[builtIn].name : scriptName);
}
} // namespace

App::App(int& argc, char** argv, const BuildTraits& traits)
    : QApplication(argc, argv), m_traits(traits),
      m_prefs(std::make_unique<Prefs>(traits.prefsLineEnd)), m_logos(std::make_unique<LogoCache>())
{
    setApplicationName(QStringLiteral("Lumivar"));
    setApplicationDisplayName(QStringLiteral("Lumivar"));
    setApplicationVersion(Version::ShortVersion);
    setOrganizationDomain(QStringLiteral(LUMIVAR_REVERSE_DOMAIN));
    setDesktopFileName(QStringLiteral(LUMIVAR_REVERSE_DOMAIN ".Lumivar"));
    // The main window decides when the program ends, not the last window that closes.
    setQuitOnLastWindowClosed(false);
    // GNOME's Large Text, which Qt does not take on Wayland, before the first window is made.
    platform::ApplyDesktopTextScale();
}

App::~App()
{
    delete m_about; // an About window still open; it is not owned, it deletes itself on close
}

LumivarFenster::Switches App::WindowSwitches(const BuildTraits& traits)
{
    const bool isLinux = traits.platform == BuildTraits::Platform::Linux;
    LumivarFenster::Switches switches;
    switches.hidingEntersFullScreen = traits.hidingEntersFullScreen;
    switches.shiftsSlidersUpAtOpening = traits.shiftsSlidersUpAtOpening;
    switches.onlyLightWhenHidden = isLinux;
    switches.fullScreenKeys = isLinux;
    switches.hasCloseButton = isLinux;
    switches.metaSelectsLargeStep = traits.platform == BuildTraits::Platform::MacOS;
    return switches;
}

MenuBar1::Shortcuts App::MenuShortcuts(const BuildTraits& traits)
{
    return {traits.defaultQuitShortcut, traits.minimizeShortcut};
}

AboutWindow::Content App::AboutContent(const BuildTraits& traits)
{
    return {traits.logoResource, Version::ShortVersion, Version::Rights};
}

QString App::AppId()
{
    return QStringLiteral(LUMIVAR_REVERSE_DOMAIN ".Lumivar");
}

QString App::PrefsFileName()
{
    return AppId() + QStringLiteral(".prefs");
}

QString App::InstanceKey()
{
    // The file itself where it exists (it may be a link), else the deepest folder on its way
    // that exists, with the rest of the way as it is spelled once "." and ".." and doubled
    // separators are gone.
    QString path =
        QDir::cleanPath(QDir(Prefs::PreferencesFolder()).absoluteFilePath(PrefsFileName()));
    QString rest;
    for (;;) {
        const QString canonical = QFileInfo(path).canonicalFilePath();
        if (!canonical.isEmpty())
            return rest.isEmpty() ? canonical : QDir(canonical).filePath(rest);
        const QFileInfo info(path);
        if (info.path() == path)
            return path + rest; // nothing on the way exists, not even the root
        rest = rest.isEmpty() ? info.fileName() : info.fileName() + u'/' + rest;
        path = info.path();
    }
}

MenuBar1& App::MenuBar()
{
    if (!m_menuBar) {
        m_menuBar = std::make_unique<MenuBar1>(MenuShortcuts(m_traits), this);
        connect(m_menuBar.get(), &MenuBar1::quitRequested, this, &App::Quit);
        // A build without a manifest address does not look for updates.
        if (!UpdateSettings::fromBuild().enabled())
            m_menuBar->item(QStringLiteral("HelpUpdates"))->setVisible(false);
    }
    return *m_menuBar;
}

AboutWindow& App::About()
{
    if (!m_about)
        m_about = new AboutWindow(AboutContent(m_traits), MenuBar(), *m_logos);
    return *m_about;
}

Updates* App::UpdateCheck()
{
    if (m_updates)
        return m_updates.get();
    UpdateSettings settings = UpdateSettings::fromBuild();
    if (!settings.enabled())
        return nullptr;
    m_updates = std::make_unique<Updates>(
        std::move(settings), Manifest::RunningVersion{{Version::MajorVersion, Version::MinorVersion,
                                                       Version::BugVersion, Version::StageCode}});
    new UpdateMessages(*m_updates);
    return m_updates.get();
}

int App::Run()
{
    Start();
    const int status = exec();
    Quit(); // when the event loop was ended some other way
    return status;
}

void App::Start()
{
    platform::InstallTranslations(platform::TranslationFolders(), QLocale::system());
    MenuBar();
    AddMenuHandler(QStringLiteral("AppAbout"), [this] { return _AppAbout_Action(); });
    AddMenuHandler(QStringLiteral("HelpUpdates"), [this] { return _HelpUpdates_Action(); });
    // The Szenen menu acts on the main window's light also while another window is active.
    for (const char* item : {"ScenesSave", "ScenesBrighter", "ScenesDimmer", "ScenesWarmer",
                             "ScenesCooler", "ScenesTrueWhite"}) {
        AddMenuHandler(QString::fromUtf8(item), [this, name = QString::fromUtf8(item)] {
            return m_mainWindow && m_mainWindow->HandleMenuCommand(name);
        });
    }
    auto* quitSignals = new platform::QuitSignals(this);
    connect(quitSignals, &platform::QuitSignals::quitRequested, this, &App::Quit);

    Event_Opening();

    m_light = std::make_unique<LightSystem>(*m_prefs, MenuBar());
    m_mainWindow =
        std::make_unique<LumivarFenster>(WindowSwitches(m_traits), *m_prefs, MenuBar(),
                                         m_light->model(), m_light->lightSwitch(), m_scenes.get());
    LumivarFenster* window = m_mainWindow.get();
    m_light->attach(*window, m_scenes.get());
    if (m_instance) {
        m_instance->setLight(&m_light->model(), &m_light->lightSwitch(),
                             &edgelight::EdgeLight::Available);
        exportEdgeScreens();
    }
    connect(window, &LumivarFenster::aboutWindowRequested, this,
            [this] { m_aboutAtFirstFrame = true; });
    connect(window, &LumivarFenster::closed, this, &App::Quit);
    // Saved soon after each change as well as at quit: a lost display, a kill or a crash ends
    // the program without its closing steps.
    connect(window, &LumivarFenster::stateStored, this, [this] { Event_Closing(); });
    // The session manager asks before a logout, which may end the program the same way.
    connect(this, &QGuiApplication::commitDataRequest, this, [this] {
        if (m_mainWindow && !m_closingDone)
            m_mainWindow->storeStateNow();
    });
    // What the first frame of the light does not need waits until that frame is on screen: the
    // first run's About window, the window icon, and the update check.
    connect(window, &LumivarFenster::firstFramePainted, this, &App::afterFirstFrame,
            Qt::QueuedConnection);
    if (QAction* trayIconItem = MenuBar().item(QStringLiteral("WindowTrayIcon")))
        connect(trayIconItem, &QAction::toggled, this, &App::followTrayIconItem);
    m_light->open(m_startOptions);
}

void App::exportEdgeScreens()
{
#ifdef LUMIVAR_SESSION_BUS
    desktop::BusObject* bus = m_instance->busObject();
    if (!bus)
        return;
    edgelight::EdgeLight& edgeLight = m_light->edgeLight();
    bus->addProperty({QStringLiteral("EdgeScreens"), QMetaType::QStringList,
                      [&edgeLight] { return QVariant(edgeLight.choice().list()); },
                      [this](const QVariant& value) {
                          QString refusal;
                          const std::optional<edgelight::EdgeScreens> choice =
                              edgelight::EdgeScreens::Choose(value.toStringList(),
                                                             QGuiApplication::screens(), &refusal);
                          if (choice)
                              m_light->setEdgeScreens(*choice);
                          return refusal;
                      }});
    connect(&edgeLight, &edgelight::EdgeLight::changed, bus, &desktop::BusObject::noteChanged);
#endif
}

void App::SetInstanceChannel(desktop::SingleInstance* channel)
{
    m_instance = channel;
    if (!channel)
        return;
    channel->setHandlers({
        [this](const QStringList& arguments) { return HandleLaterStart(arguments); },
        [this] { Activate(); },
        [this](const QString& name, const QVariantList& parameter) {
            if (ActivateAction(name, parameter))
                return QString();
            if (!m_actionProblem.isEmpty())
                return std::exchange(m_actionProblem, QString());
            return QStringLiteral("the action \"%1\" does not take these parameters").arg(name);
        },
        &App::ActionNames,
    });
}

desktop::SingleInstance::Answer App::HandleLaterStart(const QStringList& arguments)
{
    LumivarFenster* window = m_mainWindow.get();
    if (!window || m_closingDone)
        return {1, Stderr::Line(AppText::kMeldungGleichNochmal())};
    // The later start checked its scene against the scenes file in its own language; this
    // program's menu may list other names (another language, a scene deleted since). The names
    // for scripts are the same in every language.
    const ParsedCommandLine parsed = ParseCommandLine(
        QStringList{applicationFilePath()} + arguments,
        scenes::NamesOf(scenes::BuiltInScenes()) +
            scenes::NamesOf(m_scenes ? m_scenes->scenes() : QList<scenes::Scene>()) +
            scenes::ScriptNames());
    if (parsed.action != ParsedCommandLine::Action::Run)
        return {parsed.exitStatus(), parsed.output};
    // Values only the running program can check (its screens): refused whole, as bad input is.
    if (const QString refusal = LightSystem::Refusal(parsed.options); !refusal.isEmpty())
        return {2, refusal};
    // An edge light that cannot be shown here is a failure the start reports, with its reason.
    const bool edgeLightFails =
        parsed.options.edgeLight.value_or(false) && !edgelight::EdgeLight::Available();
    QString message = applyRequest(parsed.options);
    if (parsed.options.status)
        message += StatusLines();
    return {edgeLightFails ? 1 : 0, message};
}

QString App::StatusLines() const
{
    const light::LightModel& model = m_light->model();
    return light::StatusLines(model,
                              {m_light->lightIsOn(), m_light->lightSwitch().edgeLightChosen(),
                               shownSceneName(model.scene())});
}

QString App::StoredStatusLines()
{
    Prefs prefs(BuildTraits::build().prefsLineEnd);
    prefs.ReadPrefs(PrefsFileName());
    light::LightModel model;
    LumivarFenster::RestoreStoredLight(prefs, model);
    // The scene the stored light equals, as the running program would name it had it been
    // chosen last: a built-in one first, as the menu lists them.
    scenes::ScenesStore own(scenes::ScenesStore::DefaultPath());
    own.load();
    QString scene;
    for (const scenes::Scene& candidate : scenes::BuiltInScenes() + own.scenes()) {
        if (candidate.values == model.values()) {
            scene = scenes::ShownName(candidate.name);
            break;
        }
    }
    return light::StatusLines(model, {false, edgelight::EdgeLight::StoredChoice(prefs), scene});
}

QString App::applyRequest(const CommandLineOptions& options)
{
    const QString message = m_light->ApplyOptions(options);
    if (options.commands.quit) {
        QTimer::singleShot(0, this, &App::Quit); // once the answer has gone out
    } else if (options.commands.show || options.isEmpty()) {
        Activate(); // the user asked for Lumivar itself: --show, or a start of the program
    } else if (!options.leavesWindowInPlace() && m_mainWindow) {
        // A light asked for (a scene, a colour, a time): shown where it is, and the window the
        // user works in, a call, keeps the keyboard.
        m_mainWindow->showAsLight();
    }
    return message;
}

void App::Activate()
{
    LumivarFenster* window = m_mainWindow.get();
    if (!window || m_closingDone)
        return;
    window->setWindowState(window->windowState() & ~Qt::WindowMinimized);
    window->show();
    window->raise();
    // A Wayland compositor lets a window to the front only with the token the starting program
    // was given (Qt hands it over from the environment when the window asks to be activated).
    if (m_instance) {
        if (const QString token = m_instance->takeActivationToken(); !token.isEmpty())
            qputenv("XDG_ACTIVATION_TOKEN", token.toUtf8());
    }
    window->activateWindow();
}

const std::vector<App::NamedAction>& App::actions()
{
    static const std::vector<NamedAction> table = [] {
        std::vector<NamedAction> list{{QStringLiteral("scene"), &App::chooseSceneAction}};
        // The desktop entry's actions: the built-in scenes by their names for scripts, the
        // command line's commands ("off" among them) by their options' names, and the edge
        // light on ("lumivar --edge-light").
        for (const QString& name : scenes::ScriptNames())
            list.push_back({name, &App::builtInSceneAction});
        for (const QString& name : CommandNames())
            list.push_back({name, &App::commandAction});
        list.push_back({QStringLiteral("edge-light"), &App::edgeLightAction});
        return list;
    }();
    return table;
}

QStringList App::ActionNames()
{
    QStringList names;
    for (const NamedAction& action : actions())
        names << action.name;
    return names;
}

bool App::ActivateAction(const QString& name, const QVariantList& parameter)
{
    if (!m_mainWindow || m_closingDone)
        return false;
    for (const NamedAction& action : actions()) {
        if (action.name == name)
            return (this->*action.run)(name, parameter);
    }
    return false;
}

bool App::chooseSceneAction(const QString&, const QVariantList& parameter)
{
    if (parameter.size() != 1 || parameter.front().typeId() != QMetaType::QString || !m_scenes)
        return false;
    const QString name = parameter.front().toString();
    if (!scenes::FindScene(name, m_scenes->scenes()))
        return false;
    CommandLineOptions options;
    options.scene = name;
    return m_light->ApplyOptions(options).isEmpty();
}

// The desktop entry's actions do what their command lines ("lumivar --scene daylight",
// "lumivar --off") do when the running program takes them.
bool App::builtInSceneAction(const QString& name, const QVariantList& parameter)
{
    if (!parameter.isEmpty())
        return false;
    CommandLineOptions options;
    options.scene = name;
    return applyRequest(options).isEmpty();
}

bool App::commandAction(const QString& name, const QVariantList& parameter)
{
    CommandLineOptions options;
    if (!parameter.isEmpty() || !SetCommand(name, &options.commands))
        return false;
    return applyRequest(options).isEmpty();
}

bool App::edgeLightAction(const QString&, const QVariantList& parameter)
{
    if (!parameter.isEmpty())
        return false;
    if (!edgelight::EdgeLight::Available()) {
        m_actionProblem = AppText::kEdgeLightWayland(); // the real reason, in the user's language
        return false;
    }
    CommandLineOptions options;
    options.edgeLight = true;
    return applyRequest(options).isEmpty();
}

void App::followTrayIconItem()
{
    const QAction* item = MenuBar().item(QStringLiteral("WindowTrayIcon"));
    // QSystemTrayIcon asks the session bus for a tray, which the first frame need not wait for.
    if (!item || !m_firstFrameShown || !m_mainWindow || m_closingDone)
        return;
    if (!m_tray && item->isChecked())
        m_tray = std::make_unique<TrayIcon>(MenuBar(), *m_mainWindow, m_light->lightSwitch(),
                                            [this] { Activate(); });
    if (m_tray)
        m_tray->setShown(item->isChecked());
}

void App::Event_Opening()
{
    if (m_traits.removesFileMenu)
        MenuBar().RemoveMenuAt(0);
    m_prefs->ReadPrefs(PrefsFileName());
    m_scenes = std::make_unique<scenes::ScenesStore>(scenes::ScenesStore::DefaultPath());
    m_scenes->load();
    // The update check of the start is sent once the window has painted its first frame.
}

void App::afterFirstFrame()
{
    if (m_aboutAtFirstFrame) {
        m_aboutAtFirstFrame = false;
        showAbout();
    }
    setWindowIcon(QIcon(QStringLiteral(":/AppSymbol2x.png")));
    m_firstFrameShown = true;
    followTrayIconItem();
    startUpdateCheck();
}

void App::startUpdateCheck()
{
    if (Updates* updates = UpdateCheck())
        updates->CheckForUpdates(QStringLiteral("Lumivar"), m_traits.platformName);
}

void App::Event_Closing()
{
    m_prefs->SavePrefs(PrefsFileName());
    // Scenes are saved when the user saves or deletes one; one that could not be saved then is
    // tried once more.
    QString reason;
    if (m_scenes && m_scenes->hasUnsavedChanges())
        m_scenes->save(&reason);
}

void App::Quit()
{
    if (m_closingDone)
        return;
    m_closingDone = true;
    if (m_mainWindow)
        m_mainWindow->close(); // runs the window's closing step, unless it has run already
    if (m_about)
        m_about->close();
    Event_Closing();
    QCoreApplication::quit();
}

void App::showAbout()
{
    AboutWindow& about = About();
    about.show();
    about.raise();
    about.activateWindow();
}

bool App::_AppAbout_Action()
{
    showAbout();
    return false;
}

bool App::_HelpUpdates_Action()
{
    if (Updates* updates = UpdateCheck())
        updates->CheckForUpdatesSync(QStringLiteral("Lumivar"), m_traits.platformName);
    return true;
}
