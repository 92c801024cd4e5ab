// Starting and ending the measured process.
#pragma once

#include <string>
#include <sys/types.h>
#include <utility>
#include <vector>

namespace bench {

// Seconds on the monotonic clock, the one clock every figure is taken on.
double now();

// What the measured process is started as: its arguments, the variables set on top of this
// tool's environment, and the file that takes its standard output and error.
struct Launch {
    std::vector<std::string> argv;
    std::vector<std::pair<std::string, std::string>> env;
    std::string logPath = "/dev/null";
};

// Forks and executes; returns the child's id, or -1 when fork failed. A failed exec ends the
// child with status 127, as a shell would.
pid_t spawn(const Launch& launch);

// Sends SIGTERM and waits up to timeoutSeconds for the process to end, then kills it. Returns
// how it ended: "exit 0", "signal 15", "killed after time-out".
std::string terminate(pid_t pid, double timeoutSeconds = 5.0);

// True while the child has not ended (reaps it when it has).
bool running(pid_t pid);

} // namespace bench
