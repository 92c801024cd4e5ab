// The cases the benchmarks start: the floor, and Lumivar on its first start or with a full
// preferences file, each with or without a GNOME desktop named in the environment.
#pragma once

#include <string>

#include "Child.h"

namespace bench {

enum class Preferences {
    NotRead,    // the floor reads none
    FirstStart, // an empty configuration folder: Lumivar also opens its About window
    Full,       // every key Lumivar saves, as it saves them
};

struct Case {
    std::string label;
    std::string binary;
    Preferences preferences = Preferences::NotRead;
    bool gnome = false; // XDG_CURRENT_DESKTOP=GNOME, so Qt loads its GTK platform theme
};

// A folder for everything the benchmarks write; removed with its contents on destruction.
class WorkFolder {
public:
    WorkFolder();
    ~WorkFolder();
    WorkFolder(const WorkFolder&) = delete;
    WorkFolder& operator=(const WorkFolder&) = delete;

    bool ok() const { return !m_path.empty(); }
    const std::string& path() const { return m_path; }

private:
    std::string m_path;
};

// Makes a fresh configuration folder for one start of the case (Lumivar writes its preferences
// when it quits, so no run may see what the one before left) and the launch that uses it.
// `runtime` is the XDG_RUNTIME_DIR every start shares, `log` takes the process's output.
Launch prepare(const Case& c, const WorkFolder& work, int run, const std::string& log);

// Removes a folder and everything in it.
void removeTree(const std::string& path);

// Leaves the desktop-related variables of this tool's own environment out of every child's, so
// that only the case decides which platform theme Qt picks.
void neutralEnvironment();

} // namespace bench
