// SPDX-License-Identifier: MIT
#pragma once
// A Wayland compositor's idle inhibitor (zwp_idle_inhibit_manager_v1) on one window's surface:
// while it exists and the surface is visible, the compositor neither blanks nor locks the screen
// for idleness. The protocol has no answer, so an inhibitor made is a hold taken.
//
// Qt gives a window a new wl_surface each time it is shown and destroys it when it hides, so the
// inhibitor follows the window: made when the held window is exposed, dropped when it hides or
// its surface goes. The requests travel on Qt's own connection to the compositor (the surface
// belongs to it), on an event queue of their own so that Qt's queue never sees them.
#include <QObject>
#include <QPointer>
#include <QWindow>
#include <memory>

struct wl_display;
struct wl_event_queue;
struct wl_registry_listener;
struct zwp_idle_inhibit_manager_v1;
struct zwp_idle_inhibitor_v1;

namespace desktop {

// Reads the compositor's globals on Qt's connection in one round trip, the registry on queue (one
// of the caller's) so that its announcements never reach Qt's handlers: listener binds what it
// wants with data, on that queue. False when the compositor did not answer.
bool ReadWaylandGlobals(wl_display* display, wl_event_queue* queue,
                        const wl_registry_listener* listener, void* data);

class WaylandIdleInhibitor : public QObject {
    Q_OBJECT
public:
    // The inhibitor for window when the application runs on Qt's wayland platform and the
    // compositor offers the protocol; nullptr otherwise (another platform, an older compositor,
    // a build without Wayland).
    static std::unique_ptr<WaylandIdleInhibitor> forWindow(QWindow* window);
    ~WaylandIdleInhibitor() override;

    WaylandIdleInhibitor(const WaylandIdleInhibitor&) = delete;
    WaylandIdleInhibitor& operator=(const WaylandIdleInhibitor&) = delete;

    // Holds the screen through the window's surface whenever it is exposed, or lets it go.
    void setHeld(bool held);
    // Whether an inhibitor lives on the window's surface now.
    bool isInhibiting() const { return m_inhibitor != nullptr; }

signals:
    // An inhibitor was made on the window's surface.
    void inhibiting();

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    WaylandIdleInhibitor(QWindow* window, wl_display* display, wl_event_queue* queue,
                         zwp_idle_inhibit_manager_v1* manager);
    void inhibit();
    void uninhibit();

    QPointer<QWindow> m_window;
    wl_display* m_display;
    wl_event_queue* m_queue;
    zwp_idle_inhibit_manager_v1* m_manager;
    zwp_idle_inhibitor_v1* m_inhibitor = nullptr;
    bool m_held = false;
};

} // namespace desktop
