// SPDX-License-Identifier: MIT
#include "light/LightSwitch.h"

#include <QTimer>
#include <cmath>

namespace light {

LightSwitch::LightSwitch(QObject* parent) : QObject(parent)
{
    m_offTimer = new QTimer(this);
    m_offTimer->setSingleShot(true);
    // On time, never early: the type sets only when the one wake-up comes (a coarse timer may
    // come 5 % early, a very coarse one half a second).
    m_offTimer->setTimerType(Qt::PreciseTimer);
    connect(m_offTimer, &QTimer::timeout, this, &LightSwitch::turnOff);

    m_cameraGoneTimer = new QTimer(this);
    m_cameraGoneTimer->setSingleShot(true);
    m_cameraGoneTimer->setInterval(kCameraGoneMs);
    connect(m_cameraGoneTimer, &QTimer::timeout, this, [this] {
        if (!m_litByCamera)
            return;
        m_litByCamera = false;
        turnOff();
    });
}

void LightSwitch::setWindowLit(bool lit)
{
    if (lit == m_windowLit)
        return;
    m_windowLit = lit;
    follow();
}

void LightSwitch::setEdgeLightLit(bool lit)
{
    if (lit == m_edgeLightLit)
        return;
    m_edgeLightLit = lit;
    follow();
}

void LightSwitch::setEdgeLightChosen(bool on)
{
    if (on == m_edgeLightChosen)
        return;
    m_edgeLightChosen = on;
    emit edgeLightChosenChanged(on);
    emit changed();
}

void LightSwitch::turnOn()
{
    if (m_closed)
        return;
    // As the light was last on: the edge light, the window, or both; the window when neither.
    // The band coming on first must not make it the band alone.
    const Ways was = m_lastLit;
    if (was.edgeLight)
        setEdgeLightChosen(true);
    if (!was.window && m_edgeLightLit)
        return;
    emit windowShowRequested();
}

void LightSwitch::turnOff()
{
    if (m_closed)
        return;
    // The light comes back as it is now: the band going first must not make it the window alone.
    m_turningOff = true;
    if (m_edgeLightLit)
        setEdgeLightChosen(false);
    emit windowHideRequested();
    m_turningOff = false;
}

void LightSwitch::close()
{
    if (m_closed)
        return;
    m_closed = true;
    m_ready = false;
    m_offTimer->stop();
    m_cameraGoneTimer->stop();
    emit watchesCameraChanged(false);
    emit changed();
}

void LightSwitch::follow()
{
    const bool on = isOn();
    if (on && !m_turningOff)
        m_lastLit = {m_windowLit, m_edgeLightLit};
    if (on != m_wasOn) {
        m_wasOn = on;
        if (on) {
            startOffTimer();
        } else {
            m_offTimer->stop();
            m_offAfterOnce.reset(); // the start's time was for that light only
            // Off by the user's hand, the timer or the end of a call: nothing to give back.
            m_litByCamera = false;
            m_cameraGoneTimer->stop();
        }
        emit onChanged(on);
    }
    emit changed();
}

// The camera.

void LightSwitch::setFollowsCamera(bool follows)
{
    m_followsCamera = follows;
    if (!follows) {
        // The light stays as it is; it no longer follows the camera.
        m_cameraGoneTimer->stop();
        m_litByCamera = false;
    }
    emit watchesCameraChanged(follows && !m_closed);
}

void LightSwitch::cameraInUse()
{
    m_cameraGoneTimer->stop();
    // On already, or coming on as the program starts (the choice is restored before the window
    // shows): nothing to give back when the call ends.
    if (!m_followsCamera || m_litByCamera || isOn() || !m_ready)
        return;
    m_litByCamera = true;
    turnOn();
}

void LightSwitch::cameraNotInUse()
{
    if (m_litByCamera)
        m_cameraGoneTimer->start();
}

// The off timer.

void LightSwitch::chooseOffAfter(qint64 minutes)
{
    m_offAfterMinutes = minutes >= 0 && minutes <= kMaxOffAfterMinutes ? minutes : 0;
    m_offAfterOnce.reset();
    if (isOn())
        startOffTimer(); // counted from the choice
    emit changed();
}

void LightSwitch::offAfterOnce(double minutes)
{
    m_offAfterOnce = minutes;
    if (isOn())
        startOffTimer();
    // A light that is off counts from when it comes on, which a later start does at once.
}

void LightSwitch::startOffTimer()
{
    const double minutes = m_offAfterOnce.value_or(double(m_offAfterMinutes));
    if (minutes <= 0) {
        m_offTimer->stop();
        return;
    }
    m_offTimer->start(int(std::lround(minutes * 60000.0)));
}

bool LightSwitch::offTimerRunning() const
{
    return m_offTimer->isActive();
}

int LightSwitch::offTimerRemainingMs() const
{
    return m_offTimer->remainingTime();
}

void LightSwitch::setFullBrightness(bool full)
{
    if (full == m_fullBrightness)
        return;
    m_fullBrightness = full;
    emit changed();
}

} // namespace light
