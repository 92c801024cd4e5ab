// SPDX-License-Identifier: MIT
#pragma once
// The main window: two light areas side by side, each coloured by its colour group; a view and a
// controller of the light (light::LightModel) and of its switch (light::LightSwitch).
//
// Flow: the sliders write to the light model and follow it. A slider's value-changed handler
// writes its value label and the group's mirror of the shown values (and, for a temperature
// slider, the group's temperature colour) and invalidates HintergrundCanvas;
// HintergrundCanvas_Paint reads the shown values and the temperature colours and fills the two
// areas. Scenes, the steps, the keys and everything outside the window change the model, which
// sets the sliders; a slider set to the value it has emits nothing, so nothing feeds back.
//
// The two colour groups are twins: one ColourGroup each, built from one table and handled by one
// set of handlers that take the group. The class is split by concern: LumivarFenster_Layout.cpp
// builds the controls, _Lifecycle.cpp opens and closes the window, _Light.cpp paints the light,
// _Colour.cpp holds the slider handlers and the pickers, _Temperature.cpp the colour-temperature
// conversion, _Visibility.cpp hides and shows the controls, _Keyboard.cpp the keyboard commands,
// _Scenes.cpp the Szenen menu: scenes and the brightness and warmth steps, which all change the
// model. _Options.cpp the screen the window is on. _Desktop.cpp what the window asks of the
// desktop (a display kept awake) and the ink of its texts over the light. _Power.cpp how the
// window shows and goes when the light switch asks, and what it tells the switch.
#include <QColor>
#include <QImage>
#include <QList>
#include <QMainWindow>
#include <QRect>
#include <array>
#include <memory>
#include <optional>

#include "mainwindow/ColourGroup.h"
#include "ui/MenuHandlers.h"

class MenuBar1;
class Prefs;
class QAction;
class QMenuBar;
class QPainter;
class QScreen;
class QSlider;
class QTimer;
namespace scenes {
struct Scene;
class ScenesStore;
} // namespace scenes
namespace desktop {
class DisplayAwake;
class PointerHider;
} // namespace desktop
namespace light {
class LightModel;
class LightSwitch;
} // namespace light

class LumivarFenster : public QMainWindow, public MenuHandlers {
    Q_OBJECT

public:
    // The points in which the platform flavours' windows differ.
    struct Switches {
        bool hidingEntersFullScreen = false;   // hiding the controls also makes it full screen
        bool shiftsSlidersUpAtOpening = false; // opening moves the nine sliders 10 units up
        bool onlyLightWhenHidden = false;      // hidden controls hide the menu bar and pointer
        bool fullScreenKeys = false;           // Escape shows the controls, F11 acts as space
        bool hasCloseButton = false;           // the window has a close button
        bool metaSelectsLargeStep = false;     // Meta counts as Control (Qt's Control on macOS)
    };

    // The user's own scenes come from scenes; without one, the window keeps them in memory.
    LumivarFenster(Switches switches, Prefs& prefs, MenuBar1& menuBar, light::LightModel& light,
                   light::LightSwitch& lightSwitch, scenes::ScenesStore* scenes = nullptr);
    ~LumivarFenster() override;

    // Restores the stored state, shows the window and, on a first run, asks for the About window.
    // The window opens on the screen startScreen names (a name or a number from 1; one that is
    // not connected gives the main screen, with a line on stderr), else on the one it was on
    // when it last closed; one that is gone gives the main screen.
    void open(const QString& startScreen = QString());

    // The screen a name or number names, or the main screen (with a line for stderr in message)
    // when none has that name or number: screens come and go, and the light should still come on.
    static QScreen* RequestedScreen(const QString& nameOrNumber, QString* message);
    // Moves the window to screen, centred on it with its size kept; full screen there when it
    // was full screen, or when its controls are hidden in a flavour where hiding goes full screen.
    void MoveToScreen(QScreen* screen);

    // The kelvin temperature's colour: fitted curves over the hundreds of kelvin.
    static QColor FarbtemperaturZuRGB(qint64 kelvin);

