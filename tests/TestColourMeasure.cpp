// SPDX-License-Identifier: MIT
// What colour the light really is: the black-body locus against published chromaticities, the
// correlated colour temperature and Duv of the standard illuminants and of displayed colours,
// the measure's text, and the true white the sliders can make through a temperature filter.
#include <QTest>
#include <cmath>

#include "light/ColourMeasure.h"
#include "light/ColourTemperature.h"
#include "light/TrueWhite.h"

using light::Uv;

namespace {
double distance(Uv a, Uv b)
{
    return std::hypot(a.u - b.u, a.v - b.v);
}

// The colour the light panel fills an area with, worked out here from its definition: each
// slider value times the filter's channel, over 255, truncated.
int shownChannel(int slider, int filter)
{
    return int(std::trunc(slider * filter / 255.0));
}
} // namespace

class TestColourMeasure : public QObject {
    Q_OBJECT
private slots:
    void locus_data();
    void locus();
    void illuminants_data();
    void illuminants();
    void searchFindsTheLocus_data();
    void searchFindsTheLocus();
    void colours_data();
    void colours();
    void text_data();
    void text();
    void trueWhite_data();
    void trueWhite();
    void trueWhiteIsTheNearestAtFullBrightness();
    void trueWhiteThroughAClosedFilter();
};

// Robertson's table of the locus by mired (J. Opt. Soc. Am. 58, 1528, 1968, reprinted in
// Wyszecki and Stiles), and CIE illuminant A, a black body at 2856 K by definition, whose
// published chromaticity is (0.44757, 0.40745).
void TestColourMeasure::locus_data()
{
    QTest::addColumn<double>("kelvin");
    QTest::addColumn<double>("u");
    QTest::addColumn<double>("v");
    QTest::addColumn<double>("tolerance");
    const Uv a = light::UvFromXy(0.44757, 0.40745);
    QTest::newRow("2856 K, illuminant A") << 2856.0 << a.u << a.v << 2e-5;
    const struct {
        double mired, u, v;
    } robertson[] = {{50, 0.18388, 0.27709},  {100, 0.19032, 0.29326}, {150, 0.19962, 0.30921},
                     {200, 0.21142, 0.32312}, {250, 0.22511, 0.33439}, {300, 0.24010, 0.34308},
                     {350, 0.25591, 0.34951}, {400, 0.27218, 0.35407}, {500, 0.30505, 0.35907},
                     {600, 0.33724, 0.36051}};
    for (const auto& row : robertson) {
        QTest::addRow("%g mired", row.mired) << 1e6 / row.mired << row.u << row.v << 1e-5;
    }
}

void TestColourMeasure::locus()
{
    QFETCH(double, kelvin);
    QFETCH(double, u);
    QFETCH(double, v);
    QFETCH(double, tolerance);
    const Uv locus = light::PlanckianUv(kelvin);
    QVERIFY2(
        distance(locus, Uv{u, v}) < tolerance,
        qPrintable(QStringLiteral("(%1, %2)").arg(locus.u, 0, 'f', 6).arg(locus.v, 0, 'f', 6)));
}

// The illuminants' published chromaticities, CCTs and Duv: D65 at 6504 K, 0.0032 above the locus
// (so the locus at 6504 K lies that far below it), and A on it at 2856 K.
void TestColourMeasure::illuminants_data()
{
    QTest::addColumn<double>("x");
    QTest::addColumn<double>("y");
    QTest::addColumn<double>("kelvin");
    QTest::addColumn<double>("duv");
    QTest::newRow("D65") << 0.31271 << 0.32902 << 6504.0 << 0.0032;
    QTest::newRow("A") << 0.44757 << 0.40745 << 2856.0 << 0.0;
}

