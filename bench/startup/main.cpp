// lumivar_bench_startup: start-up, idle and memory figures of Lumivar against the floor, taken
// from outside the measured process under an X server without a window manager (the `run`
// script starts one).
//
//   lumivar_bench_startup startup --program LUMIVAR --floor FLOOR [--runs N] [--no-gnome]
//   lumivar_bench_startup idle    --program LUMIVAR --floor FLOOR [--settle S] [--span S]
//   lumivar_bench_startup memory  --program LUMIVAR --floor FLOOR [--runs N] [--after S]
//
// Common options: --trace prints every window event of every start; --log-dir DIR keeps the
// measured processes' output there (otherwise it goes to /dev/null).
//
// Details go to standard error; the table rows go to standard output, one per line, as
//   ROW <tab> figure <tab> program <tab> floor <tab> ratio
#include <cctype>
#include <cstdio>
#include <cstdlib>
#include <string>
#include <unistd.h>
#include <vector>

#include "Cases.h"
#include "Child.h"
#include "FrameWatch.h"
#include "ProcStats.h"
#include "Stats.h"

using namespace bench;

namespace {

// How long a start may take before it counts as failed.
constexpr double kFrameTimeout = 20.0;

struct Options {
    std::string mode;
    std::string program;
    std::string floor;
    std::string logDir;
    int runs = 0; // 0: the mode's default
    bool gnome = true;
    bool trace = false;
    double settle = 3.0;
    double span = 10.0;
    double after = 2.0;
};

void usage()
{
    std::fprintf(
        stderr, "usage: lumivar_bench_startup startup|idle|memory --program LUMIVAR --floor FLOOR\n"
                "         [--runs N] [--no-gnome] [--settle S] [--span S] [--after S]\n"
                "         [--trace] [--log-dir DIR]\n");
}

bool parse(int argc, char* argv[], Options& options)
{
    if (argc < 2)
        return false;
    options.mode = argv[1];
    for (int i = 2; i < argc; ++i) {
        const std::string arg = argv[i];
        const bool hasValue = i + 1 < argc;
        if (arg == "--program" && hasValue)
            options.program = argv[++i];
        else if (arg == "--floor" && hasValue)
            options.floor = argv[++i];
        else if (arg == "--log-dir" && hasValue)
            options.logDir = argv[++i];
        else if (arg == "--runs" && hasValue)
            options.runs = std::atoi(argv[++i]);
        else if (arg == "--settle" && hasValue)
            options.settle = std::atof(argv[++i]);
        else if (arg == "--span" && hasValue)
            options.span = std::atof(argv[++i]);
        else if (arg == "--after" && hasValue)
            options.after = std::atof(argv[++i]);
        else if (arg == "--no-gnome")
            options.gnome = false;
        else if (arg == "--trace")
            options.trace = true;
        else
            return false;
    }
    return !options.program.empty() && !options.floor.empty() &&
           (options.mode == "startup" || options.mode == "idle" || options.mode == "memory");
}

void row(const std::string& figure, const std::string& program, const std::string& floor,
         const std::string& ratio)
{
    std::printf("ROW\t%s\t%s\t%s\t%s\n", figure.c_str(), program.c_str(), floor.c_str(),
                ratio.c_str());
    std::fflush(stdout);
}

// One start of a case, up to its first frame; the process is still running afterwards.
struct Start {
    pid_t pid = -1;
    double started = 0.0;
    Frame frame;
    double ms() const { return (frame.time - started) * 1000.0; }
};

// A name for a file from a label: letters and digits kept, the rest made '-'.
std::string fileName(const std::string& label)
{
    std::string name;
    for (const char c : label) {
        const bool keep = std::isalnum(static_cast<unsigned char>(c));
        if (keep || (!name.empty() && name.back() != '-'))
            name += keep ? c : '-';
    }
    return name;
}

Start startCase(FrameWatch& watch, const Case& c, const WorkFolder& work, const Options& options,
                int run)
{
    const std::string log = options.logDir.empty() ? std::string("/dev/null")
                                                   : options.logDir + "/" + fileName(c.label) +
                                                         "-" + std::to_string(run) + ".log";
    const Launch launch = prepare(c, work, run, log);
    watch.reset();
    if (options.trace)
        std::fprintf(stderr, "%s, run %d:\n", c.label.c_str(), run);
    Start start;
    start.started = now(); // just before fork: the process's start as a user would see it
    start.pid = spawn(launch);
    if (start.pid > 0)
        start.frame =
            watch.waitForFirstFrame(start.pid, start.started, start.started + kFrameTimeout);
    return start;
}

// Ends a start and tells how it ended, for the detail lines.
std::string finish(const Start& start)
{
    return start.pid > 0 ? terminate(start.pid) : std::string("not started");
}

// startup: each case N times, interleaved round by round, so that the floor and the program
// share whatever the machine is doing.
int runStartup(FrameWatch& watch, const WorkFolder& work, const Options& options)
{
    const int runs = options.runs > 0 ? options.runs : 15;
    std::vector<Case> cases;
    for (const bool gnome : {false, true}) {
        if (gnome && !options.gnome)
            continue;
        const std::string desktop = gnome ? ", GNOME" : "";
        cases.push_back({"floor" + desktop, options.floor, Preferences::NotRead, gnome});
        cases.push_back({"first start" + desktop, options.program, Preferences::FirstStart, gnome});
        cases.push_back({"full prefs" + desktop, options.program, Preferences::Full, gnome});
    }

    struct Result {
        std::vector<double> ms;
        int themeLoaded = 0;
        int failed = 0;
        std::vector<std::string> endings;
    };
    std::vector<Result> results(cases.size());
    for (int run = 0; run < runs; ++run) {
        for (size_t i = 0; i < cases.size(); ++i) {
            const Start start = startCase(watch, cases[i], work, options, run);
            Result& result = results[i];
            if (start.frame.seen) {
                result.ms.push_back(start.ms());
                if (mapsContain(start.pid, "libqgtk3"))
                    ++result.themeLoaded;
            } else {
                ++result.failed;
            }
            result.endings.push_back(finish(start));
            // Lets the X server and the kernel finish with the ended process before the next.
            usleep(50 * 1000);
        }
        std::fprintf(stderr, "startup: round %d of %d done\n", run + 1, runs);
    }

    for (size_t i = 0; i < cases.size(); ++i) {
        const Result& r = results[i];
        std::string times;
        for (const double ms : r.ms)
            times += " " + format(ms, 1);
        std::string endings;
        for (const std::string& ending : r.endings) {
            if (endings.find(ending) == std::string::npos)
                endings += (endings.empty() ? "" : ", ") + ending;
        }
        std::fprintf(stderr,
                     "%-20s median %7.1f ms; runs:%s; failed %d; GTK theme loaded in %d of %zu; "
                     "ended: %s\n",
                     cases[i].label.c_str(), median(r.ms), times.c_str(), r.failed, r.themeLoaded,
                     r.ms.size(), endings.c_str());
    }

    // Each program case against the floor of the same desktop, which comes just before it.
    for (size_t i = 0; i < cases.size(); i += 3) {
        const double floorMs = median(results[i].ms);
        for (size_t j = i + 1; j < i + 3; ++j) {
            const double ms = median(results[j].ms);
            row("first frame, " + cases[j].label + " (ms, median of " + std::to_string(runs) + ")",
                format(ms, 1), format(floorMs, 1), ratio(ms, floorMs));
        }
        if (cases[i].gnome) {
            // In how many of the starts that showed a frame libqgtk3 was mapped.
            const Result& first = results[i + 1];
            const Result& full = results[i + 2];
            row("GTK theme plug-in mapped, GNOME (starts)",
                std::to_string(first.themeLoaded + full.themeLoaded) + "/" +
                    std::to_string(first.ms.size() + full.ms.size()),
                std::to_string(results[i].themeLoaded) + "/" + std::to_string(results[i].ms.size()),
                "-");
        }
    }
    return 0;
}

// Wake-ups per second of the whole process over `span` seconds, from now. Threads that end
// in the span are reported on the detail line, as their last wake-ups are not in the figure.
double wakeUps(FrameWatch& watch, pid_t pid, double span, const char* label)
{
    const auto before = contextSwitches(pid);
    const double from = now();
    watch.pump(span);
    const auto after = contextSwitches(pid);
    const double seconds = now() - from;
    int ended = 0;
    const long long count = wakeUpsBetween(before, after, &ended);
    std::fprintf(stderr, "idle: %s: %lld wake-ups in %.1f s over %zu threads", label, count,
                 seconds, after.size());
    if (ended > 0)
        std::fprintf(stderr, " (%d thread(s) ended in the span, not counted)", ended);
    std::fprintf(stderr, "\n");
    return double(count) / seconds;
}

std::string joined(const std::vector<std::string>& names)
{
    std::string text;
    for (const std::string& name : names)
        text += (text.empty() ? "" : ", ") + name;
    return text;
}

// idle: wake-ups once start-up has settled, with the controls shown, later still, and hidden.
int runIdle(FrameWatch& watch, const WorkFolder& work, const Options& options)
{
    const Case floorCase{"floor", options.floor, Preferences::NotRead, false};
    const Case programCase{"full prefs", options.program, Preferences::Full, false};

    Start floor = startCase(watch, floorCase, work, options, 0);
    if (!floor.frame.seen) {
        std::fprintf(stderr, "idle: the floor showed no frame\n");
        finish(floor);
        return 1;
    }
    watch.pump(options.settle);
    const double floorRate = wakeUps(watch, floor.pid, options.span, "floor, shown");
    const std::string floorThreads = joined(threadNames(floor.pid));
    const std::string floorEnded = finish(floor);
    std::fprintf(stderr, "idle: floor %.1f wake-ups/s; threads: %s; ended: %s\n", floorRate,
                 floorThreads.c_str(), floorEnded.c_str());

    Start program = startCase(watch, programCase, work, options, 1);
    if (!program.frame.seen) {
        std::fprintf(stderr, "idle: Lumivar showed no frame\n");
        finish(program);
        return 1;
    }
    watch.pump(options.settle);
    const std::string threadsShown = joined(threadNames(program.pid));
    const double shown = wakeUps(watch, program.pid, options.span, "Lumivar, shown");
    // The update check of the start has long ended by now (it fails at once without network).
    const double later = wakeUps(watch, program.pid, options.span, "Lumivar, shown later");
    const std::string threadsLater = joined(threadNames(program.pid));

    // A click on the light hides the controls (and asks for full screen, which nothing grants
    // without a window manager). The window repaints the light where the controls were.
    const long drawnBefore = watch.drawnArea(program.frame.window);
    const bool clicked = watch.click(program.frame.window, 50, 50);
    watch.pump(options.settle);
    const long repainted = watch.drawnArea(program.frame.window) - drawnBefore;
    int width = 0;
    int height = 0;
    watch.size(program.frame.window, width, height);
    const double hidden = wakeUps(watch, program.pid, options.span, "Lumivar, hidden");
    const std::string ended = finish(program);
    std::fprintf(stderr,
                 "idle: Lumivar shown %.1f/s (threads: %s)\n"
                 "idle: Lumivar shown later %.1f/s (threads: %s)\n"
                 "idle: Lumivar hidden %.1f/s (click %s, %ld px repainted after it, window then "
                 "%dx%d); ended: %s\n",
                 shown, threadsShown.c_str(), later, threadsLater.c_str(), hidden,
                 clicked ? "sent" : "failed", repainted, width, height, ended.c_str());

    const std::string span = format(options.span, 0) + " s";
    const std::string settle = format(options.settle, 0);
    row("idle wake-ups/s, controls shown (" + settle + "-" +
            format(options.settle + options.span, 0) + " s after frame)",
        format(shown, 1), format(floorRate, 1), ratio(shown, floorRate));
    row("idle wake-ups/s, shown, after update check (" + format(options.settle + options.span, 0) +
            "-" + format(options.settle + 2 * options.span, 0) + " s)",
        format(later, 1), format(floorRate, 1), ratio(later, floorRate));
    row("idle wake-ups/s, controls hidden (over " + span + ")", format(hidden, 1),
        format(floorRate, 1), ratio(hidden, floorRate));
    return 0;
}

// memory: resident memory some seconds after the first frame, median over interleaved runs.
int runMemory(FrameWatch& watch, const WorkFolder& work, const Options& options)
{
    const int runs = options.runs > 0 ? options.runs : 3;
    const Case cases[] = {{"floor", options.floor, Preferences::NotRead, false},
                          {"full prefs", options.program, Preferences::Full, false}};
    std::vector<double> mib[2];
    for (int run = 0; run < runs; ++run) {
        for (int i = 0; i < 2; ++i) {
            const Start start = startCase(watch, cases[i], work, options, run);
            if (start.frame.seen) {
                watch.pump(options.after);
                const long kib = residentKiB(start.pid);
                if (kib > 0)
                    mib[i].push_back(double(kib) / 1024.0);
            }
            finish(start);
        }
    }
    for (int i = 0; i < 2; ++i) {
        std::string values;
        for (const double v : mib[i])
            values += " " + format(v, 1);
        std::fprintf(stderr, "memory: %-10s VmRSS MiB:%s\n", cases[i].label.c_str(),
                     values.c_str());
    }
    const double floorMib = median(mib[0]);
    const double programMib = median(mib[1]);
    row("VmRSS " + format(options.after, 0) + " s after first frame (MiB, median of " +
            std::to_string(runs) + ")",
        format(programMib, 1), format(floorMib, 1), ratio(programMib, floorMib));
    return 0;
}

} // namespace

int main(int argc, char* argv[])
{
    Options options;
    if (!parse(argc, argv, options)) {
        usage();
        return 2;
    }
    for (const std::string& binary : {options.program, options.floor}) {
        if (access(binary.c_str(), X_OK) != 0) {
            std::fprintf(stderr, "lumivar_bench_startup: %s is not an executable\n",
                         binary.c_str());
            return 2;
        }
    }
    neutralEnvironment();

    FrameWatch watch(options.trace);
    if (!watch.ok()) {
        std::fprintf(stderr, "lumivar_bench_startup: %s\n", watch.error().c_str());
        return 1;
    }
    if (!watch.error().empty())
        std::fprintf(stderr, "lumivar_bench_startup: %s\n", watch.error().c_str());
    WorkFolder work;
    if (!work.ok()) {
        std::fprintf(stderr, "lumivar_bench_startup: cannot make a work folder in /tmp\n");
        return 1;
    }

    if (options.mode == "startup")
        return runStartup(watch, work, options);
    if (options.mode == "idle")
        return runIdle(watch, work, options);
    return runMemory(watch, work, options);
}
