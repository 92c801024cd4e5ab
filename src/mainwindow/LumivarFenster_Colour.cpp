// SPDX-License-Identifier: MIT
// The colour groups: each slider keeps its value label (and a temperature slider its group's
// temperature colour) in step and asks for one repaint; the spectrum strips and white squares
// only set the red, green and blue sliders. The temperature's value label tells the measure of
// the area's light.
#include "mainwindow/LumivarFenster.h"

#include <QPainter>
#include <QSlider>
#include <utility>

#include "light/ColourMeasure.h"
#include "light/LightModel.h"
#include "platform/Basic.h"
#include "platform/Colour.h"
#include "platform/Controls.h"

namespace {
constexpr int kNeutralKelvin = 6600;

// The hue of column x on a strip of the given width: column 0 is 0, the last column 1.
double hueAt(const platform::Canvas* strip, int x)
{
    return double(x) / double(strip->width() - 1);
}
} // namespace

void LumivarFenster::Slider_Opening(ColourGroup& group, ColourGroup::Channel channel)
{
    const int value = group.slider[channel]->value();
    group.feld[channel]->setText(platform::Str(value));
    group.shown[channel] = value;
    if (channel == ColourGroup::Temperatur)
        group.temperaturFarbe = FarbtemperaturZuRGB(value);
}

void LumivarFenster::Slider_ValueChanged(ColourGroup& group, ColourGroup::Channel channel)
{
    Slider_Opening(group, channel);
    invalidateArea(group.area);
}

void LumivarFenster::showMeasureSoon(int area)
{
    // Once per pass of the event loop, however many steps a drag or a scene brings: the measure
    // is a search along the black-body line, a hundred times the cost of a step.
    const bool scheduled = m_measurePending != 0;
    m_measurePending |= 1 << (area - 1);
    if (scheduled)
        return;
    QMetaObject::invokeMethod(
        this,
        [this] {
            const int pending = std::exchange(m_measurePending, 0);
            for (int each = 1; each <= 2; ++each) {
                if (pending & (1 << (each - 1)))
                    showMeasure(each);
            }
        },
        Qt::QueuedConnection);
}

void LumivarFenster::showMeasure(int area)
{
    ColourGroup& group = m_groups.at(std::size_t(area - 1));
    const QColor displayed = m_light.displayedColour(area);
    // A drag moves one value many times a frame; most steps of red, green or blue under a warm
    // filter leave the light as it was.
    if (displayed == group.measuredColour)
        return;
    group.measuredColour = displayed;
    const QString measure = light::MeasureText(light::MeasureColour(displayed));
    platform::Label* label = group.feld[ColourGroup::Temperatur];
    label->setToolTip(measure);
    label->setAccessibleDescription(measure);
}

bool LumivarFenster::Farbtemperatur_Label_MouseDown(ColourGroup& group)
{
    group.slider[ColourGroup::Temperatur]->setValue(kNeutralKelvin);
    return true;
}

// Painting and picking share the hue mapping and the HSV conversion, so the colour picked at a
// column is the colour painted there.
// The strip is drawn once per size into a picture that both strips share: every light change
// repaints the controls over the light, and 263 lines a strip would be a fifth of that paint.
void LumivarFenster::Farbspektrum_Paint(const ColourGroup& group, QPainter& g)
{
    const platform::Canvas* strip = group.spektrum;
    if (m_spectrum.size() != strip->size()) {
        m_spectrum = QImage(strip->size(), QImage::Format_RGB32);
        QPainter cache(&m_spectrum);
        const int w1 = strip->width() - 1;
        const int h1 = strip->height() - 1;
        for (int x = w1; x >= 0; --x) {
            cache.setPen(platform::HueColour(hueAt(strip, x)));
            cache.drawLine(QPointF(x, 0), QPointF(x, h1));
        }
    }
    g.drawImage(0, 0, m_spectrum);
}

bool LumivarFenster::Farbspektrum_MouseDown(ColourGroup& group, int x)
{
    const QColor colour = platform::HueColour(hueAt(group.spektrum, x));
    setRGB(group, colour.red(), colour.green(), colour.blue());
    return true;
}

void LumivarFenster::Weißfeld_Paint(const ColourGroup& group, QPainter& g)
{
    // The last column and row stay unpainted.
    g.fillRect(QRect(0, 0, group.weißfeld->width() - 1, group.weißfeld->height() - 1), Qt::white);
}

bool LumivarFenster::Weißfeld_MouseDown(ColourGroup& group)
{
    setRGB(group, 255, 255, 255);
    return true;
}

void LumivarFenster::setRGB(const ColourGroup& group, int r, int g, int b)
{
    group.slider[ColourGroup::Rot]->setValue(r);
    group.slider[ColourGroup::Grün]->setValue(g);
    group.slider[ColourGroup::Blau]->setValue(b);
}
