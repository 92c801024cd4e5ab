// SPDX-License-Identifier: MIT
#pragma once
// Asks the desktop not to blank or lock the screen for idleness while held, and releases that
// again. One request at most is outstanding; holding twice is holding once.
//
// Linux and other freedesktop systems: the org.freedesktop.portal.Inhibit portal (idle flag)
// where a portal answers on the session bus, otherwise org.freedesktop.ScreenSaver's
// Inhibit/UnInhibit. The calls are asynchronous, so a slow or hung desktop service never stalls
// the window; a hold whose answer arrives after it was released is released at once. Without a
// session bus, or with neither service answering, the program carries on and says so in one
// stderr line.
// macOS: an IOPMAssertion that prevents display sleep. Windows: SetThreadExecutionState.
#include <QObject>
#include <QString>

class QDBusPendingCallWatcher;

namespace desktop {

class DisplayAwake : public QObject {
    Q_OBJECT
public:
    // applicationName and reason are what the desktop shows in its list of inhibitors.
    DisplayAwake(QString applicationName, QString reason, QObject* parent = nullptr);
    ~DisplayAwake() override;

    DisplayAwake(const DisplayAwake&) = delete;
    DisplayAwake& operator=(const DisplayAwake&) = delete;

    // Holds or releases the display; repeating the current state does nothing.
    void setHeld(bool held);
    bool isHeld() const { return m_wanted; }

signals:
    // The desktop took the hold ("portal" or "screensaver" on D-Bus, "system" elsewhere).
    void holdTaken(const QString& via);
    // The desktop could not be asked or refused; the stderr line says why (once per object).
    void holdFailed(const QString& why);

private:
    void hold();
    void release();
#if !defined(Q_OS_MACOS) && !defined(Q_OS_WIN)
    void askPortal();
    void askScreenSaver();
    void onPortalAnswer(QDBusPendingCallWatcher* call);
    void onScreenSaverAnswer(QDBusPendingCallWatcher* call);
    void reportUnavailable(const QString& why);

    bool m_asking = false;   // an inhibit request is on its way
    QString m_portalHandle;  // the portal's request object while held through the portal
    uint m_cookie = 0;       // the screen saver's cookie while held through it
    bool m_reported = false; // the one stderr line has been written
#elif defined(Q_OS_MACOS)
    unsigned int m_assertion = 0; // IOPMAssertionID
#endif
    QString m_applicationName;
    QString m_reason;
    bool m_wanted = false;
    bool m_active = false; // the desktop holds the display for us
};

} // namespace desktop
