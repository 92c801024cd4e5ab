// SPDX-License-Identifier: MIT
#pragma once
// GNOME's Large Text (org.gnome.desktop.interface text-scaling-factor) for the application's font.
//
// GNOME scales text through the resolution it tells programs: on X11 the Xft.dpi resource
// (which Qt reads), on Wayland only GTK's own settings. Qt on Wayland keeps its logical
// resolution at 96 dpi and takes the desktop's font at its nominal size, so the factor is lost
// there; the application's font is scaled by it instead, and the layout grows with the font.
#include <QFont>

namespace platform {

// The desktop's text scaling factor where Qt does not apply it itself (Qt's wayland platform,
// with GNOME's interface settings installed); 1 elsewhere.
double DesktopTextScale();

// font at factor times its size.
QFont ScaledFont(const QFont& font, double factor);

// Scales the application's font by DesktopTextScale(): once at start, before the first window.
void ApplyDesktopTextScale();

} // namespace platform
