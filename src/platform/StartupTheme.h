// SPDX-License-Identifier: MIT
#pragma once
// Qt gives GTK-based desktops (GNOME, Cinnamon, MATE, Xfce, ...) its GTK platform theme when no
// theme is named. Loading that plug-in was measured here at about 55 ms and 65 MB more for every
// start, for a window that is almost all light. Unless the user names a theme in
// QT_QPA_PLATFORMTHEME, this hides the desktop's name from Qt while the application object is
// created, so that Qt takes its own built-in theme, and puts the name back right after: child
// processes such as the browser see the real desktop.
#include <QByteArray>

namespace platform {

class StartupTheme {
public:
    StartupTheme();
    ~StartupTheme() { restore(); }
    StartupTheme(const StartupTheme&) = delete;
    StartupTheme& operator=(const StartupTheme&) = delete;

    // Puts the desktop's name back; call once the application object exists.
    void restore();

    // Whether the GTK theme would be skipped for these environment values.
    static bool skipsGtkTheme(const QByteArray& platformTheme, const QByteArray& currentDesktop,
                              const QByteArray& desktopSession);

private:
    bool m_hidden = false;
    QByteArray m_desktop;
};

} // namespace platform
