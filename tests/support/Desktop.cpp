// SPDX-License-Identifier: MIT
#include "support/Desktop.h"
#include "support/Fixtures.h"
#include "support/XServer.h"

#include "app/App.h"
#include "desktop/SingleInstance.h"

#include <QDBusConnectionInterface>
#include <QDBusMessage>
#include <QDBusObjectPath>
#include <QDBusReply>
#include <QDeadlineTimer>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QGuiApplication>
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

namespace {
const QString kSessionManager = QStringLiteral("org.gnome.SessionManager");
} // namespace

PrivateGnomeSession::PrivateGnomeSession(const QString& sessionBusAddress)
    : m_bus(QDBusConnection::connectToBus(sessionBusAddress,
                                          QStringLiteral("lumivar-test-gnome-session")))
{
    const QString program = QStandardPaths::findExecutable(QStringLiteral("gnome-session"));
    if (program.isEmpty()) {
        m_error = QStringLiteral("gnome-session is not installed (gnome-session-bin)");
        return;
    }
    if (!m_systemBus.isRunning()) {
        m_error = QStringLiteral("no private system bus: ") + m_systemBus.error();
        return;
    }
    if (!m_bus.isConnected()) {
        m_error = QStringLiteral("cannot reach the session bus: ") + m_bus.lastError().message();
        return;
    }
    // A session of nothing: its file names no components, and no folder of the machine's
    // autostart entries (the settings daemons and the rest) is seen.
    const QDir home(m_dir.path());
    const QString config = home.filePath(QStringLiteral("config"));
    const QString runtime = home.filePath(QStringLiteral("runtime"));
    home.mkpath(QStringLiteral("config/gnome-session/sessions"));
    home.mkpath(QStringLiteral("autostart-none"));
    home.mkpath(QStringLiteral("runtime"));
    QFile::setPermissions(runtime, QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
    writeFileBytes(config + QStringLiteral("/gnome-session/sessions/lumivar-test.session"),
                   "[GNOME Session]\nName=lumivar-test\nRequiredComponents=\n");
    QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
    env.insert(QStringLiteral("HOME"), m_dir.path());
    env.insert(QStringLiteral("XDG_CONFIG_HOME"), config);
    env.insert(QStringLiteral("XDG_CONFIG_DIRS"), home.filePath(QStringLiteral("autostart-none")));
    env.insert(QStringLiteral("XDG_RUNTIME_DIR"), runtime);
    env.insert(QStringLiteral("DBUS_SESSION_BUS_ADDRESS"), sessionBusAddress);
    env.insert(QStringLiteral("DBUS_SYSTEM_BUS_ADDRESS"), m_systemBus.address());
    env.remove(QStringLiteral("DISPLAY"));
    env.remove(QStringLiteral("WAYLAND_DISPLAY"));
    m_session.setProcessEnvironment(env);
    m_session.setProcessChannelMode(QProcess::MergedChannels);
    m_session.start(program,
                    {QStringLiteral("--builtin"), QStringLiteral("--session=lumivar-test")});
    const auto registered = [&] {
        return m_bus.interface()->isServiceRegistered(kSessionManager).value();
    };
    if (!m_session.waitForStarted(5000) ||
        !waitUntil([&] { return registered() || m_session.state() == QProcess::NotRunning; },
                   10000) ||
        !registered()) {
        m_error = QStringLiteral("gnome-session does not start: ") +
                  QString::fromLocal8Bit(m_session.readAll()).right(500);
        endProcess(m_session);
    }
}

PrivateGnomeSession::~PrivateGnomeSession()
{
    endProcess(m_session);
    QDBusConnection::disconnectFromBus(m_bus.name());
}

namespace {
// A call to the session manager on bus, by plain messages: QDBusInterface would introspect, and
// keep the meta-object it makes for the connection, which this test's connection outlives.
QDBusMessage callSessionManager(const QDBusConnection& bus, const QString& path,
                                const QString& interface, const QString& method,
                                const QVariantList& arguments = {})
{
    QDBusMessage call = QDBusMessage::createMethodCall(QStringLiteral("org.gnome.SessionManager"),
                                                       path, interface, method);
    call.setArguments(arguments);
    return bus.call(call, QDBus::Block, 5000);
}
} // namespace

bool PrivateGnomeSession::isInhibited(uint flags)
{
    const QDBusReply<bool> reply =
        callSessionManager(m_bus, QStringLiteral("/org/gnome/SessionManager"), kSessionManager,
                           QStringLiteral("IsInhibited"), {flags});
    return reply.isValid() && reply.value();
}

QStringList PrivateGnomeSession::inhibitors()
{
    const QDBusReply<QList<QDBusObjectPath>> paths =
        callSessionManager(m_bus, QStringLiteral("/org/gnome/SessionManager"), kSessionManager,
                           QStringLiteral("GetInhibitors"));
    const QString inhibitor = QStringLiteral("org.gnome.SessionManager.Inhibitor");
    QStringList inhibitors;
    for (const QDBusObjectPath& path : paths.value()) {
        const QDBusReply<QString> app =
            callSessionManager(m_bus, path.path(), inhibitor, QStringLiteral("GetAppId"));
        const QDBusReply<uint> flags =
            callSessionManager(m_bus, path.path(), inhibitor, QStringLiteral("GetFlags"));
        const QDBusReply<QString> reason =
            callSessionManager(m_bus, path.path(), inhibitor, QStringLiteral("GetReason"));
        inhibitors
            << QStringLiteral("%1|%2|%3").arg(app.value()).arg(flags.value()).arg(reason.value());
    }
    return inhibitors;
}

void PrivateCompositor::start(const QString& program, const QStringList& arguments,
                              QProcessEnvironment env)
{
    QFile::setPermissions(m_dir.path(),
                          QFileDevice::ReadOwner | QFileDevice::WriteOwner | QFileDevice::ExeOwner);
    env.insert(QStringLiteral("XDG_RUNTIME_DIR"), m_dir.path());
    env.remove(QStringLiteral("DISPLAY"));
    env.remove(QStringLiteral("WAYLAND_DISPLAY"));
    m_compositor.setProcessEnvironment(env);
    m_compositor.setProcessChannelMode(QProcess::MergedChannels);
    m_compositor.start(program, arguments);
    const QString socketPath = QDir(m_dir.path()).filePath(socket());
    if (m_compositor.waitForStarted(5000) &&
        waitUntil(
            [&] {
                return QFileInfo::exists(socketPath) ||
                       m_compositor.state() == QProcess::NotRunning;
            },
            20000) &&
        QFileInfo::exists(socketPath)) {
        m_error.clear();
        return;
    }
    m_error = QFileInfo(program).fileName() + QStringLiteral(" does not start: ") +
              QString::fromLocal8Bit(m_compositor.readAll()).right(500);
    endProcess(m_compositor);
}

PrivateCompositor::~PrivateCompositor()
{
    endProcess(m_compositor);
}

PrivateWayland::PrivateWayland()
{
    const QString weston = QStandardPaths::findExecutable(QStringLiteral("weston"));
    if (weston.isEmpty()) {
        m_error = QStringLiteral("weston is not installed");
        return;
    }
    start(weston,
          {QStringLiteral("--backend=headless-backend.so"), QStringLiteral("--socket=") + socket(),
           QStringLiteral("--idle-time=0"), QStringLiteral("--no-config")},
          QProcessEnvironment::systemEnvironment());
}

PrivateKWin::PrivateKWin()
{
    const QString installed = QStandardPaths::findExecutable(QStringLiteral("kwin_wayland"));
    if (installed.isEmpty()) {
        m_error = QStringLiteral("kwin_wayland is not installed (kwin-wayland)");
        return;
    }
    const QString kwin = m_dir.filePath(QStringLiteral("kwin_wayland"));
    if (!QFile::copy(installed, kwin)) {
        m_error = QStringLiteral("cannot copy kwin_wayland");
        return;
    }
    QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
    env.insert(QStringLiteral("HOME"), m_dir.path());
    env.insert(QStringLiteral("XDG_CONFIG_HOME"), m_dir.filePath(QStringLiteral("config")));
    env.insert(QStringLiteral("DBUS_SESSION_BUS_ADDRESS"),
               QStringLiteral("unix:path=") + m_dir.filePath(QStringLiteral("no-bus")));
    env.remove(QStringLiteral("QT_QPA_PLATFORM")); // KWin is a Qt program of its own
    start(kwin,
          {QStringLiteral("--virtual"), QStringLiteral("--width"), QStringLiteral("1280"),
           QStringLiteral("--height"), QStringLiteral("720"), QStringLiteral("--socket"), socket()},
          env);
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

QString swayClientProblem(const PrivateSway& sway)
{
    if (!sway.isRunning())
        return QStringLiteral("no headless sway: ") + sway.error();
    if (!QGuiApplication::platformName().startsWith(QLatin1String("wayland")))
        return QStringLiteral("Qt's wayland platform did not load (got ") +
               QGuiApplication::platformName() + u')';
    return QString();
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
