// The light panel: two fills divided at the divider's position.
#include "mainwindow/LumivarFenster.h"

#include <QPainter>
#include <QSlider>

#include "platform/Basic.h"
#include "platform/Controls.h"

namespace {
// A value label's number scaled by a channel of the temperature colour.
int scaled(const platform::Label* field, int channel)
{
    return int(platform::TruncateToInt64(platform::Val(field->text()) * channel / 255.0));
}
} // namespace

QColor LumivarFenster::displayedColour(int area) const
{
    const ColourGroup& g = group(area);
    const QColor filter = g.temperaturFarbe;
    return QColor(scaled(g.feld[ColourGroup::Rot], filter.red()),
                  scaled(g.feld[ColourGroup::Grün], filter.green()),
                  scaled(g.feld[ColourGroup::Blau], filter.blue()));
}

int LumivarFenster::splitPosition(int w) const
{
    const qint64 v = m_TrennSlider->value();
    const qint64 m = m_TrennSlider->maximum();
    return int(platform::Round(double(qint64(w) * v) / double(m)));
}

void LumivarFenster::HintergrundCanvas_Paint(QPainter& g)
{
    const QColor area1 = displayedColour(1);
    const QColor area2 = displayedColour(2);
    const int w = m_HintergrundCanvas->width();
    const int h = m_HintergrundCanvas->height();
    const int s = splitPosition(w);
    g.fillRect(QRect(0, 0, s, h), area1);
    g.fillRect(QRect(s, 0, w - s, h), area2);

    if (!m_painted) {
        m_painted = true;
        emit firstFramePainted();
    }
}

void LumivarFenster::TrennSlider_ValueChanged()
{
    invalidateLight();
}

// Asks for a repaint at the next pass of the event loop, without erasing; many requests before
// then make one paint.
void LumivarFenster::invalidateLight()
{
    m_HintergrundCanvas->update();
}