void TestColourMeasure::illuminants()
{
    QFETCH(double, x);
    QFETCH(double, y);
    QFETCH(double, kelvin);
    QFETCH(double, duv);
    const Uv uv = light::UvFromXy(x, y);
    const light::CorrelatedTemperature t = light::CorrelatedColourTemperature(uv);
    QVERIFY(t.meaningful);
    QVERIFY2(std::abs(t.kelvin - kelvin) <= 1, qPrintable(QString::number(t.kelvin)));
    QVERIFY2(std::abs(t.duv - duv) <= 1e-4, qPrintable(QString::number(t.duv)));
    QVERIFY(std::abs(distance(uv, light::PlanckianUv(kelvin)) - std::abs(duv)) <= 1e-4);
}

// Points on the locus and off it at right angles, across the range the measure is exact in: the
// search comes back to the temperature within 1 K, with the distance and its side.
void TestColourMeasure::searchFindsTheLocus_data()
{
    QTest::addColumn<double>("kelvin");
    QTest::addColumn<double>("duv");
    for (const double kelvin : {1000.0, 1234.5, 1900.0, 2856.0, 4000.0, 6504.0, 9999.0, 20000.0}) {
        for (const double duv : {0.0, 0.02, -0.02})
            QTest::addRow("%g K, Duv %+g", kelvin, duv) << kelvin << duv;
    }
    QTest::newRow("just inside the white limit") << 3000.0 << -0.0499;
}

void TestColourMeasure::searchFindsTheLocus()
{
    QFETCH(double, kelvin);
    QFETCH(double, duv);
    const Uv on = light::PlanckianUv(kelvin);
    // The locus's direction there, turned a right angle towards higher v (green).
    const Uv warmer = light::PlanckianUv(kelvin * 0.9999);
    const Uv cooler = light::PlanckianUv(kelvin * 1.0001);
    const double length = distance(warmer, cooler);
    const Uv normal{(cooler.v - warmer.v) / length, -(cooler.u - warmer.u) / length};
    const Uv off{on.u + duv * normal.u, on.v + duv * normal.v};
    QVERIFY(normal.v > 0);

    const light::CorrelatedTemperature t = light::CorrelatedColourTemperature(off);
    QVERIFY2(std::abs(t.kelvin - kelvin) <= 1, qPrintable(QString::number(t.kelvin, 'f', 3)));
    QVERIFY2(std::abs(t.duv - duv) <= 1e-6, qPrintable(QString::number(t.duv, 'g', 8)));
    QVERIFY(t.meaningful);
}

// Displayed colours, with the figures worked out for them by hand from the sRGB matrix and a
// search along the locus of its own.
void TestColourMeasure::colours_data()
{
    QTest::addColumn<QColor>("colour");
    QTest::addColumn<bool>("lit");
    QTest::addColumn<double>("x");
    QTest::addColumn<double>("y");
    QTest::addColumn<double>("luminance");
    QTest::addColumn<bool>("white");
    QTest::addColumn<double>("kelvin");
    QTest::addColumn<double>("duv");
    QTest::newRow("6600 K's white is D65")
        << QColor(255, 255, 255) << true << 0.3127 << 0.3290 << 100.0 << true << 6504.3 << 0.00321;
    QTest::newRow("1900 K filter") << light::ColourTemperatureToRgb(1900) << true << 0.53946
                                   << 0.40984 << 37.496 << true << 1879.4 << -0.00027;
    QTest::newRow("10000 K filter") << light::ColourTemperatureToRgb(10000) << true << 0.27826
                                    << 0.28891 << 69.780 << true << 10232.5 << 0.00182;
    // The red primary lies a little below the locus, near a black body at 986 K.
    QTest::newRow("pure red") << QColor(255, 0, 0) << true << 0.64 << 0.33 << 21.264 << true
                              << 986.4 << -0.00578;
    QTest::newRow("pure green: too far above")
        << QColor(0, 255, 0) << true << 0.30 << 0.60 << 71.517 << false << 6063.9 << 0.09919;
    QTest::newRow("pure blue: beyond the hottest")
        << QColor(0, 0, 255) << true << 0.15 << 0.06 << 7.219 << false << 0.0 << 0.0;
    QTest::newRow("sky blue: hotter than any black body searched")
        << QColor(150, 180, 255) << true << 0.24152 << 0.23843 << 46.346 << false << 0.0 << 0.0;
    QTest::newRow("black") << QColor(0, 0, 0) << false << 0.0 << 0.0 << 0.0 << false << 0.0 << 0.0;
    QTest::newRow("darkest grey") << QColor(1, 1, 1) << true << 0.3127 << 0.3290 << 0.0304 << true
                                  << 6504.3 << 0.00321;
}

