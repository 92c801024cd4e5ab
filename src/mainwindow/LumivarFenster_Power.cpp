// SPDX-License-Identifier: MIT
// The light on and off by itself: with the camera, after a time, and at the screen's full
// brightness while it is on.
//
// The light is on while the window is shown and not minimised, or the edge light is on; it comes
// on as it was last on, and goes off as the edge light off and the window minimised. "Mit der
// Kamera einschalten": when another program opens a camera, a light that is off comes on;
// kCameraGoneMs after the last camera was closed, a light the camera turned on goes off again
// (one that was on already stays on, and so does the light of a start during a call). "Ausschalten
// nach": each time the light comes on, it goes off that many minutes later; choosing a time while
// it is on counts from the choice, and --off-after counts from the option for the light now on. One
// single-shot timer waits, so nothing wakes the program meanwhile. "Volle Bildschirmhelligkeit":
// while the light is on, the backlight of its screen is at its maximum (desktop::Backlight), and at
// its old level again when the light goes off or the window closes.
#include "mainwindow/LumivarFenster.h"

#include <QAction>
#include <QDir>
#include <QMenu>
#include <QTimer>
#include <QWindow>
#include <cmath>
#include <functional>

#include "desktop/Backlight.h"
#include "desktop/CameraWatcher.h"
#include "lumivar_config.h"
#include "platform/Controls.h"
#include "prefs/Prefs.h"
#include "ui/MenuBar1.h"

namespace {
const QString kCameraOn = QStringLiteral("LumivarMitKamera");
const QString kOffAfter = QStringLiteral("LumivarAusschaltenNach");
const QString kFullBrightness = QStringLiteral("LumivarVolleHelligkeit");

// Calls follow at every change of the window's exposure, which no widget event reports.
class ExposureFollower : public QObject {
public:
    ExposureFollower(QWindow* window, std::function<void()> follow)
        : QObject(window), m_follow(std::move(follow))
    {
        window->installEventFilter(this);
    }

protected:
    bool eventFilter(QObject* watched, QEvent* event) override
    {
        // Qt has set the window's exposure when the event arrives.
        if (event->type() == QEvent::Expose)
            m_follow();
        return QObject::eventFilter(watched, event);
    }

private:
    std::function<void()> m_follow;
};

// A stored time beyond the menu's (a file edited by hand) is kept and used, up to a day.
constexpr qint64 kMaxOffAfterMinutes = 24 * 60;
} // namespace

void LumivarFenster::wirePower(MenuBar1& menuBar)
{
    m_offTimer = new QTimer(this);
    m_offTimer->setSingleShot(true);
    // On time, never early: the type sets only when the one wake-up comes (a coarse timer may
    // come 5 % early, a very coarse one half a second).
    m_offTimer->setTimerType(Qt::PreciseTimer);
    connect(m_offTimer, &QTimer::timeout, this, &LumivarFenster::lightOff);

    m_cameraGoneTimer = new QTimer(this);
    m_cameraGoneTimer->setSingleShot(true);
    m_cameraGoneTimer->setInterval(kCameraGoneMs);
    connect(m_cameraGoneTimer, &QTimer::timeout, this, &LumivarFenster::cameraGone);
    watchCamerasIn(QStringLiteral("/dev"), QStringLiteral("video*"));

    m_cameraItem = menuBar.item(QStringLiteral("WindowCameraOn"));
    if (m_cameraItem) {
        connect(m_cameraItem, &QAction::toggled, this, [this] {
            followCameraItem();
            choosePower();
        });
    }
    if (QMenu* offAfter = menuBar.menu(QStringLiteral("WindowOffAfter")))
        m_offAfterItems = offAfter->actions();
    for (QAction* item : std::as_const(m_offAfterItems)) {
        connect(item, &QAction::triggered, this, [this, item] {
            chooseOffAfter(item->data().toInt());
            choosePower();
        });
    }
    // The levels to put back after a crash are kept beside the preferences.
    const QString folder = Prefs::PreferencesFolder();
    m_backlight = new desktop::Backlight(
        folder.isEmpty()
            ? QString()
            : QDir(folder).filePath(QStringLiteral(LUMIVAR_REVERSE_DOMAIN ".Lumivar.backlight")),
        this);
    m_backlightSettle = new QTimer(this);
    m_backlightSettle->setSingleShot(true);
    m_backlightSettle->setInterval(kBacklightSettleMs);
    connect(m_backlightSettle, &QTimer::timeout, this, &LumivarFenster::settleBacklight);
    m_fullBrightnessItem = menuBar.item(QStringLiteral("WindowFullBrightness"));
    if (m_fullBrightnessItem) {
        connect(m_fullBrightnessItem, &QAction::toggled, this, [this] {
            updateBacklight();
            choosePower();
        });
    }
}

