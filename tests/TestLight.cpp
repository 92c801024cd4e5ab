// SPDX-License-Identifier: MIT
// What the light shows: the colour-temperature conversion, the slider handlers, the two fills
// and their split, the spectrum strips and white squares, that paints are coalesced, what the
// temperature's value label tells of the light, and the true white.
#include <QAction>
#include <QSlider>
#include <QTest>
#include <cmath>

#include "light/ColourMeasure.h"
#include "light/LightModel.h"
#include "platform/Controls.h"
#include "support/Fixtures.h"

namespace {
QSize contentSize(const LumivarFenster& w)
{
    return w.centralWidget()->size();
}

void resizeContent(LumivarFenster& w, QSize size)
{
    w.resize(w.size() + size - contentSize(w));
    QTRY_COMPARE(contentSize(w), size);
}
} // namespace

class TestLight : public QObject {
    Q_OBJECT
private slots:
    void conversion_data();
    void conversion();
    void defaults();
    void split_data();
    void split();
    void temperatureFilter();
    void valueHandlers();
    void resizeKeepsProportion();
    void captionResetsTemperature();
    void spectrumClick_data();
    void spectrumClick();
    void spectrumDrag();
    void spectrumPaintsWhatItPicks();
    void whiteSquare();
    void burstMakesOnePaint();
    void measureFollowsTheLight_data();
    void measureFollowsTheLight();
    void trueWhiteThroughTheMenu_data();
    void trueWhiteThroughTheMenu();

private:
    PrivateConfigFolder m_config;
};

void TestLight::conversion_data()
{
    QTest::addColumn<qint64>("kelvin");
    QTest::addColumn<QColor>("expected");
    QTest::newRow("1000") << qint64(1000) << QColor(255, 67, 0);
    QTest::newRow("1900: no blue yet") << qint64(1900) << QColor(255, 131, 0);
    QTest::newRow("2000: blue starts") << qint64(2000) << QColor(255, 136, 13);
    QTest::newRow("2700") << qint64(2700) << QColor(255, 166, 87);
    QTest::newRow("6500") << qint64(6500) << QColor(255, 254, 250);
    QTest::newRow("6543: its hundreds") << qint64(6543) << QColor(255, 254, 250);
    QTest::newRow("6600 white") << qint64(6600) << QColor(255, 255, 255);
    QTest::newRow("6699 white") << qint64(6699) << QColor(255, 255, 255);
    QTest::newRow("6700") << qint64(6700) << QColor(254, 248, 255);
    QTest::newRow("10000") << qint64(10000) << QColor(201, 218, 255);
    QTest::newRow("above 10000") << qint64(20000) << QColor(170, 198, 255);
    QTest::newRow("650") << qint64(650) << QColor(255, 17, 0);
    QTest::newRow("599 below 600") << qint64(599) << QColor(255, 0, 0);
    QTest::newRow("99: log of 0") << qint64(99) << QColor(255, 0, 0);
    QTest::newRow("zero") << qint64(0) << QColor(255, 0, 0);
    QTest::newRow("negative") << qint64(-5000) << QColor(255, 0, 0);
    QTest::newRow("most negative") << std::numeric_limits<qint64>::min() << QColor(255, 0, 0);
    QTest::newRow("largest") << std::numeric_limits<qint64>::max() << QColor(1, 15, 255);
}

void TestLight::conversion()
{
    QFETCH(qint64, kelvin);
    QFETCH(QColor, expected);
    QCOMPARE(LumivarFenster::FarbtemperaturZuRGB(kelvin), expected);
}

void TestLight::defaults()
{
    WindowFixture f;
    f.open();
    const QImage light = f.light();
    QCOMPARE(light.size(), QSize(804, 579));
    QCOMPARE(pixel(light, 0, 10), QColor(255, 20, 20));
    QCOMPARE(pixel(light, 401, 10), QColor(255, 20, 20));
    QCOMPARE(pixel(light, 402, 10), QColor(20, 20, 255));
    QCOMPARE(pixel(light, 803, 578), QColor(20, 20, 255));
}

