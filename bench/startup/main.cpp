// SPDX-License-Identifier: MIT
// lumivar_bench_startup: what a user sees of Lumivar, measured from outside its process under
// an X server without a window manager (bench/run starts one), beside a floor program measured
// the same way in the same run:
//
//   first frame   from fork to the first drawing that covers half of the main window
//   memory        VmRSS a few seconds after that frame
//   key stream    arrow keys sent through XTest at a fixed rate: frames drawn, the time from
//                 the last key to the last frame, CPU per key (medians of three streams)
//   frame cost    keys slower than the screen refreshes into a colour slider, so that each key
//                 is a frame of its own: CPU per frame
//   idle          wake-ups per second of all threads, controls shown and hidden
//
//   lumivar_bench_startup --program LUMIVAR --floor FLOOR [--runs N] [--keys N] [--rate N]
//
// Each start has a configuration folder of its own, and XDG_RUNTIME_DIR on a tmpfs (/dev/shm)
// as a login session has it (the lock file of the one-instance check is synced to disk).
//
// Frames are seen through the DAMAGE extension, one report per flush of the window. CPU time is the
// sum of every thread's run time (/proc/PID/task/*/schedstat). Prints one table; it passes or fails
// nothing.
#include <X11/Xatom.h>
#include <X11/Xlib.h>
#include <X11/extensions/XTest.h>
#include <X11/extensions/Xdamage.h>
#include <X11/extensions/Xfixes.h>
#include <X11/keysym.h>
#include <algorithm>
#include <array>
#include <csignal>
#include <cstdio>
#include <cstdlib>
#include <ctime>
#include <dirent.h>
#include <fcntl.h>
#include <fstream>
#include <functional>
#include <poll.h>
#include <string>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>
#include <vector>

