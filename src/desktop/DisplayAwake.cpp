// SPDX-License-Identifier: MIT
#include "desktop/DisplayAwake.h"

#include <QWindow>
#include <utility>

#include "desktop/DisplayAwakeWayland.h"
#include "lumivar_config.h"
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
#include <QFileInfo>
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
const QString kSessionManagerService = QStringLiteral("org.gnome.SessionManager");
const QString kSessionManagerPath = QStringLiteral("/org/gnome/SessionManager");
const QString kSessionManagerInterface = QStringLiteral("org.gnome.SessionManager");

const QString kPortalService = QStringLiteral("org.freedesktop.portal.Desktop");
const QString kPortalPath = QStringLiteral("/org/freedesktop/portal/desktop");
const QString kPortalInhibit = QStringLiteral("org.freedesktop.portal.Inhibit");
const QString kPortalRequest = QStringLiteral("org.freedesktop.portal.Request");
const QString kPortalRequestPrefix = QStringLiteral("/org/freedesktop/portal/desktop/request/");
// The same bit in the portal's and in the session manager's flags.
constexpr uint kIdleFlag = 8;

const QString kScreenSaverService = QStringLiteral("org.freedesktop.ScreenSaver");
const QString kScreenSaverPath = QStringLiteral("/org/freedesktop/ScreenSaver");
const QString kScreenSaverInterface = QStringLiteral("org.freedesktop.ScreenSaver");

// A desktop service that hangs must not keep a request open for D-Bus's default 25 s.
constexpr int kCallTimeoutMs = 5000;

QDBusConnection bus()
{
    return QDBusConnection::sessionBus();
}

// The portal knows a sandboxed program's application id from its sandbox; for any other program
// it passes an empty id on, which GNOME's session manager refuses while the portal still answers
// success. Outside a sandbox the desktop's own services are asked directly, as GTK does.
bool sandboxed()
{
    return QFileInfo::exists(QStringLiteral("/.flatpak-info")) || qEnvironmentVariableIsSet("SNAP");
}

QDBusMessage sessionManagerCall(const QString& method)
{
    return QDBusMessage::createMethodCall(kSessionManagerService, kSessionManagerPath,
                                          kSessionManagerInterface, method);
}

// A release needs no answer, and must not start a service that is gone.
void sendRelease(QDBusMessage call)
{
    call.setAutoStartService(false);
    bus().send(call);
}
} // namespace

void DisplayAwake::ask(const QDBusMessage& call,
                       void (DisplayAwake::*answer)(QDBusPendingCallWatcher*))
{
    auto* watcher = new QDBusPendingCallWatcher(bus().asyncCall(call, kCallTimeoutMs), this);
    connect(watcher, &QDBusPendingCallWatcher::finished, this, answer);
}

void DisplayAwake::hold()
{
    if (m_active || m_asking)
        return; // held already, or the answer to the last request is still to come
    m_refusals.clear();
    m_portalRefused = false;
    if (!bus().isConnected()) {
        m_refusals << QStringLiteral("no session bus");
        holdThroughCompositor();
        return;
    }
    m_asking = true;
    if (sandboxed())
        askPortal();
    else
        askSessionManager();
}

void DisplayAwake::askSessionManager()
{
    QDBusMessage call = sessionManagerCall(QStringLiteral("Inhibit"));
    // No X11 window of ours to name (0): the inhibitor stands for the whole program.
    call << QStringLiteral(LUMIVAR_REVERSE_DOMAIN ".Lumivar") << 0u << m_reason << kIdleFlag;
    ask(call, &DisplayAwake::onSessionManagerAnswer);
}

void DisplayAwake::onSessionManagerAnswer(QDBusPendingCallWatcher* call)
{
    call->deleteLater();
    const QDBusPendingReply<uint> reply = *call;
    if (reply.isError()) {
        // Not a GNOME session (no such service), or it refused the request.
        m_refusals << QStringLiteral("the session manager: ") + reply.error().message();
        askScreenSaver();
        return;
    }
    m_sessionCookie = reply.value();
    // A cookie is not yet a hold: the session manager says whether idleness is inhibited now.
    QDBusMessage check = sessionManagerCall(QStringLiteral("IsInhibited"));
    check << kIdleFlag;
    ask(check, &DisplayAwake::onSessionManagerCheck);
}

void DisplayAwake::onSessionManagerCheck(QDBusPendingCallWatcher* call)
{
    call->deleteLater();
    const QDBusPendingReply<bool> reply = *call;
    if (reply.isError() || !reply.value()) {
        m_refusals << (reply.isError()
                           ? QStringLiteral("the session manager: ") + reply.error().message()
                           : QStringLiteral("the session manager does not inhibit "
                                            "idleness"));
        releaseSessionManager();
        askScreenSaver();
        return;
    }
    takeHold(AwakeHolder::SessionManager, QStringLiteral("session"));
}

