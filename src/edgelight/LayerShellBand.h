// SPDX-License-Identifier: MIT
#pragma once
// The edge light on a Wayland compositor that offers the layer-shell protocol
// (zwlr_layer_shell_v1: wlroots compositors such as sway, and KWin), where a window cannot keep
// itself above the others: the band as layer surfaces in the overlay layer of its screen's
// output, one per lit edge, above every window and panel. They take no input (an empty input
// region: clicks reach the windows under them) and no keyboard; with "keep clear" each reserves
// its edge as a panel does, so that maximised windows stay inside the band.
//
// The top and bottom strips span the screen's width and reach as far into the middle as the
// rounded inner corners (transparent beside them); the side strips fill the height between
// them. Each is drawn into a shared-memory buffer with the band's geometry (Band, as the edge
// light's window has it), the left light left of the dividing line, the right light right of it.
//
// The surfaces travel on Qt's own connection to the compositor, and their events are dispatched
// with Qt's: the band needs no thread or connection of its own.
#include <QColor>
#include <QObject>
#include <QPointer>
#include <QScreen>
#include <memory>

#include "edgelight/EdgeLightWindow.h"
#include "edgelight/Shape.h"

namespace edgelight {

class LayerShellBand : public QObject {
    Q_OBJECT

public:
    LayerShellBand();
    ~LayerShellBand() override;

    LayerShellBand(const LayerShellBand&) = delete;
    LayerShellBand& operator=(const LayerShellBand&) = delete;

    // Whether the application runs on Qt's wayland platform and the compositor offers the
    // layer-shell protocol.
    static bool available();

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

    // Whether the band is reserved on the output, so that maximised windows stay inside it.
    void setKeepClear(bool keepClear);
    bool keepsClear() const { return m_keepClear; }

    // The band as it is laid out now, in the screen's coordinates.
    const Band& band() const { return m_band; }

    void show();
    void hide();
    bool isVisible() const { return m_visible; }

    // The compositor has configured every strip and each shows its buffer.
    bool isShown() const;
    // The sizes the compositor configured the strips with, top, bottom, left, right (those the
    // shape has).
    QList<QSize> configuredSizes() const;

signals:
    // Every strip of the band is on the screen, after a show or a change of its layout.
    void shown();
    // The compositor closed the band's surfaces (its output went, say): the band is hidden.
    void closed();

public:
    // A layer surface of the band, and what the compositor's events on it call.
    struct Strip;
    void stripConfigured(Strip& strip, unsigned serial);
    void stripClosed();

private:
    void layOut();
    void rebuild();
    void destroyStrips();
    void redraw();
    void draw(Strip& strip);
    void flush();

    QPointer<QScreen> m_screen;
    Shape m_shape;
    Band m_band{QSize(), Shape()};
    QColor m_left = Qt::white;
    QColor m_right = Qt::white;
    double m_split = 0.5;
    bool m_keepClear = false;
    bool m_visible = false;
    bool m_announced = false; // shown() was emitted for the strips there are now
    QMetaObject::Connection m_screenWatch;

    struct Connection;
    std::unique_ptr<Connection> m_connection;
    std::vector<std::unique_ptr<Strip>> m_strips;
};

} // namespace edgelight
