// SPDX-License-Identifier: MIT
#pragma once
// The temperature filter: the colour a light source of a given colour temperature gives, by
// fitted curves over the hundreds of kelvin. 6600 K is white; lower temperatures take blue and
// green away, higher ones red.
#include <QColor>

namespace light {

QColor ColourTemperatureToRgb(qint64 kelvin);

} // namespace light
