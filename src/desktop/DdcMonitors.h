// SPDX-License-Identifier: MIT
#pragma once
// The brightness of external monitors over DDC/CI, through libddcutil where the build found it.
// The library starts itself when it is loaded (its configuration, a look at the graphics cards:
// milliseconds and some megabytes, and lines on stderr on a machine without them), so it is loaded
// only at the first call here, when a monitor's brightness is wanted. Every call talks to the
// monitor over its I2C bus and takes tens to hundreds of milliseconds: call from one thread of
// its own, never the GUI thread, and from one thread at a time.
#include <QString>
#include <optional>

namespace desktop::DdcMonitors {

struct Brightness {
    int current = 0;
    int max = 0;
};

// The monitor that shows a screen, by what the screen's EDID says (Qt's QScreen::model() and
// serialNumber()): its whole EDID in hex, which names it in the other calls. With none of that
// model, onlyOne takes the one monitor there is. An empty text, with why set, when there is none.
QString Find(const QString& model, const QString& serialNumber, bool onlyOne, QString* why);

// The monitor's brightness (VCP feature 0x10), or nullopt with why set.
std::optional<Brightness> Read(const QString& edid, QString* why);
// Sets it; false with why set when the monitor did not take it.
bool Write(const QString& edid, int level, QString* why);

} // namespace desktop::DdcMonitors
