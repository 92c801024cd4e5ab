// What /proc tells about the measured process.
#pragma once

#include <map>
#include <string>
#include <sys/types.h>
#include <vector>

namespace bench {

// Resident memory (VmRSS) in KiB; -1 when the process is gone.
long residentKiB(pid_t pid);

// Voluntary plus involuntary context switches of each thread of the process, by thread id:
// each switch is one wake-up of that thread.
std::map<std::string, long long> contextSwitches(pid_t pid);

// The wake-ups between two samples of contextSwitches: a thread in both adds its difference, a
// thread born in between all of its count. A thread that ended in between took its count with
// it; `ended` tells how many did, so the figure is a lower bound when it is not zero.
long long wakeUpsBetween(const std::map<std::string, long long>& before,
                         const std::map<std::string, long long>& after, int* ended);

// True when a mapped file of the process has `fragment` in its path (a loaded plug-in).
bool mapsContain(pid_t pid, const std::string& fragment);

// The names of the process's threads (comm), for the detail lines.
std::vector<std::string> threadNames(pid_t pid);

} // namespace bench
