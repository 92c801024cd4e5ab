// SPDX-License-Identifier: MIT
#include "platform/Controls.h"

#include <QAccessibleWidget>
#include <QKeyEvent>
#include <QMouseEvent>
#include <QPainter>
#include <QStyle>
#include <QStyleOptionGroupBox>
#include <QStylePainter>
#include <algorithm>
#include <cmath>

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

bool g_staticPartsKept = true;

// Whether a widget's laid-out text can be kept: the Fusion style draws a label's text with
// QPainter::drawText, whose pixels a kept QStaticText at the same place gives too; other styles
// may draw text their own way, and fractional device pixel ratios were not checked.
bool keepsStaticParts(const QWidget* widget)
{
    const qreal ratio = widget->devicePixelRatioF();
    return g_staticPartsKept && ratio == std::floor(ratio) &&
           widget->style()->name().compare(QLatin1String("fusion"), Qt::CaseInsensitive) == 0;
}
} // namespace

void setStaticPartsKept(bool kept)
{
    g_staticPartsKept = kept;
}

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

void GroupBox::paintEvent(QPaintEvent* event)
{
    if (!m_ink.left.isValid()) {
        QGroupBox::paintEvent(event);
        return;
    }
    // The style lays out and draws the title in the ink; the frame, which some styles draw
    // from a fixed picture, is drawn here in the ink along the style's frame rectangle.
    QStylePainter painter(this);
    QStyleOptionGroupBox option;
    initStyleOption(&option);
    option.subControls &= ~QStyle::SC_GroupBoxFrame;
    const QRect frame =
        style()->subControlRect(QStyle::CC_GroupBox, &option, QStyle::SC_GroupBoxFrame, this);
    const QRect title =
        style()->subControlRect(QStyle::CC_GroupBox, &option, QStyle::SC_GroupBoxLabel, this);
    const bool split = m_ink.isSplit(width());
    const int columns = split ? m_ink.split : width();
    for (const QRect side :
         {QRect(0, 0, columns, height()), QRect(columns, 0, width() - columns, height())}) {
        if (side.isEmpty())
            continue;
        const QColor ink = m_ink.at(side.left());
        painter.save();
        painter.setClipRect(side);
        QStyleOptionGroupBox inked = option;
        inked.textColor = ink;
        inked.palette.setColor(QPalette::WindowText, ink);
        painter.drawComplexControl(QStyle::CC_GroupBox, inked);

        painter.setRenderHint(QPainter::Antialiasing);
        QColor line = ink;
        line.setAlphaF(0.6f);
        painter.setPen(QPen(line, 1.0));
        painter.setBrush(Qt::NoBrush);
        // The frame's top line leaves room for the title where the two meet.
        painter.setClipRegion(QRegion(side).subtracted(title.adjusted(-2, 0, 2, 0)));
        painter.drawRoundedRect(QRectF(frame).adjusted(0.5, 0.5, -0.5, -0.5), 2.0, 2.0);
        painter.restore();
    }
}

Label::Label(QWidget* parent) : QLabel(parent) {}

// As QLabel paints one line of plain text (QPainter::drawText with the label's alignment in its
// contents), with the text laid out once per text and font.
void Label::paintEvent(QPaintEvent* event)
{
    const QString line = text();
    if (!keepsStaticParts(this) || textFormat() != Qt::PlainText || wordWrap() || margin() != 0 ||
        indent() >= 0 || frameWidth() != 0 || (buddy() && line.contains(QLatin1Char('&'))) ||
        !pixmap().isNull() || layoutDirection() != Qt::LeftToRight || line.isRightToLeft() ||
        line.contains(QLatin1Char('\n')))
        return paintAsQLabel(event);
    if (line.isEmpty())
        return;
    QPainter painter(this);
    if (m_line.text() != line || m_lineFont != painter.font()) {
        m_line.setText(line);
        m_line.setTextFormat(Qt::PlainText);
        m_line.prepare(QTransform(), painter.font());
        m_lineFont = painter.font();
    }
    const QRect r = contentsRect();
    const QSizeF size = m_line.size();
    const Qt::Alignment align = alignment();
    const qreal x = align & Qt::AlignRight     ? r.width() - size.width()
                    : align & Qt::AlignHCenter ? (r.width() - size.width()) / 2
                                               : 0.0;
    const qreal y = align & Qt::AlignBottom    ? r.height() - size.height()
                    : align & Qt::AlignVCenter ? (r.height() - size.height()) / 2
                                               : 0.0;
    // drawText clips to the rectangle only when the text does not fit in it.
    if (!QRectF(0, 0, r.width(), r.height()).contains(QRectF(QPointF(x, y), size)))
        painter.setClipRect(r, Qt::IntersectClip);
    const QPointF at(r.x() + x, r.y() + y);
    if (!m_ink.isSplit(width())) {
        painter.setPen(QPen(palette().brush(foregroundRole()), 1));
        painter.drawStaticText(at, m_line);
        return;
    }
    // Across the divider: each side in its own ink.
    for (const QRect& side : inkSides()) {
        painter.save();
        painter.setClipRect(side, Qt::IntersectClip);
        painter.setPen(QPen(m_ink.at(side.left()), 1));
        painter.drawStaticText(at, m_line);
        painter.restore();
    }
}

QList<QRect> Label::inkSides() const
{
    return {QRect(0, 0, m_ink.split, height()),
            QRect(m_ink.split, 0, width() - m_ink.split, height())};
}

void Label::paintAsQLabel(QPaintEvent* event)
{
    if (!m_ink.isSplit(width())) {
        QLabel::paintEvent(event);
        return;
    }
    // Plain text in two inks, each clipped to its side, laid out as QLabel lays it out.
    QPainter painter(this);
    const int align = int(QStyle::visualAlignment(layoutDirection(), alignment()));
    for (const QRect& side : inkSides()) {
        QPalette inked = palette();
        inked.setColor(QPalette::WindowText, m_ink.at(side.left()));
        painter.setClipRect(side);
        style()->drawItemText(&painter, contentsRect(), align, inked, isEnabled(), text(),
                              QPalette::WindowText);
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
    if (m_measuredWidth < 0 || m_measuredText != text()) {
        m_measuredText = text();
        m_measuredWidth = fontMetrics().horizontalAdvance(m_measuredText);
    }
    const QRect box = contentsRect();
    const int width = std::min(box.width(), m_measuredWidth);
    const Qt::Alignment align = QStyle::visualAlignment(layoutDirection(), alignment());
    int left = box.left();
    if (align & Qt::AlignRight)
        left = box.right() + 1 - width;
    else if (align & Qt::AlignHCenter)
        left = box.left() + (box.width() - width) / 2;
    return {left, left + width};
}

void Label::changeEvent(QEvent* event)
{
    if (event->type() == QEvent::FontChange || event->type() == QEvent::StyleChange)
        m_measuredWidth = -1;
    QLabel::changeEvent(event);
}

} // namespace platform
