// SPDX-License-Identifier: MIT
#include "platform/FramePacer.h"

#include <QCoreApplication>
#include <QEvent>
#include <QScreen>
#include <QTimerEvent>
#include <QWidget>

namespace platform {

FramePacer::FramePacer(QWidget* window) : QObject(window), m_window(window)
{
    window->installEventFilter(this);
}

qint64 FramePacer::intervalNs() const
{
    const QScreen* screen = m_window->screen();
    qreal hz = screen ? screen->refreshRate() : 0.0;
    // Some platforms report no rate or a nonsensical one.
    if (!(hz >= 1.0 && hz <= 1000.0))
        hz = 60.0;
    return qint64(1e9 / hz);
}

bool FramePacer::eventFilter(QObject* watched, QEvent* event)
{
    if (watched != m_window || event->type() != QEvent::UpdateRequest || m_releasing)
        return false;
    if (m_held.isActive())
        return true; // the held request covers this one
    const qint64 sinceNs = m_sinceFrame.isValid() ? m_sinceFrame.nsecsElapsed() : -1;
    const qint64 intervalNs = this->intervalNs();
    if (sinceNs < 0 || sinceNs >= intervalNs) {
        m_sinceFrame.start();
        return false;
    }
    // Qt keeps what needs painting and asks for no other paint until this request is handled.
    // Timers count whole milliseconds: the rest of the refresh, rounded up.
    m_held.start(int((intervalNs - sinceNs + 999999) / 1000000), Qt::PreciseTimer, this);
    return true;
}

void FramePacer::timerEvent(QTimerEvent* event)
{
    if (event->timerId() != m_held.timerId())
        return QObject::timerEvent(event);
    m_held.stop();
    m_sinceFrame.start();
    m_releasing = true;
    QEvent request(QEvent::UpdateRequest);
    QCoreApplication::sendEvent(m_window, &request);
    m_releasing = false;
}

} // namespace platform
