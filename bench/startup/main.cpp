// SPDX-License-Identifier: MIT
// lumivar_bench_startup: what a user sees of a program, measured from outside its process under
// an X server without a window manager (bench/run starts one, and a session bus), for several
// programs in the same run, interleaved, so that each ratio compares runs made side by side:
//
//   first frame   from fork to the first drawing that covers half of the main window
//   memory        RSS, PSS and private memory (/proc/PID/smaps_rollup) summed over the program's
//                 processes (its process group), a few seconds after that frame
//   key stream    arrow keys sent through XTest at a fixed rate: frames drawn, the time from
//                 the last key to the last frame, CPU per key (medians of three streams)
//   frame cost    keys slower than the screen refreshes into a colour slider, so that each key
//                 is a frame of its own: CPU per frame
//   idle          wake-ups per second of all threads, controls shown and hidden
//
//   lumivar_bench_startup --program LABEL=COMMAND [--program LABEL=COMMAND ...] [--runs N]
//                         [--memory-runs N] [--keys N] [--rate N] [--desktop NAME]
//
// COMMAND is split at spaces. The first program is the one measured; every row gives its figure
// as a ratio to each of the others. --desktop sets XDG_CURRENT_DESKTOP for the programs (unset by
// default), so that Qt picks the platform theme it picks on that desktop.
//
// Each start has a configuration folder of its own; the runtime folder and the session bus are
// the ones in this program's environment (bench/run makes them), else a folder of its own.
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
#include <deque>
#include <dirent.h>
#include <fcntl.h>
#include <fstream>
#include <functional>
#include <poll.h>
#include <sstream>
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

double quantile(std::vector<double> values, double q)
{
    if (values.empty())
        return 0.0;
    std::sort(values.begin(), values.end());
    const double at = q * double(values.size() - 1);
    const size_t below = size_t(at);
    const size_t above = std::min(below + 1, values.size() - 1);
    return values[below] + (values[above] - values[below]) * (at - double(below));
}