void TestLight::split_data()
{
    QTest::addColumn<int>("width");
    QTest::addColumn<int>("divider");
    QTest::addColumn<int>("split");
    QTest::newRow("0: all right") << 804 << 0 << 0;
    QTest::newRow("8000: all left") << 804 << 8000 << 804;
    QTest::newRow("4000 at 804") << 804 << 4000 << 402;
    QTest::newRow("10 at 804") << 804 << 10 << 1;
    QTest::newRow("7999 at 1000") << 1000 << 7999 << 1000;
}

void TestLight::split()
{
    QFETCH(int, width);
    QFETCH(int, divider);
    QFETCH(int, split);
    WindowFixture f;
    f.open();
    resizeContent(*f.window, QSize(width, 578));
    f.window->TrennSlider()->setValue(divider);
    const QImage light = f.light();
    const QColor left(255, 20, 20), right(20, 20, 255);
    if (split > 0)
        QCOMPARE(pixel(light, split - 1, 5), left);
    if (split < width)
        QCOMPARE(pixel(light, split, 5), right);
    QCOMPARE(f.window->splitPosition(width), split);
}

void TestLight::temperatureFilter()
{
    WindowFixture f;
    f.open();
    LumivarFenster& w = *f.window;
    w.Grün1Slider()->setValue(255);
    w.Blau1Slider()->setValue(255);
    w.Farbtemperatur1Slider()->setValue(2700);
    QCOMPARE(pixel(f.light(), 10, 10), QColor(255, 166, 87));
    QCOMPARE(w.Farbtemperatur1Farbe(), QColor(255, 166, 87));
    // A channel scaled by a filter channel, truncated: 200 x 166 / 255 = 130.2.
    w.Rot1Slider()->setValue(200);
    QCOMPARE(w.displayedColour(1), QColor(200, 166, 87));
    w.Grün1Slider()->setValue(200);
    QCOMPARE(w.displayedColour(1).green(), 130);
    // The right area is untouched.
    QCOMPARE(pixel(f.light(), 700, 10), QColor(20, 20, 255));
}

void TestLight::valueHandlers()
{
    WindowFixture f;
    LumivarFenster& w = *f.window;
    w.Rot1Slider()->setValue(0);
    QCOMPARE(w.Rot1Feld()->text(), QStringLiteral("0"));
    QCOMPARE(w.displayedColour(1), QColor(0, 20, 20));
    QCOMPARE(w.displayedColour(2), QColor(20, 20, 255));

    w.Farbtemperatur2Slider()->setValue(6543);
    QCOMPARE(w.Farbtemperatur2Feld()->text(), QStringLiteral("6543"));
    QCOMPARE(w.Farbtemperatur2Farbe(), QColor(255, 254, 250));
    // Temperature and colour sliders are independent.
    QCOMPARE(w.Blau2Slider()->value(), 255);
    QCOMPARE(w.Blau2Feld()->text(), QStringLiteral("255"));
    QCOMPARE(w.Farbtemperatur1Slider()->value(), 6600);
    QCOMPARE(w.Farbtemperatur1Farbe(), QColor(255, 255, 255));

    for (QSlider* s : {w.Grün1Slider(), w.Blau1Slider(), w.Rot2Slider(), w.Grün2Slider()}) {
        s->setValue(77);
    }
    QCOMPARE(w.Grün1Feld()->text(), QStringLiteral("77"));
    QCOMPARE(w.Blau1Feld()->text(), QStringLiteral("77"));
    QCOMPARE(w.Rot2Feld()->text(), QStringLiteral("77"));
    QCOMPARE(w.Grün2Feld()->text(), QStringLiteral("77"));
}

void TestLight::resizeKeepsProportion()
{
    WindowFixture f;
    f.open();
    f.window->TrennSlider()->setValue(2000); // a quarter
    resizeContent(*f.window, QSize(1200, 700));
    const QImage light = f.light();
    QCOMPARE(light.size(), QSize(1200, 701));
    QCOMPARE(pixel(light, 299, 5), QColor(255, 20, 20));
    QCOMPARE(pixel(light, 300, 5), QColor(20, 20, 255));
    QCOMPARE(pixel(light, 1199, 700), QColor(20, 20, 255));
}

