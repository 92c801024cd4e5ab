#include "FrameWatch.h"

#include <X11/Xatom.h>
#include <X11/extensions/XTest.h>
#include <X11/extensions/Xdamage.h>
#include <algorithm>
#include <cstdio>
#include <poll.h>

#include "Child.h"

namespace bench {

namespace {
// A main window is at least this large: Lumivar's About window (about 450 x 175) is not, its
// main window (804 x 597) and the floor (804 x 578) are.
constexpr long kMainWindowMinArea = 640L * 400L;
// The share of the window that one drawing must cover to count as the first frame.
constexpr double kFrameCoverage = 0.5;

// Windows of the measured process can be destroyed while this client still names them (a
// damage object, a property read). Those errors are expected and harmless.
int ignoreErrors(Display*, XErrorEvent*)
{
    return 0;
}
} // namespace

FrameWatch::FrameWatch(bool trace) : m_trace(trace)
{
    m_display = XOpenDisplay(nullptr);
    if (!m_display) {
        m_error = "cannot open display (is DISPLAY set to a running X server?)";
        return;
    }
    XSetErrorHandler(ignoreErrors);
    int errorBase = 0;
    int major = 0;
    int minor = 0;
    if (!XDamageQueryExtension(m_display, &m_damageEvent, &errorBase) ||
        !XDamageQueryVersion(m_display, &major, &minor)) {
        m_damageEvent = -1;
        m_error = "the X server has no Damage extension";
        return;
    }
    int testEvent = 0;
    int testError = 0;
    if (!XTestQueryExtension(m_display, &testEvent, &testError, &major, &minor))
        m_error = "the X server has no XTest extension: clicks are not possible";
    m_root = DefaultRootWindow(m_display);
    XSelectInput(m_display, m_root, SubstructureNotifyMask);
    // The selection must be in force before any process is started.
    XSync(m_display, False);
}

FrameWatch::~FrameWatch()
{
    if (m_display) {
        reset();
        XCloseDisplay(m_display);
    }
}

void FrameWatch::reset()
{
    for (const auto& [window, tracked] : m_windows) {
        if (tracked.damage)
            XDamageDestroy(m_display, tracked.damage);
    }
    m_windows.clear();
    XSync(m_display, True); // drops what is still queued from the previous run
}

Frame FrameWatch::waitForFirstFrame(pid_t pid, double start, double deadline)
{
    m_traceStart = start;
    Frame frame;
    const int fd = ConnectionNumber(m_display);
    while (!frame.seen) {
        while (!frame.seen && XPending(m_display)) {
            XEvent event;
            XNextEvent(m_display, &event);
            handle(event, pid, &frame);
        }
        if (frame.seen)
            break;
        const double left = deadline - now();
        if (left <= 0.0)
            break;
        pollfd wait{fd, POLLIN, 0};
        poll(&wait, 1, int(left * 1000.0) + 1);
    }
    return frame;
}

void FrameWatch::pump(double seconds)
{
    const double deadline = now() + seconds;
    const int fd = ConnectionNumber(m_display);
    for (;;) {
        while (XPending(m_display)) {
            XEvent event;
            XNextEvent(m_display, &event);
            handle(event, 0, nullptr);
        }
        const double left = deadline - now();
        if (left <= 0.0)
            return;
        pollfd wait{fd, POLLIN, 0};
        poll(&wait, 1, int(left * 1000.0) + 1);
    }
}

bool FrameWatch::click(Window window, int x, int y)
{
    int rootX = 0;
    int rootY = 0;
    Window child = 0;
    if (!XTranslateCoordinates(m_display, window, m_root, x, y, &rootX, &rootY, &child))
        return false;
    const int screen = DefaultScreen(m_display);
    XTestFakeMotionEvent(m_display, screen, rootX, rootY, CurrentTime);
    XTestFakeButtonEvent(m_display, 1, True, CurrentTime);
    XTestFakeButtonEvent(m_display, 1, False, CurrentTime);
    XSync(m_display, False);
    return true;
}

bool FrameWatch::size(Window window, int& width, int& height) const
{
    const auto it = m_windows.find(window);
    if (it == m_windows.end())
        return false;
    width = it->second.width;
    height = it->second.height;
    return true;
}

long FrameWatch::drawnArea(Window window) const
{
    const auto it = m_windows.find(window);
    return it == m_windows.end() ? 0 : it->second.drawnArea;
}

void FrameWatch::handle(const XEvent& event, pid_t pid, Frame* frame)
{
    switch (event.type) {
    case CreateNotify: {
        const XCreateWindowEvent& e = event.xcreatewindow;
        // Menus and tool tips bypass the window manager and are never the main window.
        if (e.parent != m_root || e.override_redirect)
            return;
        Tracked& tracked = m_windows[e.window];
        tracked.width = e.width;
        tracked.height = e.height;
        // Created now, before the process can map and draw, so no drawing goes unseen.
        tracked.damage = XDamageCreate(m_display, e.window, XDamageReportRawRectangles);
        XFlush(m_display);
        trace("create", e.window, std::to_string(e.width) + "x" + std::to_string(e.height));
        return;
    }
    case ConfigureNotify: {
        const XConfigureEvent& e = event.xconfigure;
        const auto it = m_windows.find(e.window);
        if (it == m_windows.end())
            return;
        it->second.width = e.width;
        it->second.height = e.height;
        trace("configure", e.window, std::to_string(e.width) + "x" + std::to_string(e.height));
        return;
    }
    case MapNotify: {
        const auto it = m_windows.find(event.xmap.window);
        if (it == m_windows.end())
            return;
        it->second.mapped = true;
        it->second.mappedAt = now();
        // Qt sets _NET_WM_PID before mapping; a window that names another process is not ours.
        const long owner = windowPid(event.xmap.window);
        it->second.foreign = pid > 0 && owner > 0 && owner != long(pid);
        trace("map", event.xmap.window, "pid " + std::to_string(owner));
        return;
    }
    case UnmapNotify: {
        const auto it = m_windows.find(event.xunmap.window);
        if (it != m_windows.end())
            it->second.mapped = false;
        return;
    }
    case DestroyNotify: {
        // The server frees the damage object with its window.
        m_windows.erase(event.xdestroywindow.window);
        return;
    }
    default:
        break;
    }

    if (event.type != m_damageEvent + XDamageNotify)
        return;
    const auto& e = reinterpret_cast<const XDamageNotifyEvent&>(event);
    const auto it = m_windows.find(e.drawable);
    if (it == m_windows.end())
        return;
    Tracked& tracked = it->second;

    // The rectangle, clipped to the window.
    const int x0 = std::max<int>(e.area.x, 0);
    const int y0 = std::max<int>(e.area.y, 0);
    const int x1 = std::min<int>(e.area.x + e.area.width, tracked.width);
    const int y1 = std::min<int>(e.area.y + e.area.height, tracked.height);
    const long area = x1 > x0 && y1 > y0 ? long(x1 - x0) * long(y1 - y0) : 0;
    // `more` says further rectangles of the same drawing follow; they add up to one drawing.
    tracked.pendingArea += area;
    tracked.drawnArea += area;
    const long drawn = tracked.pendingArea;
    if (!e.more)
        tracked.pendingArea = 0;

    if (m_trace) {
        char detail[96];
        std::snprintf(detail, sizeof detail, "%dx%d+%d+%d%s%s", e.area.width, e.area.height,
                      e.area.x, e.area.y, e.more ? " more" : "", tracked.mapped ? "" : " unmapped");
        trace("damage", e.drawable, detail);
    }

    const long windowArea = long(tracked.width) * long(tracked.height);
    if (!frame || frame->seen || !tracked.mapped || tracked.foreign ||
        windowArea < kMainWindowMinArea || double(drawn) < kFrameCoverage * double(windowArea))
        return;
    frame->seen = true;
    frame->time = now();
    frame->mapped = tracked.mappedAt;
    frame->window = e.drawable;
    frame->width = tracked.width;
    frame->height = tracked.height;
}

long FrameWatch::windowPid(Window window) const
{
    const Atom property = XInternAtom(m_display, "_NET_WM_PID", False);
    Atom type = 0;
    int format = 0;
    unsigned long count = 0;
    unsigned long after = 0;
    unsigned char* data = nullptr;
    long pid = -1;
    if (XGetWindowProperty(m_display, window, property, 0, 1, False, XA_CARDINAL, &type, &format,
                           &count, &after, &data) == Success &&
        data) {
        if (format == 32 && count == 1)
            pid = *reinterpret_cast<const long*>(data); // Xlib hands 32-bit items as long
        XFree(data);
    }
    return pid;
}

void FrameWatch::trace(const char* what, Window window, const std::string& detail) const
{
    if (m_trace)
        std::fprintf(stderr, "  %8.2f ms  %-9s 0x%lx %s\n", (now() - m_traceStart) * 1000.0, what,
                     window, detail.c_str());
}

} // namespace bench
