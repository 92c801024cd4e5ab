// SPDX-License-Identifier: MIT
// The light model and its switch on their own, without a window: values held to their ranges,
// one signal per change, the displayed colours, the scene the light equals, and how the switch
// turns the light on and off.
#include <QSignalSpy>
#include <QTest>

#include "light/ColourTemperature.h"
#include "light/LightModel.h"
#include "light/LightSwitch.h"

using light::LightModel;
using light::LightSwitch;

class TestLightModel : public QObject {
    Q_OBJECT
private slots:
    void valuesHeldToRange_data();
    void valuesHeldToRange();
    void oneSignalPerChange();
    void displayedColourFollowsTemperature();
    void sceneWhileTheLightEqualsIt();
    void switchTurnsOnAsLastOn();
    void cameraLightGoesWithTheCall();
};

void TestLightModel::valuesHeldToRange_data()
{
    QTest::addColumn<int>("index");
    QTest::addColumn<int>("set");
    QTest::addColumn<int>("kept");
    QTest::newRow("red above") << LightModel::RedIndex(1) << 300 << 255;
    QTest::newRow("blue below") << LightModel::BlueIndex(2) << -5 << 0;
    QTest::newRow("temperature above") << LightModel::TemperatureIndex(1) << 20000 << 10000;
    QTest::newRow("temperature below") << LightModel::TemperatureIndex(2) << 999 << 1000;
    QTest::newRow("divider above") << int(scenes::Trennlinie) << 8001 << 8000;
    QTest::newRow("green inside") << LightModel::GreenIndex(2) << 77 << 77;
}

void TestLightModel::valuesHeldToRange()
{
    QFETCH(int, index);
    QFETCH(int, set);
    QFETCH(int, kept);
    LightModel model;
    model.setValue(index, set);
    QCOMPARE(model.value(index), kept);
}

void TestLightModel::oneSignalPerChange()
{
    LightModel model;
    QSignalSpy changes(&model, &LightModel::valueChanged);
    model.setValue(LightModel::RedIndex(2), 99);
    model.setValue(LightModel::RedIndex(2), 99);  // no change, no signal
    model.setValue(LightModel::RedIndex(2), 400); // held to 255
    QCOMPARE(changes.count(), 2);
    QCOMPARE(changes.at(0), (QVariantList{LightModel::RedIndex(2), 99}));
    QCOMPARE(changes.at(1), (QVariantList{LightModel::RedIndex(2), 255}));

    // A scene changes only what differs, each once.
    changes.clear();
    LightModel::Values values = model.values();
    values[scenes::Trennlinie] = 1234;
    values[scenes::Farbtemperatur1] = 2700;
    model.setValues(values);
    QCOMPARE(changes.count(), 2);
    QCOMPARE(changes.at(0).at(0).toInt(), int(scenes::Farbtemperatur1));
    QCOMPARE(changes.at(1).at(0).toInt(), int(scenes::Trennlinie));
}

void TestLightModel::displayedColourFollowsTemperature()
{
    LightModel model;
    QCOMPARE(model.displayedColour(1), QColor(255, 20, 20)); // 6600 K filters nothing
    model.setValue(LightModel::TemperatureIndex(1), 2000);
    const QColor filter = light::ColourTemperatureToRgb(2000);
    QCOMPARE(model.temperatureColour(1), filter);
    QCOMPARE(model.displayedColour(1),
             QColor(255 * filter.red() / 255, 20 * filter.green() / 255, 20 * filter.blue() / 255));
    QCOMPARE(model.displayedColour(2), QColor(20, 20, 255)); // the other side is its own
    QCOMPARE(model.splitPosition(800), 400);
    model.setValue(scenes::Trennlinie, 2000);
    QCOMPARE(model.splitPosition(800), 200);
    QCOMPARE(model.dividerFraction(), 0.25);
}

void TestLightModel::sceneWhileTheLightEqualsIt()
{
    LightModel model;
    QCOMPARE(model.scene(), QString());
    const LightModel::Values dayLight{255, 255, 255, 5600, 255, 255, 255, 5600, 4000};
    model.applyScene(dayLight, QStringLiteral("daylight"));
    QCOMPARE(model.scene(), QStringLiteral("daylight"));
    model.setValue(scenes::Trennlinie, 4001);
    QCOMPARE(model.scene(), QString());
    model.setValue(scenes::Trennlinie, 4000);
    QCOMPARE(model.scene(), QStringLiteral("daylight")); // equal to it again
    // A scene's value out of range is held, and the light still equals the scene as applied.
    LightModel::Values wide = dayLight;
    wide[scenes::Rot1] = 999;
    model.applyScene(wide, QStringLiteral("wide"));
    QCOMPARE(model.value(scenes::Rot1), 255);
    QCOMPARE(model.scene(), QStringLiteral("wide"));
}

void TestLightModel::switchTurnsOnAsLastOn()
{
    LightSwitch lights;
    // The edge light's view lights its bands as soon as the edge light is chosen.
    connect(&lights, &LightSwitch::edgeLightChosenChanged, &lights, &LightSwitch::setEdgeLightLit);
    QSignalSpy shows(&lights, &LightSwitch::windowShowRequested);
    QSignalSpy hides(&lights, &LightSwitch::windowHideRequested);
    QSignalSpy onOff(&lights, &LightSwitch::onChanged);
    // Lit by the edge light alone, then off.
    lights.setEdgeLightChosen(true);
    QVERIFY(lights.isOn());
    lights.turnOff();
    QVERIFY(!lights.edgeLightChosen());
    QVERIFY(!lights.isOn());
    QCOMPARE(hides.count(), 1);
    QCOMPARE(onOff.count(), 2);
    // On again as it was: the edge light, and not the window.
    lights.turnOn();
    QVERIFY(lights.edgeLightChosen());
    QCOMPARE(shows.count(), 0);
    // Lit by both: both come back.
    lights.setWindowLit(true);
    lights.turnOff();
    lights.setWindowLit(false); // the window went as asked
    QVERIFY(!lights.isOn());
    lights.turnOn();
    QVERIFY(lights.edgeLightChosen());
    QCOMPARE(shows.count(), 1);
    // Once closed, nothing comes on.
    lights.turnOff();
    lights.close();
    lights.turnOn();
    QCOMPARE(shows.count(), 1);
    QVERIFY(!lights.edgeLightChosen());
}

void TestLightModel::cameraLightGoesWithTheCall()
{
    LightSwitch lights;
    QSignalSpy shows(&lights, &LightSwitch::windowShowRequested);
    QSignalSpy hides(&lights, &LightSwitch::windowHideRequested);
    lights.setFollowsCamera(true);
    lights.cameraInUse();
    QCOMPARE(shows.count(), 0); // not before the opening has ended
    lights.setReady(true);
    lights.cameraInUse();
    QCOMPARE(shows.count(), 1);
    lights.setWindowLit(true);
    QVERIFY(lights.litByCamera());
    lights.cameraNotInUse();
    QTRY_COMPARE_WITH_TIMEOUT(hides.count(), 1, LightSwitch::kCameraGoneMs + 2000);
    // A light the user had on stays on after the call.
    lights.setWindowLit(false);
    lights.setWindowLit(true);
    lights.cameraInUse();
    QVERIFY(!lights.litByCamera());
    lights.cameraNotInUse();
    QTest::qWait(LightSwitch::kCameraGoneMs + 500);
    QCOMPARE(hides.count(), 1);
}

QTEST_GUILESS_MAIN(TestLightModel)
#include "TestLightModel.moc"
