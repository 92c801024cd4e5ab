// SPDX-License-Identifier: MIT
#include "support/Desktop.h"
#include "support/Fixtures.h"
#include "support/XServer.h"

#include "app/App.h"
#include "desktop/SingleInstance.h"

#include <QDeadlineTimer>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QStandardPaths>
#include <QTest>
#include <QThread>
#include <algorithm>
#include <functional>
#include <sys/stat.h>
#include <unistd.h>

namespace {
bool waitForLine(QProcess& process, int timeoutMs)
{
    const QDeadlineTimer deadline(timeoutMs);
    while (!process.canReadLine()) {
        if (deadline.hasExpired() || process.state() == QProcess::NotRunning)
            return process.canReadLine();
        process.waitForReadyRead(int(std::max<qint64>(1, deadline.remainingTime())));
    }
    return true;
}
// Appends the complete lines the process has written to lines.
void readLinesInto(QProcess& process, QStringList& lines)
{
    while (process.canReadLine())
        lines.append(QString::fromUtf8(process.readLine()).trimmed());
}
} // namespace

void useWaylandCompositor(const QString& runtimeDir, const QString& socket)
{
    qputenv("XDG_RUNTIME_DIR", runtimeDir.toLocal8Bit());
    qputenv("WAYLAND_DISPLAY", socket.toLocal8Bit());
    qputenv("QT_QPA_PLATFORM", "wayland");
    qunsetenv("DISPLAY");
}

NoSessionBus::NoSessionBus()
{
    qputenv("DBUS_SESSION_BUS_ADDRESS",
            QByteArray("unix:path=") + QFile::encodeName(m_dir.filePath(QStringLiteral("none"))));
}

void endProcess(QProcess& process)
{
    if (process.state() == QProcess::NotRunning)
        return;
    process.terminate();
    if (!process.waitForFinished(3000)) {
        process.kill();
        process.waitForFinished(3000);
    }
}

FileHolder::FileHolder(const QString& path)
{
    m_shell.start(QStringLiteral("sh"),
                  {QStringLiteral("-c"),
                   QStringLiteral("exec 3<\"$1\" || exit 1; echo held; read x; exec 3<&-; "
                                  "echo closed; read y"),
                   QStringLiteral("holder"), path});
    m_held = waitFor("held");
}

FileHolder::~FileHolder()
{
    endProcess(m_shell);
}

bool FileHolder::close()
{
    m_shell.write("\n");
    return waitFor("closed");
}

bool FileHolder::waitFor(const QByteArray& line)
{
    return waitForLine(m_shell, 5000) && m_shell.readLine().trimmed() == line;
}

PrivateBus::PrivateBus(Kind kind, const QString& serviceFolder)
{
    const QString daemon = QStandardPaths::findExecutable(QStringLiteral("dbus-daemon"));
    if (daemon.isEmpty()) {
        m_error = QStringLiteral("dbus-daemon is not installed");
        return;
    }
    const QString type =
        kind == Kind::System ? QStringLiteral("system") : QStringLiteral("session");
    const QString config = m_dir.filePath(type + QStringLiteral(".conf"));
    QFile file(config);
    if (!file.open(QIODevice::WriteOnly)) {
        m_error = QStringLiteral("cannot write the bus configuration");
        return;
    }
    file.write(QStringLiteral("<!DOCTYPE busconfig PUBLIC \"-//freedesktop//DTD D-Bus Bus "
                              "Configuration 1.0//EN\" "
                              "\"http://www.freedesktop.org/standards/dbus/1.0/busconfig.dtd\">\n"
                              "<busconfig><type>%2</type>"
                              "<listen>unix:dir=%1</listen>%3"
                              "<policy context=\"default\"><allow send_destination=\"*\"/><allow "
                              "receive_sender=\"*\"/>"
                              "<allow own=\"*\"/><allow user=\"*\"/></policy></busconfig>\n")
                   .arg(m_dir.path(), type,
                        serviceFolder.isEmpty()
                            ? QString()
                            : QStringLiteral("<servicedir>%1</servicedir>").arg(serviceFolder))
                   .toUtf8());
    file.close();
    m_daemon.start(daemon, {QStringLiteral("--config-file=") + config, QStringLiteral("--nofork"),
                            QStringLiteral("--print-address=1")});
    if (!m_daemon.waitForStarted(5000)) {
        m_error = QStringLiteral("dbus-daemon does not start: ") + m_daemon.errorString();
        return;
    }
    if (!waitForLine(m_daemon, 5000)) {
        m_error = QStringLiteral("dbus-daemon gave no address: ") +
                  QString::fromLocal8Bit(m_daemon.readAllStandardError());
        endProcess(m_daemon);
        return;
    }
    m_address = QString::fromUtf8(m_daemon.readLine()).trimmed();
}

PrivateBus::~PrivateBus()
{
    endProcess(m_daemon);
}

