// The keyboard commands: the arrow keys move the dividing line, 10 units at a time or 100 with
// Command or Control held; the space bar hides or shows the controls. Every other key is left to
// the platform.
#include "mainwindow/LumivarFenster.h"

#include <QKeyEvent>
#include <QSlider>
#include <algorithm>

namespace {
constexpr char16_t kLeft = 28;
constexpr char16_t kRight = 29;
constexpr char16_t kUp = 30;
constexpr char16_t kDown = 31;
constexpr char16_t kSpace = 32;

// The key as the keyboard handler reads it: arrows as the characters 28 to 31, other keys as
// their text.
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
    default:
        return event->text();
    }
}

// Command or Control: on macOS Qt reports Command as Control and Control as Meta.
bool commandOrControl(Qt::KeyboardModifiers modifiers)
{
    return modifiers & (Qt::ControlModifier | Qt::MetaModifier);
}
} // namespace

void LumivarFenster::keyPressEvent(QKeyEvent* event)
{
    if (Event_KeyDown(keyText(event), event->modifiers())) {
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
    const int step = commandOrControl(modifiers) ? 100 : 10;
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
