// SPDX-License-Identifier: MIT
#include "light/ColourMeasure.h"

#include <QLocale>
#include <algorithm>
#include <array>
#include <cmath>
#include <vector>

#include "text/Texts.h"

namespace light {

namespace {

// The CIE 1931 standard colorimetric observer (2 degrees): x-bar, y-bar, z-bar from 360 nm.
constexpr double kFirstWavelength = 360e-9; // metres
constexpr double kWavelengthStep = 5e-9;
constexpr double kObserver[][3] = {
    {0.0001299, 0.000003917, 0.0006061},  // 360 nm
    {0.0002321, 0.000006965, 0.001086},   // 365 nm
    {0.0004149, 0.00001239, 0.001946},    // 370 nm
    {0.0007416, 0.00002202, 0.003486},    // 375 nm
    {0.001368, 0.000039, 0.006450001},    // 380 nm
    {0.002236, 0.000064, 0.01054999},     // 385 nm
    {0.004243, 0.00012, 0.02005001},      // 390 nm
    {0.00765, 0.000217, 0.03621},         // 395 nm
    {0.01431, 0.000396, 0.06785001},      // 400 nm
    {0.02319, 0.00064, 0.1102},           // 405 nm
    {0.04351, 0.00121, 0.2074},           // 410 nm
    {0.07763, 0.00218, 0.3713},           // 415 nm
    {0.13438, 0.004, 0.6456},             // 420 nm
    {0.21477, 0.0073, 1.0390501},         // 425 nm
    {0.2839, 0.0116, 1.3856},             // 430 nm
    {0.3285, 0.01684, 1.62296},           // 435 nm
    {0.34828, 0.023, 1.74706},            // 440 nm
    {0.34806, 0.0298, 1.7826},            // 445 nm
    {0.3362, 0.038, 1.77211},             // 450 nm
    {0.3187, 0.048, 1.7441},              // 455 nm
    {0.2908, 0.06, 1.6692},               // 460 nm
    {0.2511, 0.0739, 1.5281},             // 465 nm
    {0.19536, 0.09098, 1.28764},          // 470 nm
    {0.1421, 0.1126, 1.0419},             // 475 nm
    {0.09564, 0.13902, 0.8129501},        // 480 nm
    {0.05795001, 0.1693, 0.6162},         // 485 nm
    {0.03201, 0.20802, 0.46518},          // 490 nm
    {0.0147, 0.2586, 0.3533},             // 495 nm
    {0.0049, 0.323, 0.272},               // 500 nm
    {0.0024, 0.4073, 0.2123},             // 505 nm
    {0.0093, 0.503, 0.1582},              // 510 nm
    {0.0291, 0.6082, 0.1117},             // 515 nm
    {0.06327, 0.71, 0.07824999},          // 520 nm
    {0.1096, 0.7932, 0.05725001},         // 525 nm
    {0.1655, 0.862, 0.04216},             // 530 nm
    {0.2257499, 0.9148501, 0.02984},      // 535 nm
    {0.2904, 0.954, 0.0203},              // 540 nm
    {0.3597, 0.9803, 0.0134},             // 545 nm
    {0.4334499, 0.9949501, 0.008749999},  // 550 nm
    {0.5120501, 1.0, 0.005749999},        // 555 nm
    {0.5945, 0.995, 0.0039},              // 560 nm
    {0.6784, 0.9786, 0.002749999},        // 565 nm
    {0.7621, 0.952, 0.0021},              // 570 nm
    {0.8425, 0.9154, 0.0018},             // 575 nm
    {0.9163, 0.87, 0.001650001},          // 580 nm
    {0.9786, 0.8163, 0.0014},             // 585 nm
    {1.0263, 0.757, 0.0011},              // 590 nm
    {1.0567, 0.6949, 0.001},              // 595 nm
    {1.0622, 0.631, 0.0008},              // 600 nm
    {1.0456, 0.5668, 0.0006},             // 605 nm
    {1.0026, 0.503, 0.00034},             // 610 nm
    {0.9384, 0.4412, 0.00024},            // 615 nm
    {0.8544499, 0.381, 0.00019},          // 620 nm
    {0.7514, 0.321, 0.0001},              // 625 nm
    {0.6424, 0.265, 0.00004999999},       // 630 nm
    {0.5419, 0.217, 0.00003},             // 635 nm
    {0.4479, 0.175, 0.00002},             // 640 nm
    {0.3608, 0.1382, 0.00001},            // 645 nm
    {0.2835, 0.107, 0.0},                 // 650 nm
    {0.2187, 0.0816, 0.0},                // 655 nm
    {0.1649, 0.061, 0.0},                 // 660 nm
    {0.1212, 0.04458, 0.0},               // 665 nm
    {0.0874, 0.032, 0.0},                 // 670 nm
    {0.0636, 0.0232, 0.0},                // 675 nm
    {0.04677, 0.017, 0.0},                // 680 nm
    {0.0329, 0.01192, 0.0},               // 685 nm
    {0.0227, 0.00821, 0.0},               // 690 nm
    {0.01584, 0.005723, 0.0},             // 695 nm
    {0.01135916, 0.004102, 0.0},          // 700 nm
    {0.008110916, 0.002929, 0.0},         // 705 nm
    {0.005790346, 0.002091, 0.0},         // 710 nm
    {0.004109457, 0.001484, 0.0},         // 715 nm
    {0.002899327, 0.001047, 0.0},         // 720 nm
    {0.00204919, 0.00074, 0.0},           // 725 nm
    {0.001439971, 0.00052, 0.0},          // 730 nm
    {0.0009999493, 0.0003611, 0.0},       // 735 nm
    {0.0006900786, 0.0002492, 0.0},       // 740 nm
    {0.0004760213, 0.0001719, 0.0},       // 745 nm
    {0.0003323011, 0.00012, 0.0},         // 750 nm
    {0.0002348261, 0.0000848, 0.0},       // 755 nm
    {0.0001661505, 0.00006, 0.0},         // 760 nm
    {0.000117413, 0.0000424, 0.0},        // 765 nm
    {0.00008307527, 0.00003, 0.0},        // 770 nm
    {0.00005870652, 0.0000212, 0.0},      // 775 nm
    {0.00004150994, 0.00001499, 0.0},     // 780 nm
    {0.00002935326, 0.0000106, 0.0},      // 785 nm
    {0.00002067383, 0.0000074657, 0.0},   // 790 nm
    {0.00001455977, 0.0000052578, 0.0},   // 795 nm
    {0.00001025398, 0.0000037029, 0.0},   // 800 nm
    {0.000007221456, 0.0000026078, 0.0},  // 805 nm
    {0.000005085868, 0.0000018366, 0.0},  // 810 nm
    {0.000003581652, 0.0000012934, 0.0},  // 815 nm
    {0.000002522525, 0.00000091093, 0.0}, // 820 nm
    {0.000001776509, 0.00000064153, 0.0}, // 825 nm
    {0.000001251141, 0.00000045181, 0.0}, // 830 nm
};

// The second radiation constant, c2 = hc/k, as CIE 15 takes it.
constexpr double kSecondRadiationConstant = 1.4388e-2; // m K

// Linear sRGB to CIE XYZ, from the sRGB primaries (0.64, 0.33), (0.30, 0.60), (0.15, 0.06) and
// D65 white (0.3127, 0.3290) at Y = 1: white comes out at D65's chromaticity exactly.
constexpr double kSrgbToXyz[3][3] = {
    {0.4123907992659593, 0.357584339383878, 0.1804807884018343},
    {0.21263900587151024, 0.715168678767756, 0.07219231536073371},
    {0.01933081871559182, 0.11919477979462598, 0.9505321522496607},
};

Uv uvFromXyz(double X, double Y, double Z)
{
    const double d = X + 15 * Y + 3 * Z;
    return Uv{4 * X / d, 6 * Y / d};
}

double squaredDistance(Uv a, Uv b)
{
    const double du = a.u - b.u;
    const double dv = a.v - b.v;
    return du * du + dv * dv;
}

// The locus is searched in mireds (1e6 / kelvin), along which it moves about evenly: first on
// points kMiredStep apart, then between the nearest point's neighbours.
constexpr double kMiredStep = 5;
constexpr double kLowestMired = 1e6 / kHighestKelvin;
constexpr double kHighestMired = 1e6 / kLowestKelvin;

const std::vector<Uv>& coarseLocus()
{
    static const std::vector<Uv> locus = [] {
        std::vector<Uv> points;
        for (double mired = kLowestMired; mired <= kHighestMired + 1e-9; mired += kMiredStep)
            points.push_back(PlanckianUv(1e6 / mired));
        return points;
    }();
    return locus;
}

} // namespace

Uv UvFromXy(double x, double y)
{
    const double d = -2 * x + 12 * y + 3;
    return Uv{4 * x / d, 6 * y / d};
}

Uv PlanckianUv(double kelvin)
{
    double X = 0, Y = 0, Z = 0;
    double wavelength = kFirstWavelength;
    for (const auto& observer : kObserver) {
        // Planck's spectral radiance, but for a factor common to all wavelengths.
        const double radiance =
            1.0 / (std::pow(wavelength, 5) *
                   std::expm1(kSecondRadiationConstant / (wavelength * kelvin)));
        X += radiance * observer[0];
        Y += radiance * observer[1];
        Z += radiance * observer[2];
        wavelength += kWavelengthStep;
    }
    return uvFromXyz(X, Y, Z);
}

CorrelatedTemperature CorrelatedColourTemperature(Uv uv)
{
    const std::vector<Uv>& locus = coarseLocus();
    size_t nearest = 0;
    for (size_t i = 1; i < locus.size(); ++i) {
        if (squaredDistance(uv, locus[i]) < squaredDistance(uv, locus[nearest]))
            nearest = i;
    }
    const bool inside = nearest > 0 && nearest + 1 < locus.size();

    // Golden-section search between the neighbours: the distance has one minimum there.
    const double goldenRatio = (std::sqrt(5.0) - 1) / 2;
    auto distance = [uv](double mired) { return squaredDistance(uv, PlanckianUv(1e6 / mired)); };
    double low = kLowestMired + kMiredStep * (nearest > 0 ? double(nearest - 1) : 0);
    double high = std::min(kLowestMired + kMiredStep * double(nearest + 1), kHighestMired);
    double a = high - goldenRatio * (high - low);
    double b = low + goldenRatio * (high - low);
    double fa = distance(a);
    double fb = distance(b);
    while (high - low > 1e-7) {
        if (fa < fb) {
            high = b;
            b = a;
            fb = fa;
            a = high - goldenRatio * (high - low);
            fa = distance(a);
        } else {
            low = a;
            a = b;
            fa = fb;
            b = low + goldenRatio * (high - low);
            fb = distance(b);
        }
    }
    const double mired = (low + high) / 2;

    CorrelatedTemperature result;
    result.kelvin = 1e6 / mired;
    const Uv onLocus = PlanckianUv(result.kelvin);
    result.duv = std::copysign(std::sqrt(squaredDistance(uv, onLocus)), uv.v - onLocus.v);
    result.meaningful = inside && std::abs(result.duv) <= kWhiteDuvLimit;
    return result;
}

double LinearLight(int value)
{
    const double c = value / 255.0;
    return c <= 0.04045 ? c / 12.92 : std::pow((c + 0.055) / 1.055, 2.4);
}

std::array<double, 3> XyzOfLinear(double red, double green, double blue)
{
    std::array<double, 3> xyz{};
    for (size_t row = 0; row < 3; ++row)
        xyz[row] =
            kSrgbToXyz[row][0] * red + kSrgbToXyz[row][1] * green + kSrgbToXyz[row][2] * blue;
    return xyz;
}

namespace {
std::array<double, 3> xyzOf(const QColor& displayed)
{
    return XyzOfLinear(LinearLight(displayed.red()), LinearLight(displayed.green()),
                       LinearLight(displayed.blue()));
}
} // namespace

std::optional<Uv> ChromaticityUv(const QColor& displayed)
{
    const std::array<double, 3> xyz = xyzOf(displayed);
    if (xyz[0] + xyz[1] + xyz[2] <= 0)
        return std::nullopt;
    return uvFromXyz(xyz[0], xyz[1], xyz[2]);
}

ColourMeasure MeasureColour(const QColor& displayed)
{
    const std::array<double, 3> xyz = xyzOf(displayed);
    ColourMeasure measure;
    measure.luminance = 100 * xyz[1];
    const double sum = xyz[0] + xyz[1] + xyz[2];
    if (sum <= 0)
        return measure;
    measure.lit = true;
    measure.x = xyz[0] / sum;
    measure.y = xyz[1] / sum;
    measure.uv = uvFromXyz(xyz[0], xyz[1], xyz[2]);
    measure.temperature = CorrelatedColourTemperature(measure.uv);
    return measure;
}

QString MeasureText(const ColourMeasure& measure, const QString& language)
{
    if (!measure.lit || !measure.temperature.meaningful)
        return AppText::kKeinWeiß(language);
    QLocale locale = language.isEmpty() ? QLocale() : QLocale(language);
    locale.setNumberOptions(QLocale::OmitGroupSeparator);
    // Duv to three places, signed but for zero, which has no side of the locus.
    const double duv = std::round(measure.temperature.duv * 1000) / 1000;
    QString duvText = locale.toString(std::abs(duv), 'f', 3);
    if (duv > 0)
        duvText.prepend(locale.positiveSign());
    else if (duv < 0)
        duvText.prepend(locale.negativeSign());
    return AppText::kMessung(language).arg(
        locale.toString(qlonglong(std::llround(measure.temperature.kelvin))), duvText,
        locale.toString(qlonglong(std::llround(measure.luminance))));
}

} // namespace light
