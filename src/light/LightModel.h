// SPDX-License-Identifier: MIT
#pragma once
// The light: its model, its switch and its colour measure, on QtCore and QtGui alone.
//
// The model holds the nine stored values (each area's red, green, blue and temperature, and the
// divider, in the order the store and the scenes keep them) and what follows from them: each
// area's temperature colour and displayed colour, and where the dividing line falls. Every view
// (the main window's sliders, the edge light's bands, the tray, the session bus) reads it and
// every controller (the sliders, the keys, the scenes, the command line, the bus) changes it;
// none of them reads another. Each change of a value emits valueChanged once, with the value it
// changed; a value is held to its range.
#include <QColor>
#include <QObject>
#include <QString>

#include "scenes/Scene.h"

namespace light {

class LightModel : public QObject {
    Q_OBJECT

public:
    using Values = scenes::Values;
    static constexpr int kValueCount = scenes::ValueCount;

    // The values a new window shows: red on the left, blue on the right, both at 6600 K, and the
    // divider in the middle.
    static Values DefaultValues();

    explicit LightModel(QObject* parent = nullptr);

    int value(int index) const { return m_values.at(std::size_t(index)); }
    const Values& values() const { return m_values; }
    // Sets one value, held to its range. Emits valueChanged when it changes.
    void setValue(int index, int value);
    // Sets every value, as a scene does: each one that changes emits valueChanged, in order.
    void setValues(const Values& values);
    // Sets the values of a scene, which the light then equals: scene() names it until a value
    // changes. scriptName is the name scripts know the scene by.
    void applyScene(const Values& values, const QString& scriptName);
    // The name of the scene last applied while the light still equals it, else empty.
    QString scene() const { return m_sceneValues == m_values ? m_scene : QString(); }

    // Area 1 is the left, 2 the right.
    static int RedIndex(int area) { return (area - 1) * 4 + scenes::Rot1; }
    static int GreenIndex(int area) { return (area - 1) * 4 + scenes::Grün1; }
    static int BlueIndex(int area) { return (area - 1) * 4 + scenes::Blau1; }
    static int TemperatureIndex(int area) { return (area - 1) * 4 + scenes::Farbtemperatur1; }
    // The area whose colour the value at index is part of; 0 for the divider.
    static int AreaOf(int index) { return index == scenes::Trennlinie ? 0 : index / 4 + 1; }

    QColor temperatureColour(int area) const;
    QColor displayedColour(int area) const;
    // The colour an area with these red, green and blue values and this temperature colour is
    // filled with: each channel scaled by the temperature colour's.
    static QColor Displayed(int red, int green, int blue, const QColor& filter);

    // The divider as a fraction of the width, from 0 to 1.
    double dividerFraction() const;
    // Where the dividing line falls on a light of width w.
    static int SplitPosition(int divider, int w);
    int splitPosition(int w) const { return SplitPosition(value(scenes::Trennlinie), w); }

signals:
    void valueChanged(int index, int value);

private:
    Values m_values;
    QColor m_temperatureColours[2];
    QString m_scene;
    Values m_sceneValues{};
};

} // namespace light
