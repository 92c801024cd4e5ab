#pragma once
// The main window: two light areas side by side, each coloured by its colour group.
//
// Flow: every way of changing the light ends in setting a slider's value (by hand, by a picker,
// by a key, by the restore at opening). A slider's value-changed handler writes its value label
// (and, for a temperature slider, the temperature colour) and invalidates HintergrundCanvas;
// HintergrundCanvas_Paint reads the value labels and the temperature colours and fills the two
// areas. Handlers never set another slider, so nothing feeds back.
//
// The class is split by concern: LumivarFenster_Layout.cpp builds the controls,
// _Lifecycle.cpp opens and closes the window, _Light.cpp paints the light, _Colour.cpp holds the
// slider handlers and the pickers, _Temperature.cpp the colour-temperature conversion,
// _Visibility.cpp hides and shows the controls, _Keyboard.cpp the keyboard commands.
#include <QColor>
#include <QImage>
#include <QMainWindow>
#include <functional>

#include "app/BuildTraits.h"
#include "ui/MenuHandlers.h"

class MenuBar1;
class Prefs;
class QPainter;
class QSlider;

namespace platform {
class Canvas;
class GroupBox;
class Label;
} // namespace platform

class LumivarFenster : public QMainWindow, public MenuHandlers {
public:
    struct Context {
        const BuildTraits& traits;
        Prefs& prefs;
        MenuBar1& menuBar;
        std::function<void()> showAboutWindow; // shows the About window's single instance
    };

    explicit LumivarFenster(Context context);
    ~LumivarFenster() override;

    // Restores the stored state, shows the window and, on a first run, the About window.
    void open();

    // The kelvin temperature's colour: fitted curves over the hundreds of kelvin.
    static QColor FarbtemperaturZuRGB(qint64 kelvin);

    // The window's two properties: the temperature colours of the left and right area.
    QColor Farbtemperatur1Farbe() const { return m_farbtemperatur1Farbe; }
    QColor Farbtemperatur2Farbe() const { return m_farbtemperatur2Farbe; }

    // Window-level events.
    void Event_Opening();
    void Event_Closing();
    bool Event_KeyDown(const QString& key, Qt::KeyboardModifiers modifiers);
    bool Event_MouseDown(int x, int y);

    // Shared logic.
    void BedienelementeEinUndAusblenden();
    bool Tastendruck(const QString& key, Qt::KeyboardModifiers modifiers);

    // Menu commands.
    bool _FileClose_Action();
    bool _WindowMinimize_Action();
    bool _WindowZoom_Action();

    // Called once, after the light has been painted for the first time.
    std::function<void()> onFirstPaint;
    // Called when the window has closed.
    std::function<void()> onClosed;

    // The controls, in the order they are created.
    platform::Canvas* HintergrundCanvas() const { return m_HintergrundCanvas; }
    platform::GroupBox* GroupBox1() const { return m_GroupBox1; }
    QSlider* Rot1Slider() const { return m_Rot1Slider; }
    QSlider* Blau1Slider() const { return m_Blau1Slider; }
    platform::Label* Rot1Label() const { return m_Rot1Label; }
    platform::Label* Blau1Label() const { return m_Blau1Label; }
    platform::Label* Blau1Feld() const { return m_Blau1Feld; }
    platform::Label* Rot1Feld() const { return m_Rot1Feld; }
    QSlider* Grün1Slider() const { return m_Grün1Slider; }
    platform::Label* Grün1Label() const { return m_Grün1Label; }
    platform::Label* Grün1Feld() const { return m_Grün1Feld; }
    platform::Canvas* Farbspektrum1() const { return m_Farbspektrum1; }
    platform::Canvas* Weißfeld1() const { return m_Weißfeld1; }
    platform::Label* Farbtemperatur1Feld() const { return m_Farbtemperatur1Feld; }
    QSlider* Farbtemperatur1Slider() const { return m_Farbtemperatur1Slider; }
    platform::Label* Farbtemperatur1Label() const { return m_Farbtemperatur1Label; }
    platform::GroupBox* GroupBox2() const { return m_GroupBox2; }
    platform::Label* Blau2Feld() const { return m_Blau2Feld; }
    QSlider* Blau2Slider() const { return m_Blau2Slider; }
    platform::Label* Blau2Label() const { return m_Blau2Label; }
    platform::Label* Grün2Feld() const { return m_Grün2Feld; }
    QSlider* Grün2Slider() const { return m_Grün2Slider; }
    platform::Label* Grün2Label() const { return m_Grün2Label; }
    platform::Label* Rot2Feld() const { return m_Rot2Feld; }
    QSlider* Rot2Slider() const { return m_Rot2Slider; }
    platform::Label* Rot2Label() const { return m_Rot2Label; }
    platform::Canvas* Farbspektrum2() const { return m_Farbspektrum2; }
    platform::Canvas* Weißfeld2() const { return m_Weißfeld2; }
    platform::Label* Farbtemperatur2Label() const { return m_Farbtemperatur2Label; }
    QSlider* Farbtemperatur2Slider() const { return m_Farbtemperatur2Slider; }
    platform::Label* Farbtemperatur2Feld() const { return m_Farbtemperatur2Feld; }
    QSlider* TrennSlider() const { return m_TrennSlider; }
    platform::Label* AusblendenHinweisLabel() const { return m_AusblendenHinweisLabel; }