void LumivarFenster::choosePower()
{
    if (m_watchingChanges)
        storeStateNow(); // the user's choice, kept at once
}

void LumivarFenster::restorePowerChoices()
{
    if (m_cameraItem)
        m_cameraItem->setChecked(m_prefs.GetPref(kCameraOn, false));
    const qint64 minutes = m_prefs.GetPref(kOffAfter, qint64(0));
    chooseOffAfter(minutes >= 0 && minutes <= kMaxOffAfterMinutes ? minutes : 0);
    if (m_fullBrightnessItem)
        m_fullBrightnessItem->setChecked(m_prefs.GetPref(kFullBrightness, false));
}

void LumivarFenster::storePowerChoices()
{
    m_prefs.SetPref(kCameraOn, m_cameraItem && m_cameraItem->isChecked());
    m_prefs.SetPref(kOffAfter, m_offAfterMinutes);
    m_prefs.SetPref(kFullBrightness, m_fullBrightnessItem && m_fullBrightnessItem->isChecked());
}

bool LumivarFenster::windowLit() const
{
    // Exposure too: on X11 a window that the window manager minimises passes through a state
    // that is not minimised while it is already off the screen, and one being restored through
    // one that is minimised while it is already back.
    return !m_closed && isVisible() && !isMinimized() && windowHandle() &&
           windowHandle()->isExposed();
}

bool LumivarFenster::lightIsOn() const
{
    return windowLit() || edgeLightOn();
}

void LumivarFenster::lightOn()
{
    if (m_closed)
        return;
    // As the light was last on: the edge light, the window, or both; the window when neither.
    if (m_lastLit.edgeLight)
        setEdgeLightOn(true);
    if (!m_lastLit.window && edgeLightOn())
        return;
    // Out of the minimised state into the one it was last shown in. The window manager's view
    // of a minimised window may have dropped full screen (openbox's does, and the xcb plug-in
    // reports it so): the light alone, where it fills the screen, is full screen again.
    Qt::WindowStates state = (windowState() & ~Qt::WindowMinimized) | m_shownState;
    if (m_switches.hidingEntersFullScreen && m_groups[0].box->isHidden())
        state |= Qt::WindowFullScreen;
    setWindowState(state);
    show();
    raise();
    activateWindow();
}

void LumivarFenster::lightOff()
{
    if (m_closed)
        return;
    if (edgeLightOn())
        setEdgeLightOn(false);
    if (isVisible() && !isMinimized())
        showMinimized();
}

void LumivarFenster::followLight()
{
    if (!m_offTimer)
        return; // still being built
    if (!m_followsExposure && windowHandle()) {
        m_followsExposure = true;
        new ExposureFollower(windowHandle(), [this] { followLight(); });
        // The backlight of the screen the light is on.
        connect(windowHandle(), &QWindow::screenChanged, this, &LumivarFenster::updateBacklight);
    }
    const bool on = lightIsOn();
    if (on) {
        m_lastLit = {windowLit(), edgeLightOn()};
        if (m_lastLit.window)
            m_shownState = windowState() & (Qt::WindowFullScreen | Qt::WindowMaximized);
    }
    if (on != m_lightWasOn) {
        m_lightWasOn = on;
        if (on) {
            startOffTimer();
        } else {
            m_offTimer->stop();
            m_offAfterOption.reset(); // the option was for that light only
            // Off by the user's hand, the timer or the end of a call: nothing to give back.
            m_litByCamera = false;
            m_cameraGoneTimer->stop();
        }
        if (m_closed)
            m_cameraWatcher->setActive(false);
    }
    updateBacklight();
}

