// SPDX-License-Identifier: MIT
#pragma once
// Without a display Qt prints several lines and ends the program with abort() (status 134).
// While a DisplayGuard lives (from before the running instance is looked for to the creation of
// the application object), Qt's messages are held back; should Qt give up on the display, the
// program prints one line instead, in the user's language, "lumivar: Cannot open a display: ..."
// naming DISPLAY and WAYLAND_DISPLAY, and exits with status 1. Otherwise the held messages go out
// as usual when the guard ends.
#include <QByteArray>
#include <QString>

namespace platform {

class DisplayGuard {
public:
    DisplayGuard();
    ~DisplayGuard();
    DisplayGuard(const DisplayGuard&) = delete;
    DisplayGuard& operator=(const DisplayGuard&) = delete;

    // What the line says after "Cannot open a display: ", for these environment values.
    static QString reason(const QByteArray& display, const QByteArray& waylandDisplay,
                          const QByteArray& platform);
};

} // namespace platform
