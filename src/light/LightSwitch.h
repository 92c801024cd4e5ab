// SPDX-License-Identifier: MIT
#pragma once
// The light switch: whether the light is on, and how it shows (the main window, the edge light,
// or both). The light is on while the window is lit (shown, not minimised, on the screen) or the
// edge light is; its views report that, and the switch asks them to show or go.
//
// It comes on as it was last on and goes off as the edge light off and the window minimised.
// "Mit der Kamera einschalten": when another program opens a camera, a light that is off comes
// on; kCameraGoneMs after the last camera was closed, a light the camera turned on goes off again
// (one that was on already stays on, and so does the light of a start during a call).
// "Ausschalten nach": each time the light comes on, it goes off that many minutes later; choosing
// a time while it is on counts from the choice, and a start's own time counts from then for the
// light now on. One single-shot timer waits, so nothing wakes the program meanwhile. Full
// brightness and keeping the display awake follow what the switch says.
#include <QObject>
#include <optional>

class QTimer;

namespace light {

class LightSwitch : public QObject {
    Q_OBJECT

public:
    explicit LightSwitch(QObject* parent = nullptr);

    // How long the light the camera turned on stays on after no other program has a camera open.
    static constexpr int kCameraGoneMs = 5000;
    // A stored time beyond the menu's (a file edited by hand) is kept and used, up to a day.
    static constexpr qint64 kMaxOffAfterMinutes = 24 * 60;

    // Whether the light is on now.
    bool isOn() const { return m_windowLit || m_edgeLightLit; }
    // The views' reports: the window lit, the edge light's bands shown.
    void setWindowLit(bool lit);
    void setEdgeLightLit(bool lit);
    bool windowLit() const { return m_windowLit; }
    bool edgeLightLit() const { return m_edgeLightLit; }

    // The edge light as chosen (the Window menu's "Randlicht", the command line, the bus), also
    // where it cannot show.
    void setEdgeLightChosen(bool on);
    bool edgeLightChosen() const { return m_edgeLightChosen; }

    // The light on as it was last on (the window when neither), or off.
    void turnOn();
    void turnOff();

    // From the end of the opening on, the camera may turn the light on.
    void setReady(bool ready) { m_ready = ready; }
    // The program ends: nothing comes on any more, and the views go.
    void close();
    bool isClosed() const { return m_closed; }

    // "Mit der Kamera einschalten".
    void setFollowsCamera(bool follows);
    bool followsCamera() const { return m_followsCamera; }
    void cameraInUse();
    void cameraNotInUse();
    bool litByCamera() const { return m_litByCamera; }

    // "Ausschalten nach": the standing choice (0: never), and a start's own for the light now on.
    void chooseOffAfter(qint64 minutes);
    qint64 offAfterMinutes() const { return m_offAfterMinutes; }
    void offAfterOnce(double minutes);
    bool offTimerRunning() const;
    int offTimerRemainingMs() const;

    // "Volle Bildschirmhelligkeit": wanted while the light is on.
    void setFullBrightness(bool full);
    bool fullBrightness() const { return m_fullBrightness; }
    bool wantsFullBrightness() const { return m_fullBrightness && isOn() && !m_closed; }

signals:
    // The window should show as it was last shown, or go (minimised, or left in the tray).
    void windowShowRequested();
    void windowHideRequested();
    void edgeLightChosenChanged(bool on);
    // The light came on or went off.
    void onChanged(bool on);
    // Anything the followers (backlight, keep-awake, the bus) may care for.
    void changed();
    // Whether the camera is watched.
    void watchesCameraChanged(bool watches);

private:
    void follow();
    void startOffTimer();

    bool m_windowLit = false;
    bool m_edgeLightLit = false;
    bool m_edgeLightChosen = false;
    bool m_ready = false;
    bool m_closed = false;
    bool m_wasOn = false;
    bool m_turningOff = false;
    struct Ways {
        bool window = true;
        bool edgeLight = false;
    } m_lastLit; // how the light was when it was last on

    bool m_followsCamera = false;
    bool m_litByCamera = false;
    QTimer* m_cameraGoneTimer = nullptr;

    qint64 m_offAfterMinutes = 0;
    std::optional<double> m_offAfterOnce;
    QTimer* m_offTimer = nullptr;

    bool m_fullBrightness = false;
};

} // namespace light
