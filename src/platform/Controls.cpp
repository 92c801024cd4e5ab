// SPDX-License-Identifier: MIT
#include "platform/Controls.h"

#include <QAccessibleWidget>
#include <QKeyEvent>
#include <QMouseEvent>
#include <QPaintEngine>
#include <QPainter>
#include <QStyle>
#include <QStyleOptionGroupBox>
#include <QStylePainter>
#include <algorithm>
#include <cmath>

#include "platform/DeferredIcons.h"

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
           DeferredIconsStyle::drawingStyle(widget->style())
                   ->name()
                   .compare(QLatin1String("fusion"), Qt::CaseInsensitive) == 0;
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
    QStylePainter painter(this);
    if (keepsStaticParts(this) && paintKept(painter))
        return;
    paintInked(painter);
}

namespace {
// Rows of the frame drawn or blended at a time. Qt hands a drawing of more than about a hundred
// lines' pieces to its thread pool.
constexpr int kRunRows = 48;

// Where the frame's line runs (pixel centres inside the style's frame rectangle), and the radius
// of its corners.
QRectF frameLine(const QRect& frame)
{
    return QRectF(frame).adjusted(0.5, 0.5, -0.5, -0.5);
}
constexpr qreal kFrameRadius = 2.0;

// The frame's line: the ink at 60 %, along the style's frame rectangle (the clip leaves the gap
// for the title).
void strokeFrame(QPainter& painter, const QRect& frame, const QColor& ink,
                 const QPainterPath* piecesOfIt = nullptr)
{
    QColor line = ink;
    line.setAlphaF(0.6f);
    painter.save();
    painter.setRenderHint(QPainter::Antialiasing);
    painter.setPen(QPen(line, 1.0));
    painter.setBrush(Qt::NoBrush);
    if (piecesOfIt)
        painter.drawPath(*piecesOfIt);
    else
        painter.drawRoundedRect(frameLine(frame), kFrameRadius, kFrameRadius);
    painter.restore();
}

// The frame's four corners, each with a few pixels of the edges on both sides: the points of
// Qt's rounded rectangle (QPaintEngineEx::drawRoundedRect) for the frame of strokeFrame, in the
// same order and direction, so that where the stroke of these pieces and that of the whole
// frame meet the corners' squares they land on the same pixels. Drawing the whole frame to
// clip all but its corners away strokes and clips every pixel of its edges.
QPainterPath frameCorners(const QRect& frame)
{
    constexpr qreal kappa = 0.5522847498; // as Qt's
    constexpr qreal edge = 4.0;           // beyond the corners' squares, and a pen's cap
    const QRectF r = frameLine(frame);
    const qreal x1 = r.left();
    const qreal x2 = r.right();
    const qreal y1 = r.top();
    const qreal y2 = r.bottom();
    const qreal rx = std::min(kFrameRadius, r.width() / 2);
    const qreal ry = std::min(kFrameRadius, r.height() / 2);
    QPainterPath corners;
    // top right, bottom right, bottom left, top left, as the frame's path goes round
    corners.moveTo(x2 - rx - edge, y1);
    corners.lineTo(x2 - rx, y1);
    corners.cubicTo(x2 - (1 - kappa) * rx, y1, x2, y1 + (1 - kappa) * ry, x2, y1 + ry);
    corners.lineTo(x2, y1 + ry + edge);
    corners.moveTo(x2, y2 - ry - edge);
    corners.lineTo(x2, y2 - ry);
    corners.cubicTo(x2, y2 - (1 - kappa) * ry, x2 - (1 - kappa) * rx, y2, x2 - rx, y2);
    corners.lineTo(x2 - rx - edge, y2);
    corners.moveTo(x1 + rx + edge, y2);
    corners.lineTo(x1 + rx, y2);
    corners.cubicTo(x1 + (1 - kappa) * rx, y2, x1, y2 - (1 - kappa) * ry, x1, y2 - ry);
    corners.lineTo(x1, y2 - ry - edge);
    corners.moveTo(x1, y1 + ry + edge);
    corners.lineTo(x1, y1 + ry);
    corners.cubicTo(x1, y1 + (1 - kappa) * ry, x1 + (1 - kappa) * rx, y1, x1 + rx, y1);
    corners.lineTo(x1 + rx + edge, y1);
    return corners;
}

QRegion frameClip(const QRect& side, const QRect& title)
{
    return QRegion(side).subtracted(title.adjusted(-2, 0, 2, 0));
}

// The pixels a painting lands in, when they are an image whose blending is the one the frame's
// strips were made for.
bool blendsLikeStrips(QPainter& painter)
{
    const QPaintDevice* device =
        painter.paintEngine() ? painter.paintEngine()->paintDevice() : nullptr;
    if (!device || device->devType() != QInternal::Image)
        return false;
    const QImage::Format format = static_cast<const QImage*>(device)->format();
    return format == QImage::Format_RGB32 || format == QImage::Format_ARGB32_Premultiplied;
}
// The parts of a control of this size that take one ink each, left to right.
QList<QRect> inkedSides(const SplitInk& ink, QSize size)
{
    if (!ink.isSplit(size.width()))
        return {QRect(QPoint(0, 0), size)};
    return {QRect(0, 0, ink.split, size.height()),
            QRect(ink.split, 0, size.width() - ink.split, size.height())};
}

// Draws image at `at` a few rows at a time: Qt blends a clipped image of many rows on threads of
// its own, which costs far more than the blending for a strip a few pixels wide (and, the first
// time, starts those threads).
void drawInRuns(QPainter& painter, QPoint at, const QImage& image)
{
    for (int y = 0; y < image.height(); y += kRunRows)
        painter.drawImage(at + QPoint(0, y), image,
                          QRect(0, y, image.width(), std::min(kRunRows, image.height() - y)));
}
} // namespace

