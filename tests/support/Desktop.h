// SPDX-License-Identifier: MIT
#pragma once
// Real desktop pieces that a test starts for itself and ends with itself: a private session or
// system bus with stand-in services (idle inhibitors, logind) and a Wayland compositor (the X
// server is XSession's). Each says why it could not start, for the test's QSKIP.
#include <QDBusConnection>
#include <QProcess>
#include <QProcessEnvironment>
#include <QStringList>
#include <QTemporaryDir>
#include <functional>
#include <memory>

class PrivateConfigFolder;
class XServer;

// A dbus-daemon of its own, with no services to start on demand but those in serviceFolder (if
// given), so that nothing installed on the machine answers in place of the test's stand-ins: a
// session bus, or a system bus (its type is "system"; the stand-ins own the names that the
// system's services would). The programs it starts inherit this process's environment as it is
// when the bus starts.
class PrivateBus {
public:
    enum class Kind { Session, System };
    explicit PrivateBus(Kind kind, const QString& serviceFolder = QString());
    ~PrivateBus();
    bool isRunning() const { return !m_address.isEmpty(); }
    QString error() const { return m_error; }
    QString address() const { return m_address; }

private:
    QTemporaryDir m_dir;
    QProcess m_daemon;
    QString m_address;
    QString m_error;
};

class PrivateSessionBus : public PrivateBus {
public:
    explicit PrivateSessionBus(const QString& serviceFolder = QString())
        : PrivateBus(Kind::Session, serviceFolder)
    {}
};

class PrivateSystemBus : public PrivateBus {
public:
    PrivateSystemBus() : PrivateBus(Kind::System) {}
};

// A stand-in service on a bus (the program's path, the variable that names its bus); it logs
// every call it gets as one line.
class StandIn {
public:
    StandIn(const QString& program, const char* busVariable, const QString& busAddress,
            const QStringList& options);
    ~StandIn();
    bool isRunning() const { return m_ready; }
    QString error() const { return m_error; }

    // The calls logged so far ("Inhibit 1 Lumivar|...", "UnInhibit 1").
    QStringList calls();
    // How many logged calls start with prefix.
    int count(const QString& prefix);
    // Waits until count(prefix) reaches n; false after timeoutMs.
    bool waitForCount(const QString& prefix, int n, int timeoutMs = 5000);

private:
    void readLines();

    QProcess m_process;
    QStringList m_lines;
    bool m_ready = false;
    QString m_error;
};

// The stand-in screen saver (and portal) on a session bus (fakes/FakeDesktopServices.cpp).
class FakeDesktopServices : public StandIn {
public:
    explicit FakeDesktopServices(const QString& busAddress, const QStringList& options = {})
        : StandIn(QStringLiteral(LUMIVAR_FAKE_DESKTOP_SERVICES), "DBUS_SESSION_BUS_ADDRESS",
                  busAddress, options)
    {}
};

// The stand-in logind on a system bus (fakes/FakeLogind.cpp): "GetSession auto",
// "SetBrightness backlight <name> <level>".
class FakeLogind : public StandIn {
public:
    explicit FakeLogind(const QString& busAddress, const QStringList& options = {})
        : StandIn(QStringLiteral(LUMIVAR_FAKE_LOGIND), "DBUS_SYSTEM_BUS_ADDRESS", busAddress,
                  options)
    {}
};

// GNOME's session manager (org.gnome.SessionManager, where GNOME keeps its inhibitors) from
// gnome-session on a session bus, in a session without components, on a system bus of its own.
// The questions go on a connection of its own, so that they see what the bus's other clients hold.
class PrivateGnomeSession {
public:
    explicit PrivateGnomeSession(const QString& sessionBusAddress);
    ~PrivateGnomeSession();
    bool isRunning() const { return m_error.isEmpty(); }
    QString error() const { return m_error; }
    // IsInhibited(flags) as the session manager answers it; false when it does not answer.
    bool isInhibited(uint flags);
    // Its inhibitors, each as "<application id>|<flags>|<reason>".
    QStringList inhibitors();

private:
    PrivateSystemBus m_systemBus;
    QTemporaryDir m_dir;
    QProcess m_session;
    QDBusConnection m_bus;
    QString m_error;
};

