// SPDX-License-Identifier: MIT
#pragma once
// The desktops users run, started headless by the test itself and ended with it: Xfce's xfwm4
// with its panel and openbox with tint2 on Xvfb, GNOME's shell and KDE's KWin on Wayland with
// XWayland (each in private mount, network and PID namespaces, so that XWayland's display :0
// is free and everything the compositor starts ends with it), and sway. Each session has its
// own session bus and its own HOME, XDG_RUNTIME_DIR (0700) and XDG_CONFIG_HOME in the test's
// temporary folder. Where one cannot start, error() says why, for the test's skip.
//
// The test's programs run in the session through start() and run(): on GNOME and KWin they
// enter its namespaces. The screen is read as the desktop shows it (the X server's root window
// on Xvfb, the compositor's own screenshot interface on GNOME and KWin, grim on sway), clicks
// go through XTEST on the X display, and the keyboard focus is the window manager's active
// window. sway has no X display: its clients are Wayland clients.
#include <QColor>
#include <QImage>
#include <QPoint>
#include <QProcess>
#include <QProcessEnvironment>
#include <QSize>
#include <QString>
#include <QStringList>
#include <QTemporaryDir>
#include <memory>
#include <vector>

class PrivateSessionBus;
class PrivateSway;
class XServer;

class RealDesktop {
public:
    enum class Kind { Xfce, Openbox, Gnome, KWin, Sway };

    explicit RealDesktop(Kind kind);
    ~RealDesktop();
    RealDesktop(const RealDesktop&) = delete;
    RealDesktop& operator=(const RealDesktop&) = delete;

    // The kinds by the names the tests' rows take ("xfwm4", "openbox", "gnome-shell",
    // "kwin_wayland", "sway"); Kind::Xfce for an unknown name.
    static QString name(Kind kind);
    static Kind kindNamed(const QString& name);

    Kind kind() const { return m_kind; }
    bool isRunning() const { return m_error.isEmpty(); }
    QString error() const { return m_error; }
    QSize screenSize() const { return {1920, 1080}; }
    // Whether the session has an X display (Xvfb or XWayland) for X11 clients.
    bool hasX() const { return !m_display.isEmpty(); }

    // The environment of a program of this session: its folders and bus, the X display (with
    // Qt's xcb platform) and, on Wayland, the compositor's socket.
    QProcessEnvironment environment() const;
    QString home() const;
    QString configHome() const;
    QString busAddress() const { return m_busAddress; }

    // Starts program in the session with env (its environment() by default).
    void start(QProcess& process, const QString& program, const QStringList& arguments,
               const QProcessEnvironment& env = QProcessEnvironment()) const;
    // Runs program in the session to its end, at most 10 s: whether it succeeded; its output.
    bool run(const QString& program, const QStringList& arguments,
             QByteArray* output = nullptr) const;

    // The whole screen as the desktop shows it; a null image when it cannot be read.
    QImage screenshot() const;
    // A click of the left button at the point on the screen, through the X server (XTEST): the
    // X windows get it as the X server picks them; a Wayland compositor sees none of it.
    bool click(QPoint at) const;
    // A click the compositor sees as the user's, to give a window the focus: on GNOME mutter's
    // remote desktop input, which moves the pointer relatively (so only near the point);
    // elsewhere click().
    bool userClick(QPoint at) const;
    // The X window with the keyboard focus as the window manager has it (_NET_ACTIVE_WINDOW),
    // as "0x..." ; empty when none.
    QString activeWindow() const;
    // The first X window whose instance name is name, "0x..."; empty after timeoutMs.
    QString waitForWindow(const QString& name, int timeoutMs) const;
    // xdotool on the session's X display.
    bool xdotool(const QStringList& arguments, QByteArray* output = nullptr) const
    {
        return run(QStringLiteral("xdotool"), arguments, output);
    }

private:
    void fail(const QString& error);
    void startX11(bool xfce);
    void startNamespaced(const QString& compositor);
    bool startInSession(QProcess& process, const QString& program, const QStringList& arguments,
                        int waitMs);
    QImage gnomeScreenshot() const;
    bool gnomeClick(QPoint at) const;
    QImage kwinScreenshot() const;
    QString path(const QString& relative) const;

    Kind m_kind;
    QString m_error;
    QTemporaryDir m_dir;
    std::unique_ptr<XServer> m_x;
    std::unique_ptr<PrivateSessionBus> m_bus;
    std::unique_ptr<PrivateSway> m_sway;
    QString m_busAddress;
    QString m_display;               // ":N"
    QString m_xauthority;            // XWayland's
    QString m_wayland;               // the compositor's socket in the runtime folder
    qint64 m_inside = 0;             // the namespaces' first process
    mutable QString m_remoteDesktop; // mutter's input session, once a click needs it
    std::vector<std::unique_ptr<QProcess>> m_processes; // in the order they started
};

// A window of another program for the band to light: a plain X11 client of the session (a
// small Qt program), one colour over the whole of its work area, that reports on stdout the
// clicks it gets ("press X Y", on the screen) and its keyboard focus ("focus in", "focus out").
class TestWindow {
public:
    static const QColor& colour();

    explicit TestWindow(const RealDesktop& desktop);
    ~TestWindow();
    bool isShown() const { return !m_id.isEmpty(); }
    QString id() const { return m_id; } // "0x..."
    // Waits for its next line that starts with prefix (after those taken before), and gives
    // the rest of it; false after timeoutMs.
    bool waitFor(const QString& prefix, QString* rest = nullptr, int timeoutMs = 10000);
    // Whether it said a line that starts with prefix, until now, among those not taken.
    bool said(const QString& prefix);
    // Takes every line it said until now.
    void forget();

private:
    void readLines();

    QProcess m_process;
    QStringList m_lines;
    QString m_id;
};
