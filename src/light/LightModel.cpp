// SPDX-License-Identifier: MIT
#include "light/LightModel.h"

#include <algorithm>

#include "light/ColourTemperature.h"
#include "platform/Basic.h"

namespace light {

namespace {
// A value scaled by a channel of the temperature colour.
int scaled(int value, int channel)
{
    return int(platform::TruncateToInt64(value * channel / 255.0));
}
} // namespace

LightModel::Values LightModel::DefaultValues()
{
    return {255, 20, 20, 6600, 20, 20, 255, 6600, 4000};
}

LightModel::LightModel(QObject* parent) : QObject(parent), m_values(DefaultValues())
{
    m_temperatureColours[0] = ColourTemperatureToRgb(m_values[scenes::Farbtemperatur1]);
    m_temperatureColours[1] = ColourTemperatureToRgb(m_values[scenes::Farbtemperatur2]);
    m_sceneValues.fill(-1); // no scene applied
}

void LightModel::setValue(int index, int value)
{
    Q_ASSERT(index >= 0 && index < kValueCount);
    value = std::clamp(value, scenes::Minimum(index), scenes::Maximum(index));
    int& stored = m_values[std::size_t(index)];
    if (stored == value)
        return;
    stored = value;
    const int area = AreaOf(index);
    if (area && index == TemperatureIndex(area))
        m_temperatureColours[area - 1] = ColourTemperatureToRgb(value);
    emit valueChanged(index, value);
}

void LightModel::setValues(const Values& values)
{
    for (int i = 0; i < kValueCount; ++i)
        setValue(i, values[std::size_t(i)]);
}

void LightModel::applyScene(const Values& values, const QString& scriptName)
{
    // Named before the values change, so that every change already reports the scene.
    Values held = values;
    for (int i = 0; i < kValueCount; ++i)
        held[std::size_t(i)] =
            std::clamp(held[std::size_t(i)], scenes::Minimum(i), scenes::Maximum(i));
    m_scene = scriptName;
    m_sceneValues = held;
    setValues(held);
}

QColor LightModel::temperatureColour(int area) const
{
    return m_temperatureColours[area - 1];
}

QColor LightModel::Displayed(int red, int green, int blue, const QColor& filter)
{
    return QColor(scaled(red, filter.red()), scaled(green, filter.green()),
                  scaled(blue, filter.blue()));
}

QColor LightModel::displayedColour(int area) const
{
    return Displayed(value(RedIndex(area)), value(GreenIndex(area)), value(BlueIndex(area)),
                     temperatureColour(area));
}

double LightModel::dividerFraction() const
{
    return double(value(scenes::Trennlinie)) / double(scenes::Maximum(scenes::Trennlinie));
}

int LightModel::SplitPosition(int divider, int w)
{
    return int(
        platform::Round(double(qint64(w) * divider) / double(scenes::Maximum(scenes::Trennlinie))));
}

} // namespace light