    // The factor the layout's places and sizes (and the window's initial size) are scaled by for
    // a font: its height over the height of the font the layout was drawn for (the same family
    // at 12 px, which is 9 pt at 96 dpi), and 1 for fonts no taller than that.
    static double LayoutScale(const QFont& font);
    // The factor this window was built with, from the application's font at its creation.
    double layoutScale() const { return m_layoutScale; }

    // The window's two properties: the temperature colours of the left and right area.
    QColor Farbtemperatur1Farbe() const { return m_groups[0].temperaturFarbe; }
    QColor Farbtemperatur2Farbe() const { return m_groups[1].temperaturFarbe; }

    // Window-level events.
    void Event_Opening();
    void Event_Closing();

    // Puts into the store what the closing step would put there now, and emits stateStored();
    // the window stays open. A change of the bounds or of a stored slider does this by itself
    // kSaveDelayMs after the last change.
    void storeStateNow();
    static constexpr int kSaveDelayMs = 1000;
    bool Event_KeyDown(const QString& key, Qt::KeyboardModifiers modifiers);
    bool Event_MouseDown(int x, int y);

    // Shared logic.
    void BedienelementeEinUndAusblenden();
    bool Tastendruck(const QString& key, Qt::KeyboardModifiers modifiers);

    // Menu commands.
    bool _WindowMinimize_Action();
    bool _WindowZoom_Action();
    bool _ScenesSave_Action();
    bool _ScenesBrighter_Action();
    bool _ScenesDimmer_Action();
    bool _ScenesWarmer_Action();
    bool _ScenesCooler_Action();
    bool _ScenesTrueWhite_Action();

    // Scenes. Applying one sets the nine sliders, so labels, light and the store follow.
    void applyScene(const scenes::Scene& scene);
    // The light as it is now, as a scene called name.
    scenes::Scene currentLight(const QString& name) const;
    // Asks whether to delete the user's scene called name, and does.
    void deleteScene(const QString& name);

    // Whether the window keeps the display awake while it is shown (the Window menu's item).
    bool keepsDisplayAwake() const;
    // Whether it holds the display awake now.
    bool holdsDisplayAwake() const;

    // The window as the light switch shows it: out of the minimised state into the one it was
    // last shown in, shown and raised, without taking the keyboard focus from the window the user
    // works in. And as it goes: minimised (one hidden in the tray stays there).
    void showAsLight();
    void hideAsLight();
    // Whether the window lights now: shown, not minimised, and on the screen.
    bool windowLit() const;
    // From the end of the opening to the closing, changes are kept in the store.
    bool watchingChanges() const { return m_watchingChanges; }

    // The colour group of area 1 (left) or 2 (right).
    const ColourGroup& group(int area) const { return m_groups.at(area - 1); }

