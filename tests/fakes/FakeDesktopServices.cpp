// SPDX-License-Identifier: MIT
// A stand-in for the desktop's idle inhibitors on a session bus, for the tests: the screen
// saver (org.freedesktop.ScreenSaver) and, with --portal, the inhibit portal
// (org.freedesktop.portal.Desktop). Every call is written to stdout as one line:
//   ready
//   Inhibit <cookie> <application>|<reason>
//   UnInhibit <cookie>
//   PortalInhibit <handle> <flags>|<reason>
//   PortalClose <handle>
//   PortalRefused <handle>
// With --hang-first the first screen-saver Inhibit is answered only after 3 seconds. With
// --portal-refuses the portal answers the call, then its back end refuses: the request's
// Response signal with code 2, and the request is gone. With --no-screensaver there is only the
// portal. The request's handle ends in the caller's handle_token, as the portal makes it.
// A session manager that does not hold (org.gnome.SessionManager; a real one is tested as
// itself): with --session-manager-refuses its Inhibit answers an error, with
// --session-manager-idle it gives a cookie but IsInhibited stays false:
//   SessionInhibit <cookie> <application>|<toplevel>|<flags>|<reason> (cookie 0 when refused)
//   SessionUninhibit <cookie>
// With --status-notifier-watcher it is also the tray's StatusNotifierWatcher
// (org.kde.StatusNotifierWatcher, a host registered), as a desktop's panel runs it:
//   RegisterStatusNotifierItem <service as given> <caller's unique name>
//   ItemGone <service>
#include <QCoreApplication>
#include <QDBusConnection>
#include <QDBusContext>
#include <QDBusMessage>
#include <QDBusObjectPath>
#include <QDBusServiceWatcher>
#include <QTimer>
#include <QVariantMap>
#include <cstdio>
#include <memory>

namespace {
void say(const QString& line)
{
    std::fprintf(stdout, "%s\n", line.toUtf8().constData());
    std::fflush(stdout);
}
} // namespace

class ScreenSaver : public QObject, protected QDBusContext {
    Q_OBJECT
    Q_CLASSINFO("D-Bus Interface", "org.freedesktop.ScreenSaver")
public:
    bool hangFirst = false;

public slots:
    uint Inhibit(const QString& application, const QString& reason)
    {
        const uint cookie = ++m_next;
        const QString line =
            QStringLiteral("Inhibit %1 %2|%3").arg(cookie).arg(application, reason);
        if (hangFirst && cookie == 1) {
            setDelayedReply(true);
            const QDBusMessage call = message();
            QTimer::singleShot(3000, this, [call, cookie, line] {
                say(line);
                QDBusConnection::sessionBus().send(call.createReply(cookie));
            });
            return 0;
        }
        say(line);
        return cookie;
    }
    void UnInhibit(uint cookie) { say(QStringLiteral("UnInhibit %1").arg(cookie)); }

private:
    uint m_next = 0;
};

class PortalRequest : public QObject {
    Q_OBJECT
    Q_CLASSINFO("D-Bus Interface", "org.freedesktop.portal.Request")
public:
    explicit PortalRequest(QString path, QObject* parent) : QObject(parent), m_path(std::move(path))
    {}

public slots:
    void Close()
    {
        say(QStringLiteral("PortalClose %1").arg(m_path));
        QDBusConnection::sessionBus().unregisterObject(m_path);
        deleteLater();
    }

private:
    QString m_path;
};

class Portal : public QObject, protected QDBusContext {
    Q_OBJECT
    Q_CLASSINFO("D-Bus Interface", "org.freedesktop.portal.Inhibit")
public:
    bool refuses = false;

public slots:
    QDBusObjectPath Inhibit(const QString& window, uint flags, const QVariantMap& options)
    {
        Q_UNUSED(window);
        QString sender = message().service().mid(1);
        sender.replace(u'.', u'_');
        QString token = options.value(QStringLiteral("handle_token")).toString();
        if (token.isEmpty())
            token = QStringLiteral("fake%1").arg(++m_next);
        const QString path =
            QStringLiteral("/org/freedesktop/portal/desktop/request/%1/%2").arg(sender, token);
        auto* request = new PortalRequest(path, this);
        QDBusConnection::sessionBus().registerObject(path, request,
                                                     QDBusConnection::ExportScriptableSlots |
                                                         QDBusConnection::ExportAllSlots);
        say(QStringLiteral("PortalInhibit %1 %2|%3")
                .arg(path)
                .arg(flags)
                .arg(options.value(QStringLiteral("reason")).toString()));
        if (refuses) {
            // After the call's answer, as the portal hears from its back end only then.
            QTimer::singleShot(50, request, [path, request] {
                QDBusMessage response = QDBusMessage::createSignal(
                    path, QStringLiteral("org.freedesktop.portal.Request"),
                    QStringLiteral("Response"));
                response << 2u << QVariantMap();
                QDBusConnection::sessionBus().send(response);
                QDBusConnection::sessionBus().unregisterObject(path);
                say(QStringLiteral("PortalRefused %1").arg(path));
                request->deleteLater();
            });
        }
        return QDBusObjectPath(path);
    }

private:
    uint m_next = 0;
};

