// SPDX-License-Identifier: MIT
#pragma once
#include <QColor>

namespace platform {

// The opaque colour of a hue, fully saturated and at full value. The hue is a fraction of the
// colour circle (0 red, 1/3 green, 2/3 blue, 1 red again); values outside 0 to 1, which a drag
// past the ends of a spectrum strip produces, are held at the nearer end.
QColor HueColour(double hue);

} // namespace platform
