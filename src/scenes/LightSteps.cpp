// SPDX-License-Identifier: MIT
#include "scenes/LightSteps.h"

#include <algorithm>

#include "platform/Basic.h"

namespace scenes {

namespace {
constexpr double kStep = 25.5; // a tenth of the full scale of 255
constexpr int kSteps = 10;

// The value a channel stands for: a tenth of full scale when the channel is that tenth rounded,
// otherwise the channel itself.
double exactValue(int channel)
{
    for (int k = 0; k <= kSteps; ++k) {
        if (platform::Round(k * kStep) == channel)
            return k * kStep;
    }
    return channel;
}

// The colour with its largest channel moved from its exact value to target and the other
// channels scaled in the same proportion; invalid when a lit channel would go dark.
QColor scaled(const QColor& colour, double target)
{
    const int channels[] = {colour.red(), colour.green(), colour.blue()};
    const int largest = *std::max_element(std::begin(channels), std::end(channels));
    const double ratio = target / exactValue(largest);
    int result[3];
    for (int i = 0; i < 3; ++i) {
        const qint64 value =
            channels[i] == largest ? platform::Round(target) : platform::Round(channels[i] * ratio);
        result[i] = int(std::clamp<qint64>(value, 0, 255));
        if (channels[i] != 0 && result[i] == 0)
            return QColor();
    }
    return QColor(result[0], result[1], result[2]);
}

int largestChannel(const QColor& colour)
{
    return std::max({colour.red(), colour.green(), colour.blue()});
}
} // namespace

QColor Brighter(const QColor& colour)
{
    const int largest = largestChannel(colour);
    if (largest == 0 || largest >= 255)
        return colour;
    return scaled(colour, std::min(255.0, exactValue(largest) + kStep));
}

QColor Dimmer(const QColor& colour)
{
    const int largest = largestChannel(colour);
    if (largest == 0)
        return colour;
    const QColor result = scaled(colour, exactValue(largest) - kStep);
    return result.isValid() ? result : colour;
}

int Warmer(int kelvin)
{
    return std::clamp(kelvin - 100, 1000, 10000);
}

int Cooler(int kelvin)
{
    return std::clamp(kelvin + 100, 1000, 10000);
}

} // namespace scenes
