// SPDX-License-Identifier: MIT
#pragma once
// The floors the benchmarks set Lumivar beside: Qt Widgets windows that do Lumivar's work with
// nothing of Lumivar's own, so that a ratio to them is what Lumivar adds.
//
// The bare window paints the same two light areas, 804 x 578, divided where the divider says, and
// is paced as Lumivar is (the same frame pacer). The arrow keys move the divider by 10 of 8000 and
// repaint only the strip between the old and the new line; after Tab they change the left area's
// red by 1 instead, repainting that area. It draws no text.
//
// With controls it also has what Lumivar shows over the light, as stock widgets without any
// caching: a menu bar with four menus, two QGroupBox with four QLabel captions, four QSlider and
// four QLabel values each, at Lumivar's places, the divider's QSlider and the hint's QLabel. Tab
// then goes into the left red slider, whose keys move it by 1 and recolour the left area.
#include <QMainWindow>
#include <QSlider>

class FloorLight;

class FloorWindow : public QMainWindow {
    Q_OBJECT

public:
    explicit FloorWindow(bool withControls);

    // The light and, with controls, everything over it.
    QWidget* light() const;
    // The left area's red slider; null without controls.
    QSlider* redSlider() const { return m_red; }

protected:
    void keyPressEvent(QKeyEvent* event) override;

private:
    void moveDivider(int by);
    void setRed(int red);

    FloorLight* m_light = nullptr;
    QSlider* m_red = nullptr;
    QSlider* m_divider = nullptr;
    QList<QWidget*> m_controls;
    bool m_colourKeys = false; // the bare window after Tab
};