void TestColourMeasure::colours()
{
    QFETCH(QColor, colour);
    QFETCH(bool, lit);
    QFETCH(double, x);
    QFETCH(double, y);
    QFETCH(double, luminance);
    QFETCH(bool, white);
    QFETCH(double, kelvin);
    QFETCH(double, duv);
    const light::ColourMeasure m = light::MeasureColour(colour);
    QCOMPARE(m.lit, lit);
    QVERIFY2(std::abs(m.luminance - luminance) < 0.001, qPrintable(QString::number(m.luminance)));
    QCOMPARE(m.temperature.meaningful, white);
    if (!lit)
        return;
    QVERIFY2(std::abs(m.x - x) < 1e-5 && std::abs(m.y - y) < 1e-5,
             qPrintable(QStringLiteral("(%1, %2)").arg(m.x).arg(m.y)));
    if (kelvin > 0) {
        QVERIFY2(std::abs(m.temperature.kelvin - kelvin) < 0.1,
                 qPrintable(QString::number(m.temperature.kelvin, 'f', 2)));
        QVERIFY2(std::abs(m.temperature.duv - duv) < 1e-5,
                 qPrintable(QString::number(m.temperature.duv, 'g', 6)));
    }
}

void TestColourMeasure::text_data()
{
    QTest::addColumn<QString>("language");
    QTest::addColumn<QColor>("colour");
    QTest::addColumn<QString>("expected");
    QTest::newRow("German") << "de" << QColor(255, 255, 255) << "6504 K, Duv +0,003, 100 %";
    QTest::newRow("English") << "en" << QColor(255, 255, 255) << "6504 K, Duv +0.003, 100 %";
    QTest::newRow("below the locus") << "de" << QColor(255, 0, 0) << "986 K, Duv -0,006, 21 %";
    QTest::newRow("no thousands separator")
        << "de" << light::ColourTemperatureToRgb(10000) << "10232 K, Duv +0,002, 70 %";
    QTest::newRow("on the locus has no side")
        << "de" << light::ColourTemperatureToRgb(1900) << "1879 K, Duv 0,000, 37 %";
    QTest::newRow("black") << "de" << QColor(0, 0, 0) << "kein Weiß";
    QTest::newRow("too green") << "de" << QColor(0, 255, 0) << "kein Weiß";
    QTest::newRow("too green, English") << "en" << QColor(0, 255, 0) << "no white";
}

void TestColourMeasure::text()
{
    QFETCH(QString, language);
    QFETCH(QColor, colour);
    QFETCH(QString, expected);
    QCOMPARE(light::MeasureText(light::MeasureColour(colour), language), expected);
}

// The sliders' true white through the filter of the same temperature, across the sliders' range.
void TestColourMeasure::trueWhite_data()
{
    QTest::addColumn<qint64>("kelvin");
    for (const qint64 kelvin : {1000, 1900, 2700, 4000, 5600, 6500, 6600, 10000})
        QTest::addRow("%lld K", kelvin) << kelvin;
}

