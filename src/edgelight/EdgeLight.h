// SPDX-License-Identifier: MIT
#pragma once
// The edge light: a view of the light (light::LightModel) and of its switch
// (light::LightSwitch). While the switch has the edge light chosen, and the program runs, every
// screen it is given carries a band (an EdgeLightWindow) of the light; each band takes the light
// at once, as the model changes. Its width, edges and whether other windows are kept out of its
// band are the same for every band; they, and the choice itself, are kept in the store.
#include <QList>
#include <QObject>
#include <QPointer>
#include <QScreen>
#include <memory>
#include <vector>

#include "edgelight/Shape.h"

class Prefs;
namespace light {
class LightModel;
class LightSwitch;
} // namespace light

namespace edgelight {

class EdgeLightWindow;

class EdgeLight : public QObject {
    Q_OBJECT

public:
    EdgeLight(light::LightModel& light, light::LightSwitch& lightSwitch, QObject* parent = nullptr);
    ~EdgeLight() override;

    // Whether bands can be shown here at all (Wayland lets no window stay above the others).
    static bool Available();

    // The screens that carry a band while the edge light is on. Nothing shows before the first
    // call.
    void setScreens(const QList<QScreen*>& screens);

    void setShape(Shape shape);
    Shape shape() const { return m_shape; }
    // Whether the bands are reserved on the desktop, so that maximised windows stay inside them.
    void setKeepClear(bool keepClear);
    bool keepsClear() const { return m_keepClear; }

    // The bands shown now, one per screen, in the order of the screens.
    QList<EdgeLightWindow*> bands() const;

    // The store's keys: the choice, the width, the edges and keeping clear.
    void restore(const Prefs& prefs);
    void store(Prefs& prefs) const;
    // The choice as the store keeps it, read without the bands.
    static bool StoredChoice(const Prefs& prefs);

signals:
    // The bands were shown, hidden or changed their shape.
    void changed();

private:
    void update();
    void followLight();

    light::LightModel& m_light;
    light::LightSwitch& m_switch;
    QList<QPointer<QScreen>> m_screens;
    bool m_started = false;
    std::vector<std::unique_ptr<EdgeLightWindow>> m_bands; // made when first shown
    Shape m_shape;
    bool m_keepClear = false;
};

} // namespace edgelight
