// SPDX-License-Identifier: MIT
#include "platform/Controls.h"

#include <QAccessibleWidget>
#include <QKeyEvent>
#include <QMouseEvent>
#include <QPainter>
#include <QStyle>
#include <QStyleOptionGroupBox>
#include <QStylePainter>
#include <vector>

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

void GroupBox::changeEvent(QEvent* event)
{
    const QEvent::Type type = event->type();
    if (type == QEvent::StyleChange || type == QEvent::PaletteChange ||
        type == QEvent::FontChange || type == QEvent::LayoutDirectionChange)
        m_panelKnown = false;
    QGroupBox::changeEvent(event);
}

const QRegion& GroupBox::panel(const QStyleOptionGroupBox& option)
{
    if (m_panelKnown && m_panelTitle == option.text && m_panelSize == size())
        return m_panel;
    m_panelKnown = true;
    m_panelTitle = option.text;
    m_panelSize = size();
    m_panel = QRegion();
    // The style's painting on nothing: the inside is whatever it left at the middle of the
    // contents, and all of it that the same colour reaches from there, whatever its shape and
    // margins in the style. The frame and title around it stay the style's, pixel for pixel.
    QImage image(size(), QImage::Format_ARGB32_Premultiplied);
    image.fill(Qt::transparent);
    {
        QPainter painter(&image);
        style()->drawComplexControl(QStyle::CC_GroupBox, &option, &painter, this);
    }
    const QPoint middle =
        style()
            ->subControlRect(QStyle::CC_GroupBox, &option, QStyle::SC_GroupBoxContents, this)
            .center();
    if (!image.rect().contains(middle) || qAlpha(image.pixel(middle)) == 0)
        return m_panel; // nothing painted there
    // A scanline fill from the middle, on the image's own pixels.
    const int w = image.width();
    const int h = image.height();
    const auto pixel = [&image](int x, int y) {
        return reinterpret_cast<const QRgb*>(image.constScanLine(y))[x];
    };
    const QRgb colour = pixel(middle.x(), middle.y());
    std::vector<unsigned char> inside(size_t(w) * size_t(h));
    const auto fills = [&](int x, int y) {
        return !inside[size_t(y) * size_t(w) + size_t(x)] && pixel(x, y) == colour;
    };
    std::vector<QPoint> todo{middle};
    while (!todo.empty()) {
        const QPoint p = todo.back();
        todo.pop_back();
        const int y = p.y();
        if (!fills(p.x(), y))
            continue;
        int left = p.x();
        int right = p.x();
        while (left > 0 && fills(left - 1, y))
            --left;
        while (right < w - 1 && fills(right + 1, y))
            ++right;
        std::fill_n(inside.begin() + qsizetype(y) * w + left, right - left + 1, 1);
        for (const int next : {y - 1, y + 1}) {
            if (next < 0 || next >= h)
                continue;
            bool inRun = false;
            for (int x = left; x <= right; ++x) {
                const bool fill = fills(x, next);
                if (fill && !inRun)
                    todo.push_back({x, next});
                inRun = fill;
            }
        }
    }
    // The runs of each row; rows with the same runs make one band of rectangles.
    const auto runsOf = [&](int y) {
        QList<QPair<int, int>> runs;
        const unsigned char* row = inside.data() + size_t(y) * size_t(w);
        for (int x = 0; x < w;) {
            if (!row[x]) {
                ++x;
                continue;
            }
            const int start = x;
            while (x < w && row[x])
                ++x;
            runs.append({start, x - start});
        }
        return runs;
    };
    QList<QRect> runs;
    for (int y = 0; y < h;) {
        const QList<QPair<int, int>> band = runsOf(y);
        int height = 1;
        while (y + height < h && runsOf(y + height) == band)
            ++height;
        for (const auto& [start, width] : band)
            runs.append(QRect(start, y, width, height));
        y += height;
    }
    m_panel.setRects(runs.constData(), int(runs.size()));
    return m_panel;
}

// As QGroupBox paints itself, with the ink as the window text (and the title's colour, which
// some styles take instead) of the palette the style paints with, and without the panel a style
// may fill its inside with: the light behind shows there as it is.
void GroupBox::paintEvent(QPaintEvent*)
{
    QStylePainter painter(this);
    QStyleOptionGroupBox option;
    initStyleOption(&option);
    const QRegion paintable = QRegion(rect()) - panel(option);
    for (const QRect& side : inkedSides(m_ink, size())) {
        QStyleOptionGroupBox inked = option;
        if (m_ink.left.isValid()) {
            const QColor ink = m_ink.at(side.left());
            inked.textColor = ink;
            inked.palette.setColor(QPalette::WindowText, ink);
        }
        painter.save();
        painter.setClipRegion(paintable.intersected(side), Qt::IntersectClip);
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
