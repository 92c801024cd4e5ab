// SPDX-License-Identifier: MIT
// The keyboard commands: the arrow keys move the dividing line, 10 units at a time or 100 with
// Command or Control held; the space bar hides or shows the controls. In the Linux flavour, keys
// the handler declines get a second look: Escape brings the controls back and leaves full screen,
// F11 acts as the space bar. Every other key is left to the platform. Keys that a focused slider
// does not use come here too: the group boxes pass them on.
#include "mainwindow/LumivarFenster.h"

#include <QKeyEvent>
#include <QSlider>
#include <algorithm>

#include "platform/Controls.h"

namespace {
constexpr char16_t kLeft = 28;
constexpr char16_t kRight = 29;
constexpr char16_t kUp = 30;
constexpr char16_t kDown = 31;
constexpr char16_t kSpace = 32;

// The key as the keyboard handler reads it: arrows as the characters 28 to 31, other keys as
// their text. Only the arrow keys themselves give those characters: Control with \, ], ^ or _
// has them as its text too, so a control character in a key's text reaches the handler as no
// text at all (no key that has one is a command).
QString keyText(const QKeyEvent* event)
{
    switch (event->key()) {
    case Qt::Key_Left:
        return QString(QChar(kLeft));
    case Qt::Key_Right:
        return QString(QChar(kRight));
    case Qt::Key_Up:
        return QString(QChar(kUp));
    case Qt::Key_Down:
        return QString(QChar(kDown));
    case Qt::Key_Space:
        return QString(QChar(kSpace));
    default: {
        const QString text = event->text();
        return !text.isEmpty() && text.at(0) < QChar(kSpace) ? QString() : text;
    }
    }
}
} // namespace

void LumivarFenster::keyPressEvent(QKeyEvent* event)
{
    // The flavour's extra keys come only after the keyboard handler has declined a key.
    if (Event_KeyDown(keyText(event), event->modifiers()) || desktopKey(event)) {
        event->accept();
        return;
    }
    QMainWindow::keyPressEvent(event);
}

bool LumivarFenster::Event_KeyDown(const QString& key, Qt::KeyboardModifiers modifiers)
{
    return Tastendruck(key, modifiers);
}

bool LumivarFenster::Tastendruck(const QString& key, Qt::KeyboardModifiers modifiers)
{
    if (key.isEmpty())
        return false;
    const char16_t code = key.at(0).unicode();
    // Command or Control: on macOS Qt reports Command as Control and Control as Meta. Elsewhere
    // Meta is the Super (Windows) key, which is not Control.
    const Qt::KeyboardModifiers large = m_switches.metaSelectsLargeStep
                                            ? Qt::ControlModifier | Qt::MetaModifier
                                            : Qt::KeyboardModifiers(Qt::ControlModifier);
    const int step = (modifiers & large) ? 100 : 10;
    switch (code) {
    case kLeft:
    case kUp:
        m_TrennSlider->setValue(std::max(0, m_TrennSlider->value() - step));
        return true;
    case kRight:
    case kDown:
        m_TrennSlider->setValue(std::min(m_TrennSlider->maximum(), m_TrennSlider->value() + step));
        return true;
    case kSpace:
        BedienelementeEinUndAusblenden();
        return true;
    default:
        return false;
    }
}

bool LumivarFenster::desktopKey(const QKeyEvent* event)
{
    if (!m_switches.fullScreenKeys)
        return false;
    switch (event->key()) {
    case Qt::Key_F11:
        BedienelementeEinUndAusblenden();
        return true;
    case Qt::Key_Escape:
        // Back to the controls, and out of full screen.
        if (!m_groups[0].box->isVisible()) {
            BedienelementeEinUndAusblenden();
            if (isFullScreen())
                setWindowState(windowState() & ~Qt::WindowFullScreen);
            return true;
        }
        if (isFullScreen()) {
            setWindowState(windowState() & ~Qt::WindowFullScreen);
            return true;
        }
        return false;
    default:
        return false;
    }
}