// The off timer.

void LumivarFenster::chooseOffAfter(qint64 minutes)
{
    m_offAfterMinutes = minutes;
    for (QAction* item : std::as_const(m_offAfterItems))
        item->setChecked(item->data().toLongLong() == minutes);
    m_offAfterOption.reset();
    if (lightIsOn())
        startOffTimer(); // counted from the choice
}

void LumivarFenster::applyOffAfter(const CommandLineOptions& options)
{
    if (!options.offAfterMinutes)
        return;
    m_offAfterOption = options.offAfterMinutes;
    if (lightIsOn())
        startOffTimer();
    // A light that is off counts from when it comes on, which a later start does at once.
}

void LumivarFenster::startOffTimer()
{
    const double minutes = m_offAfterOption.value_or(double(m_offAfterMinutes));
    if (minutes <= 0) {
        m_offTimer->stop();
        return;
    }
    m_offTimer->start(int(std::lround(minutes * 60000.0)));
}

bool LumivarFenster::offTimerRunning() const
{
    return m_offTimer->isActive();
}

int LumivarFenster::offTimerRemainingMs() const
{
    return m_offTimer->remainingTime();
}

// The camera.

void LumivarFenster::watchCamerasIn(const QString& folder, const QString& namePattern)
{
    const bool active = m_cameraWatcher && m_cameraWatcher->isActive();
    delete m_cameraWatcher;
    m_cameraWatcher = new desktop::CameraWatcher(folder, namePattern, this);
    connect(m_cameraWatcher, &desktop::CameraWatcher::inUse, this, &LumivarFenster::cameraInUse);
    connect(m_cameraWatcher, &desktop::CameraWatcher::notInUse, this,
            &LumivarFenster::cameraNotInUse);
    m_cameraWatcher->setActive(active);
}

void LumivarFenster::followCameraItem()
{
    const bool watching = m_cameraItem->isChecked() && !m_closed;
    if (!watching) {
        // The light stays as it is; it no longer follows the camera.
        m_cameraGoneTimer->stop();
        m_litByCamera = false;
    }
    m_cameraWatcher->setActive(watching);
}

void LumivarFenster::cameraInUse()
{
    m_cameraGoneTimer->stop();
    // On already, or coming on as the program starts (the item is restored before the window
    // shows): nothing to give back when the call ends.
    if (m_litByCamera || lightIsOn() || !m_watchingChanges)
        return;
    m_litByCamera = true;
    lightOn();
}

void LumivarFenster::cameraNotInUse()
{
    if (m_litByCamera)
        m_cameraGoneTimer->start();
}

void LumivarFenster::cameraGone()
{
    if (!m_litByCamera)
        return;
    m_litByCamera = false;
    lightOff();
}

// The backlight.

void LumivarFenster::updateBacklight()
{
    if (!m_backlight)
        return;
    if (m_closed) {
        // The program is about to end: back now, and waited for.
        m_backlightSettle->stop();
        m_backlight->restoreNow();
        return;
    }
    // The window manager's changes of the window's state arrive as a few steps; the backlight
    // follows where they end, not each step.
    if (wantsFullBrightness() || !m_backlight->holdsNothing())
        m_backlightSettle->start();
    else
        m_backlightSettle->stop();
}

bool LumivarFenster::wantsFullBrightness() const
{
    return m_fullBrightnessItem && m_fullBrightnessItem->isChecked() && lightIsOn();
}

void LumivarFenster::settleBacklight()
{
    m_backlight->setFullFor(wantsFullBrightness() ? screen() : nullptr);
}