void TestColourMeasure::trueWhite()
{
    QFETCH(qint64, kelvin);
    const QColor filter = light::ColourTemperatureToRgb(kelvin);
    const light::TrueWhite white = light::FindTrueWhite(filter, kelvin);

    for (const int slider : {white.red, white.green, white.blue})
        QVERIFY(slider >= 0 && slider <= 255);
    const QColor shown(shownChannel(white.red, filter.red()),
                       shownChannel(white.green, filter.green()),
                       shownChannel(white.blue, filter.blue()));
    QCOMPARE(white.displayed, shown);
    QVERIFY2(shown.red() == filter.red() || shown.green() == filter.green() ||
                 shown.blue() == filter.blue(),
             "no channel at its brightest");

    const light::ColourMeasure reached = light::MeasureColour(shown);
    QCOMPARE(white.reached.temperature.kelvin, reached.temperature.kelvin);
    QCOMPARE(white.reached.temperature.duv, reached.temperature.duv);
    QVERIFY(reached.temperature.meaningful);
    QVERIFY2(std::abs(reached.temperature.kelvin - double(kelvin)) <= 0.02 * double(kelvin),
             qPrintable(QString::number(reached.temperature.kelvin)));
    QVERIFY(std::abs(distance(reached.uv, light::PlanckianUv(double(kelvin))) - white.distance) <
            1e-12);
    // Within what 8-bit values reach, or, where the primaries cannot mix that white, no further
    // than it reports.
    QVERIFY2(std::abs(reached.temperature.duv) <= 0.003 ||
                 std::abs(reached.temperature.duv) <= white.distance,
             qPrintable(QString::number(reached.temperature.duv)));
    if (kelvin >= 1900)
        QVERIFY2(std::abs(reached.temperature.duv) <= 0.003,
                 qPrintable(QString::number(reached.temperature.duv)));
}

// Every colour the filter lets show with one channel at its brightest: none is nearer to the
// black body's chromaticity than the true white.
void TestColourMeasure::trueWhiteIsTheNearestAtFullBrightness()
{
    for (const qint64 kelvin : {1000, 2700, 5600, 10000}) {
        const QColor filter = light::ColourTemperatureToRgb(kelvin);
        const light::TrueWhite white = light::FindTrueWhite(filter, kelvin);
        const Uv target = light::PlanckianUv(double(kelvin));
        const int most[3] = {filter.red(), filter.green(), filter.blue()};
        for (int full = 0; full < 3; ++full) {
            if (most[full] == 0)
                continue; // a shut channel is at its brightest at any brightness
            const int a = (full + 1) % 3, b = (full + 2) % 3;
            for (int i = 0; i <= most[a]; ++i) {
                for (int j = 0; j <= most[b]; ++j) {
                    int c[3];
                    c[full] = most[full];
                    c[a] = i;
                    c[b] = j;
                    const std::optional<Uv> uv = light::ChromaticityUv(QColor(c[0], c[1], c[2]));
                    if (uv && distance(*uv, target) < white.distance - 1e-12)
                        QFAIL(qPrintable(QStringLiteral("%1 K: (%2, %3, %4) is nearer")
                                             .arg(kelvin)
                                             .arg(c[0])
                                             .arg(c[1])
                                             .arg(c[2])));
                }
            }
        }
    }
}

// A filter that lets no blue through (all below 2000 K) leaves the blue slider at 0; one that
// lets nothing through leaves no white to find.
void TestColourMeasure::trueWhiteThroughAClosedFilter()
{
    const light::TrueWhite noBlue = light::FindTrueWhite(light::ColourTemperatureToRgb(1500), 1500);
    QCOMPARE(noBlue.blue, 0);
    QCOMPARE(noBlue.displayed.blue(), 0);
    QVERIFY(noBlue.red == 255 || noBlue.green == 255);

    const light::TrueWhite none = light::FindTrueWhite(QColor(0, 0, 0), 5600);
    QCOMPARE(none.displayed, QColor(0, 0, 0));
    QVERIFY(std::isinf(none.distance));
    QVERIFY(!none.reached.lit);
}

QTEST_GUILESS_MAIN(TestColourMeasure)
#include "TestColourMeasure.moc"
