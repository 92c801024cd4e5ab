// SPDX-License-Identifier: MIT
#include "desktop/X11Hints.h"

#include <QGuiApplication>
#include <QScreen>

// Qt's xcb connection is there for a Qt built with its xcb platform.
#if defined(LUMIVAR_HAS_XCB) && QT_CONFIG(xcb)
#define LUMIVAR_X11_HINTS
#endif

#ifdef LUMIVAR_X11_HINTS
#include <QByteArray>
#include <QList>
#include <cstdlib>
#include <qpa/qplatformnativeinterface.h>
#include <xcb/xcb.h>
#include <xcb/xcb_icccm.h>
#endif

namespace desktop::x11 {

// Works out which desktop edges a band can reserve, and speaks to the X server over Qt's own
// connection to set window properties, withdraw a window and read the window manager's lists. The
// functions that act on a window return early when there is no connection or the window id is 0.
// Changes are only queued by xcb, so a public function that makes them ends with a flush;
// questions block until the reply arrives, and the reply is freed here. Without xcb the same
// functions exist with empty bodies or a false answer, while the edge arithmetic stays in both
// builds.
Reservation reservationFor(const QRect& screen, const QRect& desktop, int bandWidth,
                           bool topAndBottom)
{
    Reservation r;
    // The result is then all zeros, which reserve takes as a removal.
    if (bandWidth <= 0 || screen.isEmpty())
        return r;
    // An edge counts only where screen and desktop share it. With two 1920x1080 screens side by
    // side the desktop runs from x 0 to 3839: the left screen matches at 0 and reserves its left
    // edge from y 0 to 1079, but its right() of 1919 is not 3839, so right stays 0.
    if (screen.left() == desktop.left()) {
        r.left = bandWidth;
        r.leftStartY = screen.top();
        r.leftEndY = screen.bottom();
    }
    if (screen.right() == desktop.right()) {
        r.right = bandWidth;
        r.rightStartY = screen.top();
        r.rightEndY = screen.bottom();
    }
    // A band on the two sides alone leaves top and bottom at 0.
    if (topAndBottom && screen.top() == desktop.top()) {
        r.top = bandWidth;
        r.topStartX = screen.left();
        r.topEndX = screen.right();
    }
    if (topAndBottom && screen.bottom() == desktop.bottom()) {
        r.bottom = bandWidth;
        r.bottomStartX = screen.left();
        r.bottomEndX = screen.right();
    }
    return r;
}

#ifdef LUMIVAR_X11_HINTS
namespace {
// Null before the application exists and on a platform other than xcb, so callers test it first.
// The connection stays Qt's and must not be closed here.
xcb_connection_t* connection()
{
    const auto* x11 =
        qGuiApp ? qGuiApp->nativeInterface<QNativeInterface::QX11Application>() : nullptr;
    return x11 ? x11->connection() : nullptr;
}

xcb_atom_t atom(xcb_connection_t* c, const char* name)
{
    // The 0 lets the server create a name it does not know yet, so XCB_ATOM_NONE comes back only
    // when the request fails. Each call is a round trip to the server.
    const xcb_intern_atom_cookie_t cookie = xcb_intern_atom(c, 0, uint16_t(qstrlen(name)), name);
    xcb_intern_atom_reply_t* reply = xcb_intern_atom_reply(c, cookie, nullptr);
    const xcb_atom_t result = reply ? reply->atom : xcb_atom_t(XCB_ATOM_NONE);
    std::free(reply);
    return result;
}

// The X screen the connection was opened for: the one DISPLAY names, as Qt's connection took it.
int defaultScreenNumber()
{
    int screen = 0;
    char* host = nullptr;
    int display = 0;
    // A null name makes xcb read DISPLAY, and 0 means it could not be parsed. The host string is
    // allocated by the call and has to be freed even though only the screen number is used.
    if (xcb_parse_display(nullptr, &host, &display, &screen) == 0)
        screen = 0;
    std::free(host);
    return screen;
}

// The 32-bit values of window's property of that type (atoms, windows, cardinals, hints), at
// most most of them; none where it has no such property.
QList<uint32_t> property32(xcb_connection_t* c, xcb_window_t window, xcb_atom_t property,
                           xcb_atom_t type, uint32_t most)
{
    QList<uint32_t> values;
    xcb_get_property_reply_t* reply = xcb_get_property_reply(
        c, xcb_get_property(c, 0, window, property, type, 0, most), nullptr);
    // When the property has another type, the server answers with that type and no data, so both
    // format and type are checked before the words are read.
    if (reply && reply->format == 32 && reply->type == type) {
        const auto* words = static_cast<const uint32_t*>(xcb_get_property_value(reply));
        // The length is in bytes: 12 bytes give 3 values. The list copies them, since the reply is
        // freed next.
        values = QList<uint32_t>(words, words + xcb_get_property_value_length(reply) / 4);
    }
    std::free(reply);
    return values;
}

// The window whose _NET_WM_USER_TIME the window manager reads for window: the one its
// _NET_WM_USER_TIME_WINDOW names (Qt makes one where the window manager supports it), or itself.
xcb_window_t userTimeWindow(xcb_connection_t* c, xcb_window_t window)
{
    const QList<uint32_t> named =
        property32(c, window, atom(c, "_NET_WM_USER_TIME_WINDOW"), XCB_ATOM_WINDOW, 1);
    return named.isEmpty() ? window : named.first();
}

// Only queues the change; the caller has to flush.
void setUserTime(xcb_connection_t* c, xcb_window_t window, uint32_t time)
{
    xcb_change_property(c, XCB_PROP_MODE_REPLACE, userTimeWindow(c, window),
                        atom(c, "_NET_WM_USER_TIME"), XCB_ATOM_CARDINAL, 32, 1, &time);
}
} // namespace

bool available()
{
    return connection() != nullptr;
}

bool compositorRunning()
{
    xcb_connection_t* c = connection();
    if (!c)
        return false;
    // For screen 0 this gives _NET_WM_CM_S0.
    const QByteArray name = "_NET_WM_CM_S" + QByteArray::number(defaultScreenNumber());
    const xcb_atom_t selection = atom(c, name.constData());
    if (selection == XCB_ATOM_NONE)
        return false;
    xcb_get_selection_owner_reply_t* reply =
        xcb_get_selection_owner_reply(c, xcb_get_selection_owner(c, selection), nullptr);
    const bool owned = reply && reply->owner != XCB_NONE;
    std::free(reply);
    return owned;
}

void skipTaskbarAndPager(WId window)
{
    xcb_connection_t* c = connection();
    if (!c || !window)
        return;
    const xcb_window_t w = xcb_window_t(window);
    const xcb_atom_t state = atom(c, "_NET_WM_STATE");
    // The property is replaced as a whole below, so the states already set are read first and
    // written back with the new ones.
    QList<xcb_atom_t> states = property32(c, w, state, XCB_ATOM_ATOM, 1024);
    for (const char* name : {"_NET_WM_STATE_SKIP_TASKBAR", "_NET_WM_STATE_SKIP_PAGER"}) {
        const xcb_atom_t added = atom(c, name);
        // A second call for the same window adds no duplicates.
        if (added != XCB_ATOM_NONE && !states.contains(added))
            states.append(added);
    }
    xcb_change_property(c, XCB_PROP_MODE_REPLACE, w, state, XCB_ATOM_ATOM, 32,
                        uint32_t(states.size()), states.constData());
    xcb_flush(c);
}

void reserve(WId window, const Reservation& r)
{
    xcb_connection_t* c = connection();
    if (!c || !window)
        return;
    const xcb_window_t w = xcb_window_t(window);
    const xcb_atom_t partial = atom(c, "_NET_WM_STRUT_PARTIAL");
    const xcb_atom_t plain = atom(c, "_NET_WM_STRUT");
    // Both forms go together, or a window manager reading the older one would keep the strip
    // reserved.
    if (r.isEmpty()) {
        xcb_delete_property(c, w, partial);
        xcb_delete_property(c, w, plain);
    } else {
        // A negative int would turn into a huge unsigned distance, -1 into 4294967295, so it is
        // held at 0.
        const auto u = [](int v) { return uint32_t(std::max(v, 0)); };
        // The order is fixed by EWMH: four widths, then the start and end of each edge in the same
        // order.
        const uint32_t values[12] = {u(r.left),        u(r.right),        u(r.top),
                                     u(r.bottom),      u(r.leftStartY),   u(r.leftEndY),
                                     u(r.rightStartY), u(r.rightEndY),    u(r.topStartX),
                                     u(r.topEndX),     u(r.bottomStartX), u(r.bottomEndX)};
        xcb_change_property(c, XCB_PROP_MODE_REPLACE, w, partial, XCB_ATOM_CARDINAL, 32, 12,
                            values);
        // Window managers from before the partial form read the first four alone.
        xcb_change_property(c, XCB_PROP_MODE_REPLACE, w, plain, XCB_ATOM_CARDINAL, 32, 4, values);
    }
    xcb_flush(c);
}

void prepareMapWithoutFocus(WId window)
{
    xcb_connection_t* c = connection();
    if (!c || !window)
        return;
    const xcb_window_t w = xcb_window_t(window);
    xcb_icccm_wm_hints_t hints;
    // The hints are read, changed in their initial state alone and written back, so the others
    // survive. A window without hints gets none.
    if (xcb_icccm_get_wm_hints_reply(c, xcb_icccm_get_wm_hints(c, w), &hints, nullptr)) {
        xcb_icccm_wm_hints_set_normal(&hints);
        xcb_icccm_set_wm_hints(c, w, &hints);
    }
    setUserTime(c, w, 0);
    // Withdrawn: unmapped (a minimised window is already), and a synthetic UnmapNotify to the
    // root, which tells the window manager.
    xcb_get_geometry_reply_t* geometry =
        xcb_get_geometry_reply(c, xcb_get_geometry(c, w), nullptr);
    // The reply is needed for the root window, the one the event has to be sent to.
    if (geometry) {
        xcb_unmap_window(c, w);
        xcb_unmap_notify_event_t event{};
        event.response_type = XCB_UNMAP_NOTIFY;
        event.event = geometry->root;
        event.window = w;
        event.from_configure = 0;
        // The server sends no UnmapNotify for a window that is already unmapped, so this event is
        // the only sign of the withdrawal in that case.
        xcb_send_event(c, 0, geometry->root,
                       XCB_EVENT_MASK_SUBSTRUCTURE_NOTIFY | XCB_EVENT_MASK_SUBSTRUCTURE_REDIRECT,
                       reinterpret_cast<const char*>(&event));
    }
    std::free(geometry);
    xcb_flush(c);
}

bool stackedBelowActiveWindow(WId window)
{
    xcb_connection_t* c = connection();
    if (!c || !window)
        return false;
    xcb_get_geometry_reply_t* geometry =
        xcb_get_geometry_reply(c, xcb_get_geometry(c, xcb_window_t(window)), nullptr);
    if (!geometry)
        return false;
    const xcb_window_t root = geometry->root;
    std::free(geometry);
    // Both lists are properties of the root window, not of the window asked about.
    const auto windows = [c, root](const char* name, uint32_t most) {
        return property32(c, root, atom(c, name), XCB_ATOM_WINDOW, most);
    };
    const QList<xcb_window_t> active = windows("_NET_ACTIVE_WINDOW", 1);
    if (active.isEmpty() || active.first() == XCB_NONE || active.first() == xcb_window_t(window))
        return false;
    const QList<xcb_window_t> stacking = windows("_NET_CLIENT_LIST_STACKING", 65536);
    const qsizetype own = stacking.indexOf(xcb_window_t(window));
    // With a stacking of A, window, B and B active, 1 < 2 gives true. If the active window is
    // missing from the list its index is -1, and a listed window is not reported as below it.
    return own < 0 || own < stacking.indexOf(active.first());
}

void stampUserTime(WId window, QScreen* screen)
{
    xcb_connection_t* c = connection();
    QPlatformNativeInterface* native = QGuiApplication::platformNativeInterface();
    if (!c || !window || !screen || !native)
        return;
    // Qt's xcb platform asks the server for the time (a property change and its notification).
    const auto now = uint32_t(
        quintptr(native->nativeResourceForScreen(QByteArrayLiteral("gettimestamp"), screen)));
    // A 0 must not be written: as a user time it asks for no focus, as prepareMapWithoutFocus uses
    // it.
    if (now == 0)
        return;
    setUserTime(c, xcb_window_t(window), now);
    xcb_flush(c);
}
#else
// With false here, EdgeLightWindow::desktopComposites answers true without asking for a
// compositor.
bool available()
{
    return false;
}

bool compositorRunning()
{
    return false;
}

// EdgeLightWindow::showEvent calls this without asking available() first, so it has to exist in
// every build.
void skipTaskbarAndPager(WId) {}

void reserve(WId, const Reservation&) {}

void prepareMapWithoutFocus(WId) {}

bool stackedBelowActiveWindow(WId)
{
    return false;
}

void stampUserTime(WId, QScreen*) {}
#endif

} // namespace desktop::x11
