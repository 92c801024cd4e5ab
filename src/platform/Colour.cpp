// SPDX-License-Identifier: MIT
#include "platform/Colour.h"

#include <cmath>

namespace platform {

QColor HueColour(double hue)
{
    if (std::isnan(hue))
        hue = 0.0;
    return QColor::fromHsvF(float(qBound(0.0, hue, 1.0)), 1.0f, 1.0f).toRgb();
}

} // namespace platform
