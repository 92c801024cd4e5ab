// SPDX-License-Identifier: MIT
// A stand-in for the desktop's idle inhibitors on a session bus, for the tests: the screen
// saver (org.freedesktop.ScreenSaver) and, with --portal, the inhibit portal
// (org.freedesktop.portal.Desktop). Every call is written to stdout as one line:
//   ready
//   Inhibit <cookie> <application>|<reason>
//   UnInhibit <cookie>
//   PortalInhibit <handle> <flags>|<reason>
//   PortalClose <handle>
// With --hang-first the first screen-saver Inhibit is answered only after 3 seconds.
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

class Portal : public QObject {
    Q_OBJECT
    Q_CLASSINFO("D-Bus Interface", "org.freedesktop.portal.Inhibit")
public slots:
    QDBusObjectPath Inhibit(const QString& window, uint flags, const QVariantMap& options)
    {
        Q_UNUSED(window);
        const QString path =
            QStringLiteral("/org/freedesktop/portal/desktop/request/fake/%1").arg(++m_next);
        auto* request = new PortalRequest(path, this);
        QDBusConnection::sessionBus().registerObject(path, request,
                                                     QDBusConnection::ExportScriptableSlots |
                                                         QDBusConnection::ExportAllSlots);
        say(QStringLiteral("PortalInhibit %1 %2|%3")
                .arg(path)
                .arg(flags)
                .arg(options.value(QStringLiteral("reason")).toString()));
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
    const auto exported = QDBusConnection::ExportAllSlots;
    bool ok = bus.registerObject(QStringLiteral("/org/freedesktop/ScreenSaver"), &screenSaver,
                                 exported) &&
              bus.registerService(QStringLiteral("org.freedesktop.ScreenSaver"));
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
