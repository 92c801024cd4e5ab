#include "platform/Controls.h"

#include <QMouseEvent>
#include <QPainter>

namespace platform {

namespace {
bool offerPress(const MouseDownHandler& handler, QMouseEvent* event)
{
    const QPoint p = event->position().toPoint();
    const bool taken = event->button() == Qt::LeftButton && handler && handler(p.x(), p.y());
    event->setAccepted(taken);
    return taken;
}
} // namespace

Canvas::Canvas(QWidget* parent) : QWidget(parent)
{
    setFocusPolicy(Qt::NoFocus);
}

void Canvas::paintEvent(QPaintEvent*)
{
    if (!onPaint)
        return;
    QPainter painter(this);
    onPaint(painter);
}

void Canvas::mousePressEvent(QMouseEvent* event)
{
    m_dragging = offerPress(onMouseDown, event);
}

void Canvas::mouseMoveEvent(QMouseEvent* event)
{
    if (!m_dragging || !(event->buttons() & Qt::LeftButton)) {
        event->ignore();
        return;
    }
    const QPoint p = event->position().toPoint();
    emit mouseDragged(p.x(), p.y());
}

void Canvas::mouseReleaseEvent(QMouseEvent* event)
{
    if (event->button() == Qt::LeftButton)
        m_dragging = false;
    event->ignore();
}

GroupBox::GroupBox(QWidget* parent) : QGroupBox(parent) {}

void GroupBox::mousePressEvent(QMouseEvent* event)
{
    event->setAccepted(event->button() == Qt::LeftButton);
}

Label::Label(QWidget* parent) : QLabel(parent) {}

void Label::mousePressEvent(QMouseEvent* event)
{
    offerPress(onMouseDown, event);
}

} // namespace platform
