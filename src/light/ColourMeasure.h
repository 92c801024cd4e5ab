// SPDX-License-Identifier: MIT
#pragma once
// The colour measure: what colour the light really is.
//
// The measure takes a displayed colour as sRGB (IEC 61966-2-1: its transfer function, its
// primaries, D65 white) and gives what the light is: its CIE 1931 xy chromaticity, its correlated
// colour temperature (the temperature of the black body whose chromaticity is nearest in CIE 1960
// uv), its Duv (the signed distance from that black body's chromaticity: positive above the
// locus, towards green, negative below it, towards magenta) and its luminance.
#include <QColor>
#include <QString>
#include <array>
#include <optional>

namespace light {

// A chromaticity in the CIE 1960 uniform chromaticity scale, where CCT and Duv are measured.
struct Uv {
    double u = 0;
    double v = 0;
};

Uv UvFromXy(double x, double y);

// The chromaticity of a black body at kelvin (Planck's law, the CIE 1931 2-degree observer at
// 5 nm from 360 to 830 nm; the second radiation constant 1.4388e-2 m K).
Uv PlanckianUv(double kelvin);

// The black bodies the measure searches: from the Draper point, where a body starts to glow
// visibly, to where the locus has all but stopped moving.
inline constexpr double kLowestKelvin = 800;
inline constexpr double kHighestKelvin = 25000;
// Further from the locus than this, a colour is no white of any temperature.
inline constexpr double kWhiteDuvLimit = 0.05;

struct CorrelatedTemperature {
    double kelvin = 0; // of the nearest black body in the range searched
    double duv = 0;    // the signed distance from it
    // The nearest black body lies inside the range and no further than kWhiteDuvLimit.
    bool meaningful = false;
};

// The black body nearest to uv, found to a small fraction of a kelvin.
CorrelatedTemperature CorrelatedColourTemperature(Uv uv);

struct ColourMeasure {
    bool lit = false; // false for black, which has no chromaticity
    double x = 0;     // CIE 1931 chromaticity
    double y = 0;
    Uv uv;
    CorrelatedTemperature temperature; // meaningful only for a lit colour near the locus
    double luminance = 0;              // relative luminance, percent of sRGB white's
};

// An 8-bit sRGB value as linear light, 0 to 1 (the sRGB transfer function undone).
double LinearLight(int value);
// Linear sRGB as CIE XYZ, white at Y = 1 and at D65's chromaticity (0.3127, 0.3290).
std::array<double, 3> XyzOfLinear(double red, double green, double blue);

// A displayed colour's chromaticity alone; none for black.
std::optional<Uv> ChromaticityUv(const QColor& displayed);

// The measure of a displayed colour (its alpha is left out).
ColourMeasure MeasureColour(const QColor& displayed);

// The measure as a tooltip or a screen reader gives it, "3180 K, Duv +0,004, 78 %", with the
// numbers as language writes them (empty: the user's language and locale); "kein Weiß" for a
// colour without a meaningful temperature.
QString MeasureText(const ColourMeasure& measure, const QString& language = QString());

} // namespace light