StandIn::StandIn(const QString& program, const char* busVariable, const QString& busAddress,
                 const QStringList& options)
{
    QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
    env.insert(QString::fromLatin1(busVariable), busAddress);
    env.remove(QStringLiteral("QT_QPA_PLATFORM"));
    m_process.setProcessEnvironment(env);
    m_process.setProcessChannelMode(QProcess::ForwardedErrorChannel);
    m_process.start(program, options);
    if (!m_process.waitForStarted(5000)) {
        m_error = program + QStringLiteral(" does not start: ") + m_process.errorString();
        return;
    }
    m_ready = waitForLine(m_process, 5000) && count(QStringLiteral("ready")) == 1;
    if (!m_ready)
        m_error = program + QStringLiteral(" did not register on the bus");
}

StandIn::~StandIn()
{
    endProcess(m_process);
}

void StandIn::readLines()
{
    readLinesInto(m_process, m_lines);
}

QStringList StandIn::calls()
{
    readLines();
    QStringList calls = m_lines;
    calls.removeAll(QStringLiteral("ready"));
    return calls;
}

int StandIn::count(const QString& prefix)
{
    readLines();
    int n = 0;
    for (const QString& line : std::as_const(m_lines))
        n += line.startsWith(prefix) ? 1 : 0;
    return n;
}

bool StandIn::waitForCount(const QString& prefix, int n, int timeoutMs)
{
    return QTest::qWaitFor([&] { return count(prefix) >= n; }, timeoutMs);
}

PrivateWayland::PrivateWayland()
{
    const QString weston = QStandardPaths::findExecutable(QStringLiteral("weston"));
    if (weston.isEmpty()) {
        m_error = QStringLiteral("weston is not installed");
        return;
    }
    QFile::setPermissions(m_dir.path(),
                          QFileDevice::ReadOwner | QFileDevice::WriteOwner | QFileDevice::ExeOwner);
    QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
    env.insert(QStringLiteral("XDG_RUNTIME_DIR"), m_dir.path());
    env.remove(QStringLiteral("DISPLAY"));
    env.remove(QStringLiteral("WAYLAND_DISPLAY"));
    m_compositor.setProcessEnvironment(env);
    m_compositor.setProcessChannelMode(QProcess::MergedChannels);
    m_compositor.start(weston, {QStringLiteral("--backend=headless-backend.so"),
                                QStringLiteral("--socket=") + socket(),
                                QStringLiteral("--idle-time=0"), QStringLiteral("--no-config")});
    const QString socketPath = QDir(m_dir.path()).filePath(socket());
    if (!m_compositor.waitForStarted(5000) ||
        !waitUntil(
            [&] {
                return QFileInfo::exists(socketPath) ||
                       m_compositor.state() == QProcess::NotRunning;
            },
            10000) ||
        !QFileInfo::exists(socketPath)) {
        m_error = QStringLiteral("weston does not start: ") +
                  QString::fromLocal8Bit(m_compositor.readAll()).left(500);
        endProcess(m_compositor);
        return;
    }
    m_running = true;
}

PrivateWayland::~PrivateWayland()
{
    endProcess(m_compositor);
}

