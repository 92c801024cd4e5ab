// SPDX-License-Identifier: MIT
#pragma once
// The edge light: a view of the light (light::LightModel) and of its switch
// (light::LightSwitch). While the switch has the edge light chosen, and the program runs, every
// screen of its choice (EdgeScreens: the main window's, all, or those named) carries a band (an
// EdgeLightWindow) of the light; each band takes the light at once, as the model changes. Screens
// plugged in or out gain or lose their band at once. Its width, edges and whether other windows
// are kept out of its bands are the same for every band; they, and the choice to show it, are
// kept in the store.
#include <QList>
#include <QObject>
#include <QPointer>
#include <QScreen>
#include <memory>
#include <vector>

#include "edgelight/EdgeScreens.h"
#include "edgelight/Shape.h"

class Prefs;
namespace light {
class LightModel;
class LightSwitch;
} // namespace light

namespace edgelight {

class EdgeLightWindow;
class LayerShellBand;
class XWaylandBand;

class EdgeLight : public QObject {
    Q_OBJECT

public:
    EdgeLight(light::LightModel& light, light::LightSwitch& lightSwitch, QObject* parent = nullptr);
    ~EdgeLight() override;

    // Whether bands can be shown here at all: a window that stays above the others, the
    // compositor's layer shell (Wayland lets no window stay above the others), or else windows
    // through XWayland.
    static bool Available();

    // The main window's screen, for the choice of it. Nothing shows before the first call.
    void setWindowScreen(QScreen* screen);
    // The screens that carry a band while the edge light is on.
    void setChoice(const EdgeScreens& choice);
    const EdgeScreens& choice() const { return m_choice; }
    // The connected screens the choice lights now.
    QList<QScreen*> chosenScreens() const;

    void setShape(Shape shape);
    Shape shape() const { return m_shape; }
    // Whether the bands are reserved on the desktop, so that maximised windows stay inside them.
    void setKeepClear(bool keepClear);
    bool keepsClear() const { return m_keepClear; }

    // The bands shown now as windows (X11, Windows, macOS), one per screen, in the order of the
    // screens; and as layer surfaces (a Wayland compositor with layer shell).
    QList<EdgeLightWindow*> bands() const;
    QList<LayerShellBand*> layerBands() const;
    // And as X11 windows of the helper (a Wayland compositor with XWayland only).
    QList<XWaylandBand*> xwaylandBands() const;
    // The band on screen, or nullptr.
    EdgeLightWindow* bandOn(const QScreen* screen) const;

    // The store's keys: the choice, the width, the edges and keeping clear.
    void restore(const Prefs& prefs);
    void store(Prefs& prefs) const;
    // The choice as the store keeps it, read without the bands.
    static bool StoredChoice(const Prefs& prefs);

signals:
    // The bands were shown, hidden or changed their shape.
    void changed();

private:
    // Shows a band on each chosen screen (leaving out one that is going away), and no other.
    void update(const QScreen* leaving = nullptr);
    // Tells the switch whether a band lights.
    void reportLit();
    void followLight();

    light::LightModel& m_light;
    light::LightSwitch& m_switch;
    QPointer<QScreen> m_windowScreen;
    EdgeScreens m_choice;
    bool m_started = false;
    // A screen's band: a window, layer surfaces where the compositor offers them, or the
    // helper's window through XWayland.
    struct ScreenBand {
        QPointer<QScreen> screen;
        std::unique_ptr<EdgeLightWindow> band;
        std::unique_ptr<LayerShellBand> layers;
        std::unique_ptr<XWaylandBand> xwayland;
        bool isVisible() const;
        template <typename Do> void each(Do todo) const;
    };
    std::vector<ScreenBand> m_bands; // made when first shown
    // The shown bands of one kind.
    template <typename Band> QList<Band*> shown(std::unique_ptr<Band> ScreenBand::*kind) const;
    Shape m_shape;
    bool m_keepClear = false;
};

} // namespace edgelight
