// Hiding and showing the controls, and the window's mouse handling. A press on the light (the
// canvas ignores presses, so they reach the window) toggles the controls; a group box keeps the
// presses on it and on its labels; sliders and pickers handle their own.
#include "mainwindow/LumivarFenster.h"

#include <QMouseEvent>
#include <QSlider>

#include "platform/Controls.h"

void LumivarFenster::BedienelementeEinUndAusblenden()
{
    m_GroupBox1->setVisible(!m_GroupBox1->isVisible());
    const bool shown = m_GroupBox1->isVisible();
    m_GroupBox2->setVisible(shown);
    m_TrennSlider->setVisible(shown);
    m_AusblendenHinweisLabel->setVisible(shown);

    if (m_context.traits.hidingEntersFullScreen) {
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

bool LumivarFenster::GroupBox1_MouseDown(int, int)
{
    return true;
}

bool LumivarFenster::GroupBox2_MouseDown(int, int)
{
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
