// SPDX-License-Identifier: MIT
#pragma once
// The control kinds the windows are built from, on top of Qt's widgets. Painting and taking a
// press are handlers the window sets (a paint handler draws with the painter it is given; a
// mouse-down handler answers whether it took the press); a drag is a signal.
//
// Mouse routing follows Qt: a press a widget does not accept goes on to its parent. A canvas or
// label without a mouse-down handler, or whose handler returns false, leaves the press to its
// parent; a label whose handler returns true keeps it, and a group box keeps every press on it.
#include <QAccessible>
#include <QColor>
#include <QGroupBox>
#include <QHash>
#include <QImage>
#include <QLabel>
#include <QPainterPath>
#include <QStaticText>
#include <QWidget>
#include <array>
#include <functional>

class QPainter;

namespace platform {

using PaintHandler = std::function<void(QPainter&)>;
using MouseDownHandler = std::function<bool(int x, int y)>;

// A widget that paints through its paint handler and reports presses and drags.
// A drag is delivered only for a press the mouse-down handler took, with positions relative to
// the canvas even outside it.
class Canvas : public QWidget {
    Q_OBJECT

public:
    explicit Canvas(QWidget* parent);

    PaintHandler onPaint;
    MouseDownHandler onMouseDown;

    // What assistive technology can do with the canvas: with a press handler the canvas reads as
    // a button that can be pressed, with a value setter as a slider whose value can be read and
    // set; otherwise it reads in its accessible role.
    std::function<void()> onAccessiblePress;
    struct AccessibleValue {
        int minimum = 0;
        int maximum = 0;
        std::function<int()> current;
        std::function<void(int)> set;
    };
    AccessibleValue accessibleValue;
    QAccessible::Role accessibleRole = QAccessible::Client;

signals:
    // The mouse moved with the button held, after a press the mouse-down handler took.
    void mouseDragged(int x, int y);

protected:
    void paintEvent(QPaintEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;
    void mouseMoveEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;

private:
    bool m_dragging = false;
};

// A label keeps its text laid out between paints, so that a change of the light behind it draws
// the text again without laying it out again; the pixels are the ones Qt's own painting gives.
// Only where that is so: with the Fusion style, at whole-number device pixel ratios, for one
// line of plain left-to-right text. setStaticPartsKept(false) paints every label as QLabel
// does, for comparison.
void setStaticPartsKept(bool kept);

// The ink of a text over two lights side by side: the columns left of split (in the control's
// own coordinates) take left, the others right. One ink when both are the same.
struct SplitInk {
    QColor left;
    QColor right;
    int split = 0;

    static SplitInk single(const QColor& ink) { return {ink, ink, 0}; }
    // Whether both inks show on a control of this width.
    bool isSplit(int width) const { return left != right && split > 0 && split < width; }
    QColor at(int x) const { return x < split ? left : right; }
    bool operator==(const SplitInk& other) const
    {
        return left == other.left && right == other.right && split == other.split;
    }
    bool operator!=(const SplitInk& other) const { return !(*this == other); }
};

// A group box that keeps the presses on it, leaves the keys its children do not use to its
// parent (a plain QGroupBox takes the space bar even when it has no check box), and draws its
// title and frame in an ink of its owner's choice. Its palette stays as it is, so the controls
// inside keep their style's look.
class GroupBox : public QGroupBox {
    Q_OBJECT

public:
    explicit GroupBox(QWidget* parent);

    // The colour of the title and the frame; invalid (the default) leaves both to the style.
    const SplitInk& ink() const { return m_ink; }
    void setInk(const SplitInk& ink);

protected:
    bool event(QEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;
    void paintEvent(QPaintEvent* event) override;

private:
    // The frame's straight edges, drawn once per ink: each strip holds the pixels the frame's
    // stroke gives there over nothing (premultiplied), which drawn over the light are the pixels
    // the stroke gives over it.
    struct FrameStrips {
        QColor ink;
        std::array<QImage, 4> strips;
    };
    // What stays the same from paint to paint: laid out for one size, title, font and style.
    struct Kept {
        QSize size;
        QString title;
        QFont font;
        const QStyle* style = nullptr;
        QRect frame;
        QRect titleRect;
        std::array<QRect, 4> stripRects;
        QRegion corners;
        QPainterPath cornerPieces; // the frame's corners and the ends of its edges
        QStaticText titleText;
        std::array<FrameStrips, 2> inks; // black and white at most
    };

    void paintInked(QPainter& painter);
    bool paintKept(QPainter& painter);
    const FrameStrips& stripsFor(const QColor& ink);

    SplitInk m_ink;
    Kept m_kept;
};

class Label : public QLabel {
    Q_OBJECT

public:
    explicit Label(QWidget* parent);
    MouseDownHandler onMouseDown;

    // The text's colour. One ink goes into the palette's window text; a split one is painted
    // side by side (the palette then holds the left ink).
    const SplitInk& ink() const { return m_ink; }
    void setInk(const SplitInk& ink);

    // The columns the text covers, in the label's coordinates, as it is laid out: [first, end).
    QPair<int, int> textColumns() const;

protected:
    void paintEvent(QPaintEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;
    void changeEvent(QEvent* event) override;

private:
    void paintAsQLabel(QPaintEvent* event);

    // The texts shown lately, laid out with m_lineFont: laying a text out costs more than drawing
    // it, and a value label goes back and forth among a few texts.
    static constexpr qsizetype kKeptLines = 32;
    QHash<QString, QStaticText> m_lines;
    QFont m_lineFont;
    SplitInk m_ink;
    // The widths of the texts shown so far (measuring is dear; a value label's text changes
    // often, among few texts).
    mutable QHash<QString, int> m_measuredWidths;
};

} // namespace platform
