// Watching an X server from outside a process for the first frame of its main window.
//
// The watcher selects SubstructureNotify on the root window before the process starts, so it
// hears of every top-level window the process creates. (The benchmark's own X server runs no
// window manager, so top-level windows stay children of the root.) On creation each window gets
// a Damage object that reports every rectangle drawn into it. The first frame is the first
// drawing, after the window was mapped, that covers at least half of a main-sized window: a
// window mapped before it is painted shows nothing yet, and small drawings (a widget, a caret)
// are not the light.
#pragma once

#include <X11/Xlib.h>
#include <map>
#include <string>
#include <sys/types.h>

namespace bench {

struct Frame {
    bool seen = false;
    double time = 0.0;   // monotonic seconds of the damage that made the frame
    double mapped = 0.0; // monotonic seconds of the window's MapNotify
    Window window = 0;
    int width = 0;
    int height = 0;
};

class FrameWatch {
public:
    // Opens the display named by $DISPLAY; check ok() before use.
    explicit FrameWatch(bool trace);
    ~FrameWatch();
    FrameWatch(const FrameWatch&) = delete;
    FrameWatch& operator=(const FrameWatch&) = delete;

    bool ok() const { return m_display != nullptr && m_damageEvent >= 0; }
    const std::string& error() const { return m_error; }

    // Forgets the windows of the previous run. Call before starting the next process.
    void reset();

    // Handles events until a window of process `pid` shows its first frame or `deadline`
    // (monotonic seconds) passes. `start` is only for the trace's times.
    Frame waitForFirstFrame(pid_t pid, double start, double deadline);

    // Handles events for the given number of seconds, so the X server never queues up damage
    // for this client and window sizes stay known.
    void pump(double seconds);

    // A left click at (x, y) inside the window, through the XTest extension.
    bool click(Window window, int x, int y);

    // The window's current size, as last configured.
    bool size(Window window, int& width, int& height) const;

    // The area of all drawing into the window since it was created, in pixels (overlaps count
    // twice): tells whether the window repainted after a click.
    long drawnArea(Window window) const;

private:
    struct Tracked {
        unsigned long damage = 0;
        int width = 0;
        int height = 0;
        bool mapped = false;
        bool foreign = false; // belongs to another process
        double mappedAt = 0.0;
        long pendingArea = 0; // area of the damage rectangles of one drawing so far
        long drawnArea = 0;   // area of all damage rectangles so far
    };

    // Handles one event; fills `frame` when it completes the first frame of a window of `pid`.
    void handle(const XEvent& event, pid_t pid, Frame* frame);
    long windowPid(Window window) const;
    void trace(const char* what, Window window, const std::string& detail) const;

    Display* m_display = nullptr;
    Window m_root = 0;
    int m_damageEvent = -1;
    bool m_trace = false;
    double m_traceStart = 0.0;
    std::map<Window, Tracked> m_windows;
    std::string m_error;
};

} // namespace bench
