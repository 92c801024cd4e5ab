// SPDX-License-Identifier: MIT
#include "platform/QuitSignals.h"

#include <QLoggingCategory>
#include <QSocketNotifier>
#include <QtGlobal>

#ifdef Q_OS_UNIX
#include <cerrno>
#include <csignal>
#include <cstring>
#include <fcntl.h>
#include <iterator>
#include <sys/socket.h>
#include <unistd.h>
#endif

namespace platform {

#ifdef Q_OS_UNIX
namespace {
// Carries a Unix signal from its handler to the event loop: onQuitSignal writes to one end of a
// socket pair, a notifier watches the other, and readSignal empties it and emits. The sockets are
// file-level state because a signal handler is given no object. They and the notifier exist before
// the handlers are installed, and the handlers are put back before either goes away.
Q_LOGGING_CATEGORY(lcSignals, "lumivar.signals")

int g_fds[2] = {-1, -1};
constexpr int kSignals[] = {SIGTERM, SIGINT, SIGHUP};
struct sigaction g_previous[std::size(kSignals)];
bool g_installed[std::size(kSignals)] = {};

extern "C" void onQuitSignal(int signal)
{
    // The handler may interrupt code that has yet to look at errno after a failed call, so write()
    // must not change it.
    const int savedErrno = errno;
    const char byte = char(signal);
    // A full socket can be ignored: the bytes already in it will wake the notifier.
    [[maybe_unused]] const ssize_t written = ::write(g_fds[0], &byte, 1);
    errno = savedErrno;
}
} // namespace
#endif

QuitSignals::QuitSignals(QObject* parent) : QObject(parent)
{
#ifdef Q_OS_UNIX
    if (g_fds[0] != -1)
        return; // one instance per process
    if (::socketpair(AF_UNIX, SOCK_STREAM | SOCK_CLOEXEC, 0, g_fds) != 0) {
        qCWarning(lcSignals, "cannot watch for quit signals: %s", strerror(errno));
        g_fds[0] = g_fds[1] = -1;
        return;
    }
    ::fcntl(g_fds[0], F_SETFL, O_NONBLOCK);
    ::fcntl(g_fds[1], F_SETFL, O_NONBLOCK);
    m_notifier = new QSocketNotifier(g_fds[1], QSocketNotifier::Read, this);
    connect(m_notifier, &QSocketNotifier::activated, this, &QuitSignals::readSignal);

    struct sigaction action = {};
    action.sa_handler = onQuitSignal;
    sigemptyset(&action.sa_mask);
    action.sa_flags = SA_RESTART;
    for (size_t i = 0; i < std::size(kSignals); ++i) {
        // A signal ignored when the program started stays ignored: under nohup, closing the
        // terminal must not end the program.
        if (::sigaction(kSignals[i], nullptr, &g_previous[i]) != 0 ||
            g_previous[i].sa_handler == SIG_IGN)
            continue;
        g_installed[i] = ::sigaction(kSignals[i], &action, nullptr) == 0;
    }
#endif
}

QuitSignals::~QuitSignals()
{
#ifdef Q_OS_UNIX
    if (!m_notifier)
        return;
    // First of all, or a late signal would write to a closed descriptor or to one reused for
    // something else.
    for (size_t i = 0; i < std::size(kSignals); ++i) {
        if (g_installed[i])
            ::sigaction(kSignals[i], &g_previous[i], nullptr);
        g_installed[i] = false;
    }
    delete m_notifier; // before the socket it watches is closed
    m_notifier = nullptr;
    ::close(g_fds[0]);
    ::close(g_fds[1]);
    g_fds[0] = g_fds[1] = -1;
#endif
}

void QuitSignals::readSignal()
{
#ifdef Q_OS_UNIX
    char buffer[16];
    // Ends when the non-blocking socket is empty; a blocking one would hang the event loop here.
    // Signals that arrived together are drained together and give one quitRequested().
    while (::read(g_fds[1], buffer, sizeof buffer) > 0) {
    }
#endif
    emit quitRequested();
}

} // namespace platform