void TestLight::captionResetsTemperature()
{
    WindowFixture f;
    f.open();
    LumivarFenster& w = *f.window;
    w.Farbtemperatur1Slider()->setValue(2700);
    w.Rot1Slider()->setValue(100);
    QTest::mouseClick(w.Farbtemperatur1Label(), Qt::LeftButton, {}, QPoint(5, 5));
    QCOMPARE(w.Farbtemperatur1Slider()->value(), 6600);
    QCOMPARE(w.Farbtemperatur1Feld()->text(), QStringLiteral("6600"));
    QCOMPARE(w.Farbtemperatur1Farbe(), QColor(255, 255, 255));
    QCOMPARE(w.Rot1Slider()->value(), 100);
    // The click was the caption's: the controls stay shown.
    QVERIFY(w.GroupBox1()->isVisible());

    w.Farbtemperatur2Slider()->setValue(9000);
    QTest::mouseClick(w.Farbtemperatur2Label(), Qt::LeftButton, {}, QPoint(5, 5));
    QCOMPARE(w.Farbtemperatur2Slider()->value(), 6600);
}

void TestLight::spectrumClick_data()
{
    QTest::addColumn<int>("x");
    QTest::addColumn<QColor>("expected");
    QTest::newRow("x 0: hue 0") << 0 << QColor(255, 0, 0);
    QTest::newRow("x 131: hue 0.5") << 131 << QColor(0, 255, 255);
    QTest::newRow("x 262: hue 1") << 262 << QColor(255, 0, 0);
}

void TestLight::spectrumClick()
{
    QFETCH(int, x);
    QFETCH(QColor, expected);
    WindowFixture f;
    f.open();
    LumivarFenster& w = *f.window;
    for (int side : {1, 2}) {
        platform::Canvas* strip = side == 1 ? w.Farbspektrum1() : w.Farbspektrum2();
        QTest::mouseClick(strip, Qt::LeftButton, {}, QPoint(x, 10));
        QCOMPARE(w.displayedColour(side), expected);
    }
    QCOMPARE(w.Rot1Feld()->text(), QString::number(expected.red()));
    QCOMPARE(w.Grün2Feld()->text(), QString::number(expected.green()));
    QVERIFY(w.GroupBox1()->isVisible());
    QCOMPARE(w.Farbtemperatur1Slider()->value(), 6600);
}

void TestLight::spectrumDrag()
{
    WindowFixture f;
    f.open();
    LumivarFenster& w = *f.window;
    platform::Canvas* strip = w.Farbspektrum1();
    QTest::mousePress(strip, Qt::LeftButton, {}, QPoint(10, 10));
    QTest::mouseMove(strip, QPoint(131, 40)); // hue 0.5, below the strip
    QCOMPARE(w.displayedColour(1), QColor(0, 255, 255));
    QTest::mouseMove(strip, QPoint(400, 10)); // beyond the right end: held at hue 1
    QCOMPARE(w.displayedColour(1), QColor(255, 0, 0));
    QTest::mouseMove(strip, QPoint(131, 10));
    QCOMPARE(w.displayedColour(1), QColor(0, 255, 255));
    QTest::mouseMove(strip, QPoint(-50, 10)); // beyond the left end: held at hue 0
    QCOMPARE(w.displayedColour(1), QColor(255, 0, 0));
    QTest::mouseRelease(strip, Qt::LeftButton, {}, QPoint(-50, 10));
    // The right group is untouched.
    QCOMPARE(w.displayedColour(2), QColor(20, 20, 255));
}

