// SPDX-License-Identifier: MIT
#pragma once
// What the light's windows tell an X11 window manager that Qt has no call for: the edge light's
// band asks to be left out of the taskbar and the pager, and reserves parts of the screen edges as
// panels do (_NET_WM_STRUT_PARTIAL and the older _NET_WM_STRUT); the main window comes back from
// minimised without taking the keyboard focus. And whether a compositing manager runs, which
// decides between a band shaped to its edges and a translucent one. Spoken through xcb on Qt's
// own connection; elsewhere, and in a build without xcb, every call does nothing.
#include <QRect>
#include <QWindow>

class QScreen;

namespace desktop::x11 {

// Whether the program runs on Qt's xcb platform with a connection these calls can use.
bool available();

// Whether a compositing manager owns the display's _NET_WM_CM_S<screen> selection.
bool compositorRunning();

// Asks for the window to be left out of the taskbar and the pager. Called before the window is
// mapped: Qt keeps states already set on an unmapped window when it maps it.
void skipTaskbarAndPager(WId window);

// Reserves edges of the desktop for window: left, right, top and bottom give how far into the
// desktop each reserved band reaches (0 for none), each along the part of its edge between the
// given coordinates, all in the root window's pixels. reserve false removes the reservation.
struct Reservation {
    int left = 0, right = 0, top = 0, bottom = 0;
    int leftStartY = 0, leftEndY = 0, rightStartY = 0, rightEndY = 0;
    int topStartX = 0, topEndX = 0, bottomStartX = 0, bottomEndX = 0;

    bool isEmpty() const { return left == 0 && right == 0 && top == 0 && bottom == 0; }
};
void reserve(WId window, const Reservation& reservation);

// The reservation that keeps a band of bandWidth clear along the given edges of screen, a part
// of the desktop desktop (both in device pixels). Reservations count from the desktop's outer
// edges, so an edge of a screen that lies inside the desktop, beside another screen, cannot be
// reserved without taking that whole strip of the other screen too: it is left out.
Reservation reservationFor(const QRect& screen, const QRect& desktop, int bandWidth,
                           bool topAndBottom);

// Makes a minimised window one that its next map shows anew without the focus. Mapped again as
// it is, a minimised window is restored, and some window managers give it the focus with that
// (openbox activates it; xfwm4 goes by the window's last user time). So the window goes back to
// the window manager (withdrawn, as ICCCM 4.1.4 has a client do it), to start in the normal
// state, with a user time of 0, which asks for a window not to be focused when it is mapped
// (EWMH). Qt knows nothing of this: its own map, when the window leaves the minimised state,
// then shows it.
void prepareMapWithoutFocus(WId window);

// Whether the window manager stacks window below the active window, by its stacking list
// (_NET_CLIENT_LIST_STACKING, bottom to top); also where the list does not hold it yet. False
// where no window is active or the list shows window above it.
bool stackedBelowActiveWindow(WId window);

// Sets the window's user time to the X server's time now. Called once the window manager shows
// the window (no longer deciding on its focus): mutter honours a raise only from a window whose
// user time is not before the active window's.
void stampUserTime(WId window, QScreen* screen);

} // namespace desktop::x11