// The style lays out and draws the title in the ink; the frame, which some styles draw from a
// fixed picture, is drawn here in the ink along the style's frame rectangle.
void GroupBox::paintInked(QPainter& painter)
{
    QStyleOptionGroupBox option;
    initStyleOption(&option);
    option.subControls &= ~QStyle::SC_GroupBoxFrame;
    const QRect frame =
        style()->subControlRect(QStyle::CC_GroupBox, &option, QStyle::SC_GroupBoxFrame, this);
    const QRect title =
        style()->subControlRect(QStyle::CC_GroupBox, &option, QStyle::SC_GroupBoxLabel, this);
    for (const QRect& side : inkedSides(m_ink, size())) {
        const QColor ink = m_ink.at(side.left());
        painter.save();
        painter.setClipRect(side);
        QStyleOptionGroupBox inked = option;
        inked.textColor = ink;
        inked.palette.setColor(QPalette::WindowText, ink);
        style()->drawComplexControl(QStyle::CC_GroupBox, &inked, &painter, this);
        painter.setClipRegion(frameClip(side, title));
        strokeFrame(painter, frame, ink);
        painter.restore();
    }
}

// As paintInked paints, with the title laid out and most of the frame drawn once: the title a
// kept QStaticText where the style's drawText puts it, the frame's straight edges its strips.
// False, having drawn nothing, where that would not give the same pixels.
bool GroupBox::paintKept(QPainter& painter)
{
    const QString text = title();
    if (isCheckable() || !isEnabled() || hasFocus() || text.isEmpty() ||
        text.contains(QLatin1Char('&')) || text.contains(QLatin1Char('\n')) ||
        text.isRightToLeft() || layoutDirection() != Qt::LeftToRight ||
        (alignment() & Qt::AlignHorizontal_Mask) != Qt::AlignLeft || devicePixelRatioF() != 1.0 ||
        !blendsLikeStrips(painter))
        return false;
    if (m_kept.size != size() || m_kept.title != text || m_kept.font != painter.font() ||
        m_kept.style != style()) {
        QStyleOptionGroupBox option;
        initStyleOption(&option);
        m_kept = Kept();
        m_kept.size = size();
        m_kept.title = text;
        m_kept.font = painter.font();
        m_kept.style = style();
        m_kept.frame =
            style()->subControlRect(QStyle::CC_GroupBox, &option, QStyle::SC_GroupBoxFrame, this);
        m_kept.titleRect =
            style()->subControlRect(QStyle::CC_GroupBox, &option, QStyle::SC_GroupBoxLabel, this);
        // The straight edges four pixels deep between corners of four by four: the rounded
        // corners (radius 2) lie within three.
        const QRect f = m_kept.frame;
        m_kept.stripRects = {QRect(f.left() + 4, f.top(), f.width() - 8, 4),
                             QRect(f.left() + 4, f.bottom() - 3, f.width() - 8, 4),
                             QRect(f.left(), f.top() + 4, 4, f.height() - 8),
                             QRect(f.right() - 3, f.top() + 4, 4, f.height() - 8)};
        for (const QPoint corner :
             {f.topLeft(), QPoint(f.right() - 3, f.top()), QPoint(f.left(), f.bottom() - 3),
              QPoint(f.right() - 3, f.bottom() - 3)})
            m_kept.corners += QRect(corner, QSize(4, 4));
        m_kept.cornerPieces = frameCorners(f);
        m_kept.titleText.setText(text);
        m_kept.titleText.setTextFormat(Qt::PlainText);
        m_kept.titleText.prepare(QTransform(), painter.font());
    }
    const QRect& r = m_kept.titleRect;
    if (m_kept.frame.width() < 8 || m_kept.frame.height() < 8 ||
        m_kept.titleText.size().width() > r.width() ||
        m_kept.titleText.size().height() > r.height())
        return false;

    for (const QRect& side : inkedSides(m_ink, size())) {
        const QColor ink = m_ink.at(side.left());
        const FrameStrips& frame = stripsFor(ink);
        painter.save();
        painter.setClipRect(side, Qt::IntersectClip);
        painter.setPen(QPen(ink, 1));
        painter.drawStaticText(r.topLeft(), m_kept.titleText);
        for (size_t i = 0; i < frame.strips.size(); ++i)
            drawInRuns(painter, m_kept.stripRects[i].topLeft(), frame.strips[i]);
        painter.restore();
        // The corners' curves are drawn where they land: their points' rounding depends on
        // where in the window the box is.
        painter.save();
        painter.setClipRegion(frameClip(side, r).intersected(m_kept.corners));
        strokeFrame(painter, m_kept.frame, ink, &m_kept.cornerPieces);
        painter.restore();
    }
    return true;
}

