// SPDX-License-Identifier: MIT
#pragma once
// The temperature slider's filter colour: what each area's red, green and blue are scaled by.
#include <QColor>
#include <QtGlobal>

namespace light {

// The filter colour for kelvin, by fitted curves over the hundreds of kelvin (all kelvin with the
// same hundreds give the same colour). 6600 K is white; lower temperatures take blue and green
// away, higher ones red. Any kelvin gives a colour: below 600 K it is pure red.
QColor ColourTemperatureToRgb(qint64 kelvin);

} // namespace light
