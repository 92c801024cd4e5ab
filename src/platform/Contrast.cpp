// SPDX-License-Identifier: MIT
#include "platform/Contrast.h"

#include <algorithm>
#include <array>
#include <cmath>

namespace platform {

namespace {
// An sRGB channel (0 to 1) as linear light.
double linear(double channel)
{
    return channel <= 0.04045 ? channel / 12.92 : std::pow((channel + 0.055) / 1.055, 2.4);
}

// The same for the 256 levels of an 8-bit channel, worked out once: the window asks at every
// change of the light.
double linear8(int level)
{
    static const std::array<double, 256> table = [] {
        std::array<double, 256> levels{};
        for (int i = 0; i < 256; ++i)
            levels[std::size_t(i)] = linear(i / 255.0);
        return levels;
    }();
    return table[std::size_t(qBound(0, level, 255))];
}

double weakestContrast(const QColor& ink, std::initializer_list<QColor> backgrounds)
{
    double weakest = 21.0;
    for (const QColor& background : backgrounds)
        weakest = std::min(weakest, ContrastRatio(ink, background));
    return weakest;
}
} // namespace

double RelativeLuminance(const QColor& colour)
{
    const QColor rgb = colour.toRgb();
    return 0.2126 * linear8(rgb.red()) + 0.7152 * linear8(rgb.green()) +
           0.0722 * linear8(rgb.blue());
}

double ContrastRatio(const QColor& a, const QColor& b)
{
    const double la = RelativeLuminance(a);
    const double lb = RelativeLuminance(b);
    return (std::max(la, lb) + 0.05) / (std::min(la, lb) + 0.05);
}

QColor ReadableInk(std::initializer_list<QColor> backgrounds)
{
    const QColor black(Qt::black);
    const QColor white(Qt::white);
    return weakestContrast(white, backgrounds) > weakestContrast(black, backgrounds) ? white
                                                                                     : black;
}

} // namespace platform
