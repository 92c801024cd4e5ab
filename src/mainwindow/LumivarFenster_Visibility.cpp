// SPDX-License-Identifier: MIT
// Hiding and showing the controls, and the window's mouse handling. A press on the light (the
// canvas ignores presses, so they reach the window) toggles the controls; a group box keeps the
// presses on it and on its labels (Qt hands a press on a label without a handler to its
// group box); sliders and pickers handle their own.
#include "mainwindow/LumivarFenster.h"

#include <QMouseEvent>
#include <QSlider>

#include <QMenuBar>

#include "desktop/PointerHider.h"
#include "platform/Controls.h"

void LumivarFenster::BedienelementeEinUndAusblenden()
{
    platform::GroupBox* box1 = m_groups[0].box;
    box1->setVisible(!box1->isVisible());
    const bool shown = box1->isVisible();
    m_groups[1].box->setVisible(shown);
    m_TrennSlider->setVisible(shown);
    m_AusblendenHinweisLabel->setVisible(shown);

    if (m_switches.onlyLightWhenHidden) {
        // Nothing but light: no menu bar, and no pointer once the mouse rests.
        if (m_menuBar)
            m_menuBar->setVisible(shown);
        if (m_pointerHider)
            m_pointerHider->setEnabled(!shown);
    }

    if (m_switches.hidingEntersFullScreen) {
        // Hidden controls put the window into full screen, shown ones take it out, also when the
        // user had entered full screen with the window's own button.
        const Qt::WindowStates state = windowState();
        setWindowState(shown ? state & ~Qt::WindowFullScreen : state | Qt::WindowFullScreen);
    }
}

bool LumivarFenster::Event_MouseDown(int, int)
{
    BedienelementeEinUndAusblenden();
    return true;
}

void LumivarFenster::mousePressEvent(QMouseEvent* event)
{
    if (event->button() == Qt::LeftButton) {
        const QPoint p = event->position().toPoint();
        if (Event_MouseDown(p.x(), p.y())) {
            event->accept();
            return;
        }
    }
    QMainWindow::mousePressEvent(event);
}