// A Wayland compositor a test starts headless, with its socket in a runtime folder of its own.
class PrivateCompositor {
public:
    ~PrivateCompositor();
    PrivateCompositor(const PrivateCompositor&) = delete;
    PrivateCompositor& operator=(const PrivateCompositor&) = delete;
    bool isRunning() const { return m_error.isEmpty(); }
    QString error() const { return m_error; }
    QString runtimeDir() const { return m_dir.path(); }
    QString socket() const { return QStringLiteral("lumivar-test"); }

protected:
    PrivateCompositor() = default;
    // Starts program with env in the runtime folder and waits for its socket; error() says why
    // it did not come.
    void start(const QString& program, const QStringList& arguments, QProcessEnvironment env);

    QTemporaryDir m_dir;
    QString m_error = QStringLiteral("not started");

private:
    QProcess m_compositor;
};

// A headless weston compositor.
class PrivateWayland : public PrivateCompositor {
public:
    PrivateWayland();
};

// A headless KWin (kwin_wayland on a virtual output of 1280 x 720): a compositor that offers the
// layer-shell protocol, as KDE Plasma's. Its binary carries a file capability that exec refuses
// in containers, so a copy of it (which has none) runs, without a session bus.
class PrivateKWin : public PrivateCompositor {
public:
    PrivateKWin();
};

// What a test of the whole program in its own process sets up before the application object:
// a private X server with openbox (and the X clients named, checked), a private session bus,
// and private preferences and runtime folders, all in this process's environment. The
// preferences file holds prefs.
class PrivateSession {
public:
    PrivateSession(const QStringList& xClients, const QByteArray& prefs);
    // Why the session is not whole, for the test's skip; empty when it is.
    QString error() const;

    std::unique_ptr<XServer> x;
    PrivateSessionBus bus;
    std::unique_ptr<PrivateConfigFolder> config;
    QTemporaryDir runtime;
};

// Another process (a shell) that holds a file open, as a video call holds a camera, until told to
// close it; it lives on after that until it is destroyed.
class FileHolder {
public:
    explicit FileHolder(const QString& path);
    ~FileHolder();
    bool isHolding() const { return m_held; }
    // Closes the file; the shell goes on running.
    bool close();

private:
    bool waitFor(const QByteArray& line);

    QProcess m_shell;
    bool m_held = false;
};

// A headless sway (wlroots), a compositor that offers the idle-inhibit protocol and tells idle
// watchers (swayidle) when the user has been idle. Sway refuses to run as root, so under root it
// runs as the unprivileged "nobody" in a runtime folder of that user's.
class PrivateSway {
public:
    PrivateSway();
    ~PrivateSway();
    bool isRunning() const { return !m_socket.isEmpty(); }
    QString error() const { return m_error; }
    QString runtimeDir() const { return m_dir.path(); }
    QString socket() const { return m_socket; }
    // The environment of a client of this compositor, with Qt's wayland platform.
    QProcessEnvironment clientEnvironment() const;

private:
    QTemporaryDir m_dir;
    QProcess m_compositor;
    QString m_socket;
    QString m_error;
};

// Why this process cannot be a client of the compositor that sway is (it did not start, or Qt's
// wayland platform did not load); empty when it is one.
QString swayClientProblem(const PrivateSway& sway);

// swayidle on a compositor: it prints "idle" once the user has been idle for the given seconds.
class IdleWatcher {
public:
    IdleWatcher(const PrivateSway& compositor, int seconds);
    ~IdleWatcher();
    bool isRunning() const { return m_running; }
    QString error() const { return m_error; }
    // How many times it said so until now.
    int idles();

private:
    QProcess m_process;
    QStringList m_lines;
    bool m_running = false;
    QString m_error;
};

// Makes this process a client of the Wayland compositor at runtimeDir/socket with Qt's wayland
// platform; before the application object exists.
void useWaylandCompositor(const QString& runtimeDir, const QString& socket);

// Points this process's session bus at an address where none answers, for its lifetime; before
// the first use of the session bus.
class NoSessionBus {
public:
    NoSessionBus();

private:
    QTemporaryDir m_dir;
};

// Ends a process politely, then for certain.
void endProcess(QProcess& process);

class App;
namespace desktop {
class SingleInstance;
} // namespace desktop

// Runs a test with the program started in this process as a first start is: its own preferences
// folder (not a first run, so no About window comes up in front), a private runtime folder and a
// private session bus, which later starts inherit, and the channel they reach it on. run gets the
// application, the channel, the preferences folder and the bus's address (empty where no bus
// could be started); its result is the process's exit status.
using RunningInstanceTest = std::function<int(App& app, desktop::SingleInstance& channel,
                                              const QString& config, const QString& bus)>;
int runWithRunningInstance(int argc, char** argv, const RunningInstanceTest& run);