void DisplayAwake::releaseSessionManager()
{
    QDBusMessage call = sessionManagerCall(QStringLiteral("Uninhibit"));
    call << m_sessionCookie;
    m_sessionCookie = 0;
    sendRelease(call);
}

void DisplayAwake::askPortal()
{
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
    call << QString() << kIdleFlag << options;
    ask(call, &DisplayAwake::onPortalAnswer);
}

void DisplayAwake::onPortalAnswer(QDBusPendingCallWatcher* call)
{
    call->deleteLater();
    const QDBusPendingReply<QDBusObjectPath> reply = *call;
    if (reply.isError() || m_portalRefused) {
        // No portal on this bus, one without the inhibit interface, or one whose back end has
        // refused already: the screen saver then.
        if (reply.isError())
            m_refusals << QStringLiteral("the portal: ") + reply.error().message();
        unwatchPortalRequest();
        askScreenSaver();
        return;
    }
    m_portalHandle = reply.value().path();
    if (m_portalHandle != m_watchedRequest)
        watchPortalRequest(m_portalHandle); // a portal older than handle tokens
    takeHold(AwakeHolder::Portal, QStringLiteral("portal"));
}

void DisplayAwake::onPortalResponse(uint response, const QVariantMap& /*results*/)
{
    if (response == 0)
        return; // the back end holds the screen
    // The portal took the request, but its back end (the desktop's own service) did not; the
    // request object is gone.
    unwatchPortalRequest();
    m_portalRefused = true;
    m_refusals << QStringLiteral("the portal's back end refused (response %1)").arg(response);
    if (m_asking)
        return; // the call's answer is still to come, and goes on from here
    if (m_holder != AwakeHolder::Portal)
        return;
    m_active = false;
    m_holder = AwakeHolder::None;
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
    QDBusMessage call = QDBusMessage::createMethodCall(
        kScreenSaverService, kScreenSaverPath, kScreenSaverInterface, QStringLiteral("Inhibit"));
    call << m_applicationName << m_reason;
    ask(call, &DisplayAwake::onScreenSaverAnswer);
}

void DisplayAwake::onScreenSaverAnswer(QDBusPendingCallWatcher* call)
{
    call->deleteLater();
    const QDBusPendingReply<uint> reply = *call;
    if (reply.isError()) {
        m_refusals << reply.error().message();
        holdThroughCompositor();
        return;
    }
    m_cookie = reply.value();
    takeHold(AwakeHolder::ScreenSaver, QStringLiteral("screensaver"));
}

void DisplayAwake::holdThroughCompositor()
{
    m_asking = false;
    if (!m_waylandLookedFor) {
        m_waylandLookedFor = true;
        m_wayland = WaylandIdleInhibitor::forWindow(m_window);
        if (m_wayland) {
            connect(m_wayland.get(), &WaylandIdleInhibitor::inhibiting, this, [this] {
                m_active = true;
                m_holder = AwakeHolder::Wayland;
                emit holdTaken(QStringLiteral("wayland"));
            });
        }
    }
    if (m_wayland && m_wanted)
        m_wayland->setHeld(true); // at once, or when the window is exposed
    else if (!m_wayland)
        reportUnavailable(m_refusals.join(QStringLiteral("; ")));
}

void DisplayAwake::takeHold(AwakeHolder holder, const QString& via)
{
    m_asking = false;
    m_portalRefused = false;
    m_active = true;
    m_holder = holder;
    emit holdTaken(via);
    if (!m_wanted)
        release(); // released while the request was on its way
}

void DisplayAwake::release()
{
    if (m_wayland)
        m_wayland->setHeld(false);
    if (!m_active)
        return; // nothing held; a request on its way is released when its answer arrives
    const AwakeHolder holder = std::exchange(m_holder, AwakeHolder::None);
    m_active = false;
    switch (holder) {
    case AwakeHolder::SessionManager:
        releaseSessionManager();
        break;
    case AwakeHolder::Portal:
        unwatchPortalRequest();
        sendRelease(QDBusMessage::createMethodCall(kPortalService, m_portalHandle, kPortalRequest,
                                                   QStringLiteral("Close")));
        m_portalHandle.clear();
        break;
    case AwakeHolder::ScreenSaver: {
        QDBusMessage call =
            QDBusMessage::createMethodCall(kScreenSaverService, kScreenSaverPath,
                                           kScreenSaverInterface, QStringLiteral("UnInhibit"));
        call << m_cookie;
        m_cookie = 0;
        sendRelease(call);
        break;
    }
    case AwakeHolder::Wayland:
    case AwakeHolder::None:
        break;
    }
}

void DisplayAwake::reportUnavailable(const QString& why)
{
    emit holdFailed(why);
    m_said.Say(QStringLiteral("not awake"), AppText::kMeldungNichtWach().arg(why));
}

#endif

} // namespace desktop
