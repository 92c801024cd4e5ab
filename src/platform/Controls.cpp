#include "platform/Controls.h"

#include <QAccessibleWidget>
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

// A canvas as assistive technology sees it: a button with a press action, a slider with a value
// that can be set, or a widget of its own role.
class AccessibleCanvas : public QAccessibleWidget, public QAccessibleValueInterface {
public:
    explicit AccessibleCanvas(Canvas* canvas) : QAccessibleWidget(canvas) {}

    // Asked each time: the interface may exist before the window has said what the canvas does.
    QAccessible::Role role() const override
    {
        if (canvas()->onAccessiblePress)
            return QAccessible::Button;
        if (canvas()->accessibleValue.set)
            return QAccessible::Slider;
        return canvas()->accessibleRole;
    }

    void* interface_cast(QAccessible::InterfaceType type) override
    {
        if (type == QAccessible::ValueInterface && canvas()->accessibleValue.set)
            return static_cast<QAccessibleValueInterface*>(this);
        return QAccessibleWidget::interface_cast(type);
    }

    QStringList actionNames() const override
    {
        if (canvas()->onAccessiblePress)
            return {pressAction()};
        return QAccessibleWidget::actionNames();
    }
    void doAction(const QString& name) override
    {
        if (name == pressAction() && canvas()->onAccessiblePress)
            canvas()->onAccessiblePress();
        else
            QAccessibleWidget::doAction(name);
    }

    QVariant currentValue() const override
    {
        const Canvas::AccessibleValue& value = canvas()->accessibleValue;
        return value.current ? QVariant(value.current()) : QVariant();
    }
    void setCurrentValue(const QVariant& newValue) override
    {
        const Canvas::AccessibleValue& value = canvas()->accessibleValue;
        if (value.set && newValue.canConvert<int>())
            value.set(qBound(value.minimum, newValue.toInt(), value.maximum));
    }
    QVariant maximumValue() const override { return canvas()->accessibleValue.maximum; }
    QVariant minimumValue() const override { return canvas()->accessibleValue.minimum; }
    QVariant minimumStepSize() const override { return 1; }

private:
    Canvas* canvas() const { return static_cast<Canvas*>(widget()); }
};

QAccessibleInterface* accessibleCanvas(const QString&, QObject* object)
{
    auto* canvas = qobject_cast<Canvas*>(object);
    return canvas ? new AccessibleCanvas(canvas) : nullptr;
}
} // namespace

Canvas::Canvas(QWidget* parent) : QWidget(parent)
{
    setFocusPolicy(Qt::NoFocus);
    static const bool accessibleCanvasInstalled = [] {
        QAccessible::installFactory(accessibleCanvas);
        return true;
    }();
    (void)accessibleCanvasInstalled;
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
