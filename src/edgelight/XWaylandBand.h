// SPDX-License-Identifier: MIT
#pragma once
// The edge light on a Wayland compositor that offers no layer shell but runs XWayland (GNOME's
// mutter): no Wayland window can keep itself above the others there, an X11 window that the
// window manager leaves alone (override-redirect) stays above every window, and one with an
// empty input shape lets clicks through to the Wayland windows beneath. So the bands are the
// X11 edge light's windows, shown by a helper: this program once more, on Qt's xcb platform,
// started with kHelperArgument. Each band here stands for one window there.
//
// The helper hears its bands' state on its standard input, one line of JSON for a band whenever
// it changes, and answers on its standard output when a band has been shown or hidden. It ends
// with its input, so it never outlives the program; one helper serves every band.
#include <QColor>
#include <QObject>
#include <QPointer>
#include <QScreen>

#include "edgelight/Shape.h"

namespace edgelight {

class XWaylandBand : public QObject {
    Q_OBJECT

public:
    // The helper's one argument, which main() looks for before anything else.
    static constexpr const char* kHelperArgument = "--xwayland-edge-light";

    XWaylandBand();
    ~XWaylandBand() override;

    XWaylandBand(const XWaylandBand&) = delete;
    XWaylandBand& operator=(const XWaylandBand&) = delete;

    // Whether the program runs on Qt's wayland platform and an X display answers.
    static bool available();

    void placeOn(QScreen* screen);
    void setShape(Shape shape);
    void setKeepClear(bool keepClear);
    void setLight(const QColor& left, const QColor& right, double split);
    void show();
    void hide();
    // Whether the band is to show, and its helper runs.
    bool isVisible() const;

signals:
    // The helper ended (it could not start, or it stopped): the band no longer shows.
    void helperEnded();
    // The helper reported the band shown or hidden.
    void shownChanged(bool shown);

private:
    void send();

    const int m_id;
    QPointer<QScreen> m_screen;
    Shape m_shape;
    bool m_keepClear = false;
    QColor m_left, m_right;
    double m_split = 0.5;
    bool m_visible = false;
};

// The helper's main: shows the bands it is told of on the X display, until its input ends.
int RunXWaylandBandHelper(int& argc, char** argv);

} // namespace edgelight
