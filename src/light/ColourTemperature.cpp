// SPDX-License-Identifier: MIT
#include "light/ColourTemperature.h"

#include <cmath>

#include "platform/Basic.h"

namespace light {

namespace {
// Truncates toward zero; a non-finite value counts as below zero. Then clamps to 0..255.
qint64 channel(double raw)
{
    if (!std::isfinite(raw))
        return 0;
    qint64 value = platform::TruncateToInt64(raw);
    if (value < 0)
        value = 0;
    if (value > 255)
        value = 255;
    return value;
}
} // namespace

QColor ColourTemperatureToRgb(qint64 kelvin)
{
    const qint64 t = kelvin / 100;

    qint64 red = 255;
    if (t > 66)
        red = channel(329.698727446 * std::pow(double(t - 60), -0.1332047592));

    qint64 green;
    if (t <= 66)
        green = channel(99.4708025861 * std::log(double(t)) - 161.1195681661);
    else
        green = channel(288.1221695283 * std::pow(double(t - 60), -0.0755148492));

    qint64 blue;
    if (t >= 66)
        blue = 255;
    else if (t <= 19)
        blue = 0;
    else
        blue = channel(138.5177312231 * std::log(double(t - 10)) - 305.0447927307);

    return QColor(int(red), int(green), int(blue));
}

} // namespace light
