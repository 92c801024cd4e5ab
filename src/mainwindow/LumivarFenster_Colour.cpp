// The colour groups: each slider keeps its value label (and a temperature slider its temperature
// colour) in step and asks for one repaint; the spectrum strips and white squares only set the
// red, green and blue sliders.
#include "mainwindow/LumivarFenster.h"

#include <QPainter>
#include <QSlider>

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

void LumivarFenster::showValue(const QSlider* slider, platform::Label* field)
{
    field->setText(platform::Str(slider->value()));
}

QColor LumivarFenster::showTemperature(const QSlider* slider, platform::Label* field)
{
    const int kelvin = slider->value();
    field->setText(platform::Str(kelvin));
    return FarbtemperaturZuRGB(kelvin);
}

void LumivarFenster::Rot1Slider_ValueChanged()
{
    showValue(m_Rot1Slider, m_Rot1Feld);
    invalidateLight();
}

void LumivarFenster::Grün1Slider_ValueChanged()
{
    showValue(m_Grün1Slider, m_Grün1Feld);
    invalidateLight();
}

void LumivarFenster::Blau1Slider_ValueChanged()
{
    showValue(m_Blau1Slider, m_Blau1Feld);
    invalidateLight();
}

void LumivarFenster::Rot2Slider_ValueChanged()
{
    showValue(m_Rot2Slider, m_Rot2Feld);
    invalidateLight();
}

void LumivarFenster::Grün2Slider_ValueChanged()
{
    showValue(m_Grün2Slider, m_Grün2Feld);
    invalidateLight();
}

void LumivarFenster::Blau2Slider_ValueChanged()
{
    showValue(m_Blau2Slider, m_Blau2Feld);
    invalidateLight();
}

void LumivarFenster::Rot1Slider_Opening()
{
    showValue(m_Rot1Slider, m_Rot1Feld);
}

void LumivarFenster::Grün1Slider_Opening()
{
    showValue(m_Grün1Slider, m_Grün1Feld);
}

void LumivarFenster::Blau1Slider_Opening()
{
    showValue(m_Blau1Slider, m_Blau1Feld);
}

void LumivarFenster::Rot2Slider_Opening()
{
    showValue(m_Rot2Slider, m_Rot2Feld);
}

void LumivarFenster::Grün2Slider_Opening()
{
    showValue(m_Grün2Slider, m_Grün2Feld);
}

void LumivarFenster::Blau2Slider_Opening()
{
    showValue(m_Blau2Slider, m_Blau2Feld);
}

void LumivarFenster::Farbtemperatur1Slider_ValueChanged()
{
    Farbtemperatur1Slider_Opening();
    invalidateLight();
}

void LumivarFenster::Farbtemperatur2Slider_ValueChanged()
{
    Farbtemperatur2Slider_Opening();
    invalidateLight();
}

void LumivarFenster::Farbtemperatur1Slider_Opening()
{
    m_farbtemperatur1Farbe = showTemperature(m_Farbtemperatur1Slider, m_Farbtemperatur1Feld);
}

void LumivarFenster::Farbtemperatur2Slider_Opening()
{
    m_farbtemperatur2Farbe = showTemperature(m_Farbtemperatur2Slider, m_Farbtemperatur2Feld);
}

bool LumivarFenster::Farbtemperatur1Label_MouseDown(int, int)
{
    m_Farbtemperatur1Slider->setValue(kNeutralKelvin);
    return true;
}

bool LumivarFenster::Farbtemperatur2Label_MouseDown(int, int)
{
    m_Farbtemperatur2Slider->setValue(kNeutralKelvin);
    return true;
}

// Painting and picking share the hue mapping and the HSV conversion, so the colour picked at a
// column is the colour painted there.
// The strip is drawn once per size into a picture that both strips share: every light change
// repaints the controls over the light, and 263 lines a strip would be a fifth of that paint.
void LumivarFenster::FarbspektrumPaint(const platform::Canvas* strip, QPainter& g)
{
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

void LumivarFenster::WeißfeldPaint(const platform::Canvas* square, QPainter& g)
{
    // The last column and row stay unpainted.
    g.fillRect(QRect(0, 0, square->width() - 1, square->height() - 1), Qt::white);
}

void LumivarFenster::pickHue(const platform::Canvas* strip, int x, QSlider* red, QSlider* green,
                             QSlider* blue)
{
    const QColor colour = platform::HueColour(hueAt(strip, x));
    setRGB(red, green, blue, colour.red(), colour.green(), colour.blue());
}

void LumivarFenster::setRGB(QSlider* red, QSlider* green, QSlider* blue, int r, int g, int b)
{
    red->setValue(r);
    green->setValue(g);
    blue->setValue(b);
}

void LumivarFenster::Farbspektrum1_Paint(QPainter& g)
{
    FarbspektrumPaint(m_Farbspektrum1, g);
}

void LumivarFenster::Farbspektrum2_Paint(QPainter& g)
{
    FarbspektrumPaint(m_Farbspektrum2, g);
}

bool LumivarFenster::Farbspektrum1_MouseDown(int x, int)
{
    pickHue(m_Farbspektrum1, x, m_Rot1Slider, m_Grün1Slider, m_Blau1Slider);
    return true;
}

bool LumivarFenster::Farbspektrum2_MouseDown(int x, int)
{
    pickHue(m_Farbspektrum2, x, m_Rot2Slider, m_Grün2Slider, m_Blau2Slider);
    return true;
}

void LumivarFenster::Farbspektrum1_MouseDrag(int x, int)
{
    pickHue(m_Farbspektrum1, x, m_Rot1Slider, m_Grün1Slider, m_Blau1Slider);
}

void LumivarFenster::Farbspektrum2_MouseDrag(int x, int)
{
    pickHue(m_Farbspektrum2, x, m_Rot2Slider, m_Grün2Slider, m_Blau2Slider);
}

void LumivarFenster::Weißfeld1_Paint(QPainter& g)
{
    WeißfeldPaint(m_Weißfeld1, g);
}

void LumivarFenster::Weißfeld2_Paint(QPainter& g)
{
    WeißfeldPaint(m_Weißfeld2, g);
}

bool LumivarFenster::Weißfeld1_MouseDown(int, int)
{
    setRGB(m_Rot1Slider, m_Grün1Slider, m_Blau1Slider, 255, 255, 255);
    return true;
}

bool LumivarFenster::Weißfeld2_MouseDown(int, int)
{
    setRGB(m_Rot2Slider, m_Grün2Slider, m_Blau2Slider, 255, 255, 255);
    return true;
}
