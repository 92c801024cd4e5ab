// SPDX-License-Identifier: MIT
#include "desktop/DisplayAwake.h"

#include <QWindow>

#include "desktop/DisplayAwakeWayland.h"
#include "text/Stderr.h"
#include "text/Texts.h"

#if defined(Q_OS_MACOS)
#include <CoreFoundation/CoreFoundation.h>
#include <IOKit/pwr_mgt/IOPMLib.h>
#elif defined(Q_OS_WIN)
#include <windows.h>
#else
#include <QDBusConnection>
#include <QDBusConnectionInterface>
#include <QDBusMessage>
#include <QDBusObjectPath>
#include <QDBusPendingCallWatcher>
#include <QDBusPendingReply>
#include <QVariantMap>
#endif

namespace desktop {

DisplayAwake::DisplayAwake(QString applicationName, QString reason, QObject* parent)
    : QObject(parent), m_applicationName(std::move(applicationName)), m_reason(std::move(reason))
{}

DisplayAwake::~DisplayAwake()
{
    setHeld(false);
}

void DisplayAwake::setWindow(QWindow* window)
{
    if (window == m_window)
        return;
    const bool held = m_wanted;
    setHeld(false);
    m_window = window;
#if !defined(Q_OS_MACOS) && !defined(Q_OS_WIN)
    m_wayland.reset();
    m_waylandLookedFor = false;
#endif
    setHeld(held);
}

void DisplayAwake::setHeld(bool held)
{
    if (held == m_wanted)
        return;
    m_wanted = held;
    if (held)
        hold();
    else
        release();
}

#if defined(Q_OS_MACOS) || defined(Q_OS_WIN)
void DisplayAwake::onPortalResponse(uint /*response*/, const QVariantMap& /*results*/) {}
#endif

#if defined(Q_OS_MACOS)

void DisplayAwake::hold()
{
    const CFStringRef reason = m_reason.toCFString();
    IOPMAssertionID id = 0;
    if (IOPMAssertionCreateWithName(kIOPMAssertionTypePreventUserIdleDisplaySleep,
                                    kIOPMAssertionLevelOn, reason, &id) == kIOReturnSuccess) {
        m_assertion = id;
        m_active = true;
        emit holdTaken(QStringLiteral("system"));
    } else {
        Stderr::Say(AppText::kMeldungNichtWach().arg(QStringLiteral("IOPMAssertion")));
    }
    CFRelease(reason);
}

void DisplayAwake::release()
{
    if (m_active)
        IOPMAssertionRelease(m_assertion);
    m_active = false;
    m_assertion = 0;
}

#elif defined(Q_OS_WIN)

void DisplayAwake::hold()
{
    if (SetThreadExecutionState(ES_CONTINUOUS | ES_DISPLAY_REQUIRED) != 0) {
        m_active = true;
        emit holdTaken(QStringLiteral("system"));
    } else {
        Stderr::Say(AppText::kMeldungNichtWach().arg(QStringLiteral("SetThreadExecutionState")));
    }
}

void DisplayAwake::release()
{
    if (m_active)
        SetThreadExecutionState(ES_CONTINUOUS);
    m_active = false;
}

#else

namespace {
const QString kPortalService = QStringLiteral("org.freedesktop.portal.Desktop");
const QString kPortalPath = QStringLiteral("/org/freedesktop/portal/desktop");
const QString kPortalInhibit = QStringLiteral("org.freedesktop.portal.Inhibit");
const QString kPortalRequest = QStringLiteral("org.freedesktop.portal.Request");
const QString kPortalRequestPrefix = QStringLiteral("/org/freedesktop/portal/desktop/request/");
constexpr uint kPortalIdleFlag = 8;

const QString kScreenSaverService = QStringLiteral("org.freedesktop.ScreenSaver");
const QString kScreenSaverPath = QStringLiteral("/org/freedesktop/ScreenSaver");
const QString kScreenSaverInterface = QStringLiteral("org.freedesktop.ScreenSaver");

// A desktop service that hangs must not keep a request open for D-Bus's default 25 s.
constexpr int kCallTimeoutMs = 5000;

QDBusConnection bus()
{
    return QDBusConnection::sessionBus();
}
} // namespace

void DisplayAwake::hold()
{
    if (m_active || m_asking)
        return; // held already, or the answer to the last request is still to come
    if (!m_waylandLookedFor) {
        m_waylandLookedFor = true;
        m_wayland = WaylandIdleInhibitor::forWindow(m_window);
        if (m_wayland) {
            connect(m_wayland.get(), &WaylandIdleInhibitor::inhibiting, this, [this] {
                m_active = true;
                emit holdTaken(QStringLiteral("wayland"));
            });
        }
    }
    if (m_wayland) {
        m_wayland->setHeld(true); // at once, or when the window is exposed
        return;
    }
    if (!bus().isConnected()) {
        reportUnavailable(QStringLiteral("no session bus"));
        return;
    }
    m_portalRefusal.clear();
    askPortal();
}

void DisplayAwake::askPortal()
{
    m_asking = true;
    // The request's object is named from our token before the call, so that its Response
    // cannot come before we listen for it.
    const QString token = QStringLiteral("lumivar%1").arg(++m_portalRequests);
    QString sender = bus().baseService().mid(1);
    sender.replace(u'.', u'_');
    watchPortalRequest(kPortalRequestPrefix + sender + u'/' + token);

    QDBusMessage call = QDBusMessage::createMethodCall(kPortalService, kPortalPath, kPortalInhibit,
                                                       QStringLiteral("Inhibit"));
    const QVariantMap options{{QStringLiteral("reason"), m_reason},
                              {QStringLiteral("handle_token"), token}};
    call << QString() << kPortalIdleFlag << options;
    auto* watcher = new QDBusPendingCallWatcher(bus().asyncCall(call, kCallTimeoutMs), this);
    connect(watcher, &QDBusPendingCallWatcher::finished, this, &DisplayAwake::onPortalAnswer);
}

void DisplayAwake::onPortalAnswer(QDBusPendingCallWatcher* call)
{
    call->deleteLater();
    const QDBusPendingReply<QDBusObjectPath> reply = *call;
    if (reply.isError() || !m_portalRefusal.isEmpty()) {
        // No portal on this bus, one without the inhibit interface, or one whose back end has
        // refused already: the screen saver then.
        unwatchPortalRequest();
        askScreenSaver();
        return;
    }
    m_asking = false;
    m_portalHandle = reply.value().path();
    if (m_portalHandle != m_watchedRequest)
        watchPortalRequest(m_portalHandle); // a portal older than handle tokens
    m_active = true;
    emit holdTaken(QStringLiteral("portal"));
    if (!m_wanted)
        release(); // released while the request was on its way
}

void DisplayAwake::onPortalResponse(uint response, const QVariantMap& /*results*/)
{
    if (response == 0)
        return; // the back end holds the screen
    // The portal took the request, but its back end (the desktop's own service) did not; the
    // request object is gone.
    unwatchPortalRequest();
    m_portalRefusal = QStringLiteral("the portal's back end refused (response %1)").arg(response);
    if (m_asking)
        return; // the call's answer is still to come, and goes on from here
    if (!m_active || m_portalHandle.isEmpty())
        return;
    m_active = false;
    m_portalHandle.clear();
    if (m_wanted) {
        m_asking = true;
        askScreenSaver();
    }
}

void DisplayAwake::watchPortalRequest(const QString& path)
{
    unwatchPortalRequest();
    m_watchedRequest = path;
    bus().connect(kPortalService, path, kPortalRequest, QStringLiteral("Response"), this,
                  SLOT(onPortalResponse(uint, QVariantMap)));
}

void DisplayAwake::unwatchPortalRequest()
{
    if (m_watchedRequest.isEmpty())
        return;
    bus().disconnect(kPortalService, m_watchedRequest, kPortalRequest, QStringLiteral("Response"),
                     this, SLOT(onPortalResponse(uint, QVariantMap)));
    m_watchedRequest.clear();
}

void DisplayAwake::askScreenSaver()
{
    m_asking = true;
    QDBusMessage call = QDBusMessage::createMethodCall(
        kScreenSaverService, kScreenSaverPath, kScreenSaverInterface, QStringLiteral("Inhibit"));
    call << m_applicationName << m_reason;
    auto* watcher = new QDBusPendingCallWatcher(bus().asyncCall(call, kCallTimeoutMs), this);
    connect(watcher, &QDBusPendingCallWatcher::finished, this, &DisplayAwake::onScreenSaverAnswer);
}

void DisplayAwake::onScreenSaverAnswer(QDBusPendingCallWatcher* call)
{
    call->deleteLater();
    m_asking = false;
    const QDBusPendingReply<uint> reply = *call;
    if (reply.isError()) {
        const QString why = reply.error().message();
        reportUnavailable(m_portalRefusal.isEmpty() ? why
                                                    : m_portalRefusal + QStringLiteral("; ") + why);
        return;
    }
    m_cookie = reply.value();
    m_active = true;
    emit holdTaken(QStringLiteral("screensaver"));
    if (!m_wanted)
        release();
}

void DisplayAwake::release()
{
    if (m_wayland) {
        m_wayland->setHeld(false);
        m_active = false;
        return;
    }
    if (!m_active)
        return; // nothing held; a request on its way is released when its answer arrives
    m_active = false;
    QDBusMessage call;
    if (!m_portalHandle.isEmpty()) {
        unwatchPortalRequest();
        call = QDBusMessage::createMethodCall(kPortalService, m_portalHandle, kPortalRequest,
                                              QStringLiteral("Close"));
        m_portalHandle.clear();
    } else {
        call = QDBusMessage::createMethodCall(kScreenSaverService, kScreenSaverPath,
                                              kScreenSaverInterface, QStringLiteral("UnInhibit"));
        call << m_cookie;
        m_cookie = 0;
    }
    call.setAutoStartService(false);
    bus().send(call);
}

void DisplayAwake::reportUnavailable(const QString& why)
{
    emit holdFailed(why);
    m_said.Say(QStringLiteral("not awake"), AppText::kMeldungNichtWach().arg(why));
}

#endif

} // namespace desktop
