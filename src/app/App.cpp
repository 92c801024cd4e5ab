#include "app/App.h"

#include <QAction>
#include <QLocale>
#include <QTimer>

#include "app/Version.h"
#include "lumivar_config.h"
#include "mainwindow/LumivarFenster.h"
#include "platform/Localization.h"
#include "platform/QuitSignals.h"
#include "prefs/Prefs.h"
#include "ui/AboutWindow.h"
#include "ui/MenuBar1.h"
#include "updates/Updates.h"

App::App(int& argc, char** argv, const BuildTraits& traits)
    : QApplication(argc, argv), m_traits(traits), m_prefs(std::make_unique<Prefs>(traits)),
      m_logos(std::make_unique<LogoCache>())
{
    setApplicationName(QStringLiteral("Lumivar"));
    setApplicationDisplayName(QStringLiteral("Lumivar"));
    setApplicationVersion(Version::ShortVersion);
    setOrganizationDomain(QStringLiteral(LUMIVAR_REVERSE_DOMAIN));
    setDesktopFileName(QStringLiteral(LUMIVAR_REVERSE_DOMAIN ".Lumivar"));
    // The main window decides when the program ends, not the last window that closes.
    setQuitOnLastWindowClosed(false);
}

App::~App()
{
    delete m_about;
    m_mainWindow.reset();
    m_updates.reset();
    m_menuBar.reset();
}

QString App::PrefsFileName()
{
    return QStringLiteral(LUMIVAR_REVERSE_DOMAIN ".Lumivar.prefs");
}

MenuBar1& App::MenuBar()
{
    if (!m_menuBar) {
        m_menuBar = std::make_unique<MenuBar1>(m_traits, this);
        m_menuBar->onQuit = [this] { Quit(); };
        if (!Updates::Enabled())
            m_menuBar->item(QStringLiteral("HelpUpdates"))->setVisible(false);
    }
    return *m_menuBar;
}

AboutWindow& App::About()
{
    if (!m_about)
        m_about = new AboutWindow(m_traits, MenuBar(), *m_logos);
    return *m_about;
}

Updates* App::UpdateCheck()
{
    if (!m_updates && Updates::Enabled())
        m_updates = std::make_unique<Updates>(UpdateSettings::fromBuild());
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
    m_quitSignals = new platform::QuitSignals([this] { Quit(); }, this);

    Event_Opening();

    m_mainWindow = std::make_unique<LumivarFenster>(LumivarFenster::Context{
        m_traits, *m_prefs, MenuBar(), [this] { m_aboutAtFirstFrame = true; }});
    m_mainWindow->onClosed = [this] { Quit(); };
    m_mainWindow->onFirstPaint = [this] {
        // What the first frame of the light does not need waits until that frame is on screen:
        // the first run's About window, the window icon (it loads image plug-ins), and the
        // update check (it sets up the network and TLS).
        QTimer::singleShot(0, this, [this] { afterFirstFrame(); });
    };
    m_mainWindow->open();
}

void App::Event_Opening()
{
    if (m_traits.removesFileMenu)
        MenuBar().RemoveMenuAt(0);
    m_prefs->ReadPrefs(PrefsFileName());
    // The update check of the start is sent once the window has painted its first frame.
}

void App::afterFirstFrame()
{
    if (m_aboutAtFirstFrame) {
        m_aboutAtFirstFrame = false;
        showAbout();
    }
    setWindowIcon(QIcon(QStringLiteral(":/AppSymbol2x.png")));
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
