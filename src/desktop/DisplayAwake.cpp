// SPDX-License-Identifier: MIT
#include "desktop/DisplayAwake.h"

#include <cstdio>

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
        std::fprintf(stderr, "lumivar: cannot keep the display awake (IOPMAssertion refused)\n");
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
        std::fprintf(stderr, "lumivar: cannot keep the display awake (SetThreadExecutionState)\n");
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
    if (!bus().isConnected()) {
        reportUnavailable(QStringLiteral("no session bus"));
        return;
    }
    askPortal();
}

void DisplayAwake::askPortal()
{
    m_asking = true;
    QDBusMessage call = QDBusMessage::createMethodCall(kPortalService, kPortalPath, kPortalInhibit,
                                                       QStringLiteral("Inhibit"));
    const QVariantMap options{{QStringLiteral("reason"), m_reason}};
    call << QString() << kPortalIdleFlag << options;
    auto* watcher = new QDBusPendingCallWatcher(bus().asyncCall(call, kCallTimeoutMs), this);
    connect(watcher, &QDBusPendingCallWatcher::finished, this, &DisplayAwake::onPortalAnswer);
}

void DisplayAwake::onPortalAnswer(QDBusPendingCallWatcher* call)
{
    call->deleteLater();
    const QDBusPendingReply<QDBusObjectPath> reply = *call;
    if (reply.isError()) {
        // No portal on this bus, or one without the inhibit interface: the screen saver then.
        askScreenSaver();
        return;
    }
    m_asking = false;
    m_portalHandle = reply.value().path();
    m_active = true;
    emit holdTaken(QStringLiteral("portal"));
    if (!m_wanted)
        release(); // released while the request was on its way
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
        reportUnavailable(reply.error().message());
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
    if (!m_active)
        return; // nothing held; a request on its way is released when its answer arrives
    m_active = false;
    QDBusMessage call;
    if (!m_portalHandle.isEmpty()) {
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
    if (m_reported)
        return;
    m_reported = true;
    std::fprintf(stderr, "lumivar: cannot keep the display awake (%s); carrying on without\n",
                 why.toLocal8Bit().constData());
}

#endif

} // namespace desktop
