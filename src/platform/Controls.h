#pragma once
// The control kinds the windows are built from, on top of Qt's widgets. Each takes its event
// handlers as plain functions, so a window wires the handlers named after its controls.
//
// Mouse routing follows Qt: a press a widget does not accept goes on to its parent. A canvas or
// label without a mouse-down handler, or whose handler returns false, leaves the press to its
// parent; a group box or label whose handler returns true keeps it.
#include <QGroupBox>
#include <QLabel>
#include <QWidget>
#include <functional>

class QPainter;

namespace platform {

using PaintHandler = std::function<void(QPainter&)>;
using MouseDownHandler = std::function<bool(int x, int y)>;
using MouseDragHandler = std::function<void(int x, int y)>;

// A widget that paints through its paint handler and reports presses and drags.
// A drag is delivered only for a press the mouse-down handler took, with positions relative to
// the canvas even outside it.
class Canvas : public QWidget {
public:
    explicit Canvas(QWidget* parent);

    PaintHandler onPaint;
    MouseDownHandler onMouseDown;
    MouseDragHandler onMouseDrag;

protected:
    void paintEvent(QPaintEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;
    void mouseMoveEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;

private:
    bool m_dragging = false;
};

class GroupBox : public QGroupBox {
public:
    explicit GroupBox(QWidget* parent);
    MouseDownHandler onMouseDown;

protected:
    void mousePressEvent(QMouseEvent* event) override;
};

class Label : public QLabel {
public:
    explicit Label(QWidget* parent);
    MouseDownHandler onMouseDown;

protected:
    void mousePressEvent(QMouseEvent* event) override;
};

} // namespace platform