const GroupBox::FrameStrips& GroupBox::stripsFor(const QColor& ink)
{
    for (const FrameStrips& made : m_kept.inks) {
        if (made.ink == ink)
            return made;
    }
    // Two inks show at most: the one made longer ago makes room.
    m_kept.inks[0] = std::move(m_kept.inks[1]);
    FrameStrips& made = m_kept.inks[1];
    made = FrameStrips();
    made.ink = ink;
    // Each strip is drawn on an image of its own size. A straight edge lands on the same pixels
    // at any whole-pixel offset, and where the image's bounds cut the frame's other lines, they
    // are cut within the corners, which the strips leave out.
    const QRegion clip = frameClip(rect(), m_kept.titleRect);
    for (size_t i = 0; i < made.strips.size(); ++i) {
        const QRect& strip = m_kept.stripRects[i];
        QImage image(strip.size(), QImage::Format_ARGB32_Premultiplied);
        image.fill(Qt::transparent);
        QPainter p(&image);
        p.translate(-strip.topLeft());
        // A few rows at a time, as drawInRuns blends them, so that Qt keeps the work on this
        // thread.
        for (int y = strip.top(); y <= strip.bottom(); y += kRunRows) {
            p.setClipRegion(clip.intersected(
                QRect(strip.left(), y, strip.width(), std::min(kRunRows, strip.bottom() + 1 - y))));
            strokeFrame(p, m_kept.frame, ink);
        }
        p.end();
        made.strips[i] = std::move(image);
    }
    return made;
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
    if (m_lineFont != painter.font()) {
        m_lines.clear();
        m_lineFont = painter.font();
    }
    auto kept = m_lines.constFind(line);
    if (kept == m_lines.constEnd()) {
        if (m_lines.size() >= kKeptLines)
            m_lines.clear();
        QStaticText laidOut(line);
        laidOut.setTextFormat(Qt::PlainText);
        laidOut.prepare(QTransform(), painter.font());
        kept = m_lines.insert(line, laidOut);
    }
    const QStaticText& laidOut = *kept;
    const QRect r = contentsRect();
    const QSizeF size = laidOut.size();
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
        painter.drawStaticText(at, laidOut);
        return;
    }
    // Across the divider: each side in its own ink.
    for (const QRect& side : inkedSides(m_ink, QWidget::size())) {
        painter.save();
        painter.setClipRect(side, Qt::IntersectClip);
        painter.setPen(QPen(m_ink.at(side.left()), 1));
        painter.drawStaticText(at, laidOut);
        painter.restore();
    }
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
    for (const QRect& side : inkedSides(m_ink, size())) {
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
    // A value label shows one of a few hundred texts, each measured once.
    const QString line = text();
    auto known = m_measuredWidths.constFind(line);
    if (known == m_measuredWidths.constEnd()) {
        if (m_measuredWidths.size() >= 1024)
            m_measuredWidths.clear();
        known = m_measuredWidths.insert(line, fontMetrics().horizontalAdvance(line));
    }
    const QRect box = contentsRect();
    const int width = std::min(box.width(), *known);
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
        m_measuredWidths.clear();
    QLabel::changeEvent(event);
}

} // namespace platform