namespace {

double now()
{
    timespec t{};
    clock_gettime(CLOCK_MONOTONIC, &t);
    return double(t.tv_sec) + double(t.tv_nsec) * 1e-9;
}

double median(std::vector<double> values)
{
    if (values.empty())
        return 0.0;
    std::sort(values.begin(), values.end());
    const size_t mid = values.size() / 2;
    return values.size() % 2 ? values[mid] : (values[mid - 1] + values[mid]) / 2.0;
}

// ---- the measured processes -------------------------------------------------------------

// A preferences file as Lumivar writes it after a session, so no start shows the About window.
const char* const kPreferences =
    "LumivarFensterTrennlinie=4000\nLumivarFensterFarbtemperatur2=6600\n"
    "LumivarFensterBlau2=255\nLumivarFensterGrün2=20\n"
    "LumivarFensterRot2=20\nLumivarFensterFarbtemperatur1=6600\n"
    "LumivarFensterBlau1=20\nLumivarFensterGrün1=20\n"
    "LumivarFensterRot1=255\nLumivarErsterAufruf=False\n"
    "LumivarFensterHeight=597\nLumivarFensterWidth=804\n"
    "LumivarFensterTop=40\nLumivarFensterLeft=40\n";

struct Program {
    std::string label;
    std::vector<std::string> argv;
};

// The runtime folder of the measured programs: a tmpfs, as a login session's
// (/run/user/<uid>) is, where one can be had; else a folder under the work folder.
std::string runtimeFolder;

// Starts the program with a fresh configuration folder under `work`; returns its pid.
pid_t spawn(const Program& program, const std::string& work, int run)
{
    const std::string config = work + "/config-" + std::to_string(run);
    mkdir(config.c_str(), 0700);
    if (FILE* prefs = std::fopen((config + "/org.lumivar.Lumivar.prefs").c_str(), "w")) {
        std::fputs(kPreferences, prefs);
        std::fclose(prefs);
    }
    const std::string runtime = runtimeFolder.empty() ? work + "/runtime" : runtimeFolder;
    mkdir(runtime.c_str(), 0700);
    std::vector<char*> argv;
    for (const std::string& arg : program.argv)
        argv.push_back(const_cast<char*>(arg.c_str()));
    argv.push_back(nullptr);

    const pid_t pid = fork();
    if (pid != 0)
        return pid;
    setenv("XDG_CONFIG_HOME", config.c_str(), 1);
    setenv("XDG_RUNTIME_DIR", runtime.c_str(), 1);
    setenv("QT_QPA_PLATFORM", "xcb", 1);
    for (const char* name : {"XDG_CURRENT_DESKTOP", "QT_QPA_PLATFORMTHEME", "QT_STYLE_OVERRIDE"})
        unsetenv(name);
    const int null = open("/dev/null", O_RDWR | O_CLOEXEC);
    dup2(null, STDIN_FILENO);
    dup2(null, STDOUT_FILENO);
    dup2(null, STDERR_FILENO);
    execv(argv[0], argv.data());
    _exit(127);
}

void terminate(pid_t pid)
{
    kill(pid, SIGTERM);
    for (int i = 0; i < 1000; ++i) {
        if (waitpid(pid, nullptr, WNOHANG) == pid)
            return;
        usleep(2000);
    }
    kill(pid, SIGKILL);
    waitpid(pid, nullptr, 0);
}

std::vector<std::string> tasks(pid_t pid)
{
    std::vector<std::string> ids;
    if (DIR* dir = opendir(("/proc/" + std::to_string(pid) + "/task").c_str())) {
        while (const dirent* entry = readdir(dir)) {
            if (entry->d_name[0] != '.')
                ids.emplace_back(entry->d_name);
        }
        closedir(dir);
    }
    return ids;
}

// The number after "name:" in a /proc status file, or -1.
long long statusField(const std::string& path, const std::string& name)
{
    std::ifstream in(path);
    std::string line;
    while (std::getline(in, line)) {
        if (line.compare(0, name.size() + 1, name + ":") == 0)
            return std::stoll(line.substr(name.size() + 1));
    }
    return -1;
}

long long residentKiB(pid_t pid)
{
    return statusField("/proc/" + std::to_string(pid) + "/status", "VmRSS");
}

// Run time of all threads, in nanoseconds.
long long cpuNs(pid_t pid)
{
    long long sum = 0;
    for (const std::string& id : tasks(pid)) {
        std::ifstream in("/proc/" + std::to_string(pid) + "/task/" + id + "/schedstat");
        long long ns = 0;
        if (in >> ns)
            sum += ns;
    }
    return sum;
}

// Context switches of all threads: each is a wake-up of that thread.
long long switches(pid_t pid)
{
    long long sum = 0;
    for (const std::string& id : tasks(pid)) {
        const std::string path = "/proc/" + std::to_string(pid) + "/task/" + id + "/status";
        sum += std::max(0LL, statusField(path, "voluntary_ctxt_switches")) +
               std::max(0LL, statusField(path, "nonvoluntary_ctxt_switches"));
    }
    return sum;
}

// ---- the X server -----------------------------------------------------------------------

int ignoreErrors(Display*, XErrorEvent*)
{
    return 0;
}

// Watches the top-level windows and their drawing; sends input through XTest.
class XScreen {
public:
    XScreen()
    {
        m_display = XOpenDisplay(nullptr);
        int error = 0;
        int major = 0;
        int minor = 0;
        if (!m_display || !XDamageQueryExtension(m_display, &m_damageEvent, &error) ||
            !XTestQueryExtension(m_display, &major, &error, &major, &minor)) {
            m_display = nullptr;
            return;
        }
        XSetErrorHandler(ignoreErrors);
        m_root = DefaultRootWindow(m_display);
        XSelectInput(m_display, m_root, SubstructureNotifyMask);
        XSync(m_display, False);
    }
    ~XScreen()
    {
        if (m_display)
            XCloseDisplay(m_display);
    }
    bool ok() const { return m_display != nullptr; }

    // Forgets the previous process's windows and frames.
    void reset()
    {
        m_window = 0;
        m_width = m_height = 0;
        m_frames.clear();
        XSync(m_display, True);
    }

    // Handles events until the first frame of the main window, or the deadline; returns its
    // time, or 0.
    double waitForFirstFrame(double deadline)
    {
        while (m_frames.empty() && now() < deadline)
            pump(std::min(deadline, now() + 0.05));
        return m_frames.empty() ? 0.0 : m_frames.front();
    }

    // Handles events until `until` (monotonic seconds).
    void pump(double until)
    {
        const int fd = ConnectionNumber(m_display);
        for (;;) {
            while (XPending(m_display)) {
                XEvent event;
                XNextEvent(m_display, &event);
                handle(event);
            }
            const double left = until - now();
            if (left <= 0.0)
                return;
            pollfd wait{fd, POLLIN, 0};
            poll(&wait, 1, int(left * 1000.0) + 1);
        }
    }

    // Gives the main window the keyboard, as a window manager would on a click.
    void focus()
    {
        XSetInputFocus(m_display, m_window, RevertToParent, CurrentTime);
        XSync(m_display, False);
    }

