// SPDX-License-Identifier: MIT
#pragma once
// A true white: the red, green and blue slider values that make an area's light the white of a
// black body at a given temperature, through the area's temperature filter.
#include <QColor>
#include <QtGlobal>

#include "light/ColourMeasure.h"

namespace light {

class LightModel;

struct TrueWhite {
    int red = 0; // the slider values, 0 to 255
    int green = 0;
    int blue = 0;
    QColor displayed;      // what they show through the filter (LightModel::Displayed)
    ColourMeasure reached; // its measure: the temperature and the Duv that remain
    // From the black body's chromaticity, in CIE 1960 uv; infinite when the filter lets no light
    // through.
    double distance = 0;
};

// The brightest slider values whose light, through filter, comes nearest to the chromaticity of a
// black body at kelvin: one channel at the most the filter lets through, the others the 8-bit
// values nearest to that white. A temperature outside what the screen's primaries can mix (deep
// red, below about 1900 K) gives the nearest colour they can.
TrueWhite FindTrueWhite(const QColor& filter, qint64 kelvin);

// Sets each area's red, green and blue values in model to the true white of its temperature,
// which stays as it is.
void SetTrueWhite(LightModel& model);

} // namespace light
