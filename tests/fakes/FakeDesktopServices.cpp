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
#include <QCoreApplication>
#include <QDBusConnection>
#include <QDBusContext>
#include <QDBusMessage>
#include <QDBusObjectPath>
#include <QTimer>
#include <QVariantMap>
#include <cstdio>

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
    if (!ok) {
        std::fprintf(stderr, "fake desktop services: cannot register on the bus\n");
        return 1;
    }
    say(QStringLiteral("ready"));
    return app.exec();
}

#include "FakeDesktopServices.moc"
