// SPDX-License-Identifier: MIT
// The light panel: two fills divided at the divider's position. A change repaints only what it
// changes: a colour its own area, a divider move the strip between the old and the new line;
// Qt repaints the controls over that part with it, and the window's frame pacer draws all
// changes of one screen refresh together.
#include "mainwindow/LumivarFenster.h"

#include <QPainter>
#include <QSlider>
#include <algorithm>
#include <cstdlib>

#include "light/LightModel.h"
#include "platform/Controls.h"

QColor LumivarFenster::displayedColour(int area) const
{
    const ColourGroup& g = group(area);
    return light::LightModel::Displayed(g.shown[ColourGroup::Rot], g.shown[ColourGroup::Grün],
                                        g.shown[ColourGroup::Blau], g.temperaturFarbe);
}

int LumivarFenster::splitPosition(int w) const
{
    return light::LightModel::SplitPosition(m_TrennSlider->value(), w);
}

void LumivarFenster::HintergrundCanvas_Paint(QPainter& g)
{
    const QColor area1 = displayedColour(1);
    const QColor area2 = displayedColour(2);
    const int w = m_HintergrundCanvas->width();
    const int h = m_HintergrundCanvas->height();
    const int s = splitPosition(w);
    m_split = s;
    g.fillRect(QRect(0, 0, s, h), area1);
    g.fillRect(QRect(s, 0, w - s, h), area2);

    if (!m_painted) {
        m_painted = true;
        emit firstFramePainted();
    }
}

void LumivarFenster::TrennSlider_ValueChanged()
{
    // The light changes only between the line as last painted or asked for and the new one.
    const int s = splitPosition(m_HintergrundCanvas->width());
    if (s == m_split)
        return;
    m_HintergrundCanvas->update(
        QRect(std::min(s, m_split), 0, std::abs(s - m_split), m_HintergrundCanvas->height()));
    m_split = s;
    followLightWithInkSoon();
}

// Asks for a repaint of an area's part of the light at the next frame, without erasing.
void LumivarFenster::invalidateArea(int area)
{
    const int w = m_HintergrundCanvas->width();
    const int h = m_HintergrundCanvas->height();
    m_HintergrundCanvas->update(area == 1 ? QRect(0, 0, m_split, h)
                                          : QRect(m_split, 0, w - m_split, h));
    followLightWithInkSoon();
}
