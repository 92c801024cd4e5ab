// SPDX-License-Identifier: MIT
#include "support/RealDesktop.h"

#include <QColor>
#include <QCoreApplication>
#include <QDBusConnection>
#include <QDBusConnectionInterface>
#include <QDBusMessage>
#include <QDBusObjectPath>
#include <QDBusPendingCall>
#include <QDBusUnixFileDescriptor>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QStandardPaths>
#include <QTest>
#include <QThread>
#include <fcntl.h>
#include <unistd.h>

#include "support/Desktop.h"
#include "support/XServer.h"

namespace {
// The Wayland compositors' socket, in the session's own runtime folder.
const QString kSocket = QStringLiteral("lumivar-0");

// An X window id as xprop prints it ("0x1a00003"), from any of the forms the X tools print.
QString windowId(const QByteArray& text)
{
    bool ok = false;
    const qulonglong id = text.trimmed().toULongLong(&ok, 0);
    return ok && id ? QStringLiteral("0x%1").arg(id, 0, 16) : QString();
}

QString missingProgram(const QStringList& programs)
{
    for (const QString& program : programs) {
        if (QStandardPaths::findExecutable(program).isEmpty())
            return program + QStringLiteral(" is not installed");
    }
    return QString();
}

// Xfce's settings store: a D-Bus service that its programs find on the session bus, started
// here since the test's bus starts nothing on demand.
QString xfconfd()
{
    for (const QString& folder : QDir(QStringLiteral("/usr/lib")).entryList(QDir::Dirs)) {
        const QString path = QStringLiteral("/usr/lib/%1/xfce4/xfconf/xfconfd").arg(folder);
        if (QFileInfo(path).isExecutable())
            return path;
    }
    return QString();
}

// The namespaces' setup, then the compositor: /tmp becomes a tmpfs (the folders the session
// uses from the real one are bound back in, given as arguments), so that XWayland's display :0
// and its lock file are free; the system bus and logind's folder are private too, so that the
// shell finds a system bus of its own and no seat.
const char* const kNamespaceSetup = R"(set -e
mount --rbind /tmp /mnt
mount -t tmpfs -o mode=1777 tmpfs /tmp
for keep in "$@"; do
    case "$keep" in /tmp/*) mkdir -p "$keep"; mount --bind "/mnt${keep#/tmp}" "$keep";; esac
done
mkdir -m 1777 /tmp/.X11-unix
mkdir -p /run/dbus /run/systemd
mount -t tmpfs tmpfs /run/dbus
mount -t tmpfs tmpfs /run/systemd
dbus-daemon --system --fork
exec $COMPOSITOR
)";
} // namespace

QString RealDesktop::name(Kind kind)
{
    switch (kind) {
    case Kind::Xfce:
        return QStringLiteral("xfwm4");
    case Kind::Openbox:
        return QStringLiteral("openbox");
    case Kind::Gnome:
        return QStringLiteral("gnome-shell");
    case Kind::KWin:
        return QStringLiteral("kwin_wayland");
    case Kind::Sway:
        return QStringLiteral("sway");
    }
    return QString();
}

RealDesktop::Kind RealDesktop::kindNamed(const QString& name)
{
    for (Kind kind : {Kind::Xfce, Kind::Openbox, Kind::Gnome, Kind::KWin, Kind::Sway}) {
        if (RealDesktop::name(kind) == name)
            return kind;
    }
    return Kind::Xfce;
}

RealDesktop::RealDesktop(Kind kind) : m_kind(kind)
{
    if (!m_dir.isValid()) {
        fail(QStringLiteral("no temporary folder"));
        return;
    }
    for (const QString& folder : {home(), configHome(), path(QStringLiteral("run"))})
        QDir().mkpath(folder);
    QFile::setPermissions(path(QStringLiteral("run")),
                          QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
    m_bus = std::make_unique<PrivateSessionBus>();
    if (!m_bus->isRunning()) {
        fail(QStringLiteral("no session bus: ") + m_bus->error());
        return;
    }
    m_busAddress = m_bus->address();
    switch (kind) {
    case Kind::Xfce:
    case Kind::Openbox:
        startX11(kind == Kind::Xfce);
        break;
    case Kind::Gnome:
        startNamespaced(QStringLiteral("gnome-shell"));
        break;
    case Kind::KWin:
        startNamespaced(QStringLiteral("kwin_wayland"));
        break;
    case Kind::Sway:
        // No X display: its Wayland clients only.
        m_sway = std::make_unique<PrivateSway>();
        if (!m_sway->isRunning())
            fail(m_sway->error());
        else
            m_wayland = QDir(m_sway->runtimeDir()).filePath(m_sway->socket());
        break;
    }
}

RealDesktop::~RealDesktop()
{
    QDBusConnection::disconnectFromBus(QStringLiteral("lumivar-input"));
    // The last started first: the panel before its window manager, the compositor (and with
    // its namespaces everything in them) before the bus. unshare waits out a polite request:
    // killed, it takes its namespaces' first process with it, and the kernel the rest.
    for (auto it = m_processes.rbegin(); it != m_processes.rend(); ++it) {
        if (m_inside != 0) {
            (*it)->kill();
            (*it)->waitForFinished(5000);
        }
        endProcess(**it);
    }
}

void RealDesktop::fail(const QString& error)
{
    if (m_error.isEmpty())
        m_error = name(m_kind) + QStringLiteral(": ") + error;
}

QString RealDesktop::path(const QString& relative) const
{
    return QDir(m_dir.path()).filePath(relative);
}

QString RealDesktop::home() const
{
    return path(QStringLiteral("home"));
}

QString RealDesktop::configHome() const
{
    return path(QStringLiteral("home/.config"));
}

QProcessEnvironment RealDesktop::environment() const
{
    QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
    env.insert(QStringLiteral("HOME"), home());
    env.insert(QStringLiteral("XDG_CONFIG_HOME"), configHome());
    env.insert(QStringLiteral("XDG_RUNTIME_DIR"), path(QStringLiteral("run")));
    env.insert(QStringLiteral("DBUS_SESSION_BUS_ADDRESS"), m_busAddress);
    env.remove(QStringLiteral("WAYLAND_DISPLAY"));
    env.remove(QStringLiteral("XAUTHORITY"));
    env.remove(QStringLiteral("DISPLAY"));
    env.insert(QStringLiteral("QT_QPA_PLATFORM"), QStringLiteral("xcb"));
    if (!m_display.isEmpty())
        env.insert(QStringLiteral("DISPLAY"), m_display);
    if (!m_xauthority.isEmpty())
        env.insert(QStringLiteral("XAUTHORITY"), m_xauthority);
    switch (m_kind) {
    case Kind::Xfce:
        env.insert(QStringLiteral("XDG_CURRENT_DESKTOP"), QStringLiteral("XFCE"));
        env.insert(QStringLiteral("XDG_SESSION_TYPE"), QStringLiteral("x11"));
        break;
    case Kind::Openbox:
        env.insert(QStringLiteral("XDG_CURRENT_DESKTOP"), QStringLiteral("openbox"));
        env.insert(QStringLiteral("XDG_SESSION_TYPE"), QStringLiteral("x11"));
        break;
    case Kind::Gnome:
        env.insert(QStringLiteral("XDG_CURRENT_DESKTOP"), QStringLiteral("GNOME"));
        env.insert(QStringLiteral("XDG_SESSION_TYPE"), QStringLiteral("wayland"));
        break;
    case Kind::KWin:
        env.insert(QStringLiteral("XDG_CURRENT_DESKTOP"), QStringLiteral("KDE"));
        env.insert(QStringLiteral("XDG_SESSION_TYPE"), QStringLiteral("wayland"));
        break;
    case Kind::Sway:
        env.insert(QStringLiteral("XDG_CURRENT_DESKTOP"), QStringLiteral("sway"));
        env.insert(QStringLiteral("XDG_SESSION_TYPE"), QStringLiteral("wayland"));
        break;
    }
    if (!m_wayland.isEmpty()) {
        env.insert(QStringLiteral("WAYLAND_DISPLAY"), m_wayland);
        if (m_display.isEmpty())
            env.insert(QStringLiteral("QT_QPA_PLATFORM"), QStringLiteral("wayland"));
    }
    return env;
}

void RealDesktop::start(QProcess& process, const QString& program, const QStringList& arguments,
                        const QProcessEnvironment& env) const
{
    process.setProcessEnvironment(env.isEmpty() ? environment() : env);
    if (m_inside == 0) {
        process.start(program, arguments);
        return;
    }
    process.start(QStringLiteral("nsenter"),
                  QStringList{QStringLiteral("-t"), QString::number(m_inside), QStringLiteral("-m"),
                              QStringLiteral("-n"), QStringLiteral("--"), program} +
                      arguments);
}

bool RealDesktop::run(const QString& program, const QStringList& arguments,
                      QByteArray* output) const
{
    QProcess process;
    start(process, program, arguments);
    if (!process.waitForFinished(10000)) {
        endProcess(process);
        return false;
    }
    if (output)
        *output = process.readAllStandardOutput();
    return process.exitStatus() == QProcess::NormalExit && process.exitCode() == 0;
}

bool RealDesktop::startInSession(QProcess& process, const QString& program,
                                 const QStringList& arguments, int waitMs)
{
    process.setProcessChannelMode(QProcess::MergedChannels);
    start(process, program, arguments);
    if (!process.waitForStarted(5000)) {
        fail(program + QStringLiteral(" does not start: ") + process.errorString());
        return false;
    }
    // Those that stay in the front (xfconfd) would end the test's wait at once otherwise.
    if (waitMs > 0 && process.waitForFinished(waitMs)) {
        fail(program + QStringLiteral(" ended: ") +
             QString::fromLocal8Bit(process.readAll()).right(400));
        return false;
    }
    return true;
}

void RealDesktop::startX11(bool xfce)
{
    const QString missing =
        missingProgram(xfce ? QStringList{QStringLiteral("xfwm4"), QStringLiteral("xfce4-panel"),
                                          QStringLiteral("import")}
                            : QStringList{QStringLiteral("tint2"), QStringLiteral("import")});
    if (!missing.isEmpty()) {
        fail(missing);
        return;
    }
    if (xfce && xfconfd().isEmpty()) {
        fail(QStringLiteral("xfconfd is not installed"));
        return;
    }
    XServer::Setup setup;
    setup.size = screenSize();
    setup.windowManager = !xfce;
    setup.clients = {QStringLiteral("xdotool"), QStringLiteral("xprop")};
    m_x = std::make_unique<XServer>(setup);
    if (!m_x->isRunning()) {
        fail(m_x->error());
        return;
    }
    m_display = m_x->display();
    const auto begin = [this](const QString& program, const QStringList& arguments) {
        m_processes.push_back(std::make_unique<QProcess>());
        return startInSession(*m_processes.back(), program, arguments, 0);
    };
    if (xfce) {
        // The settings store first, then the window manager (with its compositor) and, once it
        // manages the screen, the panels.
        if (!begin(xfconfd(), {}) || !begin(QStringLiteral("xfwm4"), {"--compositor=on"}))
            return;
        if (!waitUntil([&] { return m_x->rootProperty("_NET_SUPPORTING_WM_CHECK").contains('#'); },
                       15000)) {
            fail(QStringLiteral("xfwm4 did not take the screen"));
            return;
        }
        if (!begin(QStringLiteral("xfce4-panel"), {}))
            return;
    } else if (!begin(QStringLiteral("tint2"), {})) {
        return;
    }
    // Up once the panels have reserved their edges of the desktop.
    if (!waitUntil(
            [&] {
                const QByteArray area = m_x->rootProperty("_NET_WORKAREA");
                return area.contains(" = ") && !area.contains(QByteArray(" = 0, 0, ") +
                                                              QByteArray::number(1920) + ", 1080");
            },
            20000))
        fail(QStringLiteral("the panel did not reserve its edge"));
}

void RealDesktop::startNamespaced(const QString& compositor)
{
    if (::geteuid() != 0) {
        fail(QStringLiteral("private namespaces need root"));
        return;
    }
    QStringList needed{QStringLiteral("unshare"), QStringLiteral("nsenter"), compositor,
                       QStringLiteral("xdotool"), QStringLiteral("xprop")};
    if (m_kind != Kind::Sway)
        needed << QStringLiteral("Xwayland");
    if (const QString missing = missingProgram(needed); !missing.isEmpty()) {
        fail(missing);
        return;
    }
    QString command = compositor;
    QProcessEnvironment env = environment();
    env.insert(QStringLiteral("XDG_SESSION_TYPE"), QStringLiteral("wayland"));
    switch (m_kind) {
    case Kind::Gnome: {
        // A session mode of the test's own: the user's session without the overview it opens at
        // its start.
        const QString modes = path(QStringLiteral("data/gnome-shell/modes"));
        QDir().mkpath(modes);
        QFile mode(QDir(modes).filePath(QStringLiteral("lumivar-test.json")));
        if (!mode.open(QIODevice::WriteOnly) ||
            mode.write(R"({"parentMode": "user", "hasOverview": false, "showWelcomeDialog": false})"
                       "\n") < 0) {
            fail(QStringLiteral("cannot write the session mode"));
            return;
        }
        mode.close();
        env.insert(QStringLiteral("XDG_DATA_DIRS"),
                   path(QStringLiteral("data")) + QStringLiteral(":/usr/local/share:/usr/share"));
        command = QStringLiteral("gnome-shell --headless --wayland --wayland-display %1 "
                                 "--virtual-monitor 1920x1080 --mode=lumivar-test")
                      .arg(kSocket);
        break;
    }
    case Kind::KWin: {
        // The installed binary carries a file capability that these sandboxes refuse to exec;
        // a copy has none.
        const QString copy = path(QStringLiteral("kwin_wayland"));
        if (!QFile::copy(QStandardPaths::findExecutable(compositor), copy)) {
            fail(QStringLiteral("cannot copy kwin_wayland"));
            return;
        }
        env.insert(QStringLiteral("KWIN_SCREENSHOT_NO_PERMISSION_CHECKS"), QStringLiteral("1"));
        env.insert(QStringLiteral("KWIN_XKB_DEFAULT_KEYMAP"), QStringLiteral("1"));
        command = QStringLiteral("%1 --virtual --width 1920 --height 1080 --socket %2 --xwayland")
                      .arg(copy, kSocket);
        break;
    }
    default:
        break;
    }
    env.insert(QStringLiteral("COMPOSITOR"), command);
    const QString busFolder =
        QFileInfo(m_busAddress.section(u',', 0, 0).section(u'=', 1)).absolutePath();
    m_processes.push_back(std::make_unique<QProcess>());
    QProcess& session = *m_processes.back();
    session.setProcessEnvironment(env);
    session.setProcessChannelMode(QProcess::MergedChannels);
    session.start(QStringLiteral("unshare"),
                  {"--fork", "--pid", "--kill-child", "--mount-proc", "--mount", "--net",
                   "--propagation", "private", "sh", "-c", QString::fromLatin1(kNamespaceSetup),
                   "setup", m_dir.path(), busFolder,
                   // The build, whose programs run in the session, also when it lies in /tmp.
                   QDir::cleanPath(QCoreApplication::applicationDirPath() + QStringLiteral("/.."))});
    if (!session.waitForStarted(5000)) {
        fail(QStringLiteral("unshare does not start: ") + session.errorString());
        return;
    }
    const QString children = QStringLiteral("/proc/%1/task/%1/children").arg(session.processId());
    const QString runtime = path(QStringLiteral("run"));
    const auto xauthority = [&] {
        const QStringList files = QDir(runtime).entryList(
            {QStringLiteral(".mutter-Xwaylandauth.*")}, QDir::Files | QDir::Hidden);
        return files.isEmpty() ? QString() : QDir(runtime).filePath(files.first());
    };
    const bool up = waitUntil(
        [&] {
            if (session.state() == QProcess::NotRunning)
                return true;
            if (m_inside == 0) {
                QFile file(children);
                if (file.open(QIODevice::ReadOnly))
                    m_inside = file.readAll().trimmed().split(' ').first().toLongLong();
            }
            return m_inside != 0 && QFileInfo::exists(QDir(runtime).filePath(kSocket)) &&
                   QFileInfo::exists(
                       QStringLiteral("/proc/%1/root/tmp/.X11-unix/X0").arg(m_inside)) &&
                   // mutter's XWayland asks for its cookie; KWin's for none.
                   (m_kind != Kind::Gnome || !xauthority().isEmpty());
        },
        30000);
    if (!up || session.state() == QProcess::NotRunning) {
        fail(QStringLiteral("did not start: ") +
             QString::fromLocal8Bit(session.readAll()).right(600));
        m_inside = 0;
        return;
    }
    m_wayland = kSocket;
    m_display = QStringLiteral(":0");
    m_xauthority = xauthority();
    // XWayland answers once its display is up.
    if (!waitUntil(
            [&] {
                return run(QStringLiteral("xprop"), {"-root", "_NET_SUPPORTED"});
            },
            20000)) {
        fail(QStringLiteral("XWayland does not answer"));
        return;
    }
    if (m_kind == Kind::Gnome &&
        !waitUntil(
            [&] {
                QDBusConnection bus = QDBusConnection::connectToBus(
                    m_busAddress, QStringLiteral("lumivar-desktop-check"));
                const bool shell = bus.interface() && bus.interface()->isServiceRegistered(
                                                          QStringLiteral("org.gnome.Shell"));
                QDBusConnection::disconnectFromBus(QStringLiteral("lumivar-desktop-check"));
                return shell;
            },
            20000))
        fail(QStringLiteral("the shell did not come up"));
}

QImage RealDesktop::screenshot() const
{
    switch (m_kind) {
    case Kind::Gnome:
        return gnomeScreenshot();
    case Kind::KWin:
        return kwinScreenshot();
    default:
        break;
    }
    // sway: its screen copy protocol, through grim; X11: the root window.
    QByteArray png;
    if (m_kind == Kind::Sway ? !run(QStringLiteral("grim"), {"-t", "png", "-"}, &png)
                             : !run(QStringLiteral("import"), {"-window", "root", "png:-"}, &png))
        return QImage();
    return QImage::fromData(png, "PNG").convertToFormat(QImage::Format_RGB32);
}

QImage RealDesktop::gnomeScreenshot() const
{
    // The shell takes screenshots only for the screenshot program's name.
    const QString connection = QStringLiteral("lumivar-screenshot");
    QDBusConnection bus = QDBusConnection::connectToBus(m_busAddress, connection);
    QImage shot;
    if (bus.isConnected() && bus.registerService(QStringLiteral("org.gnome.Screenshot"))) {
        const QString file = path(QStringLiteral("screenshot.png"));
        QFile::remove(file);
        QDBusMessage call = QDBusMessage::createMethodCall(
            QStringLiteral("org.gnome.Shell.Screenshot"),
            QStringLiteral("/org/gnome/Shell/Screenshot"),
            QStringLiteral("org.gnome.Shell.Screenshot"), QStringLiteral("Screenshot"));
        call << false << false << file;
        const QDBusMessage reply = bus.call(call, QDBus::Block, 10000);
        if (reply.type() == QDBusMessage::ReplyMessage)
            shot = QImage(file).convertToFormat(QImage::Format_RGB32);
        bus.unregisterService(QStringLiteral("org.gnome.Screenshot"));
    }
    QDBusConnection::disconnectFromBus(connection);
    return shot;
}

QImage RealDesktop::kwinScreenshot() const
{
    // KWin writes the image into the pipe while the call is open: it is read meanwhile, or a
    // whole screen fills the pipe and both wait for ever.
    int fds[2];
    if (::pipe2(fds, O_CLOEXEC) != 0)
        return QImage();
    const QString connection = QStringLiteral("lumivar-screenshot");
    QDBusConnection bus = QDBusConnection::connectToBus(m_busAddress, connection);
    QDBusMessage call = QDBusMessage::createMethodCall(
        QStringLiteral("org.kde.KWin.ScreenShot2"), QStringLiteral("/org/kde/KWin/ScreenShot2"),
        QStringLiteral("org.kde.KWin.ScreenShot2"), QStringLiteral("CaptureArea"));
    call << 0 << 0 << uint(screenSize().width()) << uint(screenSize().height())
         << QVariantMap{{QStringLiteral("native-resolution"), true}}
         << QVariant::fromValue(QDBusUnixFileDescriptor(fds[1]));
    ::close(fds[1]);
    QDBusPendingCall pending = bus.asyncCall(call, 10000);
    // The message keeps a copy of the pipe's end: the image is whole once the reply says how
    // large it is and that much has come, not at the pipe's end.
    QByteArray data;
    char buffer[65536];
    ::fcntl(fds[0], F_SETFL, O_NONBLOCK);
    QVariantMap results;
    qsizetype size = -1;
    const bool read = waitUntil(
        [&] {
            for (ssize_t n; (n = ::read(fds[0], buffer, sizeof buffer)) > 0;)
                data.append(buffer, n);
            QCoreApplication::processEvents();
            if (!pending.isFinished())
                return false;
            if (pending.isError())
                return true;
            if (size < 0) {
                results = qdbus_cast<QVariantMap>(pending.reply().arguments().value(0));
                size = qsizetype(results.value(QStringLiteral("stride")).toInt()) *
                       results.value(QStringLiteral("height")).toInt();
            }
            return data.size() >= size;
        },
        10000);
    ::close(fds[0]);
    QImage shot;
    const int width = results.value(QStringLiteral("width")).toInt();
    const int height = results.value(QStringLiteral("height")).toInt();
    if (read && !pending.isError() && width > 0 && height > 0)
        shot = QImage(reinterpret_cast<const uchar*>(data.constData()), width, height,
                      results.value(QStringLiteral("stride")).toInt(),
                      QImage::Format(results.value(QStringLiteral("format")).toInt()))
                   .convertToFormat(QImage::Format_RGB32);
    QDBusConnection::disconnectFromBus(connection);
    return shot;
}

bool RealDesktop::gnomeClick(QPoint at) const
{
    // The session lives as long as the connection that made it.
    const QString connection = QStringLiteral("lumivar-input");
    QDBusConnection bus = QDBusConnection::connectToBus(m_busAddress, connection);
    const QString service = QStringLiteral("org.gnome.Mutter.RemoteDesktop");
    const auto call = [&](const QString& path, const QString& interface, const QString& method,
                          const QVariantList& arguments) {
        QDBusMessage message = QDBusMessage::createMethodCall(service, path, interface, method);
        message.setArguments(arguments);
        return bus.call(message, QDBus::Block, 5000);
    };
    const QString session = service + QStringLiteral(".Session");
    if (m_remoteDesktop.isEmpty()) {
        const QDBusMessage made = call(QStringLiteral("/org/gnome/Mutter/RemoteDesktop"), service,
                                       QStringLiteral("CreateSession"), {});
        if (made.type() != QDBusMessage::ReplyMessage)
            return false;
        const QString path = qdbus_cast<QDBusObjectPath>(made.arguments().value(0)).path();
        if (call(path, session, QStringLiteral("Start"), {}).type() != QDBusMessage::ReplyMessage)
            return false;
        m_remoteDesktop = path;
    }
    const auto move = [&](double dx, double dy) {
        return call(m_remoteDesktop, session, QStringLiteral("NotifyPointerMotionRelative"),
                    {dx, dy})
                   .type() == QDBusMessage::ReplyMessage;
    };
    const auto button = [&](bool pressed) {
        return call(m_remoteDesktop, session, QStringLiteral("NotifyPointerButton"),
                    {0x110, pressed})
                   .type() == QDBusMessage::ReplyMessage;
    };
    // From the top left corner, where any motion ends; unaccelerated only roughly.
    return move(-10000, -10000) && move(at.x(), at.y()) && button(true) && button(false);
}

bool RealDesktop::userClick(QPoint at) const
{
    return m_kind == Kind::Gnome ? gnomeClick(at) : click(at);
}

bool RealDesktop::click(QPoint at) const
{
    return xdotool({QStringLiteral("mousemove"), QString::number(at.x()), QString::number(at.y()),
                    QStringLiteral("click"), QStringLiteral("1")});
}

QString RealDesktop::activeWindow() const
{
    QByteArray out;
    if (!run(QStringLiteral("xprop"), {"-root", "_NET_ACTIVE_WINDOW"}, &out))
        return QString();
    return windowId(out.mid(out.lastIndexOf('#') + 1).split(',').first());
}

QString RealDesktop::waitForWindow(const QString& name, int timeoutMs) const
{
    QString id;
    [[maybe_unused]] const bool found = QTest::qWaitFor(
        [&] {
            QByteArray ids;
            xdotool({"search", "--classname", u'^' + name + u'$'}, &ids);
            id = windowId(ids.split('\n').first());
            return !id.isEmpty();
        },
        timeoutMs);
    return id;
}

const QColor& TestWindow::colour()
{
    static const QColor green(0, 160, 0);
    return green;
}

TestWindow::TestWindow(const RealDesktop& desktop)
{
    desktop.start(m_process, QStringLiteral(LUMIVAR_TEST_WINDOW), {});
    QString id;
    if (waitFor(QStringLiteral("ready "), &id))
        m_id = windowId(id.toLatin1());
}

TestWindow::~TestWindow()
{
    endProcess(m_process);
}

void TestWindow::readLines()
{
    while (m_process.canReadLine())
        m_lines.append(QString::fromUtf8(m_process.readLine()).trimmed());
}

void TestWindow::forget()
{
    readLines();
    m_lines.clear();
}

bool TestWindow::said(const QString& prefix)
{
    readLines();
    for (const QString& line : std::as_const(m_lines)) {
        if (line.startsWith(prefix))
            return true;
    }
    return false;
}

bool TestWindow::waitFor(const QString& prefix, QString* rest, int timeoutMs)
{
    // Lines before the one waited for are taken with it.
    return QTest::qWaitFor(
        [&] {
            readLines();
            while (!m_lines.isEmpty()) {
                const QString line = m_lines.takeFirst();
                if (line.startsWith(prefix)) {
                    if (rest)
                        *rest = line.mid(prefix.size());
                    return true;
                }
            }
            return false;
        },
        timeoutMs);
}
