// SPDX-License-Identifier: MIT
// What the main window asks of the desktop, and how its texts stay readable over the light.
//
// The display is kept awake while the window is shown and not minimised, or the edge light is
// on (as the light switch says), as long as the Window menu's item is checked; minimising (without
// the edge light), closing and quitting release it, hiding the controls does not. Where nothing on
// the desktop holds the screen, the item says so: unticked and disabled, with a tooltip, while the
// user's choice stays as it was for the next start (or the next showing, when the desktop may have
// gained a service). The captions, value labels, group boxes and the hint line are drawn in black
// or white, whichever contrasts more with the light behind each; where one lies across the divider,
// each side of it takes its own. Their palettes change only when that choice flips, so the
// light's paints stay as cheap as before.
#include "mainwindow/LumivarFenster.h"

#include <QAction>
#include <QMenu>
#include <QSignalBlocker>
#include <QSlider>
#include <QStyle>
#include <QWindow>
#include <algorithm>

#include "desktop/DisplayAwake.h"
#include "desktop/PointerHider.h"
#include "light/LightSwitch.h"
#include "platform/Contrast.h"
#include "platform/Controls.h"
#include "text/Texts.h"
#include "ui/MenuBar1.h"

void LumivarFenster::wireDesktop(MenuBar1& menuBar)
{
    m_displayAwake =
        new desktop::DisplayAwake(QStringLiteral("Lumivar"), AppText::kWachHaltenGrund(), this);
    m_keepAwakeItem = menuBar.item(QStringLiteral("WindowKeepAwake"));
    if (m_keepAwakeItem) {
        connect(m_keepAwakeItem, &QAction::toggled, this, [this](bool checked) {
            m_keepAwakeChosen = checked;
            updateDisplayAwake();
            if (m_watchingChanges)
                storeStateNow(); // the user's choice, kept at once
        });
        if (QMenu* windowMenu = menuBar.menu(QStringLiteral("WindowMenu")))
            windowMenu->setToolTipsVisible(true); // the item's tooltip says why it is off
    }
    connect(m_displayAwake, &desktop::DisplayAwake::holdTaken, this,
            [this] { showDisplayAwakeAvailable(true); });
    connect(m_displayAwake, &desktop::DisplayAwake::holdFailed, this,
            [this] { showDisplayAwakeAvailable(false); });
    // The edge light needs the screen also while the window is minimised.
    connect(&m_switch, &light::LightSwitch::changed, this, &LumivarFenster::updateDisplayAwake);
    if (m_switches.onlyLightWhenHidden) {
        m_pointerHider = new desktop::PointerHider(m_HintergrundCanvas);
        // The menu bar hides with the controls, and a hidden bar's shortcuts do not fire: the
        // window keeps the minimize shortcut itself (the quit one it has already).
        if (QAction* minimize = menuBar.item(QStringLiteral("WindowMinimize")))
            addAction(minimize);
    }
    followLightWithInk();
}

bool LumivarFenster::keepsDisplayAwake() const
{
    return m_keepAwakeChosen;
}

void LumivarFenster::showDisplayAwakeAvailable(bool available)
{
    if (!m_keepAwakeItem)
        return;
    // Not a choice of the user's: neither stored nor passed on as one.
    const QSignalBlocker quiet(m_keepAwakeItem);
    m_keepAwakeItem->setEnabled(available);
    m_keepAwakeItem->setChecked(available && m_keepAwakeChosen);
    m_keepAwakeItem->setToolTip(available ? QString() : AppText::kWachHaltenNichtMöglich());
}

bool LumivarFenster::holdsDisplayAwake() const
{
    return m_displayAwake->isHeld();
}

void LumivarFenster::updateDisplayAwake()
{
    // The edge light needs the screen also while the window is minimised.
    const bool lighting = (isVisible() && !isMinimized()) || m_switch.edgeLightLit();
    m_displayAwake->setHeld(keepsDisplayAwake() && !m_closed && lighting);
}

void LumivarFenster::showEvent(QShowEvent* event)
{
    QMainWindow::showEvent(event);
    m_displayAwake->setWindow(windowHandle()); // a Wayland compositor's inhibitor goes on it
    updateDisplayAwake();
    followLight();
}

void LumivarFenster::hideEvent(QHideEvent* event)
{
    QMainWindow::hideEvent(event);
    // Hidden by the program (into the tray, or to come back as the light): shown again where
    // the user had it, which a window manager that places a window anew does not know.
    if (!event->spontaneous() && !m_closed && windowHandle())
        windowHandle()->setFramePosition(windowHandle()->framePosition());
    updateDisplayAwake();
    followLight();
}

void LumivarFenster::changeEvent(QEvent* event)
{
    QMainWindow::changeEvent(event);
    if (event->type() == QEvent::WindowStateChange) {
        updateDisplayAwake();
        followLight();
    }
}

// Once per pass of the event loop, however many changes it brings (a drag brings many), and
// before the paint: a queued call comes before the low-priority update request.
void LumivarFenster::followLightWithInkSoon()
{
    if (m_inkPending)
        return;
    m_inkPending = true;
    QMetaObject::invokeMethod(this, &LumivarFenster::followLightWithInk, Qt::QueuedConnection);
}

void LumivarFenster::followLightWithInk()
{
    m_inkPending = false;
    const QColor left = displayedColour(1);
    const QColor right = displayedColour(2);
    const QColor leftInk = platform::ReadableInk(left);
    const QColor rightInk = platform::ReadableInk(right);
    const int split = splitPosition(m_HintergrundCanvas->width());
    // The ink for the columns [from, to) of control: one where they lie over one light, split
    // at the divider where they cross it.
    const auto inkBehind = [&](const QWidget* control, int from, int to) {
        const int localSplit = split - control->mapTo(m_HintergrundCanvas, QPoint(0, 0)).x();
        if (to <= localSplit || leftInk == rightInk)
            return platform::SplitInk::single(leftInk);
        if (from >= localSplit)
            return platform::SplitInk::single(rightInk);
        return platform::SplitInk{leftInk, rightInk, localSplit};
    };
    const auto followLabel = [&](platform::Label* label) {
        platform::SplitInk ink = inkBehind(label, 0, label->width());
        // Only a label across the divider needs to know where its letters are (measuring
        // them is the dear part).
        if (ink.isSplit(label->width())) {
            const auto [from, to] = label->textColumns();
            ink = inkBehind(label, from, to);
        }
        label->setInk(ink);
    };
    for (ColourGroup& group : m_groups) {
        group.box->setInk(inkBehind(group.box, 0, group.box->width()));
        for (int c = 0; c < ColourGroup::kChannels; ++c) {
            followLabel(group.caption[c]);
            followLabel(group.feld[c]);
        }
    }
    followLabel(m_AusblendenHinweisLabel);
    // The focus frame runs along a slider's whole width.
    for (const StoredSlider& stored : storedSliders()) {
        if (auto* slider = qobject_cast<platform::Slider*>(stored.slider))
            slider->setInk(inkBehind(slider, 0, slider->width()));
    }
}