    // The controls, in the order they are created.
    platform::Canvas* HintergrundCanvas() const { return m_HintergrundCanvas; }
    platform::GroupBox* GroupBox1() const { return m_groups[0].box; }
    QSlider* Rot1Slider() const { return slider(0, ColourGroup::Rot); }
    QSlider* Blau1Slider() const { return slider(0, ColourGroup::Blau); }
    platform::Label* Rot1Label() const { return caption(0, ColourGroup::Rot); }
    platform::Label* Blau1Label() const { return caption(0, ColourGroup::Blau); }
    platform::Label* Blau1Feld() const { return feld(0, ColourGroup::Blau); }
    platform::Label* Rot1Feld() const { return feld(0, ColourGroup::Rot); }
    QSlider* Grün1Slider() const { return slider(0, ColourGroup::Grün); }
    platform::Label* Grün1Label() const { return caption(0, ColourGroup::Grün); }
    platform::Label* Grün1Feld() const { return feld(0, ColourGroup::Grün); }
    platform::Canvas* Farbspektrum1() const { return m_groups[0].spektrum; }
    platform::Canvas* Weißfeld1() const { return m_groups[0].weißfeld; }
    platform::Label* Farbtemperatur1Feld() const { return feld(0, ColourGroup::Temperatur); }
    QSlider* Farbtemperatur1Slider() const { return slider(0, ColourGroup::Temperatur); }
    platform::Label* Farbtemperatur1Label() const { return caption(0, ColourGroup::Temperatur); }
    platform::GroupBox* GroupBox2() const { return m_groups[1].box; }
    platform::Label* Blau2Feld() const { return feld(1, ColourGroup::Blau); }
    QSlider* Blau2Slider() const { return slider(1, ColourGroup::Blau); }
    platform::Label* Blau2Label() const { return caption(1, ColourGroup::Blau); }
    platform::Label* Grün2Feld() const { return feld(1, ColourGroup::Grün); }
    QSlider* Grün2Slider() const { return slider(1, ColourGroup::Grün); }
    platform::Label* Grün2Label() const { return caption(1, ColourGroup::Grün); }
    platform::Label* Rot2Feld() const { return feld(1, ColourGroup::Rot); }
    QSlider* Rot2Slider() const { return slider(1, ColourGroup::Rot); }
    platform::Label* Rot2Label() const { return caption(1, ColourGroup::Rot); }
    platform::Canvas* Farbspektrum2() const { return m_groups[1].spektrum; }
    platform::Canvas* Weißfeld2() const { return m_groups[1].weißfeld; }
    platform::Label* Farbtemperatur2Label() const { return caption(1, ColourGroup::Temperatur); }
    QSlider* Farbtemperatur2Slider() const { return slider(1, ColourGroup::Temperatur); }
    platform::Label* Farbtemperatur2Feld() const { return feld(1, ColourGroup::Temperatur); }
    QSlider* TrennSlider() const { return m_TrennSlider; }
    platform::Label* AusblendenHinweisLabel() const { return m_AusblendenHinweisLabel; }

    // The sliders the store remembers, with their keys, in the order they are restored and
    // stored: both groups' red, green, blue and temperature, then the divider.
    struct StoredSlider {
        QSlider* slider;
        QString key;
    };
    const QList<StoredSlider>& storedSliders() const;
    // Their keys alone, in the light model's order of the values, for a reader without a window.
    static QStringList StoredKeys();
    // The light as the store holds it, put into light (a value the store lacks stays as it is).
    static void RestoreStoredLight(const Prefs& prefs, light::LightModel& light);

