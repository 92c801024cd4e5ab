// SPDX-License-Identifier: MIT
#include "support/XServer.h"

#include <QDeadlineTimer>
#include <QStandardPaths>
#include <QThread>

namespace {
// Polls until done() holds; the X server is started before any application object exists, so
// this waits without an event loop.
template <typename Done> bool waitUntil(Done done, int timeoutMs)
{
    const QDeadlineTimer deadline(timeoutMs);
    while (!done()) {
        if (deadline.hasExpired())
            return false;
        QThread::msleep(20);
    }
    return true;
}
} // namespace

XServer::XServer(QSize size, const QList<Monitor>& monitors, bool windowManager)
{
    for (const char* program : {"Xvfb", "xrandr", "xprop", windowManager ? "openbox" : "xprop"}) {
        if (QStandardPaths::findExecutable(QString::fromLatin1(program)).isEmpty()) {
            fail(QStringLiteral("%1 is not installed").arg(QLatin1String(program)));
            return;
        }
    }
    // -displayfd: the server picks a free display and names it on stdout. -noreset: monitors
    // set by a client stay when that client ends.
    m_server = std::make_unique<QProcess>();
    m_server->start(QStringLiteral("Xvfb"),
                    {"-displayfd", "1", "-screen", "0",
                     QStringLiteral("%1x%2x24").arg(size.width()).arg(size.height()), "-nolisten",
                     "tcp", "-noreset"});
    QByteArray number;
    if (!m_server->waitForStarted(5000) ||
        !waitUntil(
            [&] {
                m_server->waitForReadyRead(100);
                number += m_server->readAllStandardOutput();
                return number.contains('\n') || m_server->state() != QProcess::Running;
            },
            10000) ||
        number.trimmed().isEmpty()) {
        fail(QStringLiteral("Xvfb did not start"));
        return;
    }
    m_display = u':' + QString::fromLatin1(number.trimmed());

    for (qsizetype i = 0; i < monitors.size(); ++i) {
        if (!addMonitor(monitors[i], i == 0)) {
            fail(QStringLiteral("xrandr could not set the monitor %1").arg(monitors[i].name));
            return;
        }
    }
    if (windowManager) {
        m_windowManager = std::make_unique<QProcess>();
        QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
        env.insert("DISPLAY", m_display);
        m_windowManager->setProcessEnvironment(env);
        m_windowManager->start(QStringLiteral("openbox"), {"--sm-disable"});
        // Up once it names itself on the root window.
        if (!waitUntil([&] { return rootProperty("_NET_SUPPORTING_WM_CHECK").contains("0x"); },
                       10000))
            fail(QStringLiteral("openbox did not start"));
    }
}

XServer::~XServer()
{
    for (QProcess* process : {m_windowManager.get(), m_server.get()}) {
        if (process && process->state() != QProcess::NotRunning) {
            process->terminate();
            if (!process->waitForFinished(5000))
                process->kill();
            process->waitForFinished(5000);
        }
    }
}

bool XServer::fail(const QString& error)
{
    m_error = error;
    return false;
}

bool XServer::client(const QString& program, const QStringList& arguments, QByteArray* output) const
{
    QProcess process;
    QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
    env.insert("DISPLAY", m_display);
    process.setProcessEnvironment(env);
    process.start(program, arguments);
    if (!process.waitForFinished(10000) || process.exitStatus() != QProcess::NormalExit ||
        process.exitCode() != 0)
        return false;
    if (output)
        *output = process.readAllStandardOutput();
    return true;
}

QByteArray XServer::rootProperty(const QString& name) const
{
    QByteArray value;
    return client(QStringLiteral("xprop"), {"-root", name}, &value) ? value : QByteArray();
}

bool XServer::addMonitor(const Monitor& monitor, bool primary)
{
    // "name width/mmwidth x height/mmheight + x + y output": about 96 dpi.
    const QRect& g = monitor.geometry;
    const QString geometry = QStringLiteral("%1/%2x%3/%4+%5+%6")
                                 .arg(g.width())
                                 .arg(g.width() * 254 / 960)
                                 .arg(g.height())
                                 .arg(g.height() * 254 / 960)
                                 .arg(g.x())
                                 .arg(g.y());
    // The primary monitor shows Xvfb's one output, which is made primary, so that Qt takes
    // that monitor for the main screen and lists it first.
    return client(QStringLiteral("xrandr"),
                  {"--setmonitor", monitor.name, geometry,
                   primary ? QStringLiteral("screen") : QStringLiteral("none")}) &&
           (!primary || client(QStringLiteral("xrandr"), {"--output", "screen", "--primary"}));
}

bool XServer::removeMonitor(const QString& name)
{
    return client(QStringLiteral("xrandr"), {"--delmonitor", name});
}