class SessionManager : public QObject, protected QDBusContext {
    Q_OBJECT
    Q_CLASSINFO("D-Bus Interface", "org.gnome.SessionManager")
public:
    bool refuses = false;

public slots:
    uint Inhibit(const QString& application, uint toplevel, const QString& reason, uint flags)
    {
        const uint cookie = refuses ? 0 : ++m_next;
        say(QStringLiteral("SessionInhibit %1 %2|%3|%4|%5")
                .arg(cookie)
                .arg(application)
                .arg(toplevel)
                .arg(flags)
                .arg(reason));
        if (refuses)
            sendErrorReply(QStringLiteral("org.gnome.SessionManager.GeneralError"),
                           QStringLiteral("Application ID not specified"));
        return cookie;
    }
    bool IsInhibited(uint /*flags*/) { return false; }
    void Uninhibit(uint cookie) { say(QStringLiteral("SessionUninhibit %1").arg(cookie)); }

private:
    uint m_next = 0;
};

class StatusNotifierWatcher : public QObject, protected QDBusContext {
    Q_OBJECT
    Q_CLASSINFO("D-Bus Interface", "org.kde.StatusNotifierWatcher")
    Q_PROPERTY(QStringList RegisteredStatusNotifierItems READ items)
    Q_PROPERTY(bool IsStatusNotifierHostRegistered READ hostRegistered)
    Q_PROPERTY(int ProtocolVersion READ protocolVersion)
public:
    explicit StatusNotifierWatcher(const QDBusConnection& bus)
    {
        m_gone.setConnection(bus);
        m_gone.setWatchMode(QDBusServiceWatcher::WatchForUnregistration);
        connect(&m_gone, &QDBusServiceWatcher::serviceUnregistered, this,
                [this](const QString& service) {
                    m_items.removeAll(service);
                    m_gone.removeWatchedService(service);
                    say(QStringLiteral("ItemGone %1").arg(service));
                    emit StatusNotifierItemUnregistered(service);
                });
    }
    QStringList items() const { return m_items; }
    bool hostRegistered() const { return true; }
    int protocolVersion() const { return 0; }

public slots:
    void RegisterStatusNotifierItem(const QString& service)
    {
        const QString caller = message().service();
        say(QStringLiteral("RegisterStatusNotifierItem %1 %2").arg(service, caller));
        // An item names its service, or only its object path on the caller's connection.
        const QString owner = service.startsWith(u'/') ? caller : service;
        m_items << owner;
        m_gone.addWatchedService(owner);
        emit StatusNotifierItemRegistered(owner);
    }
    void RegisterStatusNotifierHost(const QString&) {}

signals:
    void StatusNotifierItemRegistered(const QString& service);
    void StatusNotifierItemUnregistered(const QString& service);
    void StatusNotifierHostRegistered();

private:
    QStringList m_items;
    QDBusServiceWatcher m_gone;
};

int main(int argc, char* argv[])
{
    QCoreApplication app(argc, argv);
    const QStringList args = app.arguments();
    QDBusConnection bus = QDBusConnection::sessionBus();
    if (!bus.isConnected()) {
        std::fprintf(stderr, "fake desktop services: no session bus\n");
        return 1;
    }
    ScreenSaver screenSaver;
    screenSaver.hangFirst = args.contains(QStringLiteral("--hang-first"));
    Portal portal;
    portal.refuses = args.contains(QStringLiteral("--portal-refuses"));
    const auto exported = QDBusConnection::ExportAllSlots;
    bool ok = true;
    if (!args.contains(QStringLiteral("--no-screensaver"))) {
        ok = bus.registerObject(QStringLiteral("/org/freedesktop/ScreenSaver"), &screenSaver,
                                exported) &&
             bus.registerService(QStringLiteral("org.freedesktop.ScreenSaver"));
    }
    if (args.contains(QStringLiteral("--portal"))) {
        ok = ok &&
             bus.registerObject(QStringLiteral("/org/freedesktop/portal/desktop"), &portal,
                                exported) &&
             bus.registerService(QStringLiteral("org.freedesktop.portal.Desktop"));
    }
    SessionManager sessionManager;
    sessionManager.refuses = args.contains(QStringLiteral("--session-manager-refuses"));
    if (sessionManager.refuses || args.contains(QStringLiteral("--session-manager-idle"))) {
        ok = ok &&
             bus.registerObject(QStringLiteral("/org/gnome/SessionManager"), &sessionManager,
                                exported) &&
             bus.registerService(QStringLiteral("org.gnome.SessionManager"));
    }
    std::unique_ptr<StatusNotifierWatcher> watcher;
    if (args.contains(QStringLiteral("--status-notifier-watcher"))) {
        watcher = std::make_unique<StatusNotifierWatcher>(bus);
        ok = ok &&
             bus.registerObject(QStringLiteral("/StatusNotifierWatcher"), watcher.get(),
                                exported | QDBusConnection::ExportAllProperties |
                                    QDBusConnection::ExportAllSignals) &&
             bus.registerService(QStringLiteral("org.kde.StatusNotifierWatcher"));
    }
    if (!ok) {
        std::fprintf(stderr, "fake desktop services: cannot register on the bus\n");
        return 1;
    }
    say(QStringLiteral("ready"));
    return app.exec();
}

#include "FakeDesktopServices.moc"
