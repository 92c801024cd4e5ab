// SPDX-License-Identifier: MIT
#pragma once
// A real X server for the tests that need one: Xvfb on a free display, with RandR monitors on
// demand (Qt 6.4's xcb plug-in makes each monitor a QScreen, and follows monitors added and
// removed while it runs) and the openbox window manager, which is up and managing windows before
// the constructor returns (a window mapped while it is still starting may never be shown).
// Started by the test itself and ended with the object; where it cannot start, error() says
// why, for the test's skip. An application object on this server must be gone before it is.
#include <QList>
#include <QProcess>
#include <QRect>
#include <QString>
#include <QStringList>
#include <functional>
#include <memory>

// Polls until done() holds or timeoutMs have passed, without an event loop: a display is started
// before the application object that connects to it.
bool waitUntil(const std::function<bool()>& done, int timeoutMs);

class XServer {
public:
    struct Monitor {
        QString name;
        QRect geometry;
    };
    struct Setup {
        QSize size{1280, 1024};    // the root window
        QList<Monitor> monitors;   // none: Xvfb's one screen; else the first is the primary one
        bool windowManager = true; // openbox
        QStringList clients;       // X clients the test runs (xdotool, ...), checked at start
    };

    explicit XServer(const Setup& setup);
    ~XServer();
    XServer(const XServer&) = delete;
    XServer& operator=(const XServer&) = delete;

    bool isRunning() const { return m_error.isEmpty(); }
    QString error() const { return m_error; }
    QString display() const { return m_display; } // ":N"

    // The environment of a program on this server: this process's, with DISPLAY set to it and
    // QT_QPA_PLATFORM=xcb.
    QProcessEnvironment environment() const;
    // Puts the same two variables into this process's environment, so that a QApplication made
    // afterwards (and every program the test starts) uses this server; nothing when not running.
    void useInThisProcess() const;

    bool addMonitor(const Monitor& monitor, bool primary = false);
    bool removeMonitor(const QString& name);

    // Runs an X client on this display to its end, at most 10 s; whether it succeeded, and its
    // output.
    bool client(const QString& program, const QStringList& arguments,
                QByteArray* output = nullptr) const;
    bool xdotool(const QStringList& arguments, QByteArray* output = nullptr) const
    {
        return client(QStringLiteral("xdotool"), arguments, output);
    }
    // The root window's property as xprop prints it ("_NET_ACTIVE_WINDOW(WINDOW): ... 0x400007").
    QByteArray rootProperty(const QString& name) const;
    // The id of the first window whose instance name is name (xdotool's search), or an empty
    // text after timeoutMs. Runs the event loop while it waits.
    QString waitForWindow(const QString& name, int timeoutMs) const;

    // Ends the server at once, as a crashed display server or a session's end would.
    void kill();

private:
    void fail(const QString& error) { m_error = error; }

    QString m_error;
    QString m_display;
    std::unique_ptr<QProcess> m_server;
    std::unique_ptr<QProcess> m_windowManager;
};
