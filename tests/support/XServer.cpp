// SPDX-License-Identifier: MIT
#include "support/XServer.h"

#include <QDeadlineTimer>
#include <QStandardPaths>
#include <QTest>
#include <QThread>

bool waitUntil(const std::function<bool()>& done, int timeoutMs)
{
    const QDeadlineTimer deadline(timeoutMs);
    while (!done()) {
        if (deadline.hasExpired())
            return false;
        QThread::msleep(20);
    }
    return true;
}

XServer::XServer(const Setup& setup)
{
    QStringList needed{QStringLiteral("Xvfb")};
    if (!setup.monitors.isEmpty())
        needed << QStringLiteral("xrandr");
    if (setup.windowManager)
        needed << QStringLiteral("openbox") << QStringLiteral("xprop");
    for (const QString& program : needed + setup.clients) {
        if (QStandardPaths::findExecutable(program).isEmpty()) {
            fail(QStringLiteral("%1 is not installed").arg(program));
            return;
        }
    }
    // -displayfd: the server picks a free display and names it on stdout. -noreset: monitors
    // set by a client stay when that client ends.
    m_server = std::make_unique<QProcess>();
    m_server->start(QStringLiteral("Xvfb"),
                    {"-displayfd", "1", "-screen", "0",
                     QStringLiteral("%1x%2x24").arg(setup.size.width()).arg(setup.size.height()),
                     "-nolisten", "tcp", "-noreset"});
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
        fail(QStringLiteral("Xvfb did not start: ") +
             QString::fromLocal8Bit(m_server->readAllStandardError()));
        return;
    }
    m_display = u':' + QString::fromLatin1(number.trimmed());

    for (qsizetype i = 0; i < setup.monitors.size(); ++i) {
        if (!addMonitor(setup.monitors[i], i == 0)) {
            fail(QStringLiteral("xrandr could not set the monitor %1").arg(setup.monitors[i].name));
            return;
        }
    }
    if (setup.windowManager) {
        m_windowManager = std::make_unique<QProcess>();
        m_windowManager->setProcessEnvironment(environment());
        m_windowManager->start(QStringLiteral("openbox"), {"--sm-disable"});
        // It takes over the root window, then sets the current desktop and only then manages
        // windows: up once that property is there.
        if (!waitUntil([&] { return rootProperty("_NET_CURRENT_DESKTOP").contains(" = "); }, 10000))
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

QProcessEnvironment XServer::environment() const
{
    QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
    env.insert(QStringLiteral("DISPLAY"), m_display);
    env.insert(QStringLiteral("QT_QPA_PLATFORM"), QStringLiteral("xcb"));
    return env;
}

void XServer::useInThisProcess() const
{
    if (!isRunning())
        return;
    qputenv("DISPLAY", m_display.toLocal8Bit());
    qputenv("QT_QPA_PLATFORM", "xcb");
}

void XServer::kill()
{
    if (m_server) {
        m_server->kill();
        m_server->waitForFinished(10000);
    }
}

bool XServer::client(const QString& program, const QStringList& arguments, QByteArray* output) const
{
    QProcess process;
    process.setProcessEnvironment(environment());
    process.start(program, arguments);
    if (!process.waitForFinished(10000)) {
        process.kill();
        process.waitForFinished();
        return false;
    }
    if (process.exitStatus() != QProcess::NormalExit || process.exitCode() != 0)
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

QString XServer::waitForWindow(const QString& name, int timeoutMs) const
{
    QString id;
    [[maybe_unused]] const bool found = QTest::qWaitFor(
        [&] {
            QByteArray ids;
            xdotool({"search", "--classname", u'^' + name + u'$'}, &ids);
            id = QString::fromLatin1(ids.trimmed().split('\n').first());
            return !id.isEmpty();
        },
        timeoutMs);
    return id;
}