void TestLight::spectrumPaintsWhatItPicks()
{
    WindowFixture f;
    f.open();
    LumivarFenster& w = *f.window;
    const QImage light = f.light();
    for (int x : {0, 44, 87, 131, 175, 218, 262}) {
        QTest::mouseClick(w.Farbspektrum1(), Qt::LeftButton, {}, QPoint(x, 3));
        QCOMPARE(
            pixel(light, 130 + x, 457 + 10),
            QColor(w.Rot1Slider()->value(), w.Grün1Slider()->value(), w.Blau1Slider()->value()));
    }
}

void TestLight::whiteSquare()
{
    WindowFixture f;
    f.open();
    LumivarFenster& w = *f.window;
    w.Farbtemperatur2Slider()->setValue(2700);
    QTest::mouseClick(w.Weißfeld2(), Qt::LeftButton, {}, QPoint(4, 4));
    QCOMPARE(w.Rot2Feld()->text(), QStringLiteral("255"));
    QCOMPARE(w.Grün2Feld()->text(), QStringLiteral("255"));
    QCOMPARE(w.Blau2Feld()->text(), QStringLiteral("255"));
    QCOMPARE(pixel(f.light(), 700, 10), QColor(255, 166, 87));
    QCOMPARE(w.displayedColour(1), QColor(255, 20, 20));
    QCOMPARE(w.Farbtemperatur2Slider()->value(), 2700);

    // 19 x 19 of the 20 x 20 square are white; its last column and row show what lies behind.
    const QImage light = f.light();
    QCOMPARE(pixel(light, 398, 457), QColor(255, 255, 255));
    QCOMPARE(pixel(light, 398 + 18, 457 + 18), QColor(255, 255, 255));
    QVERIFY(pixel(light, 398 + 19, 457 + 5) != QColor(255, 255, 255));
    QVERIFY(pixel(light, 398 + 5, 457 + 19) != QColor(255, 255, 255));

    QTest::mouseClick(w.Weißfeld1(), Qt::LeftButton, {}, QPoint(19, 19));
    QCOMPARE(w.displayedColour(1), QColor(255, 255, 255));
}

void TestLight::burstMakesOnePaint()
{
    WindowFixture f;
    f.open();
    LumivarFenster& w = *f.window;
    EventCounter paints(w.HintergrundCanvas(), QEvent::Paint);
    QTest::qWait(50);
    paints.count = 0;

    for (int v = 0; v < 200; ++v) {
        w.Rot1Slider()->setValue(v);
        w.TrennSlider()->setValue(v * 10);
        w.Farbtemperatur2Slider()->setValue(1000 + v * 10);
    }
    // Nothing is drawn eagerly.
    QCOMPARE(paints.count, 0);
    QTRY_COMPARE(paints.count, 1);
    QTest::qWait(50);
    QCOMPARE(paints.count, 1);
    QCOMPARE(w.Rot1Feld()->text(), QStringLiteral("199"));
}

void TestLight::measureFollowsTheLight_data()
{
    QTest::addColumn<int>("index");
    QTest::addColumn<int>("value");
    QTest::addColumn<bool>("leftMeasured"); // the left label's measure is made anew
    QTest::addColumn<bool>("rightMeasured");
    // Both areas at 1000 K: the filter lets no blue through.
    QTest::newRow("left red") << scenes::Rot1 << 90 << true << false;
    QTest::newRow("left temperature") << scenes::Farbtemperatur1 << 5600 << true << false;
    QTest::newRow("right green") << scenes::Grün2 << 200 << false << true;
    QTest::newRow("right temperature") << scenes::Farbtemperatur2 << 2700 << false << true;
    QTest::newRow("left blue, which the filter shuts") << scenes::Blau1 << 0 << false << false;
    QTest::newRow("the divider") << scenes::Trennlinie << 1000 << false << false;
}

