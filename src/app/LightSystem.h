// SPDX-License-Identifier: MIT
#pragma once
// The light and everything that shows it or acts on it, wired together once: the light model
// and its switch (light/), the main window and the edge light as their views, the camera watcher
// and the backlight that follow the switch, and the Window menu's items for the edge light, the
// camera, the timer and full brightness. The application builds one; the tests build the same.
//
// The command line's options (at the start, and from later starts and the desktop's actions)
// are applied here: every one that changes the light changes the model (a scene all nine
// values, before the others; the steps of a key binding's commands after them), so the window,
// the bands, the store and the bus follow as for any change by hand.
#include <QObject>
#include <QString>
#include <memory>

#include "app/CommandLineOptions.h"
#include "light/LightModel.h"
#include "light/LightSwitch.h"

class LumivarFenster;
class MenuBar1;
class Prefs;
class QAction;
class QMenu;
class QScreen;
class QTimer;
namespace desktop {
class Backlight;
class CameraWatcher;
} // namespace desktop
namespace edgelight {
class EdgeLight;
class EdgeLightWindow;
struct EdgeScreens;
} // namespace edgelight
namespace scenes {
class ScenesStore;
} // namespace scenes

class LightSystem : public QObject {
    Q_OBJECT

public:
    LightSystem(Prefs& prefs, MenuBar1& menus, QObject* parent = nullptr);
    ~LightSystem() override;

    // How long the backlight waits for the window's state to settle before it follows.
    static constexpr int kBacklightSettleMs = 150;

    light::LightModel& model() { return m_model; }
    const light::LightModel& model() const { return m_model; }
    light::LightSwitch& lightSwitch() { return m_switch; }
    const light::LightSwitch& lightSwitch() const { return m_switch; }
    edgelight::EdgeLight& edgeLight() { return *m_edgeLight; }

    // The main window, made with this system's model and switch, joins it; the scenes store is
    // where scenes named by options are looked up.
    void attach(LumivarFenster& window, scenes::ScenesStore* scenes);
    LumivarFenster* window() const { return m_window; }

    // Restores the choices, opens the window on the options' screen and applies the options'
    // light, printing their lines on this start's stderr.
    void open(const CommandLineOptions& options = {});

    // Applies options to the running light; the lines for stderr about what could not be done
    // as asked (a screen that is not connected, a scene deleted since), empty when all was.
    QString ApplyOptions(const CommandLineOptions& options);
    // The line for stderr about options this program cannot take at all (screens for the edge
    // light that are not connected): the start ends with status 2 and changes nothing. Empty
    // when it can take them.
    static QString Refusal(const CommandLineOptions& options);

    // The edge light's screens, as the user chose them (kept at once).
    void setEdgeScreens(const edgelight::EdgeScreens& choice);

    // The light on as it was last on, or off; whether it is on.
    void lightOn() { m_switch.turnOn(); }
    void lightOff() { m_switch.turnOff(); }
    bool lightIsOn() const { return m_switch.isOn(); }
    // The edge light chosen on or off (kept at once); whether its bands show, and the first.
    void setEdgeLightOn(bool on);
    bool edgeLightOn() const { return m_switch.edgeLightLit(); }
    edgelight::EdgeLightWindow* edgeLightBand() const;

    // Where the camera watcher looks for cameras: the video devices (/dev, video*) unless told
    // otherwise here.
    void watchCamerasIn(const QString& folder, const QString& namePattern);
    desktop::Backlight* backlight() const { return m_backlight; }

private:
    void wireEdgeLightItems();
    void showEdgeLightItems();
    void edgeLightChosen(bool on);
    void wirePowerItems();
    // "Randlicht einstellen"'s screens: the window's, all, and each connected one.
    void listEdgeScreens(const QScreen* leaving = nullptr);
    void relistEdgeScreens() { listEdgeScreens(); }
    void edgeScreenToggled(QScreen* screen, bool on);
    void restore();
    void store();
    // A choice of the user's, kept at once.
    void keepChoice();
    QString applyLight(const CommandLineOptions& options);
    QString applyEdgeLightOptions(const CommandLineOptions& options);
    void followWindowScreen();
    void updateBacklight();
    void settleBacklight();

    Prefs& m_prefs;
    MenuBar1& m_menus;
    light::LightModel m_model;
    light::LightSwitch m_switch;
    std::unique_ptr<edgelight::EdgeLight> m_edgeLight;
    LumivarFenster* m_window = nullptr;
    scenes::ScenesStore* m_scenes = nullptr;
    desktop::CameraWatcher* m_cameraWatcher = nullptr;
    desktop::Backlight* m_backlight = nullptr;
    QTimer* m_backlightSettle = nullptr;
    struct EdgeLightItems {
        QAction* onOff = nullptr;
        QAction* width = nullptr; // shows the width
        QAction* allEdges = nullptr;
        QAction* sides = nullptr;
        QAction* keepClear = nullptr;
    } m_edgeItems;
    QAction* m_cameraItem = nullptr;         // "Mit der Kamera einschalten"
    QAction* m_fullBrightnessItem = nullptr; // "Volle Bildschirmhelligkeit"
    QList<QAction*> m_offAfterItems;         // the items of "Ausschalten nach"
    QAction* m_trayIconItem = nullptr;       // "Im Infobereich anzeigen"
    QMenu* m_edgeScreensMenu = nullptr;      // "Randlicht einstellen"
    QList<QAction*> m_edgeScreenItems;       // its items for the screens
};