    // The colour an area is filled with: its value labels scaled by its temperature colour.
    QColor displayedColour(int area) const;
    // Where the dividing line falls on a canvas of width w.
    int splitPosition(int w) const;

protected:
    void keyPressEvent(QKeyEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;
    void closeEvent(QCloseEvent* event) override;

private:
    // Layout.
    void buildControls();
    void nameForScreenReaders();
    void wireControls();
    void applyTabOrder();
    void runOpeningHandlers();
    void AddMenuHandlers();
    QList<QPair<QSlider*, QString>> storedSliders() const;

    // Light panel.
    void HintergrundCanvas_Paint(QPainter& g);
    void TrennSlider_ValueChanged();
    void invalidateLight();

    // Visibility.
    bool GroupBox1_MouseDown(int x, int y);
    bool GroupBox2_MouseDown(int x, int y);

    // Colour groups.
    void Rot1Slider_ValueChanged();
    void Grün1Slider_ValueChanged();
    void Blau1Slider_ValueChanged();
    void Rot2Slider_ValueChanged();
    void Grün2Slider_ValueChanged();
    void Blau2Slider_ValueChanged();
    void Rot1Slider_Opening();
    void Grün1Slider_Opening();
    void Blau1Slider_Opening();
    void Rot2Slider_Opening();
    void Grün2Slider_Opening();
    void Blau2Slider_Opening();
    void Farbtemperatur1Slider_ValueChanged();
    void Farbtemperatur2Slider_ValueChanged();
    void Farbtemperatur1Slider_Opening();
    void Farbtemperatur2Slider_Opening();
    bool Farbtemperatur1Label_MouseDown(int x, int y);
    bool Farbtemperatur2Label_MouseDown(int x, int y);

    // Pickers.
    void FarbspektrumPaint(const platform::Canvas* strip, QPainter& g);
    void WeißfeldPaint(const platform::Canvas* square, QPainter& g);
    void Farbspektrum1_Paint(QPainter& g);
    void Farbspektrum2_Paint(QPainter& g);
    bool Farbspektrum1_MouseDown(int x, int y);
    bool Farbspektrum2_MouseDown(int x, int y);
    void Farbspektrum1_MouseDrag(int x, int y);
    void Farbspektrum2_MouseDrag(int x, int y);
    void Weißfeld1_Paint(QPainter& g);
    void Weißfeld2_Paint(QPainter& g);
    bool Weißfeld1_MouseDown(int x, int y);
    bool Weißfeld2_MouseDown(int x, int y);

    // The shared steps of the twin handlers.
    static void showValue(const QSlider* slider, platform::Label* field);
    QColor showTemperature(const QSlider* slider, platform::Label* field);
    static void pickHue(const platform::Canvas* strip, int x, QSlider* red, QSlider* green,
                        QSlider* blue);
    static void setRGB(QSlider* red, QSlider* green, QSlider* blue, int r, int g, int b);

    Context m_context;
    QColor m_farbtemperatur1Farbe;
    QColor m_farbtemperatur2Farbe;
    bool m_closed = false;
    bool m_painted = false;
    QImage m_spectrum; // the spectrum strip as painted, shared by both strips

    QWidget* m_content = nullptr; // the window's content area below the menu bar
    platform::Canvas* m_HintergrundCanvas = nullptr;
    platform::GroupBox* m_GroupBox1 = nullptr;
    QSlider* m_Rot1Slider = nullptr;
    QSlider* m_Blau1Slider = nullptr;
    platform::Label* m_Rot1Label = nullptr;
    platform::Label* m_Blau1Label = nullptr;
    platform::Label* m_Blau1Feld = nullptr;
    platform::Label* m_Rot1Feld = nullptr;
    QSlider* m_Grün1Slider = nullptr;
    platform::Label* m_Grün1Label = nullptr;
    platform::Label* m_Grün1Feld = nullptr;
    platform::Canvas* m_Farbspektrum1 = nullptr;
    platform::Canvas* m_Weißfeld1 = nullptr;
    platform::Label* m_Farbtemperatur1Feld = nullptr;
    QSlider* m_Farbtemperatur1Slider = nullptr;
    platform::Label* m_Farbtemperatur1Label = nullptr;
    platform::GroupBox* m_GroupBox2 = nullptr;
    platform::Label* m_Blau2Feld = nullptr;
    QSlider* m_Blau2Slider = nullptr;
    platform::Label* m_Blau2Label = nullptr;
    platform::Label* m_Grün2Feld = nullptr;
    QSlider* m_Grün2Slider = nullptr;
    platform::Label* m_Grün2Label = nullptr;
    platform::Label* m_Rot2Feld = nullptr;
    QSlider* m_Rot2Slider = nullptr;
    platform::Label* m_Rot2Label = nullptr;
    platform::Canvas* m_Farbspektrum2 = nullptr;
    platform::Canvas* m_Weißfeld2 = nullptr;
    platform::Label* m_Farbtemperatur2Label = nullptr;
    QSlider* m_Farbtemperatur2Slider = nullptr;
    platform::Label* m_Farbtemperatur2Feld = nullptr;
    QSlider* m_TrennSlider = nullptr;
    platform::Label* m_AusblendenHinweisLabel = nullptr;
};