void TestLight::measureFollowsTheLight()
{
    QFETCH(int, index);
    QFETCH(int, value);
    QFETCH(bool, leftMeasured);
    QFETCH(bool, rightMeasured);
    WindowFixture f;
    light::LightModel& model = f.lightSystem->model();
    LumivarFenster& w = *f.window;
    const auto measure = [&](int area) {
        return light::MeasureText(light::MeasureColour(model.displayedColour(area)));
    };
    model.setValue(scenes::Farbtemperatur1, 1000);
    model.setValue(scenes::Farbtemperatur2, 1000);
    for (platform::Label* label : {w.Farbtemperatur1Feld(), w.Farbtemperatur2Feld()}) {
        const int area = label == w.Farbtemperatur1Feld() ? 1 : 2;
        QTRY_COMPARE(label->toolTip(), measure(area)); // at the next pass of the event loop
        QCOMPARE(label->accessibleDescription(), measure(area));
        QVERIFY(label->toolTip().contains(QStringLiteral(" K, Duv ")));
        // A mark the next measure of this label replaces.
        label->setToolTip(QStringLiteral("before"));
    }

    model.setValue(index, value);
    QTest::qWait(50);
    QCOMPARE(w.Farbtemperatur1Feld()->toolTip(),
             leftMeasured ? measure(1) : QStringLiteral("before"));
    QCOMPARE(w.Farbtemperatur2Feld()->toolTip(),
             rightMeasured ? measure(2) : QStringLiteral("before"));
    QCOMPARE(w.Farbtemperatur1Feld()->accessibleDescription(), measure(1));
    QCOMPARE(w.Farbtemperatur2Feld()->accessibleDescription(), measure(2));
    // The value label's own text stays the temperature.
    QCOMPARE(w.Farbtemperatur1Feld()->text(),
             QString::number(model.value(scenes::Farbtemperatur1)));
}

void TestLight::trueWhiteThroughTheMenu_data()
{
    QTest::addColumn<int>("kelvin");
    for (int kelvin : {2700, 4000, 5600, 6500})
        QTest::addRow("%d K", kelvin) << kelvin;
}

void TestLight::trueWhiteThroughTheMenu()
{
    QFETCH(int, kelvin);
    WindowFixture f;
    f.open();
    LumivarFenster& w = *f.window;
    w.activateWindow();
    QVERIFY(QTest::qWaitForWindowActive(&w));
    light::LightModel& model = f.lightSystem->model();
    // The left area coloured, the right at full white: both become the same white.
    w.Farbtemperatur1Slider()->setValue(kelvin);
    w.Farbtemperatur2Slider()->setValue(kelvin);
    w.Rot2Slider()->setValue(255);
    w.Grün2Slider()->setValue(255);
    const int divider = model.value(scenes::Trennlinie);

    f.menuBar.item(QStringLiteral("ScenesTrueWhite"))->trigger();
    for (int area = 1; area <= 2; ++area) {
        const QColor displayed = model.displayedColour(area);
        const light::ColourMeasure reached = light::MeasureColour(displayed);
        QVERIFY(reached.temperature.meaningful);
        QVERIFY2(std::abs(reached.temperature.kelvin - kelvin) <= 0.02 * kelvin,
                 qPrintable(QString::number(reached.temperature.kelvin)));
        QVERIFY2(std::abs(reached.temperature.duv) <= 0.003,
                 qPrintable(QString::number(reached.temperature.duv)));
        // As bright as the filter lets it be: one channel at the most it passes.
        const QColor filter = model.temperatureColour(area);
        QVERIFY(displayed.red() == filter.red() || displayed.green() == filter.green() ||
                displayed.blue() == filter.blue());
        QCOMPARE(model.value(light::LightModel::TemperatureIndex(area)), kelvin);
    }
    QCOMPARE(model.displayedColour(1), model.displayedColour(2));
    QCOMPARE(model.value(scenes::Trennlinie), divider);
    // The sliders and the light follow as for any change.
    QCOMPARE(w.Rot1Slider()->value(), model.value(scenes::Rot1));
    QCOMPARE(w.Blau2Slider()->value(), model.value(scenes::Blau2));
    QCOMPARE(pixel(f.light(), 10, 10), model.displayedColour(1));
    QTRY_COMPARE(w.Farbtemperatur1Feld()->toolTip(),
                 light::MeasureText(light::MeasureColour(model.displayedColour(1))));
}

QTEST_MAIN(TestLight)
#include "TestLight.moc"
