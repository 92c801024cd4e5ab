/*
 * Samples a process through the text files under /proc, read afresh on each call with nothing kept
 * in between. Per-thread figures list the thread ids first and then open one file per id, so a
 * thread may end between the two steps; its unreadable file is skipped and the rest still count.
 * Wake-ups over a span need two contextSwitches samples, which wakeUpsBetween compares without
 * reading anything itself.
 */
#include "ProcStats.h"

#include <dirent.h>
#include <fstream>
#include <sstream>

namespace bench {

namespace {
std::string procPath(pid_t pid)
{
    return "/proc/" + std::to_string(pid);
}

// The ids of the process's threads.
std::vector<std::string> tasks(pid_t pid)
{
    std::vector<std::string> ids;
    if (DIR* dir = opendir((procPath(pid) + "/task").c_str())) {
        while (const dirent* entry = readdir(dir)) {
            if (entry->d_name[0] != '.')
                ids.emplace_back(entry->d_name);
        }
        closedir(dir);
    }
    return ids;
}

// The number after "Name:" in a status file, or -1.
long long statusField(const std::string& path, const std::string& name)
{
    std::ifstream in(path);
    std::string line;
    while (std::getline(in, line)) {
        // The colon must follow directly, so a longer field name with the same beginning does not
        // match. stoll skips the blanks before the number and stops at a unit such as "kB".
        if (line.compare(0, name.size(), name) == 0 && line.size() > name.size() &&
            line[name.size()] == ':')
            return std::stoll(line.substr(name.size() + 1));
    }
    return -1;
}
} // namespace

long residentKiB(pid_t pid)
{
    return long(statusField(procPath(pid) + "/status", "VmRSS"));
}

std::map<std::string, long long> contextSwitches(pid_t pid)
{
    std::map<std::string, long long> counts;
    for (const std::string& id : tasks(pid)) {
        const std::string status = procPath(pid) + "/task/" + id + "/status";
        const long long voluntary = statusField(status, "voluntary_ctxt_switches");
        const long long involuntary = statusField(status, "nonvoluntary_ctxt_switches");
        // A thread missing either count is left out, so -1 never enters a sum.
        if (voluntary >= 0 && involuntary >= 0)
            counts[id] = voluntary + involuntary;
    }
    return counts;
}

long long wakeUpsBetween(const std::map<std::string, long long>& before,
                         const std::map<std::string, long long>& after, int* ended)
{
    long long sum = 0;
    for (const auto& [id, count] : after) {
        const auto it = before.find(id);
        // With before {7: 100, 8: 40} and after {7: 130, 9: 5}, the sum is 30 + 5 = 35 and one
        // thread, 8, has ended.
        sum += count - (it == before.end() ? 0 : it->second);
    }
    int gone = 0;
    for (const auto& entry : before)
        gone += after.count(entry.first) ? 0 : 1;
    if (ended)
        *ended = gone;
    return sum;
}

bool mapsContain(pid_t pid, const std::string& fragment)
{
    // If the file cannot be opened, the loop reads nothing and the answer is false, the same as
    // for no match.
    std::ifstream in(procPath(pid) + "/maps");
    std::string line;
    while (std::getline(in, line)) {
        if (line.find(fragment) != std::string::npos)
            return true;
    }
    return false;
}

std::vector<std::string> threadNames(pid_t pid)
{
    std::vector<std::string> names;
    for (const std::string& id : tasks(pid)) {
        std::ifstream in(procPath(pid) + "/task/" + id + "/comm");
        std::string name;
        if (std::getline(in, name))
            names.push_back(name);
    }
    return names;
}

} // namespace bench
