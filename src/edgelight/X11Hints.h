// SPDX-License-Identifier: MIT
#pragma once
// What the edge light tells an X11 window manager that Qt has no call for: to leave the window
// out of the taskbar and the pager, and to reserve parts of the screen edges as panels do
// (_NET_WM_STRUT_PARTIAL and the older _NET_WM_STRUT). And whether a compositing manager runs,
// which decides between a window shaped to its band and a translucent one. Spoken through xcb on
// Qt's own connection; elsewhere, and in a build without xcb, every call does nothing.
#include <QRect>
#include <QWindow>

namespace edgelight::x11 {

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

} // namespace edgelight::x11
