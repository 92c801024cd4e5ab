// SPDX-License-Identifier: MIT
// A stand-in for logind on a system bus, for the tests: org.freedesktop.login1.Manager's
// GetSession and GetSessionByPID, which name one session, and that session's
// org.freedesktop.login1.Session.SetBrightness, which writes the level into
// /sys/class/backlight/<name>/brightness as logind does (the tests mount a tmpfs of their own
// there). Every call is written to stdout as one line:
//   ready
//   GetSession <id>
//   SetBrightness <subsystem> <name> <level>
// With --no-session GetSession answers that the caller has none; with --refuse SetBrightness
// answers that the caller may not.
#include <QCoreApplication>
#include <QDBusConnection>
#include <QDBusContext>
#include <QDBusMessage>
#include <QDBusObjectPath>
#include <QFile>
#include <cstdio>

namespace {
void say(const QString& line)
{
    std::fprintf(stdout, "%s\n", line.toUtf8().constData());
    std::fflush(stdout);
}

const QString kSessionPath = QStringLiteral("/org/freedesktop/login1/session/_31");
} // namespace

class Manager : public QObject, protected QDBusContext {
    Q_OBJECT
    Q_CLASSINFO("D-Bus Interface", "org.freedesktop.login1.Manager")
public:
    bool noSession = false;

public slots:
    QDBusObjectPath GetSession(const QString& id)
    {
        say(QStringLiteral("GetSession ") + id);
        return answer();
    }
    QDBusObjectPath GetSessionByPID(uint pid)
    {
        say(QStringLiteral("GetSessionByPID %1").arg(pid));
        return answer();
    }

private:
    QDBusObjectPath answer()
    {
        if (noSession) {
            sendErrorReply(QStringLiteral("org.freedesktop.login1.NoSessionForPID"),
                           QStringLiteral("Caller does not belong to any known session."));
        }
        return QDBusObjectPath(kSessionPath);
    }
};

class Session : public QObject, protected QDBusContext {
    Q_OBJECT
    Q_CLASSINFO("D-Bus Interface", "org.freedesktop.login1.Session")
public:
    bool refuse = false;

public slots:
    void SetBrightness(const QString& subsystem, const QString& name, uint brightness)
    {
        say(QStringLiteral("SetBrightness %1 %2 %3").arg(subsystem, name).arg(brightness));
        if (refuse) {
            sendErrorReply(QDBusError::AccessDenied,
                           QStringLiteral("Only owner of session may change brightness."));
            return;
        }
        if ((subsystem != QLatin1String("backlight") && subsystem != QLatin1String("leds")) ||
            name.isEmpty() || name.contains(u'/')) {
            sendErrorReply(QDBusError::InvalidArgs, QStringLiteral("Invalid device name"));
            return;
        }
        QFile file(QStringLiteral("/sys/class/%1/%2/brightness").arg(subsystem, name));
        if (!file.open(QIODevice::WriteOnly | QIODevice::Truncate) ||
            file.write(QByteArray::number(brightness) + '\n') <= 0) {
            sendErrorReply(QDBusError::Failed, QStringLiteral("No such device"));
        }
    }
};

int main(int argc, char* argv[])
{
    QCoreApplication app(argc, argv);
    const QStringList args = app.arguments();
    QDBusConnection bus = QDBusConnection::systemBus();
    if (!bus.isConnected()) {
        std::fprintf(stderr, "fake logind: no system bus\n");
        return 1;
    }
    Manager manager;
    manager.noSession = args.contains(QStringLiteral("--no-session"));
    Session session;
    session.refuse = args.contains(QStringLiteral("--refuse"));
    const auto exported = QDBusConnection::ExportAllSlots;
    if (!bus.registerObject(QStringLiteral("/org/freedesktop/login1"), &manager, exported) ||
        !bus.registerObject(kSessionPath, &session, exported) ||
        !bus.registerService(QStringLiteral("org.freedesktop.login1"))) {
        std::fprintf(stderr, "fake logind: cannot register on the bus\n");
        return 1;
    }
    say(QStringLiteral("ready"));
    return app.exec();
}

#include "FakeLogind.moc"
