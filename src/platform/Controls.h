// SPDX-License-Identifier: MIT
#pragma once
// The control kinds the windows are built from, on top of Qt's widgets. Painting and taking a
// press are handlers the window sets (a paint handler draws with the painter it is given; a
// mouse-down handler answers whether it took the press); a drag and an assistive technology's
// press are signals.
//
// Mouse routing follows Qt: a press a widget does not accept goes on to its parent. A canvas or
// label without a mouse-down handler, or whose handler returns false, leaves the press to its
// parent; a label whose handler returns true keeps it, and a group box keeps every press on it.
#include <QAccessible>
#include <QColor>
#include <QGroupBox>
#include <QLabel>
#include <QRegion>
#include <QSlider>
#include <QWidget>
#include <functional>

class QPainter;
class QStyleOptionGroupBox;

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

    // What assistive technology can do with the canvas: with a value setter it reads as a slider
    // whose value can be read and set; otherwise it reads in its accessible role, and as a button
    // it can be pressed (accessiblePressed).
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
    // Assistive technology pressed the canvas, whose accessible role is a button.
    void accessiblePressed();

protected:
    void paintEvent(QPaintEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;
    void mouseMoveEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;

private:
    bool m_dragging = false;
};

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
// parent (a plain QGroupBox takes the space bar even when it has no check box), and has its
// title drawn in an ink of its owner's choice. The style paints it as it paints any group box,
// with the ink as the window text of the palette it paints with; the widget's own palette stays
// as it is, so the controls inside keep their style's look. A split ink has the style paint it
// once per side, each clipped to its side. What lies behind shows through the frame's inside:
// the even panel some styles fill it with (Fusion's, a few percent darker) is taken out.
class GroupBox : public QGroupBox {
    Q_OBJECT

public:
    explicit GroupBox(QWidget* parent);

    // The colour of the title; invalid (the default) leaves it to the palette.
    const SplitInk& ink() const { return m_ink; }
    void setInk(const SplitInk& ink);

protected:
    bool event(QEvent* event) override;
    void changeEvent(QEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;
    void paintEvent(QPaintEvent* event) override;

private:
    // Where the style paints the frame's inside with a panel of its own: taken out of what it
    // may paint. Found again only when what the group box is painted from changes (a paint of
    // the light repaints the group boxes above it).
    const QRegion& panel(const QStyleOptionGroupBox& option);

    SplitInk m_ink;
    QRegion m_panel;
    QString m_panelTitle;
    QSize m_panelSize;
    bool m_panelKnown = false;
};

// A label whose text takes an ink of its owner's choice: one ink is the palette's window text, as
// for any QLabel; a split one has the style draw the text once per side, each clipped to its side
// and with its own ink.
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

private:
    SplitInk m_ink;
};

// A slider as the style paints it, with the keyboard focus shown on top in an ink of its
// owner's choice: a frame two pixels wide along the slider's edges, where the light shows round
// the groove and the handle. The style's own focus mark is drawn in its highlight colour, which
// can vanish on a light of that colour; the ink is chosen to stand out from the light behind.
class Slider : public QSlider {
    Q_OBJECT

public:
    Slider(Qt::Orientation orientation, QWidget* parent);

    // The colour of the focus frame; invalid (the default) leaves the focus to the style.
    const SplitInk& ink() const { return m_ink; }
    void setInk(const SplitInk& ink);

    // The width of the focus frame, in the slider's units.
    static constexpr int kFocusWidth = 2;

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    SplitInk m_ink;
};

} // namespace platform