PrivateSession::PrivateSession(const QStringList& xClients, const QByteArray& prefs)
{
    XServer::Setup setup;
    setup.clients = xClients;
    x = std::make_unique<XServer>(setup);
    x->useInThisProcess();
    qputenv("DBUS_SESSION_BUS_ADDRESS", bus.address().toUtf8());
    config = std::make_unique<PrivateConfigFolder>();
    writeFileBytes(config->prefsPath(), prefs);
    QFile::setPermissions(runtime.path(), QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
    qputenv("XDG_RUNTIME_DIR", QFile::encodeName(runtime.path()));
}

QString PrivateSession::error() const
{
    if (!x->isRunning())
        return QStringLiteral("no X server: ") + x->error();
    if (!bus.isRunning())
        return QStringLiteral("no private session bus: ") + bus.error();
    return QString();
}

namespace {
// Sway's unprivileged user when the tests run as root.
constexpr uid_t kNobody = 65534;
} // namespace

PrivateSway::PrivateSway()
{
    const QString sway = QStandardPaths::findExecutable(QStringLiteral("sway"));
    if (sway.isEmpty()) {
        m_error = QStringLiteral("sway is not installed");
        return;
    }
    const QString config = m_dir.filePath(QStringLiteral("config"));
    QFile file(config);
    if (!file.open(QIODevice::WriteOnly)) {
        m_error = QStringLiteral("cannot write sway's configuration");
        return;
    }
    file.write("xwayland disable\n");
    file.close();
    QFile::setPermissions(m_dir.path(),
                          QFileDevice::ReadOwner | QFileDevice::WriteOwner | QFileDevice::ExeOwner);
    QString program = sway;
    QStringList arguments{QStringLiteral("--config"), config};
    if (::geteuid() == 0) {
        const QString setpriv = QStandardPaths::findExecutable(QStringLiteral("setpriv"));
        if (setpriv.isEmpty() ||
            ::chown(QFile::encodeName(m_dir.path()).constData(), kNobody, kNobody) != 0 ||
            ::chown(QFile::encodeName(config).constData(), kNobody, kNobody) != 0) {
            m_error = QStringLiteral("cannot hand sway a folder of its own user");
            return;
        }
        program = setpriv;
        arguments = QStringList{QStringLiteral("--reuid=%1").arg(kNobody),
                                QStringLiteral("--regid=%1").arg(kNobody),
                                QStringLiteral("--clear-groups"), sway} +
                    arguments;
    }
    QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
    env.insert(QStringLiteral("XDG_RUNTIME_DIR"), m_dir.path());
    env.insert(QStringLiteral("HOME"), m_dir.path());
    env.insert(QStringLiteral("WLR_BACKENDS"), QStringLiteral("headless"));
    env.insert(QStringLiteral("WLR_RENDERER"), QStringLiteral("pixman"));
    env.insert(QStringLiteral("WLR_HEADLESS_OUTPUTS"), QStringLiteral("1"));
    env.insert(QStringLiteral("WLR_LIBINPUT_NO_DEVICES"), QStringLiteral("1"));
    env.remove(QStringLiteral("DISPLAY"));
    env.remove(QStringLiteral("WAYLAND_DISPLAY"));
    env.remove(QStringLiteral("DBUS_SESSION_BUS_ADDRESS"));
    m_compositor.setProcessEnvironment(env);
    m_compositor.setProcessChannelMode(QProcess::MergedChannels);
    m_compositor.start(program, arguments);
    const auto socketName = [&] {
        const QStringList sockets =
            QDir(m_dir.path()).entryList({QStringLiteral("wayland-*")}, QDir::System);
        for (const QString& name : sockets) {
            if (!name.endsWith(QLatin1String(".lock")))
                return name;
        }
        return QString();
    };
    if (!m_compositor.waitForStarted(5000) ||
        !waitUntil(
            [&] { return !socketName().isEmpty() || m_compositor.state() == QProcess::NotRunning; },
            10000) ||
        socketName().isEmpty()) {
        m_error = QStringLiteral("sway does not start: ") +
                  QString::fromLocal8Bit(m_compositor.readAll()).right(500);
        endProcess(m_compositor);
        return;
    }
    m_socket = socketName();
}

PrivateSway::~PrivateSway()
{
    endProcess(m_compositor);
}

QProcessEnvironment PrivateSway::clientEnvironment() const
{
    QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
    env.insert(QStringLiteral("XDG_RUNTIME_DIR"), runtimeDir());
    env.insert(QStringLiteral("WAYLAND_DISPLAY"), socket());
    env.insert(QStringLiteral("QT_QPA_PLATFORM"), QStringLiteral("wayland"));
    env.remove(QStringLiteral("DISPLAY"));
    return env;
}

IdleWatcher::IdleWatcher(const PrivateSway& compositor, int seconds)
{
    const QString swayidle = QStandardPaths::findExecutable(QStringLiteral("swayidle"));
    if (swayidle.isEmpty()) {
        m_error = QStringLiteral("swayidle is not installed");
        return;
    }
    m_process.setProcessEnvironment(compositor.clientEnvironment());
    m_process.setProcessChannelMode(QProcess::ForwardedErrorChannel);
    m_process.start(swayidle, {QStringLiteral("timeout"), QString::number(seconds),
                               QStringLiteral("echo idle")});
    m_running = m_process.waitForStarted(5000);
    if (!m_running)
        m_error = QStringLiteral("swayidle does not start: ") + m_process.errorString();
}

IdleWatcher::~IdleWatcher()
{
    endProcess(m_process);
}

int IdleWatcher::idles()
{
    readLinesInto(m_process, m_lines);
    return int(m_lines.count(QStringLiteral("idle")));
}

int runWithRunningInstance(int argc, char** argv, const RunningInstanceTest& run)
{
    PrivateConfigFolder config;
    QTemporaryDir runtime;
    ::chmod(QFile::encodeName(runtime.path()).constData(), 0700);
    qputenv("XDG_RUNTIME_DIR", QFile::encodeName(runtime.path()));
    if (!writeFileBytes(config.prefsPath(), "LumivarErsterAufruf=False\n"))
        return 1;
    PrivateSessionBus bus;
    if (bus.isRunning())
        qputenv("DBUS_SESSION_BUS_ADDRESS", bus.address().toUtf8());
    App app(argc, argv, BuildTraits::Linux());
    desktop::SingleInstance channel(App::AppId(), App::InstanceKey());
    if (bus.isRunning() && channel.listen() != desktop::SingleInstance::Listen::Listening)
        return 1;
    app.SetInstanceChannel(&channel);
    return run(app, channel, config.path(), bus.isRunning() ? bus.address() : QString());
}
