// SPDX-License-Identifier: MIT
#pragma once
// A real X server for the tests that need one: Xvfb with RandR monitors (Qt 6.4's xcb plug-in
// makes each monitor a QScreen, and follows monitors added and removed while it runs) and,
// optionally, the openbox window manager. Started by the test itself; a test skips with error()
// where it cannot start.
#include <QList>
#include <QProcess>
#include <QRect>
#include <QString>
#include <memory>

class XServer {
public:
    struct Monitor {
        QString name;
        QRect geometry;
    };

    // The root window is size; the first monitor is the primary one.
    XServer(QSize size, const QList<Monitor>& monitors, bool windowManager);
    ~XServer();
    XServer(const XServer&) = delete;
    XServer& operator=(const XServer&) = delete;

    bool isRunning() const { return m_error.isEmpty(); }
    QString error() const { return m_error; }
    QString display() const { return m_display; } // ":N"

    bool addMonitor(const Monitor& monitor, bool primary = false);
    bool removeMonitor(const QString& name);

    // Runs an X client on this display to its end; whether it succeeded, and its output.
    bool client(const QString& program, const QStringList& arguments,
                QByteArray* output = nullptr) const;
    // The root window's property as xprop prints it ("_NET_ACTIVE_WINDOW(WINDOW): ... 0x400007").
    QByteArray rootProperty(const QString& name) const;

private:
    bool fail(const QString& error);

    QString m_error;
    QString m_display;
    std::unique_ptr<QProcess> m_server;
    std::unique_ptr<QProcess> m_windowManager;
};
