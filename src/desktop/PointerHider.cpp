// SPDX-License-Identifier: MIT
#include "desktop/PointerHider.h"

#include <QEvent>
#include <QWidget>

namespace desktop {

PointerHider::PointerHider(QWidget* area, int delayMs) : QObject(area), m_area(area)
{
    m_timer.setSingleShot(true);
    m_timer.setInterval(delayMs);
    connect(&m_timer, &QTimer::timeout, this, &PointerHider::hidePointer);
}

PointerHider::~PointerHider()
{
    setEnabled(false);
}

void PointerHider::setEnabled(bool enabled)
{
    if (enabled == m_enabled || !m_area)
        return;
    m_enabled = enabled;
    if (enabled) {
        // Motion without a button held reaches a widget only while it tracks the mouse.
        m_hadTracking = m_area->hasMouseTracking();
        m_area->setMouseTracking(true);
        m_area->installEventFilter(this);
        m_timer.start();
    } else {
        m_timer.stop();
        m_area->removeEventFilter(this);
        m_area->setMouseTracking(m_hadTracking);
        showPointer();
    }
}

bool PointerHider::eventFilter(QObject* watched, QEvent* event)
{
    if (watched == m_area) {
        switch (event->type()) {
        case QEvent::MouseMove:
        case QEvent::Enter:
        case QEvent::MouseButtonPress:
            showPointer();
            m_timer.start();
            break;
        default:
            break;
        }
    }
    return QObject::eventFilter(watched, event);
}

void PointerHider::hidePointer()
{
    if (!m_area || m_hidden)
        return;
    m_hidden = true;
    m_area->setCursor(Qt::BlankCursor);
}

void PointerHider::showPointer()
{
    if (!m_area || !m_hidden)
        return;
    m_hidden = false;
    m_area->unsetCursor();
}

} // namespace desktop
