#include "Cases.h"

#include <cstdlib>
#include <fstream>
#include <ftw.h>
#include <sys/stat.h>
#include <unistd.h>

namespace bench {

namespace {
// A preferences file as Lumivar writes it after a session: 14 lines, LF line ends.
const char* const kFullPreferences = "LumivarFensterTrennlinie=4000\n"
                                     "LumivarFensterFarbtemperatur2=6600\n"
                                     "LumivarFensterBlau2=255\n"
                                     "LumivarFensterGrün2=20\n"
                                     "LumivarFensterRot2=20\n"
                                     "LumivarFensterFarbtemperatur1=6600\n"
                                     "LumivarFensterBlau1=20\n"
                                     "LumivarFensterGrün1=20\n"
                                     "LumivarFensterRot1=255\n"
                                     "LumivarErsterAufruf=False\n"
                                     "LumivarFensterHeight=597\n"
                                     "LumivarFensterWidth=804\n"
                                     "LumivarFensterTop=40\n"
                                     "LumivarFensterLeft=40\n";

const char* const kPreferencesFile = "org.lumivar.Lumivar.prefs";

int removeEntry(const char* path, const struct stat*, int, FTW*)
{
    return ::remove(path);
}
} // namespace

WorkFolder::WorkFolder()
{
    char pattern[] = "/tmp/lumivar-bench.XXXXXX";
    if (mkdtemp(pattern)) {
        m_path = pattern;
        // Qt wants its runtime folder private to the user.
        mkdir((m_path + "/runtime").c_str(), 0700);
    }
}

WorkFolder::~WorkFolder()
{
    if (!m_path.empty())
        removeTree(m_path);
}

Launch prepare(const Case& c, const WorkFolder& work, int run, const std::string& log)
{
    Launch launch;
    launch.argv = {c.binary};
    launch.logPath = log;

    const std::string config = work.path() + "/config-" + std::to_string(run);
    removeTree(config);
    mkdir(config.c_str(), 0700);
    if (c.preferences == Preferences::Full) {
        std::ofstream out(config + "/" + kPreferencesFile, std::ios::binary);
        out << kFullPreferences;
    }
    launch.env = {{"XDG_CONFIG_HOME", config},
                  {"XDG_RUNTIME_DIR", work.path() + "/runtime"},
                  {"QT_QPA_PLATFORM", "xcb"}};
    if (c.gnome)
        launch.env.emplace_back("XDG_CURRENT_DESKTOP", "GNOME");
    return launch;
}

void removeTree(const std::string& path)
{
    nftw(path.c_str(), removeEntry, 16, FTW_DEPTH | FTW_PHYS);
}

void neutralEnvironment()
{
    for (const char* name : {"XDG_CURRENT_DESKTOP", "XDG_SESSION_DESKTOP", "DESKTOP_SESSION",
                             "KDE_FULL_SESSION", "GNOME_DESKTOP_SESSION_ID", "QT_QPA_PLATFORMTHEME",
                             "QT_STYLE_OVERRIDE", "QT_DEBUG_PLUGINS"})
        unsetenv(name);
}

} // namespace bench
