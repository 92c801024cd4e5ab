// SPDX-License-Identifier: MIT
#pragma once
// Asks the desktop not to blank or lock the screen for idleness while held, and releases that
// again. One request at most is outstanding; holding twice is holding once.
//
// Linux and other freedesktop systems, each way asked when the one before it refuses or is not
// there: GNOME's session manager (org.gnome.SessionManager, idle flag, with the program's
// application id), whose hold is checked with IsInhibited; inside a sandbox (Flatpak, Snap) the
// org.freedesktop.portal.Inhibit portal in its place, whose back end may refuse after the call
// (the request's Response signal with a non-zero code); org.freedesktop.ScreenSaver's
// Inhibit/UnInhibit; and last, on a Wayland compositor that offers the idle-inhibit protocol, an
// inhibitor on the window's surface (DisplayAwakeWayland.h). The calls are asynchronous, so a
// slow or hung desktop service never stalls the window; a hold whose answer arrives after it was
// released is released at once. With nothing that holds, the program carries on and says so in
// one stderr line.
// macOS: an IOPMAssertion that prevents display sleep. Windows: SetThreadExecutionState.
#include <QObject>
#include <QPointer>
#include <QString>
#include <QStringList>
#include <QVariantMap>
#include <memory>

#include "text/Stderr.h"

class QDBusMessage;
class QDBusPendingCallWatcher;
class QWindow;

namespace desktop {

class WaylandIdleInhibitor;

// What holds the display for a DisplayAwake.
enum class AwakeHolder { None, SessionManager, Portal, ScreenSaver, Wayland };

class DisplayAwake : public QObject {
    Q_OBJECT
public:
    // applicationName and reason are what the desktop shows in its list of inhibitors.
    DisplayAwake(QString applicationName, QString reason, QObject* parent = nullptr);
    ~DisplayAwake() override;

    DisplayAwake(const DisplayAwake&) = delete;
    DisplayAwake& operator=(const DisplayAwake&) = delete;

    // The window whose surface a Wayland compositor's inhibitor goes on; set it before the
    // first hold. Without one the desktop's services on the session bus are asked.
    void setWindow(QWindow* window);

    // Holds or releases the display; repeating the current state does nothing.
    void setHeld(bool held);
    bool isHeld() const { return m_wanted; }

signals:
    // The desktop took the hold ("session", "portal", "screensaver" or "wayland" on freedesktop
    // systems, "system" elsewhere).
    void holdTaken(const QString& via);
    // Nothing holds the display: the desktop could not be asked or refused; the stderr line says
    // why (once per object).
    void holdFailed(const QString& why);

private slots:
    // The portal's Request.Response for the inhibition asked for (QDBusConnection::connect
    // takes a slot by name in Qt 6.4). Freedesktop systems only.
    void onPortalResponse(uint response, const QVariantMap& results);

private:
    void hold();
    void release();
#if !defined(Q_OS_MACOS) && !defined(Q_OS_WIN)
    // Sends call, and hands its answer to answer.
    void ask(const QDBusMessage& call, void (DisplayAwake::*answer)(QDBusPendingCallWatcher*));
    void askSessionManager();
    void onSessionManagerAnswer(QDBusPendingCallWatcher* call);
    void onSessionManagerCheck(QDBusPendingCallWatcher* call);
    void releaseSessionManager();
    void askPortal();
    void onPortalAnswer(QDBusPendingCallWatcher* call);
    void watchPortalRequest(const QString& path);
    void unwatchPortalRequest();
    void askScreenSaver();
    void onScreenSaverAnswer(QDBusPendingCallWatcher* call);
    // The last way: the compositor's inhibitor where there is one, else the report.
    void holdThroughCompositor();
    void takeHold(AwakeHolder holder, const QString& via);
    void reportUnavailable(const QString& why);

    std::unique_ptr<WaylandIdleInhibitor> m_wayland; // where the compositor offers one
    bool m_waylandLookedFor = false;
    bool m_asking = false;                    // an inhibit request is on its way
    AwakeHolder m_holder = AwakeHolder::None; // what holds the display while m_active
    uint m_sessionCookie = 0;                 // the session manager's cookie, from its answer on
    QString m_portalHandle;       // the portal's request object while held through the portal
    QString m_watchedRequest;     // the request object whose Response is listened for
    uint m_portalRequests = 0;    // numbers the handle tokens
    bool m_portalRefused = false; // the portal's back end refused the request on its way
    QStringList m_refusals;       // why each way asked for the current hold did not hold
    uint m_cookie = 0;            // the screen saver's cookie while held through it
    Stderr::Once m_said;          // the one stderr line
#elif defined(Q_OS_MACOS)
    unsigned int m_assertion = 0; // IOPMAssertionID
#endif
    QPointer<QWindow> m_window;
    QString m_applicationName;
    QString m_reason;
    bool m_wanted = false;
    bool m_active = false; // the desktop holds the display for us
};

} // namespace desktop
