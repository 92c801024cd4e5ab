// SPDX-License-Identifier: MIT
// The temperature slider's filter colour; the conversion itself lives with the light's colour
// measure, which tests it against the displayed colour.
#include "mainwindow/LumivarFenster.h"

#include "light/ColourTemperature.h"

QColor LumivarFenster::FarbtemperaturZuRGB(qint64 kelvin)
{
    return light::ColourTemperatureToRgb(kelvin);
}
