// SPDX-License-Identifier: MIT
#include "light/TrueWhite.h"

#include <array>
#include <cmath>
#include <limits>

#include "light/LightModel.h"

namespace light {

namespace {

// The smallest slider value that shows displayed through a filter channel of filter (displayed
// at most filter); a channel the filter shuts shows nothing whatever the slider, which stays 0.
int sliderFor(int displayed, int filter)
{
    if (filter <= 0)
        return 0;
    return (255 * displayed + filter - 1) / filter;
}

} // namespace

TrueWhite FindTrueWhite(const QColor& filter, qint64 kelvin)
{
    const Uv target = PlanckianUv(double(kelvin));
    const std::array<int, 3> most{filter.red(), filter.green(), filter.blue()};

    // Each primary's share of X + 15 Y + 3 Z and of X and Y (the sums u and v are taken from),
    // and each 8-bit value's linear light, so that every candidate costs a few products.
    std::array<std::array<double, 3>, 3> primary{}; // [channel]: X, Y, X + 15 Y + 3 Z
    for (int c = 0; c < 3; ++c) {
        const std::array<double, 3> xyz = XyzOfLinear(c == 0, c == 1, c == 2);
        primary[size_t(c)] = {xyz[0], xyz[1], xyz[0] + 15 * xyz[1] + 3 * xyz[2]};
    }
    std::array<double, 256> linear{};
    for (int value = 0; value < 256; ++value)
        linear[size_t(value)] = LinearLight(value);

    // One channel at the most its filter lets through, as bright as the area can be; every
    // value of the other two is tried (the nearest white may lie on the edge of what the
    // primaries mix, far from where the black body's own mix would put it).
    std::array<int, 3> best{};
    double bestDistance = std::numeric_limits<double>::infinity();
    for (size_t full = 0; full < 3; ++full) {
        if (most[full] <= 0)
            continue;
        const size_t a = (full + 1) % 3, b = (full + 2) % 3;
        for (int i = 0; i <= most[a]; ++i) {
            for (int j = 0; j <= most[b]; ++j) {
                std::array<double, 3> sum{};
                for (size_t k = 0; k < 3; ++k)
                    sum[k] = linear[size_t(most[full])] * primary[full][k] +
                             linear[size_t(i)] * primary[a][k] + linear[size_t(j)] * primary[b][k];
                if (sum[2] <= 0)
                    continue;
                const double du = 4 * sum[0] / sum[2] - target.u;
                const double dv = 6 * sum[1] / sum[2] - target.v;
                const double distance = std::sqrt(du * du + dv * dv);
                if (distance < bestDistance) {
                    bestDistance = distance;
                    best[full] = most[full];
                    best[a] = i;
                    best[b] = j;
                }
            }
        }
    }

    TrueWhite white;
    white.red = sliderFor(best[0], most[0]);
    white.green = sliderFor(best[1], most[1]);
    white.blue = sliderFor(best[2], most[2]);
    white.displayed = LightModel::Displayed(white.red, white.green, white.blue, filter);
    white.reached = MeasureColour(white.displayed);
    white.distance = bestDistance;
    return white;
}

void SetTrueWhite(LightModel& model)
{
    for (int area = 1; area <= 2; ++area) {
        const TrueWhite white = FindTrueWhite(model.temperatureColour(area),
                                              model.value(LightModel::TemperatureIndex(area)));
        model.setValue(LightModel::RedIndex(area), white.red);
        model.setValue(LightModel::GreenIndex(area), white.green);
        model.setValue(LightModel::BlueIndex(area), white.blue);
    }
}

} // namespace light
