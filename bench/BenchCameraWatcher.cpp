// SPDX-License-Identifier: MIT
// What the camera watcher costs while other programs open and close a camera without pause:
// shells open and close a node of a folder of the benchmark's own in a loop, and the watcher's
// process time over a stretch of that flood is printed as a share of one core, beside two floors
// measured in the same run over the same flood: the event loop with nothing watching, and a bare
// inotify reader that reads every event as it comes (what a watcher does that reads them one by
// one). Also printed: how many looks at the holders the watcher made.
//
//   lumivar_bench_camera [--loops N] [--seconds S]
#include <QCoreApplication>
#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QProcess>
#include <QSocketNotifier>
#include <QTemporaryDir>
#include <QTimer>
#include <cstdio>
#include <memory>
#include <vector>

#include <sys/inotify.h>
#include <sys/resource.h>
#include <unistd.h>

#include "desktop/CameraWatcher.h"

namespace {
// This thread's CPU time (user and system), in seconds: the event loop's, where the watcher
// runs.
double processSeconds()
{
    struct rusage usage {};
    ::getrusage(RUSAGE_THREAD, &usage);
    const auto seconds = [](const timeval& t) { return double(t.tv_sec) + t.tv_usec / 1e6; };
    return seconds(usage.ru_utime) + seconds(usage.ru_stime);
}

// Runs the event loop for seconds (or until it comes back to its timer, when something holds it
// longer) and gives the share of one core this thread took meanwhile.
double coreShareOver(double seconds)
{
    QElapsedTimer clock;
    clock.start();
    const double before = processSeconds();
    QTimer::singleShot(int(seconds * 1000), qApp, &QCoreApplication::quit);
    QCoreApplication::exec();
    return (processSeconds() - before) / (double(clock.nsecsElapsed()) / 1e9) * 100;
}

int argument(const QStringList& arguments, const QString& name, int fallback)
{
    const qsizetype at = arguments.indexOf(name);
    bool ok = false;
    const int value = at >= 0 && at + 1 < arguments.size() ? arguments[at + 1].toInt(&ok) : 0;
    return ok && value > 0 ? value : fallback;
}
} // namespace

int main(int argc, char* argv[])
{
    QCoreApplication app(argc, argv);
    const QStringList arguments = QCoreApplication::arguments();
    const int loops = argument(arguments, QStringLiteral("--loops"), 8);
    const int seconds = argument(arguments, QStringLiteral("--seconds"), 10);

    QTemporaryDir folder;
    const QString node = QDir(folder.path()).filePath(QStringLiteral("video0"));
    QFile made(node);
    if (!folder.isValid() || !made.open(QIODevice::WriteOnly)) {
        std::fprintf(stderr, "cannot make %s\n", qPrintable(node));
        return 1;
    }
    made.close();

    std::vector<std::unique_ptr<QProcess>> flood;
    for (int i = 0; i < loops; ++i) {
        auto shell = std::make_unique<QProcess>();
        shell->start(QStringLiteral("/bin/sh"),
                     {QStringLiteral("-c"), QStringLiteral("while :; do : < \"$1\"; done"),
                      QStringLiteral("sh"), node});
        if (!shell->waitForStarted(5000)) {
            std::fprintf(stderr, "cannot start a shell\n");
            return 1;
        }
        flood.push_back(std::move(shell));
    }
    std::printf("%d shells opening and closing one node without pause, %d s each\n", loops,
                seconds);

    const double idle = coreShareOver(seconds);
    std::printf("  floor, nothing watching:           %5.1f %% of a core\n", idle);

    {
        const int inotify = inotify_init1(IN_NONBLOCK | IN_CLOEXEC);
        inotify_add_watch(inotify, QFile::encodeName(node).constData(),
                          IN_OPEN | IN_CLOSE_WRITE | IN_CLOSE_NOWRITE);
        QSocketNotifier notifier(inotify, QSocketNotifier::Read);
        long long events = 0;
        QObject::connect(&notifier, &QSocketNotifier::activated, [&] {
            alignas(struct inotify_event) char buffer[16 * 1024];
            const ssize_t length = ::read(inotify, buffer, sizeof buffer);
            if (length > 0)
                events += length / ssize_t(sizeof(struct inotify_event));
        });
        const double reader = coreShareOver(seconds);
        std::printf("  floor, every event read as it comes: %5.1f %% of a core (%lld events)\n",
                    reader, events);
        ::close(inotify);
    }

    desktop::CameraWatcher watcher(folder.path(), QStringLiteral("video*"));
    int looks = 0;
    QObject::connect(&watcher, &desktop::CameraWatcher::inUse, [&] { ++looks; });
    QObject::connect(&watcher, &desktop::CameraWatcher::notInUse, [&] { ++looks; });
    watcher.setActive(true);
    const double watching = coreShareOver(seconds);
    watcher.setActive(false);
    std::printf("  the camera watcher:                %5.1f %% of a core (%d changes seen)\n",
                watching, looks);

    for (const auto& shell : flood) {
        shell->kill();
        shell->waitForFinished(5000);
    }
    return 0;
}
