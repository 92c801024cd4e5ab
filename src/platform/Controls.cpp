// SPDX-License-Identifier: MIT
#include "platform/Controls.h"

#include <QAccessibleWidget>
#include <QKeyEvent>
#include <QMouseEvent>
#include <QPainter>
#include <QStyle>
#include <QStyleOptionGroupBox>
#include <QStylePainter>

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
        if (role() == QAccessible::Button)
            return {pressAction()};
        return QAccessibleWidget::actionNames();
    }
    void doAction(const QString& name) override
    {
        if (name == pressAction() && role() == QAccessible::Button)
            emit canvas()->accessiblePressed();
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

// The parts of a control of this size that take one ink each, left to right.
QList<QRect> inkedSides(const SplitInk& ink, QSize size)
{
    if (!ink.isSplit(size.width()))
        return {QRect(QPoint(0, 0), size)};
    return {QRect(0, 0, ink.split, size.height()),
            QRect(ink.split, 0, size.width() - ink.split, size.height())};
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

bool GroupBox::event(QEvent* event)
{
    // QGroupBox::event takes the space bar for its check box, also when it has none.
    const QEvent::Type type = event->type();
    if (!isCheckable() && (type == QEvent::KeyPress || type == QEvent::KeyRelease)) {
        event->ignore();
        return false;
    }
    return QGroupBox::event(event);
}

void GroupBox::setInk(const SplitInk& ink)
{
    if (ink == m_ink)
        return;
    m_ink = ink;
    update();
}

// As QGroupBox paints itself, with the ink as the window text (and the title's colour, which
// some styles take instead) of the palette the style paints with.
void GroupBox::paintEvent(QPaintEvent* event)
{
    if (!m_ink.left.isValid()) {
        QGroupBox::paintEvent(event);
        return;
    }
    QStylePainter painter(this);
    QStyleOptionGroupBox option;
    initStyleOption(&option);
    for (const QRect& side : inkedSides(m_ink, size())) {
        const QColor ink = m_ink.at(side.left());
        QStyleOptionGroupBox inked = option;
        inked.textColor = ink;
        inked.palette.setColor(QPalette::WindowText, ink);
        painter.save();
        painter.setClipRect(side, Qt::IntersectClip);
        painter.drawComplexControl(QStyle::CC_GroupBox, inked);
        painter.restore();
    }
}

Label::Label(QWidget* parent) : QLabel(parent) {}

void Label::paintEvent(QPaintEvent* event)
{
    if (!m_ink.isSplit(width())) {
        QLabel::paintEvent(event);
        return;
    }
    // Across the divider: the text as the style draws a label's, once per side in its ink.
    QPainter painter(this);
    const int align = int(QStyle::visualAlignment(layoutDirection(), alignment()));
    for (const QRect& side : inkedSides(m_ink, size())) {
        QPalette inked = palette();
        inked.setColor(QPalette::WindowText, m_ink.at(side.left()));
        painter.setClipRect(side);
        style()->drawItemText(&painter, contentsRect(), align, inked, isEnabled(), text(),
                              foregroundRole());
    }
}

void Label::mousePressEvent(QMouseEvent* event)
{
    offerPress(onMouseDown, event);
}

void Label::setInk(const SplitInk& ink)
{
    if (ink == m_ink)
        return;
    const bool wasSplit = m_ink.isSplit(width());
    m_ink = ink;
    if (palette().color(QPalette::WindowText) != ink.left) {
        QPalette inked = palette();
        inked.setColor(QPalette::WindowText, ink.left);
        setPalette(inked); // repaints
    } else if (wasSplit || ink.isSplit(width())) {
        update();
    }
}

QPair<int, int> Label::textColumns() const
{
    const int align = int(QStyle::visualAlignment(layoutDirection(), alignment()));
    const QRect box = contentsRect();
    const QRect drawn =
        style()->itemTextRect(fontMetrics(), box, align, isEnabled(), text()).intersected(box);
    return {drawn.left(), drawn.left() + drawn.width()};
}

Slider::Slider(Qt::Orientation orientation, QWidget* parent) : QSlider(orientation, parent) {}

void Slider::setInk(const SplitInk& ink)
{
    if (ink == m_ink)
        return;
    m_ink = ink;
    if (hasFocus())
        update();
}

void Slider::paintEvent(QPaintEvent* event)
{
    QSlider::paintEvent(event);
    if (!hasFocus() || !m_ink.left.isValid())
        return;
    QPainter painter(this);
    const QRect r = rect();
    const int w = kFocusWidth;
    QRegion frame(r);
    frame -= r.adjusted(w, w, -w, -w);
    for (const QRect& side : inkedSides(m_ink, size())) {
        for (const QRect& piece : frame.intersected(side))
            painter.fillRect(piece, m_ink.at(side.left()));
    }
}

} // namespace platform
