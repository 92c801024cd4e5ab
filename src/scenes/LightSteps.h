// SPDX-License-Identifier: MIT
#pragma once
// The quick adjustments of a light area, as pure functions on slider values.
//
// Brightness moves an area's largest channel by a tenth of full scale (25.5) and scales the
// other two channels in the same proportion, so the hue is kept; every result is rounded to the
// sliders' integers. A largest channel that lies on the grid of tenths after rounding (26, 51,
// 77, ..., 230) is taken as the tenth it was rounded from, so steps never drift: 255 dims to
// 230, 204, 179, and brightens back along the same values.
#include <QColor>

namespace scenes {

// One step brighter: the largest channel up by 25.5 but not above 255. At 255, and for black,
// the colour comes back unchanged.
QColor Brighter(const QColor& colour);
// One step dimmer: the largest channel down by 25.5. Where the step would put out a channel that
// is lit, the colour comes back unchanged, so a lit area never goes dark and black stays black.
QColor Dimmer(const QColor& colour);

// A temperature 100 K warmer (lower) or cooler (higher), within 1000 to 10000 K.
int Warmer(int kelvin);
int Cooler(int kelvin);

} // namespace scenes