    void key(KeySym symbol)
    {
        const KeyCode code = XKeysymToKeycode(m_display, symbol);
        XTestFakeKeyEvent(m_display, code, True, CurrentTime);
        XTestFakeKeyEvent(m_display, code, False, CurrentTime);
        XFlush(m_display);
    }

    // The times of the frames drawn since the first frame (the first frame included).
    const std::vector<double>& frames() const { return m_frames; }

private:
    void handle(const XEvent& event)
    {
        if (event.type == CreateNotify) {
            const XCreateWindowEvent& e = event.xcreatewindow;
            // A main window; menus and the About window are smaller or bypass the manager.
            if (e.parent == m_root && !e.override_redirect && e.width >= 640 && e.height >= 400 &&
                !m_window) {
                m_window = e.window;
                m_width = e.width;
                m_height = e.height;
                XDamageCreate(m_display, e.window, XDamageReportNonEmpty);
                XSelectInput(m_display, e.window, StructureNotifyMask);
                XFlush(m_display);
            }
            return;
        }
        if (event.type == ConfigureNotify && event.xconfigure.window == m_window) {
            m_width = event.xconfigure.width;
            m_height = event.xconfigure.height;
            return;
        }
        if (event.type != m_damageEvent + XDamageNotify)
            return;
        const auto& e = reinterpret_cast<const XDamageNotifyEvent&>(event);
        if (e.drawable != m_window)
            return;
        // The damage object reports only when its region turns non-empty; emptying it here
        // makes the next drawing report again. A flush of Qt's backing store reaches the server
        // as one batch, so each report is one frame.
        const XserverRegion parts = XFixesCreateRegion(m_display, nullptr, 0);
        XDamageSubtract(m_display, e.damage, None, parts);
        int count = 0;
        XRectangle* rects = XFixesFetchRegion(m_display, parts, &count);
        long area = 0;
        for (int i = 0; i < count; ++i)
            area += long(rects[i].width) * rects[i].height;
        if (rects)
            XFree(rects);
        XFixesDestroyRegion(m_display, parts);
        // The first frame is the first drawing that covers half of the window: small drawings
        // (a widget, a caret) are not the light.
        if (!m_frames.empty() || area * 2 >= long(m_width) * m_height)
            m_frames.push_back(now());
    }

    Display* m_display = nullptr;
    Window m_root = 0;
    int m_damageEvent = 0;
    Window m_window = 0;
    int m_width = 0;
    int m_height = 0;
    std::vector<double> m_frames;
};

// ---- the figures ------------------------------------------------------------------------

struct Start {
    pid_t pid = -1;
    double forked = 0.0;
    double frame = 0.0; // 0: no frame
    bool ok() const { return frame > 0.0; }
};

Start start(XScreen& screen, const Program& program, const std::string& work, int run)
{
    screen.reset();
    Start s;
    s.forked = now();
    s.pid = spawn(program, work, run);
    s.frame = screen.waitForFirstFrame(s.forked + 20.0);
    if (!s.ok())
        std::fprintf(stderr, "%s showed no frame in run %d\n", program.label.c_str(), run);
    return s;
}

struct Stream {
    double frames = 0;      // frames drawn from the first key to 0.5 s after the last
    double perSecond = 0;   // of those frames, over the time the keys took
    double lastFrameMs = 0; // from the last key to the last frame
    double cpuPerKeyUs = 0; // process CPU over the stream, per key
    double cpuPerFrameMs = 0;
};

// Sends `keys` keys at `rate` per second after `prelude` (keys sent first, not counted).
Stream stream(XScreen& screen, const Start& s, const std::vector<KeySym>& prelude,
              const std::function<KeySym(int)>& keyAt, int keys, double rate)
{
    screen.pump(now() + 1.0); // the start settles; the update check ends
    screen.focus();
    for (const KeySym k : prelude) {
        screen.key(k);
        screen.pump(now() + 0.2);
    }
    const size_t before = screen.frames().size();
    const long long cpuBefore = cpuNs(s.pid);
    const double from = now();
    for (int i = 0; i < keys; ++i) {
        screen.pump(from + i / rate);
        screen.key(keyAt(i));
    }
    const double lastKey = now();
    screen.pump(lastKey + 0.5);
    Stream r;
    const std::vector<double>& frames = screen.frames();
    r.frames = double(frames.size() - before);
    r.perSecond = r.frames / (lastKey - from);
    r.lastFrameMs = frames.size() > before ? (frames.back() - lastKey) * 1000.0 : 0.0;
    const double cpu = double(cpuNs(s.pid) - cpuBefore);
    r.cpuPerKeyUs = cpu / keys / 1000.0;
    r.cpuPerFrameMs = r.frames > 0 ? cpu / r.frames / 1e6 : 0.0;
    return r;
}

double wakeUpsPerSecond(XScreen& screen, pid_t pid, double span)
{
    const long long before = switches(pid);
    const double from = now();
    screen.pump(from + span);
    return double(switches(pid) - before) / (now() - from);
}

struct Row {
    std::string figure;
    std::string lumivar;
    std::string floor;
    std::string ratio;
    std::string goal;
};

std::string fixed(double value, int decimals)
{
    char text[32];
    std::snprintf(text, sizeof text, "%.*f", decimals, value);
    return text;
}

std::string ratio(double a, double b)
{
    return b > 0 ? fixed(a / b, 2) : "-";
}

} // namespace

