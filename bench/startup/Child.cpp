/*
 * Runs one child process from fork to reaping, with all waiting timed on the monotonic clock. The
 * pid from spawn goes to running, which polls it, and to terminate, which ends it. Both reap
 * through waitpid, and an exit status can be collected only once: after running has reaped the
 * child, terminate finds nothing to wait for and returns "lost".
 */
#include "Child.h"

#include <cerrno>
#include <csignal>
#include <cstdlib>
#include <ctime>
#include <fcntl.h>
#include <sys/wait.h>
#include <unistd.h>

namespace bench {

double now()
{
    timespec t{};
    clock_gettime(CLOCK_MONOTONIC, &t);
    return double(t.tv_sec) + double(t.tv_nsec) * 1e-9;
}

pid_t spawn(const Launch& launch)
{
    // Everything the child needs is prepared before fork, so that the time taken just before
    // the call is the process's start.
    std::vector<char*> argv;
    // These pointers borrow the strings in launch.argv; fork copies the memory, so they stay valid
    // in the child until exec.
    for (const std::string& arg : launch.argv)
        argv.push_back(const_cast<char*>(arg.c_str()));
    argv.push_back(nullptr);

    const pid_t pid = fork();
    if (pid != 0)
        return pid;

    // In the child: only async-signal-safe calls and setenv before exec.
    for (const auto& [name, value] : launch.env)
        setenv(name.c_str(), value.c_str(), 1);
    // Close-on-exec drops this descriptor at exec, but the dup2 copies do not inherit the flag and
    // stay open.
    const int log = open(launch.logPath.c_str(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, 0644);
    if (log >= 0) {
        dup2(log, STDOUT_FILENO);
        dup2(log, STDERR_FILENO);
    }
    const int null = open("/dev/null", O_RDONLY | O_CLOEXEC);
    if (null >= 0)
        dup2(null, STDIN_FILENO);
    execv(argv[0], argv.data());
    // Unlike exit, this neither runs the parent's atexit handlers nor flushes stdio buffers copied
    // by fork.
    _exit(127);
}

namespace {
std::string describe(int status)
{
    if (WIFEXITED(status))
        return "exit " + std::to_string(WEXITSTATUS(status));
    if (WIFSIGNALED(status))
        return "signal " + std::to_string(WTERMSIG(status));
    return "status " + std::to_string(status);
}
} // namespace

std::string terminate(pid_t pid, double timeoutSeconds)
{
    kill(pid, SIGTERM);
    const double deadline = now() + timeoutSeconds;
    int status = 0;
    while (now() < deadline) {
        const pid_t done = waitpid(pid, &status, WNOHANG);
        if (done == pid)
            return describe(status);
        if (done < 0 && errno != EINTR)
            return "lost";
        usleep(2000);
    }
    // SIGKILL cannot be caught, so the wait that follows can block without a deadline.
    kill(pid, SIGKILL);
    waitpid(pid, &status, 0);
    return "killed after time-out";
}

bool running(pid_t pid)
{
    int status = 0;
    return waitpid(pid, &status, WNOHANG) == 0;
}

} // namespace bench
