// SPDX-License-Identifier: MIT
#pragma once
// Which window system Qt's platform plug-in speaks to: Wayland ("wayland", "wayland-egl") lets a
// window neither place nor raise nor keep itself above the others, nor undo its minimising.
#include <QGuiApplication>
#include <QLatin1String>

namespace platform {

inline bool RunsOnWayland()
{
    return QGuiApplication::platformName().startsWith(QLatin1String("wayland"));
}

} // namespace platform
