// SPDX-License-Identifier: MIT
#pragma once
// The edge light: a frameless window over the whole of one screen, above the other windows, that
// lights only a band along the screen's edges (all four, or the two sides), with rounded inner
// corners. The call the user is in shows through the middle, and input passes through the whole
// window, band included, so it never takes a click or the focus.
//
// Its light is the main window's: the part left of the dividing line takes the left area's
// colour, the part right of it the right area's, with the line at the same fraction of the
// screen's width as the divider. A change repaints only the part of the band it changes.
//
// On X11 without a compositor the window is shaped to the band, so the middle is the desktop
// itself; with a compositor (and on Windows and macOS) its middle is transparent instead. On
// X11 the band can be reserved as the desktop's panels are, so that maximised windows stay
// inside it. On Windows and macOS it is kept out of screen captures where the system allows.
#include <QColor>
#include <QPainterPath>
#include <QPointer>
#include <QRegion>
#include <QScreen>
#include <QWidget>
#include <memory>

#include "edgelight/Shape.h"

namespace edgelight {

// The band on a screen of the given size: its width in pixels, the inner edge as a path (the
// lit part is the screen outside it) and the lit pixels as a region.
struct Band {
    Band(QSize screen, Shape shape);

    QRect outer;
    int width = 0;
    int radius = 0;     // of the inner corners
    QPainterPath inner; // the unlit middle
    QPainterPath lit;   // the band itself, for a smoothed paint
    QRegion region;     // the lit pixels, as the mask and the unsmoothed paint take them
    QRegion reach;      // every pixel a smoothed paint of the band touches
};

class EdgeLightWindow : public QWidget {
    Q_OBJECT

public:
    EdgeLightWindow();
    ~EdgeLightWindow() override;

    // Whether the platform lets a window stay above the others (Wayland does not).
    static bool platformKeepsWindowsAbove();
    // Whether the desktop composites windows, so that a window's transparent parts show what
    // lies beneath; without, the band's window is cut to the band.
    static bool desktopComposites();

    // Covers screen (or the main screen when it is null or gone); follows its resolution.
    void placeOn(QScreen* screen);
    QScreen* targetScreen() const { return m_screen; }

    void setShape(Shape shape);
    Shape shape() const { return m_shape; }

    // The two lights and the dividing line as a fraction of the width, from 0 to 1.
    void setLight(const QColor& left, const QColor& right, double split);
    QColor leftColour() const { return m_left; }
    QColor rightColour() const { return m_right; }
    // The first column of the right light.
    int splitColumn() const;

    // Whether the band is reserved on the desktop, so that maximised windows stay inside it.
    void setKeepClear(bool keepClear);

    // The band as it is laid out now, in window coordinates.
    const Band& band() const { return m_band; }
    // Whether the middle is transparent (a compositor draws it) rather than cut out.
    bool isTranslucent() const { return m_translucent; }

protected:
    void paintEvent(QPaintEvent* event) override;
    void showEvent(QShowEvent* event) override;
    void hideEvent(QHideEvent* event) override;
    bool eventFilter(QObject* watched, QEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;

private:
    void layOut();
    void reshape();
    void applyMask();
    void reserveBand();
    void afterShown();
    // The band's pixels between the columns [from, to).
    QRegion bandColumns(int from, int to) const;

    QPointer<QScreen> m_screen;
    Shape m_shape;
    Band m_band{QSize(), Shape()};
    QColor m_left = Qt::white;
    QColor m_right = Qt::white;
    double m_split = 0.5;
    bool m_keepClear = false;
    bool m_translucent = false;
    bool m_awaitingExposure = false;        // shown, and not yet on the screen
    std::unique_ptr<QWidget> m_reservation; // holds the band's reservation on X11
};

} // namespace edgelight
