// SPDX-License-Identifier: MIT
// What the command line and the one-instance check add to a start, beside floors measured in the
// same run: parsing a typical command line; the check every first start makes when nothing runs
// (on the session bus a connection of its own and a call nobody answers, beside the bare
// connection; without a bus a lock file and a look for the socket, beside a lock file); and a
// whole later start that hands its options to a running instance and gets its answer, beside
// the same program printing its version (a start that stops at once). Prints a table; it passes
// or fails nothing.
#include <QCoreApplication>
#include <QDBusConnection>
#include <QElapsedTimer>
#include <QEventLoop>
#include <QLockFile>
#include <QProcess>
#include <QTemporaryDir>
#include <algorithm>
#include <cstdio>
#include <functional>
#include <string>
#include <vector>

#include "Timing.h"
#include "app/App.h"
#include "app/CommandLine.h"
#include "desktop/SingleInstance.h"

namespace {
double median(std::vector<double> samples)
{
    std::sort(samples.begin(), samples.end());
    return samples[samples.size() / 2];
}

// Median microseconds per call of work.
double microsPerCall(const std::function<void()>& work, int batch)
{
    return nanosPerCall(work, batch) / 1000.0;
}

// Median milliseconds from starting the program to its end, with the event loop running.
double millisPerRun(const QStringList& arguments, int runs = 15)
{
    std::vector<double> samples;
    for (int r = 0; r < runs; ++r) {
        QProcess process;
        QEventLoop loop;
        QObject::connect(&process, &QProcess::finished, &loop, &QEventLoop::quit);
        QElapsedTimer clock;
        clock.start();
        process.start(QStringLiteral(LUMIVAR_PROGRAM), arguments);
        loop.exec();
        samples.push_back(double(clock.nsecsElapsed()) / 1e6);
        if (process.exitCode() != 0)
            std::fprintf(stderr, "bench: the program ended with %d\n", process.exitCode());
    }
    return median(samples);
}

void row(const char* figure, double value, double floor, const char* unit)
{
    std::printf("| %-52s | %8.2f %s | %8.2f %s | %5.2f |\n", figure, value, unit, floor, unit,
                value / floor);
}
} // namespace

int main(int argc, char** argv)
{
    QTemporaryDir config;
    QTemporaryDir runtime;
    qputenv("XDG_CONFIG_HOME", QFile::encodeName(config.path()));
    qputenv("XDG_RUNTIME_DIR", QFile::encodeName(runtime.path()));
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QCoreApplication app(argc, argv);

    const QStringList typical = {"lumivar",       "--colour", "255,200,150",
                                 "--temperature", "2700",     "--divider",
                                 "4000",          "--screen", "2"};
    volatile int sink = 0;
    const double parse = microsPerCall([&] { sink += int(ParseCommandLine(typical).action); }, 200);
    const double parseNothing =
        microsPerCall([&] { sink += int(ParseCommandLine({"lumivar"}).action); }, 200);

    const bool bus =
        QDBusConnection::connectToBus(QDBusConnection::SessionBus, "probe").isConnected();
    QDBusConnection::disconnectFromBus("probe");
    const double check = microsPerCall(
        [] {
            desktop::SingleInstance instance(App::AppId(), App::InstanceKey());
            (void)instance.handOff({});
        },
        50);
    const double floorCheck = microsPerCall(
        [&] {
            if (bus) {
                (void)QDBusConnection::connectToBus(QDBusConnection::SessionBus, "floor");
                QDBusConnection::disconnectFromBus("floor");
            } else {
                QLockFile lock(runtime.filePath(QStringLiteral("floor.lock")));
                (void)lock.tryLock(100);
            }
        },
        50);

    desktop::SingleInstance running(App::AppId(), App::InstanceKey());
    (void)running.handOff({});
    if (running.listen() != desktop::SingleInstance::Listen::Listening)
        std::fprintf(stderr, "bench: the running instance cannot listen\n");
    running.setHandlers(
        {[](const QStringList&) { return desktop::SingleInstance::Answer{}; }, {}, {}, {}});
    const double later = millisPerRun({"--colour", "0,0,0", "--divider", "100"});
    const double version = millisPerRun({"--version"});

    std::printf("| %-52s | %11s | %11s | %5s |\n", "figure", "Lumivar", "floor", "ratio");
    std::printf("|%s|%s|%s|%s|\n", std::string(54, '-').c_str(), std::string(13, '-').c_str(),
                std::string(13, '-').c_str(), std::string(7, '-').c_str());
    row("parse a typical command line (floor: no options)", parse, parseNothing, "µs");
    row(bus ? "check for a running one on the bus (floor: connect)"
            : "check for a running one, no bus (floor: a lock)",
        check, floorCheck, "µs");
    row("later start handing over options (floor: --version)", later, version, "ms");
    return sink < 0;
}