int main(int argc, char* argv[])
{
    std::string program;
    std::string floor;
    int runs = 15;
    int keys = 2000;
    double rate = 1500;
    for (int i = 1; i + 1 < argc; i += 2) {
        const std::string arg = argv[i];
        if (arg == "--program")
            program = argv[i + 1];
        else if (arg == "--floor")
            floor = argv[i + 1];
        else if (arg == "--runs")
            runs = std::max(1, std::atoi(argv[i + 1]));
        else if (arg == "--keys")
            keys = std::max(1, std::atoi(argv[i + 1]));
        else if (arg == "--rate")
            rate = std::max(1.0, std::atof(argv[i + 1]));
    }
    if (program.empty() || floor.empty() || access(program.c_str(), X_OK) != 0 ||
        access(floor.c_str(), X_OK) != 0) {
        std::fprintf(stderr, "usage: lumivar_bench_startup --program LUMIVAR --floor FLOOR "
                             "[--runs N] [--keys N] [--rate KEYS_PER_SECOND]\n");
        return 2;
    }
    XScreen screen;
    if (!screen.ok()) {
        std::fprintf(stderr, "lumivar_bench_startup: no X server with DAMAGE and XTest at "
                             "$DISPLAY\n");
        return 1;
    }
    char pattern[] = "/tmp/lumivar-bench.XXXXXX";
    if (!mkdtemp(pattern))
        return 1;
    const std::string work = pattern;
    char runtimePattern[] = "/dev/shm/lumivar-bench-runtime.XXXXXX";
    if (mkdtemp(runtimePattern))
        runtimeFolder = runtimePattern;
    const Program lumivar{"Lumivar", {program}};
    const Program bare{"floor", {floor}};
    const Program bareSlider{"floor with a slider", {floor, "--slider"}};
    std::vector<Row> rows;
    int run = 0;

    // First frame, interleaved so that both share whatever the machine is doing.
    std::vector<double> ms[2];
    for (int i = 0; i < runs; ++i) {
        for (int which = 0; which < 2; ++which) {
            const Start s = start(screen, which ? lumivar : bare, work, run++);
            if (s.ok())
                ms[which].push_back((s.frame - s.forked) * 1000.0);
            terminate(s.pid);
            usleep(50 * 1000);
        }
    }
    rows.push_back({"first frame (ms, median of " + std::to_string(runs) + ")",
                    fixed(median(ms[1]), 1), fixed(median(ms[0]), 1),
                    ratio(median(ms[1]), median(ms[0])), "<= 1.10 x"});

    // Resident memory 2 s after the first frame.
    std::vector<double> mib[2];
    for (int i = 0; i < 3; ++i) {
        for (int which = 0; which < 2; ++which) {
            const Start s = start(screen, which ? lumivar : bare, work, run++);
            if (s.ok()) {
                screen.pump(s.frame + 2.0);
                mib[which].push_back(double(residentKiB(s.pid)) / 1024.0);
            }
            terminate(s.pid);
        }
    }
    rows.push_back({"resident memory 2 s after the first frame (MiB, median of 3)",
                    fixed(median(mib[1]), 1), fixed(median(mib[0]), 1),
                    ratio(median(mib[1]), median(mib[0])), "<= 1.15 x"});

    // The divider moved by arrow keys, in runs of 200 each way so that it never stops at an
    // end; the floor moves its one slider and repaints.
    const auto divider = [](int i) { return (i / 200) % 2 ? XK_Left : XK_Right; };
    // Each stream three times, interleaved, each figure the median of its three.
    const auto streamsOf = [&](const std::vector<KeySym>& prelude,
                               const std::function<KeySym(int)>& keyAt, int count,
                               double perSecond) {
        std::vector<Stream> taken[2];
        for (int round = 0; round < 3; ++round) {
            for (int which = 0; which < 2; ++which) {
                const Start s = start(screen, which ? lumivar : bareSlider, work, run++);
                if (s.ok())
                    taken[which].push_back(stream(screen, s, prelude, keyAt, count, perSecond));
                terminate(s.pid);
            }
        }
        std::array<Stream, 2> medians;
        for (int which = 0; which < 2; ++which) {
            const auto of = [&](double Stream::*field) {
                std::vector<double> values;
                for (const Stream& t : taken[which])
                    values.push_back(t.*field);
                return median(values);
            };
            medians[which] = {of(&Stream::frames), of(&Stream::perSecond), of(&Stream::lastFrameMs),
                              of(&Stream::cpuPerKeyUs), of(&Stream::cpuPerFrameMs)};
        }
        return medians;
    };
    const std::array<Stream, 2> streams = streamsOf({}, divider, keys, rate);
    const std::string keyText = std::to_string(keys) + " arrow keys at " + fixed(rate, 0) + "/s";
    rows.push_back({"frames during " + keyText + ", controls shown", fixed(streams[1].frames, 0),
                    fixed(streams[0].frames, 0), "-", "<= refresh rate"});
    rows.push_back({"  the same per second", fixed(streams[1].perSecond, 0),
                    fixed(streams[0].perSecond, 0), "-", "<= 60 here"});
    rows.push_back({"  last key to its frame (ms)", fixed(streams[1].lastFrameMs, 1),
                    fixed(streams[0].lastFrameMs, 1), "-", "<= 16.7"});
    rows.push_back({"CPU per key in that stream (us)", fixed(streams[1].cpuPerKeyUs, 0),
                    fixed(streams[0].cpuPerKeyUs, 0),
                    ratio(streams[1].cpuPerKeyUs, streams[0].cpuPerKeyUs), "<= 1.2 x"});

    // A colour slider moved at 30 keys a second: every key is a frame of its own, the light and
    // all controls over it at 804 x 578. Tab puts the keyboard into the first slider (red,
    // left), which the keys then move down and up by one.
    const auto colour = [](int i) { return i % 2 ? XK_Right : XK_Left; };
    const std::array<Stream, 2> frames = streamsOf({XK_Tab}, colour, 90, 30);
    rows.push_back({"CPU per frame, controls shown, 804 x 578 (ms)",
                    fixed(frames[1].cpuPerFrameMs, 2), fixed(frames[0].cpuPerFrameMs, 2),
                    ratio(frames[1].cpuPerFrameMs, frames[0].cpuPerFrameMs), "<= 1.0 ms"});
    rows.push_back({"  frames for 90 keys at 30/s", fixed(frames[1].frames, 0),
                    fixed(frames[0].frames, 0), "-", "90"});

    // Idle: shown, then hidden with the space bar. Hidden, the light hides the pointer 2 s after
    // the last input: one wake-up after the input, not one of being idle, so the count starts
    // after it.
    double idle[2][2] = {};
    for (int which = 0; which < 2; ++which) {
        const Start s = start(screen, which ? lumivar : bare, work, run++);
        if (s.ok()) {
            screen.pump(now() + 3.0);
            idle[which][0] = wakeUpsPerSecond(screen, s.pid, 10.0);
            screen.focus();
            screen.key(XK_space);
            screen.pump(now() + 3.0);
            idle[which][1] = wakeUpsPerSecond(screen, s.pid, 10.0);
        }
        terminate(s.pid);
    }
    rows.push_back({"idle wake-ups per second, controls shown / hidden",
                    fixed(idle[1][0], 1) + " / " + fixed(idle[1][1], 1),
                    fixed(idle[0][0], 1) + " / " + fixed(idle[0][1], 1), "-", "0"});

    std::string remove = "rm -rf '" + work + "'";
    if (!runtimeFolder.empty())
        remove += " '" + runtimeFolder + "'";
    if (std::system(remove.c_str()) != 0)
        std::fprintf(stderr, "could not remove %s\n", work.c_str());

    size_t width = 6;
    for (const Row& r : rows)
        width = std::max(width, r.figure.size());
    std::printf("%-*s %12s %12s %7s  %s\n", int(width), "figure", "Lumivar", "floor", "ratio",
                "goal");
    for (const Row& r : rows)
        std::printf("%-*s %12s %12s %7s  %s\n", int(width), r.figure.c_str(), r.lumivar.c_str(),
                    r.floor.c_str(), r.ratio.c_str(), r.goal.c_str());
    return 0;
}
