// SPDX-License-Identifier: MIT
// The window as the light switch shows it and takes it away, and what the window tells the
// switch: whether it lights now (shown, not minimised and on the screen).
#include "mainwindow/LumivarFenster.h"

#include <QGuiApplication>
#include <QWindow>
#include <functional>

#include "desktop/X11Hints.h"
#include "light/LightSwitch.h"
#include "platform/Controls.h"
#include "platform/WindowSystem.h"

namespace {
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
} // namespace

bool LumivarFenster::windowLit() const
{
    // Exposure too: on X11 a window that the window manager minimises passes through a state
    // that is not minimised while it is already off the screen, and one being restored through
    // one that is minimised while it is already back.
    return !m_closed && isVisible() && !isMinimized() && windowHandle() &&
           windowHandle()->isExposed();
}

void LumivarFenster::showAsLight()
{
    // A window that lights already is left where the user has it: a raise asks some window
    // managers (xfwm4) for the focus too.
    if (m_closed || windowLit())
        return;
    // Out of the minimised state into the one it was last shown in. The window manager's view
    // of a minimised window may have dropped full screen (openbox's does, and the xcb plug-in
    // reports it so): the light alone, where it fills the screen, is full screen again.
    Qt::WindowStates state = (windowState() & ~Qt::WindowMinimized) | m_shownState;
    if (m_switches.hidingEntersFullScreen && m_groups[0].box->isHidden())
        state |= Qt::WindowFullScreen;
    // The light comes on beside the call the user is in, which keeps the keyboard. On X11 a
    // minimised window comes back as one shown anew, which the window managers map unfocused.
    const bool x11 = desktop::x11::available();
    if (x11 && isMinimized())
        desktop::x11::prepareMapWithoutFocus(winId());
    setAttribute(Qt::WA_ShowWithoutActivating);
    setWindowState(state);
    // Qt's window takes the attribute over only when it is made; a window shown now is mapped
    // with a user time of 0.
    QWindow* const window = windowHandle();
    if (window)
        window->setProperty("_q_showWithoutActivating", true);
    show();
    if (window)
        window->setProperty("_q_showWithoutActivating", QVariant());
    setAttribute(Qt::WA_ShowWithoutActivating, false);
    // Above the call, without its focus. An X11 window manager has still to show the window,
    // and decides on its focus and its place in the stack then: what it has done is looked at
    // once the window lights.
    if (x11)
        m_raiseWhenLit = true;
    else
        raise();
}

void LumivarFenster::hideAsLight()
{
    if (m_closed || !isVisible() || isMinimized())
        return;
    // A Wayland client cannot undo a minimise by itself, and is not told of one: there the light
    // goes as a hidden window, which showing brings back.
    if (platform::RunsOnWayland())
        hide();
    else
        showMinimized();
}

void LumivarFenster::followLight()
{
    if (!m_followsExposure && windowHandle()) {
        m_followsExposure = true;
        new ExposureFollower(windowHandle(), [this] { followLight(); });
    }
    const bool lit = windowLit();
    // A window mapped without the focus goes above the focused one (xfwm4), or below it
    // (openbox, mutter, KWin), and only there is it raised: xfwm4 takes a raise from the program
    // for a request to activate the window. mutter takes it only with a user time not before
    // the focused window's, which would have won the window the focus while mutter mapped it.
    if (lit && m_raiseWhenLit) {
        m_raiseWhenLit = false;
        if (desktop::x11::stackedBelowActiveWindow(winId())) {
            desktop::x11::stampUserTime(winId(), screen());
            raise();
        }
    }
    if (lit)
        m_shownState = windowState() & (Qt::WindowFullScreen | Qt::WindowMaximized);
    m_switch.setWindowLit(lit);
}
