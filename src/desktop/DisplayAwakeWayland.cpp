// SPDX-License-Identifier: MIT
#include "desktop/DisplayAwakeWayland.h"

#include <QEvent>
#include <QGuiApplication>
#include <QPlatformSurfaceEvent>

#ifdef LUMIVAR_HAS_WAYLAND
#include <cstring>
#include <qpa/qplatformnativeinterface.h>
#include <wayland-client.h>

#include "idle-inhibit-unstable-v1-client-protocol.h"
#endif

#include "platform/WindowSystem.h"

namespace desktop {

#ifdef LUMIVAR_HAS_WAYLAND

namespace {
// What the registry announces that matters here.
struct Globals {
    zwp_idle_inhibit_manager_v1* manager = nullptr;
};

void announced(void* data, wl_registry* registry, uint32_t name, const char* interface,
               uint32_t /*version*/)
{
    auto* globals = static_cast<Globals*>(data);
    if (!globals->manager &&
        std::strcmp(interface, zwp_idle_inhibit_manager_v1_interface.name) == 0) {
        globals->manager = static_cast<zwp_idle_inhibit_manager_v1*>(
            wl_registry_bind(registry, name, &zwp_idle_inhibit_manager_v1_interface, 1));
    }
}

void withdrawn(void* /*data*/, wl_registry* /*registry*/, uint32_t /*name*/) {}

const wl_registry_listener kRegistryListener = {announced, withdrawn};

QPlatformNativeInterface* nativeInterface()
{
    if (!platform::RunsOnWayland())
        return nullptr;
    return QGuiApplication::platformNativeInterface();
}
} // namespace

bool ReadWaylandGlobals(wl_display* display, wl_event_queue* queue,
                        const wl_registry_listener* listener, void* data)
{
    auto* wrapped = static_cast<wl_display*>(wl_proxy_create_wrapper(display));
    wl_proxy_set_queue(reinterpret_cast<wl_proxy*>(wrapped), queue);
    wl_registry* registry = wl_display_get_registry(wrapped);
    wl_proxy_wrapper_destroy(wrapped);
    wl_registry_add_listener(registry, listener, data);
    const bool answered = wl_display_roundtrip_queue(display, queue) >= 0;
    wl_registry_destroy(registry);
    return answered;
}

std::unique_ptr<WaylandIdleInhibitor> WaylandIdleInhibitor::forWindow(QWindow* window)
{
    QPlatformNativeInterface* native = nativeInterface();
    if (!window || !native)
        return nullptr;
    auto* display = static_cast<wl_display*>(
        native->nativeResourceForIntegration(QByteArrayLiteral("wl_display")));
    if (!display)
        return nullptr;

    wl_event_queue* queue = wl_display_create_queue(display);
    Globals globals;
    const bool answered = ReadWaylandGlobals(display, queue, &kRegistryListener, &globals);
    if (!answered || !globals.manager) {
        if (globals.manager)
            zwp_idle_inhibit_manager_v1_destroy(globals.manager);
        wl_event_queue_destroy(queue);
        return nullptr;
    }
    return std::unique_ptr<WaylandIdleInhibitor>(
        new WaylandIdleInhibitor(window, display, queue, globals.manager));
}

WaylandIdleInhibitor::WaylandIdleInhibitor(QWindow* window, wl_display* display,
                                           wl_event_queue* queue,
                                           zwp_idle_inhibit_manager_v1* manager)
    : m_window(window), m_display(display), m_queue(queue), m_manager(manager)
{
    window->installEventFilter(this);
}

WaylandIdleInhibitor::~WaylandIdleInhibitor()
{
    uninhibit();
    zwp_idle_inhibit_manager_v1_destroy(m_manager);
    wl_display_flush(m_display);
    wl_event_queue_destroy(m_queue);
}

void WaylandIdleInhibitor::setHeld(bool held)
{
    m_held = held;
    if (!held)
        uninhibit();
    else if (m_window && m_window->isExposed())
        inhibit();
    // else: when the window is exposed
}

bool WaylandIdleInhibitor::eventFilter(QObject* watched, QEvent* event)
{
    if (watched == m_window) {
        switch (event->type()) {
        case QEvent::Expose:
            if (m_held && m_window->isExposed())
                inhibit();
            break;
        case QEvent::Hide:
            uninhibit(); // the surface goes with the window's showing
            break;
        case QEvent::PlatformSurface:
            if (static_cast<QPlatformSurfaceEvent*>(event)->surfaceEventType() ==
                QPlatformSurfaceEvent::SurfaceAboutToBeDestroyed)
                uninhibit();
            break;
        default:
            break;
        }
    }
    return QObject::eventFilter(watched, event);
}

void WaylandIdleInhibitor::inhibit()
{
    if (m_inhibitor || !m_window)
        return;
    QPlatformNativeInterface* native = nativeInterface();
    auto* surface = native ? static_cast<wl_surface*>(native->nativeResourceForWindow(
                                 QByteArrayLiteral("surface"), m_window))
                           : nullptr;
    if (!surface)
        return; // not yet: the next exposure brings it
    m_inhibitor = zwp_idle_inhibit_manager_v1_create_inhibitor(m_manager, surface);
    // Qt flushes its connection only when it next waits for events; the compositor should know now.
    wl_display_flush(m_display);
    emit inhibiting();
}

void WaylandIdleInhibitor::uninhibit()
{
    if (!m_inhibitor)
        return;
    zwp_idle_inhibitor_v1_destroy(m_inhibitor);
    m_inhibitor = nullptr;
    wl_display_flush(m_display);
}

#else

std::unique_ptr<WaylandIdleInhibitor> WaylandIdleInhibitor::forWindow(QWindow* /*window*/)
{
    return nullptr;
}

WaylandIdleInhibitor::~WaylandIdleInhibitor() = default;

void WaylandIdleInhibitor::setHeld(bool held)
{
    m_held = held;
}

bool WaylandIdleInhibitor::eventFilter(QObject* watched, QEvent* event)
{
    return QObject::eventFilter(watched, event);
}

#endif

} // namespace desktop