    // The colour an area is filled with: its shown values scaled by its temperature colour.
    QColor displayedColour(int area) const;
    // Where the dividing line falls on a canvas of width w.
    int splitPosition(int w) const;

signals:
    // The light has been painted for the first time (once per window).
    void firstFramePainted();
    // The window has closed, after its closing step.
    void closed();
    // The first run's opening asks for the About window.
    void aboutWindowRequested();
    // The window's state has been put into the store while it stays open, for the store to be
    // written to its file.
    void stateStored();
    // The window is putting its state into the store: the light's other views put theirs now,
    // after the window's own keys and before the tray's, in the order the keys were added.
    void storing();
    // The closing step has run: the light's other views go now.
    void closing();

protected:
    void keyPressEvent(QKeyEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;
    void closeEvent(QCloseEvent* event) override;
    void moveEvent(QMoveEvent* event) override;
    void showEvent(QShowEvent* event) override;
    void hideEvent(QHideEvent* event) override;
    void changeEvent(QEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;

private:
    QSlider* slider(int index, ColourGroup::Channel c) const { return m_groups[index].slider[c]; }
    platform::Label* caption(int index, ColourGroup::Channel c) const
    {
        return m_groups[index].caption[c];
    }
    platform::Label* feld(int index, ColourGroup::Channel c) const
    {
        return m_groups[index].feld[c];
    }

    // What the closing step stores: the bounds (none in full screen, where the stored ones are
    // kept) and the stored sliders' values.
    struct StoredState {
        std::optional<QRect> bounds;
        QList<int> values;
    };
    StoredState storedState() const;
    void putStateIntoStore();
    // Starts the save timer when the state differs from what was last stored, stops it when not.
    void noteChange();
    // Moves the window to the middle of the main screen's available area, keeping its size.
    void placeOnMainScreen();
    // Reduces a window larger than its screen's available area to that area and moves it onto it.
    void fitOnScreen();
    // From the end of the opening: every change of the bounds or a stored slider is noted.
    void watchForChanges();
    // Screens.
    void placeOnStartScreen();
    QString RememberedScreen() const; // the screen's name the store holds, or an empty text

    // Layout.
    // A rectangle of the layout's table as it is placed at this window's scale.
    QRect laidOut(const QRect& rect) const;
    void buildControls();
    void buildGroup(ColourGroup& group, QWidget* canvas);
    void nameForScreenReaders();
    void wireControls();
    void wireGroup(ColourGroup& group);
    void runOpeningHandlers();
    void AddMenuHandlers();
    void wireScenes(MenuBar1& menuBar);

    // Desktop.
    void wireDesktop(MenuBar1& menuBar);
    void updateDisplayAwake();
    void showDisplayAwakeAvailable(bool available);
    void followLightWithInk();
    void followLightWithInkSoon();
    bool desktopKey(const QKeyEvent* event);

    // What the window tells the light switch: whether it lights, after anything that may change
    // it.
    void followLight();

    // Light panel.
    void HintergrundCanvas_Paint(QPainter& g);
    void TrennSlider_ValueChanged();
    // The sliders follow the light model, and write what the user sets into it.
    void followModel(int index, int value);
    // The temperature's value label tells what colour the area's light really is, as its tooltip
    // and to a screen reader.
    void showMeasure(int area);
    void showMeasureSoon(int area); // at the next pass of the event loop
    void invalidateArea(int area);

    // The handlers of a colour group.
    void Slider_ValueChanged(ColourGroup& group, ColourGroup::Channel channel);
    void Slider_Opening(ColourGroup& group, ColourGroup::Channel channel);
    bool Farbtemperatur_Label_MouseDown(ColourGroup& group);
    void Farbspektrum_Paint(const ColourGroup& group, QPainter& g);
    bool Farbspektrum_MouseDown(ColourGroup& group, int x);
    void Weißfeld_Paint(const ColourGroup& group, QPainter& g);
    bool Weißfeld_MouseDown(ColourGroup& group);
    static void setRGB(const ColourGroup& group, int r, int g, int b);

    // Scenes.
    void showScenes();
    bool saveScenes();
    void stepBrightness(QColor (*step)(const QColor&));
    void stepTemperature(int (*step)(int));

    const Switches m_switches;
    Prefs& m_prefs;
    MenuBar1& m_menus;
    std::unique_ptr<scenes::ScenesStore> m_ownScenes; // when no store was given
    scenes::ScenesStore* m_scenes = nullptr;
    QString m_startScreen; // the screen the command line names for the opening
    bool m_closed = false;
    bool m_watchingChanges = false;              // from the end of the opening to the closing
    StoredState m_lastStored;                    // what was last put into the store
    mutable QList<StoredSlider> m_storedSliders; // listed at the first call
    QTimer* m_saveTimer = nullptr;
    bool m_painted = false;
    int m_split = 0;   // where the dividing line is painted, or asked to be painted next
    QImage m_spectrum; // the spectrum strip as painted, shared by both strips

    double m_layoutScale = 1.0;    // see LayoutScale
    QWidget* m_content = nullptr;  // the window's content area below the menu bar
    QMenuBar* m_menuBar = nullptr; // the bar the window shows; none where the platform draws it
    platform::Canvas* m_HintergrundCanvas = nullptr;
    std::array<ColourGroup, 2> m_groups;
    QSlider* m_TrennSlider = nullptr;
    platform::Label* m_AusblendenHinweisLabel = nullptr;

    desktop::DisplayAwake* m_displayAwake = nullptr;
    desktop::PointerHider* m_pointerHider = nullptr;
    QAction* m_keepAwakeItem = nullptr; // the Window menu's "keep the display awake"
    bool m_keepAwakeChosen = true;      // the user's choice of that item
    bool m_inkPending = false;          // the ink follows the light at the next pass

    light::LightModel& m_light;
    light::LightSwitch& m_switch;
    Qt::WindowStates m_shownState; // full screen or maximised as the light was last shown
    bool m_followsExposure = false;
    bool m_raiseWhenLit = false; // shown as the light, raised once the window manager shows it
    int m_measurePending = 0; // the areas (bit 0 left, bit 1 right) whose measure is to follow
};
