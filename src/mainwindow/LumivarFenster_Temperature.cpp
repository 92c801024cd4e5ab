// SPDX-License-Identifier: MIT
// Colour temperature to RGB: the light's own conversion, which the temperature sliders'
// handlers call by the window's name for it.
#include "mainwindow/LumivarFenster.h"

#include "light/ColourTemperature.h"

QColor LumivarFenster::FarbtemperaturZuRGB(qint64 kelvin)
{
    return light::ColourTemperatureToRgb(kelvin);
}