double median(const std::vector<double>& values)
{
    return quantile(values, 0.5);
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

std::string desktop; // XDG_CURRENT_DESKTOP for the programs; empty: unset

// Starts the program in a process group of its own with a fresh configuration folder under
// `work`; returns its pid.
pid_t spawn(const Program& program, const std::string& work, int run)
{
    const std::string config = work + "/config-" + std::to_string(run);
    mkdir(config.c_str(), 0700);
    if (FILE* prefs = std::fopen((config + "/org.lumivar.Lumivar.prefs").c_str(), "w")) {
        std::fputs(kPreferences, prefs);
        std::fclose(prefs);
    }
    std::string runtime;
    if (const char* given = std::getenv("XDG_RUNTIME_DIR"))
        runtime = given;
    if (runtime.empty()) {
        runtime = work + "/runtime";
        mkdir(runtime.c_str(), 0700);
    }
    std::vector<char*> argv;
    for (const std::string& arg : program.argv)
        argv.push_back(const_cast<char*>(arg.c_str()));
    argv.push_back(nullptr);

    const pid_t pid = fork();
    if (pid != 0) {
        if (pid > 0)
            setpgid(pid, pid); // as the child does: whichever comes first
        return pid;
    }
    setpgid(0, 0);
    setenv("XDG_CONFIG_HOME", config.c_str(), 1);
    setenv("XDG_RUNTIME_DIR", runtime.c_str(), 1);
    setenv("QT_QPA_PLATFORM", "xcb", 1);
    for (const char* name : {"QT_QPA_PLATFORMTHEME", "QT_STYLE_OVERRIDE", "DESKTOP_SESSION"})
        unsetenv(name);
    if (desktop.empty())
        unsetenv("XDG_CURRENT_DESKTOP");
    else
        setenv("XDG_CURRENT_DESKTOP", desktop.c_str(), 1);
    const int null = open("/dev/null", O_RDWR | O_CLOEXEC);
    dup2(null, STDIN_FILENO);
    dup2(null, STDOUT_FILENO);
    dup2(null, STDERR_FILENO);
    execv(argv[0], argv.data());
    _exit(127);
}

// Ends the program and whatever it started in its process group.
void terminate(pid_t pid)
{
    kill(-pid, SIGTERM);
    for (int i = 0; i < 1000; ++i) {
        if (waitpid(pid, nullptr, WNOHANG) == pid) {
            kill(-pid, SIGKILL); // anything it left in its group
            return;
        }
        usleep(2000);
    }
    kill(-pid, SIGKILL);
    waitpid(pid, nullptr, 0);
}

std::vector<std::string> entries(const std::string& folder)
{
    std::vector<std::string> names;
    if (DIR* dir = opendir(folder.c_str())) {
        while (const dirent* entry = readdir(dir)) {
            if (entry->d_name[0] != '.')
                names.emplace_back(entry->d_name);
        }
        closedir(dir);
    }
    return names;
}

std::vector<std::string> tasks(pid_t pid)
{
    return entries("/proc/" + std::to_string(pid) + "/task");
}

// The processes of the program's process group: itself and what it started.
std::vector<pid_t> processGroup(pid_t group)
{
    std::vector<pid_t> members;
    for (const std::string& name : entries("/proc")) {
        if (name.find_first_not_of("0123456789") != std::string::npos)
            continue;
        std::ifstream in("/proc/" + name + "/stat");
        std::string line;
        std::getline(in, line);
        // pid (comm) state ppid pgrp ...: the command may hold spaces and parentheses.
        const size_t end = line.rfind(')');
        if (end == std::string::npos)
            continue;
        std::istringstream rest(line.substr(end + 1));
        std::string state;
        long ppid = 0;
        long pgrp = 0;
        if (rest >> state >> ppid >> pgrp && pgrp == group)
            members.push_back(pid_t(std::stol(name)));
    }
    return members;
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

struct Memory {
    double rss = 0; // MiB, summed over the process group
    double pss = 0;
    double unshared = 0; // private clean and dirty
};

Memory memory(pid_t group)
{
    Memory sum;
    for (const pid_t pid : processGroup(group)) {
        const std::string rollup = "/proc/" + std::to_string(pid) + "/smaps_rollup";
        const auto kib = [&](const char* name) {
            return double(std::max(0LL, statusField(rollup, name))) / 1024.0;
        };
        sum.rss += kib("Rss");
        sum.pss += kib("Pss");
        sum.unshared += kib("Private_Clean") + kib("Private_Dirty");
    }
    return sum;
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

std::string fixed(double value, int decimals)
{
    char text[32];
    std::snprintf(text, sizeof text, "%.*f", decimals, value);
    return text;
}

// One figure of every program: the samples of each, taken side by side. A row shows each
// program's median (with the middle half of its samples where there are enough to tell the
// spread) and the first program's figure as a ratio to each of the others: the median of the
// ratios of samples taken side by side where the samples pair up, else the ratio of the medians.
struct Row {
    std::string figure;
    int decimals;
    std::vector<std::vector<double>> samples; // per program
};

std::string cell(const std::vector<double>& samples, int decimals)
{
    if (samples.empty())
        return "-";
    std::string text = fixed(median(samples), decimals);
    if (samples.size() >= 5)
        text += " (" + fixed(quantile(samples, 0.25), decimals) + "-" +
                fixed(quantile(samples, 0.75), decimals) + ")";
    return text;
}

std::string ratio(const std::vector<double>& a, const std::vector<double>& b)
{
    if (a.empty() || b.empty())
        return "-";
    if (a.size() == b.size()) {
        std::vector<double> pairs;
        for (size_t i = 0; i < a.size(); ++i) {
            if (b[i] > 0)
                pairs.push_back(a[i] / b[i]);
        }
        if (pairs.size() != a.size())
            return "-";
        std::string text = fixed(median(pairs), 2);
        if (pairs.size() >= 5)
            text += " (" + fixed(quantile(pairs, 0.25), 2) + "-" + fixed(quantile(pairs, 0.75), 2) +
                    ")";
        return text;
    }
    return median(b) > 0 ? fixed(median(a) / median(b), 2) : "-";
}

void printTable(const std::vector<Program>& programs, const std::deque<Row>& rows)
{
    std::vector<std::string> header{"figure"};
    for (const Program& p : programs)
        header.push_back(p.label);
    for (size_t i = 1; i < programs.size(); ++i)
        header.push_back(programs[0].label + " / " + programs[i].label);
    std::vector<std::vector<std::string>> lines{header};
    for (const Row& r : rows) {
        std::vector<std::string> line{r.figure};
        for (const auto& samples : r.samples)
            line.push_back(cell(samples, r.decimals));
        for (size_t i = 1; i < r.samples.size(); ++i)
            line.push_back(ratio(r.samples[0], r.samples[i]));
        lines.push_back(line);
    }
    for (const auto& line : lines) {
        std::string text = "|";
        for (const std::string& c : line)
            text += " " + c + " |";
        std::printf("%s\n", text.c_str());
        if (&line == &lines.front()) {
            std::string rule = "|";
            for (size_t i = 0; i < line.size(); ++i)
                rule += "---|";
            std::printf("%s\n", rule.c_str());
        }
    }
}

Program parseProgram(const std::string& text)
{
    Program p;
    const size_t equals = text.find('=');
    p.label = equals == std::string::npos ? text : text.substr(0, equals);
    std::istringstream words(equals == std::string::npos ? text : text.substr(equals + 1));
    std::string word;
    while (words >> word)
        p.argv.push_back(word);
    return p;
}

} // namespace

int main(int argc, char* argv[])
{
    std::vector<Program> programs;
    int runs = 15;
    int memoryRuns = 5;
    int keys = 2000;
    double rate = 1500;
    for (int i = 1; i + 1 < argc; i += 2) {
        const std::string arg = argv[i];
        if (arg == "--program")
            programs.push_back(parseProgram(argv[i + 1]));
        else if (arg == "--runs")
            runs = std::max(1, std::atoi(argv[i + 1]));
        else if (arg == "--memory-runs")
            memoryRuns = std::max(1, std::atoi(argv[i + 1]));
        else if (arg == "--keys")
            keys = std::max(1, std::atoi(argv[i + 1]));
        else if (arg == "--rate")
            rate = std::max(1.0, std::atof(argv[i + 1]));
        else if (arg == "--desktop")
            desktop = argv[i + 1];
    }
    bool usable = programs.size() >= 2;
    for (const Program& p : programs)
        usable = usable && !p.argv.empty() && access(p.argv[0].c_str(), X_OK) == 0;
    if (!usable) {
        std::fprintf(stderr, "usage: lumivar_bench_startup --program LABEL=COMMAND --program "
                             "LABEL=COMMAND [...] [--runs N] [--memory-runs N] [--keys N] "
                             "[--rate KEYS_PER_SECOND] [--desktop NAME]\n");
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
    const size_t count = programs.size();
    std::deque<Row> rows; // rows stay where they are as others are added
    int run = 0;
    // Each program once per round, so that all share whatever the machine is doing then.
    const auto eachRound = [&](int rounds, const std::function<void(size_t, const Start&)>& take) {
        for (int round = 0; round < rounds; ++round) {
            for (size_t which = 0; which < count; ++which) {
                const Start s = start(screen, programs[which], work, run++);
                if (s.ok())
                    take(which, s);
                terminate(s.pid);
                usleep(50 * 1000);
            }
        }
    };
    const auto row = [&](const std::string& figure, int decimals) -> Row& {
        rows.push_back({figure, decimals, std::vector<std::vector<double>>(count)});
        return rows.back();
    };

    Row& frame = row("first frame (ms)", 1);
    eachRound(runs, [&](size_t which, const Start& s) {
        frame.samples[which].push_back((s.frame - s.forked) * 1000.0);
    });

    // Memory 2 s after the first frame.
    std::vector<std::vector<Memory>> taken(count);
    eachRound(memoryRuns, [&](size_t which, const Start& s) {
        screen.pump(s.frame + 2.0);
        taken[which].push_back(memory(s.pid));
    });
    for (const auto& [figure, field] :
         {std::pair{"RSS 2 s after the first frame (MiB)", &Memory::rss},
          std::pair{"PSS, the same (MiB)", &Memory::pss},
          std::pair{"private memory, the same (MiB)", &Memory::unshared}}) {
        Row& r = row(figure, 1);
        for (size_t which = 0; which < count; ++which) {
            for (const Memory& m : taken[which])
                r.samples[which].push_back(m.*field);
        }
    }

    // Three streams of each program, the figures of each stream apart.
    const auto streamsOf = [&](const std::vector<KeySym>& prelude,
                               const std::function<KeySym(int)>& keyAt, int n, double perSecond) {
        std::vector<std::vector<Stream>> streams(count);
        eachRound(3, [&](size_t which, const Start& s) {
            streams[which].push_back(stream(screen, s, prelude, keyAt, n, perSecond));
        });
        return streams;
    };
    const auto rowOf = [&](const std::vector<std::vector<Stream>>& streams,
                           const std::string& figure, int decimals, double Stream::*field) {
        Row& r = row(figure, decimals);
        for (size_t which = 0; which < count; ++which) {
            for (const Stream& s : streams[which])
                r.samples[which].push_back(s.*field);
        }
    };

    // The divider moved by arrow keys, in runs of 200 each way so that it never stops at an end.
    const auto divider = [](int i) { return (i / 200) % 2 ? XK_Left : XK_Right; };
    const auto keyStreams = streamsOf({}, divider, keys, rate);
    const std::string keyText = std::to_string(keys) + " arrow keys at " + fixed(rate, 0) + "/s";
    rowOf(keyStreams, "frames during " + keyText, 0, &Stream::frames);
    rowOf(keyStreams, "  the same per second", 0, &Stream::perSecond);
    rowOf(keyStreams, "  last key to its frame (ms)", 1, &Stream::lastFrameMs);
    rowOf(keyStreams, "CPU per key in that stream (us)", 0, &Stream::cpuPerKeyUs);

    // A colour slider moved at 30 keys a second: every key is a frame of its own, the left light
    // and what lies over it. Tab puts the keyboard into the first slider (red, left), which the
    // keys then move down and up by one.
    const auto colour = [](int i) { return i % 2 ? XK_Right : XK_Left; };
    const auto colourStreams = streamsOf({XK_Tab}, colour, 90, 30);
    rowOf(colourStreams, "CPU per frame, one key a frame, 804 x 578 (ms)", 2,
          &Stream::cpuPerFrameMs);
    rowOf(colourStreams, "  frames for 90 keys at 30/s", 0, &Stream::frames);

    // Idle: shown, then hidden with the space bar. Hidden, Lumivar hides the pointer 2 s after the
    // last input: one wake-up after the input, not one of being idle, so the count starts after
    // it.
    Row& shown = row("idle wake-ups per second, controls shown", 1);
    Row& hidden = row("idle wake-ups per second, controls hidden", 1);
    eachRound(1, [&](size_t which, const Start& s) {
        screen.pump(now() + 3.0);
        shown.samples[which].push_back(wakeUpsPerSecond(screen, s.pid, 10.0));
        screen.focus();
        screen.key(XK_space);
        screen.pump(now() + 3.0);
        hidden.samples[which].push_back(wakeUpsPerSecond(screen, s.pid, 10.0));
    });

    const std::string remove = "rm -rf --one-file-system '" + work + "'";
    if (std::system(remove.c_str()) != 0)
        std::fprintf(stderr, "could not remove %s\n", work.c_str());
    printTable(programs, rows);
    return 0;
}
