// SPDX-License-Identifier: MIT
#include "support/XSession.h"

#include <QByteArray>
#include <QProcess>
#include <QStandardPaths>

#include <csignal>
#include <fcntl.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>
#include <vector>

// Brings up a private X display for a test by spawning Xvfb, then openbox, then short-lived
// xdotool probes, each through the same posix_spawnp helper. The order matters: Xvfb reports its
// display number through a pipe, that number goes into DISPLAY, and the programs started
// afterwards inherit it through environ. A failing step leaves its reason in m_error, and the
// destructor ends whatever had been started.
extern char** environ;

XSession::XSession()
{
    for (const char* program : {"Xvfb", "openbox", "xdotool"}) {
        if (QStandardPaths::findExecutable(QString::fromUtf8(program)).isEmpty()) {
            m_error = QStringLiteral("%1 is not installed").arg(QString::fromUtf8(program));
            return;
        }
    }
    int pipeFds[2];
    if (pipe(pipeFds) != 0) {
        m_error = QStringLiteral("no pipe");
        return;
    }
    // The pipe has no close-on-exec flag, so Xvfb inherits the write end under this same number.
    const QByteArray fd = QByteArray::number(pipeFds[1]);
    m_xvfb = spawn(
        {"Xvfb", "-displayfd", fd.constData(), "-screen", "0", "1280x1024x24", "-nolisten", "tcp"});
    ::close(pipeFds[1]);
    QByteArray display;
    char c;
    // Xvfb ends the number with a newline. As the parent has closed its write end, an Xvfb that
    // exits early gives end of file here instead of blocking forever.
    while (::read(pipeFds[0], &c, 1) == 1 && c != '\n')
        display += c;
    ::close(pipeFds[0]);
    if (m_xvfb <= 0 || display.isEmpty()) {
        m_error = QStringLiteral("Xvfb did not start");
        return;
    }
    qputenv("DISPLAY", ":" + display);
    m_openbox = spawn({"openbox", "--sm-disable"});
    // A window mapped while the window manager is still starting may never be shown: wait
    // until openbox answers for the desktop (an EWMH property it sets once it runs).
    bool managed = false;
    // Up to 100 probes with 100 ms pauses, so about 10 s plus the probes' own run time.
    for (int i = 0; i < 100 && m_openbox > 0 && !managed; ++i) {
        int status = 0;
        const pid_t probe = spawn({"xdotool", "get_desktop"}, true);
        managed = probe > 0 && waitpid(probe, &status, 0) == probe && WIFEXITED(status) &&
                  WEXITSTATUS(status) == 0;
        if (!managed)
            usleep(100 * 1000);
    }
    if (!managed)
        m_error = QStringLiteral("openbox did not start");
}

XSession::~XSession()
{
    for (pid_t pid : {m_openbox, m_xvfb}) {
        // A pid of -1 must not reach kill(), where it would signal every process it may.
        if (pid > 0) {
            kill(pid, SIGTERM);
            waitpid(pid, nullptr, 0);
        }
    }
}

pid_t XSession::spawn(std::initializer_list<const char*> arguments, bool quiet)
{
    std::vector<char*> argv;
    for (const char* argument : arguments)
        argv.push_back(const_cast<char*>(argument));
    argv.push_back(nullptr);
    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    if (quiet) {
        posix_spawn_file_actions_addopen(&actions, 1, "/dev/null", O_WRONLY, 0);
        posix_spawn_file_actions_addopen(&actions, 2, "/dev/null", O_WRONLY, 0);
    }
    pid_t pid = 0;
    const int result = posix_spawnp(&pid, argv[0], &actions, nullptr, argv.data(), environ);
    posix_spawn_file_actions_destroy(&actions);
    return result == 0 ? pid : -1;
}

bool xdotool(const QStringList& arguments)
{
    QProcess process;
    process.setProcessChannelMode(QProcess::ForwardedChannels);
    process.start(QStringLiteral("xdotool"), arguments);
    // Also false when xdotool could not be started.
    if (!process.waitForFinished(10000)) {
        process.kill();
        process.waitForFinished();
        return false;
    }
    return process.exitStatus() == QProcess::NormalExit && process.exitCode() == 0;
}
