// SPDX-License-Identifier: MIT
#include "desktop/Backlight.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QGuiApplication>
#include <QRegularExpression>
#include <QScreen>
#include <atomic>
#include <limits>
#include <memory>

#include "desktop/DdcMonitors.h"
#include "platform/SafeFile.h"
#include "platform/StrictInteger.h"
#include "text/Stderr.h"
#include "text/Texts.h"

#if defined(Q_OS_LINUX)
#include <QDBusConnection>
#include <QDBusMessage>
#include <QDBusObjectPath>
#include <QDBusPendingCallWatcher>
#include <QDBusPendingReply>
#endif

namespace desktop {

namespace {
const QString kPanel = QStringLiteral("backlight");
const QString kMonitor = QStringLiteral("ddc");
const QString kPanels = QStringLiteral("/sys/class/backlight");

// A levels file is a few short lines; anything larger is not ours.
constexpr qint64 kMaxLevelsBytes = 64 * 1024;

// A whole number from a sysfs attribute, or -1.
int readNumber(const QString& path)
{
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        return -1;
    bool ok = false;
    const int value = file.read(32).trimmed().toInt(&ok);
    return ok && value >= 0 ? value : -1;
}

QString readWord(const QString& path)
{
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? QString::fromLatin1(file.read(64).trimmed())
                                          : QString();
}

// A screen's name or a DRM connector's, compared without case and dashes ("eDP-1", "eDP1").
QString connectorKey(QString name)
{
    return name.remove(u'-').toLower();
}

bool looksInternal(const QString& screenName)
{
    const QString key = connectorKey(screenName);
    return key.startsWith(QLatin1String("edp")) || key.startsWith(QLatin1String("lvds")) ||
           key.startsWith(QLatin1String("dsi"));
}

// The kernel's advice on which interface to prefer.
int typeRank(const QString& type)
{
    if (type == QLatin1String("firmware"))
        return 0;
    if (type == QLatin1String("platform"))
        return 1;
    return 2;
}

bool plainName(const QString& name)
{
    if (name.isEmpty() || name == QLatin1String(".") || name == QLatin1String(".."))
        return false;
    for (const QChar c : name) {
        if (c == u'/' || !c.isPrint() || c.isSpace())
            return false;
    }
    return true;
}

// A level as the file writes it: decimal digits alone, no sign, no space, and within an int.
bool readLevel(const QByteArray& field, int* level)
{
    const std::optional<qint64> value =
        platform::ParseStrictInteger(field, 0, std::numeric_limits<int>::max());
    if (value)
        *level = int(*value);
    return value.has_value();
}

// A screen as the stderr line names it: its name, or its number as the Bildschirm menu counts.
QString screenText(const QScreen* screen)
{
    if (!screen)
        return QStringLiteral("(gone)");
    if (!screen->name().isEmpty())
        return screen->name();
    return QString::number(QGuiApplication::screens().indexOf(screen) + 1);
}

QString panelFile(const QString& name, const char* attribute)
{
    return kPanels + u'/' + name + u'/' + QLatin1String(attribute);
}
} // namespace

QList<Backlight::Level> Backlight::ParseLevels(const QByteArray& content)
{
    QList<Level> levels;
    QList<QByteArray> lines = content.split('\n');
    lines.removeLast(); // what follows the last LF: nothing, or a line cut short
    for (const QByteArray& line : std::as_const(lines)) {
        const QList<QByteArray> fields = line.split('\t');
        if (fields.size() != 4)
            continue;
        Level level;
        level.kind = QString::fromUtf8(fields[0]);
        level.name = QString::fromUtf8(fields[1]);
        if ((level.kind == kPanel || level.kind == kMonitor) && plainName(level.name) &&
            readLevel(fields[2], &level.old) && readLevel(fields[3], &level.set))
            levels << level;
    }
    return levels;
}

QByteArray Backlight::LevelsText(const QList<Level>& levels)
{
    QByteArray text;
    for (const Level& level : levels) {
        text += level.kind.toUtf8() + '\t' + level.name.toUtf8() + '\t' +
                QByteArray::number(level.old) + '\t' + QByteArray::number(level.set) + '\n';
    }
    return text;
}

Backlight::Backlight(QString levelsFile, QObject* parent)
    : QObject(parent), m_levelsFile(std::move(levelsFile))
{
    m_monitors.setMaxThreadCount(1);
    if (m_levelsFile.isEmpty())
        return;
    // What a run that ended without its closing steps left raised.
    QByteArray content;
    QString reason;
    const platform::ReadStatus status =
        platform::ReadRegularFile(m_levelsFile, kMaxLevelsBytes, &content, &reason);
    if (status == platform::ReadStatus::Unreadable) {
        // As the message says: the file stays as it is, also when this run raises a level.
        m_levelsFileRefused = true;
        Stderr::Say(
            AppText::kMeldungHelligkeitUnlesbar().arg(AppText::Quoted(m_levelsFile), reason));
        return;
    }
    for (const Level& level : ParseLevels(content)) {
        if (!find(level.kind, level.name))
            m_raised.append({level, 0, false});
    }
    if (status == platform::ReadStatus::Ok && m_raised.isEmpty())
        saveLevels(); // nothing in it to put back: it goes
}

Backlight::~Backlight()
{
    restoreNow();
}

Backlight::Raised* Backlight::find(const QString& kind, const QString& name)
{
    for (Raised& raised : m_raised) {
        if (raised.level.kind == kind && raised.level.name == name)
            return &raised;
    }
    return nullptr;
}

void Backlight::forget(const QString& kind, const QString& name)
{
    for (qsizetype i = 0; i < m_raised.size(); ++i) {
        if (m_raised[i].level.kind == kind && m_raised[i].level.name == name) {
            m_raised.removeAt(i);
            saveLevels();
            return;
        }
    }
}

void Backlight::saveLevels()
{
    if (m_levelsFile.isEmpty() || m_levelsFileRefused)
        return;
    QList<Level> levels;
    for (const Raised& raised : std::as_const(m_raised))
        levels << raised.level;
    if (levels.isEmpty()) {
        if (QFileInfo(m_levelsFile).isFile())
            QFile::remove(m_levelsFile);
        return;
    }
    QString reason;
    if (!platform::SaveFileAtomically(m_levelsFile, LevelsText(levels), &reason)) {
        m_said.Say(m_levelsFile, AppText::kMeldungHelligkeitNichtGemerkt().arg(
                                     AppText::Quoted(m_levelsFile), reason));
    }
}

void Backlight::cannotSet(const QString& screen, const QString& why)
{
    m_said.Say(screen, AppText::kMeldungHelligkeit().arg(AppText::Quoted(screen), why));
}

void Backlight::cannotPutBack(const Level& level, const QString& why)
{
    // A panel by its name in /sys/class/backlight; a monitor has no name of its own but its EDID.
    const QString what =
        level.kind == kPanel ? AppText::Quoted(level.name) : QStringLiteral("DDC/CI");
    m_said.Say(what, AppText::kMeldungHelligkeitNichtZurück().arg(what).arg(level.old).arg(why));
}

void Backlight::setFullFor(QScreen* screen)
{
    setFullFor(screen ? QList<QScreen*>{screen} : QList<QScreen*>());
}

void Backlight::setFullFor(const QList<QScreen*>& screens)
{
    QList<QPointer<QScreen>> asked;
    for (QScreen* screen : screens) {
        if (screen && !asked.contains(screen))
            asked << screen;
    }
    if (m_asked && asked == m_screens)
        return;
    m_asked = true;
    m_screens = asked;
    ++m_request;
    m_targets.clear();
    m_monitorsToFind = 0;
    QList<QPair<QString, QScreen*>> panels;
    QList<QScreen*> monitors;
    for (QScreen* screen : screens) {
        const Target target = panelFor(screen);
        if (target.kind.isEmpty()) {
            monitors << screen; // the monitor's EDID is found in its own thread
        } else if (!m_targets.contains({target.kind, target.name})) {
            m_targets.append({target.kind, target.name});
            panels.append({target.name, screen});
        }
    }
    m_monitorsToFind = int(monitors.size());
    // Whatever lights no screen asked for, or lit one in a run before, goes back; a level of a
    // target that a run before raised stays raised, with its old level kept. (Which monitors
    // are targets is known only once their thread has looked.)
    if (m_monitorsToFind == 0)
        restoreAllButTargets();
    for (const auto& [name, screen] : std::as_const(panels))
        raisePanel(name, screenText(screen));
    for (QScreen* screen : std::as_const(monitors))
        raiseMonitor(screen, m_request);
}

void Backlight::restoreAllButTargets()
{
    // restore() may take a level out of the list: the keys first.
    QList<QPair<QString, QString>> others;
    for (const Raised& raised : std::as_const(m_raised)) {
        const QPair<QString, QString> key{raised.level.kind, raised.level.name};
        if (!m_targets.contains(key))
            others.append(key);
    }
    for (const auto& [otherKind, otherName] : std::as_const(others)) {
        if (Raised* raised = find(otherKind, otherName))
            restore(*raised);
    }
}

Backlight::Target Backlight::panelFor(const QScreen* screen) const
{
    const QString wanted = connectorKey(screen->name());
    const QStringList names =
        QDir(kPanels).entryList(QDir::Dirs | QDir::NoDotAndDotDot | QDir::System);
    QString connected;
    QString preferred;
    int preferredRank = 3;
    for (const QString& name : names) {
        if (readNumber(panelFile(name, "max_brightness")) <= 0)
            continue;
        // "card0-eDP-1" for a panel the graphics driver drives itself.
        const QString device = QFileInfo(kPanels + u'/' + name + QStringLiteral("/device"))
                                   .canonicalFilePath()
                                   .section(u'/', -1);
        static const QRegularExpression connector(QStringLiteral("^card\\d+-(.+)$"));
        const QRegularExpressionMatch match = connector.match(device);
        if (match.hasMatch()) {
            if (connectorKey(match.captured(1)) == wanted)
                connected = name;
            continue; // another connector's panel
        }
        const int rank = typeRank(readWord(panelFile(name, "type")));
        if (rank < preferredRank) {
            preferred = name;
            preferredRank = rank;
        }
    }
    if (!connected.isEmpty())
        return {kPanel, connected, {}};
    if (!preferred.isEmpty() &&
        (looksInternal(screen->name()) || QGuiApplication::screens().size() == 1))
        return {kPanel, preferred, {}};
    return {};
}

void Backlight::raisePanel(const QString& name, const QString& screen)
{
    const int current = readNumber(panelFile(name, "brightness"));
    const int max = readNumber(panelFile(name, "max_brightness"));
    Raised* raised = find(kPanel, name);
    if (current < 0 || max <= 0) {
        cannotSet(screen, QStringLiteral("%1 cannot be read").arg(panelFile(name, "brightness")));
        return;
    }
    if (!raised) {
        if (current == max)
            return; // at its maximum already: nothing to raise, nothing to put back
        m_raised.append({{kPanel, name, current, max}, 0, false, true});
        raised = &m_raised.last();
    } else if (raised->settingMax == 0 && !raised->restoring && current != raised->level.set) {
        // Raised by a run that crashed, and the user's level since: that is the one to go back to.
        raised->level.old = current;
        raised->found = true;
    }
    raised->level.set = max;
    raised->restoring = false;
    ++raised->settingMax;
    // Written before it is raised: a crash from here on still finds it.
    saveLevels();
    setPanel(name, max, [this, name, screen](const QString& error) {
        Raised* done = find(kPanel, name);
        if (done)
            --done->settingMax;
        if (error.isEmpty())
            return;
        cannotSet(screen, error);
        if (done && !done->restoring)
            forget(kPanel, name); // never raised: nothing to put back
    });
}

void Backlight::raiseMonitor(const QScreen* screen, unsigned request)
{
    const QString screenName = screenText(screen);
    const QString model = screen->model();
    const QString serial = screen->serialNumber();
    // The one monitor there is lights the one screen that is not the panel.
    int external = 0;
    for (const QScreen* each : QGuiApplication::screens())
        external += looksInternal(each->name()) ? 0 : 1;
    const bool onlyOne = external == 1 && !looksInternal(screenName);
    QList<Level> known;
    for (const Raised& raised : std::as_const(m_raised)) {
        if (raised.level.kind == kMonitor)
            known << raised.level;
    }
    m_monitors.start([this, screenName, model, serial, onlyOne, known, request] {
        QString why;
        const QString edid = DdcMonitors::Find(model, serial, onlyOne, &why);
        std::optional<DdcMonitors::Brightness> now;
        if (!edid.isEmpty())
            now = DdcMonitors::Read(edid, &why);
        Level level{kMonitor, edid, 0, 0};
        bool raised = false;
        bool found = true;
        if (now && now->max > 0) {
            level.old = now->current;
            level.set = now->max;
            for (const Level& before : known) {
                if (before.name == edid && before.set == now->current) {
                    level.old = before.old; // raised before, and still at what it was set to
                    found = false;
                }
            }
            raised = level.old == level.set || DdcMonitors::Write(edid, level.set, &why);
        }
        QMetaObject::invokeMethod(
            this,
            [this, screenName, level, raised, found, why, request] {
                // An answer to an earlier request still tells what was raised; which levels
                // stay raised is the latest request's to say.
                const bool current = request == m_request;
                if (raised) {
                    if (Raised* before = find(kMonitor, level.name)) {
                        if (found) {
                            before->level.old = level.old;
                            before->found = true;
                        }
                        before->level.set = level.set;
                        before->restoring = false;
                    } else if (level.old != level.set) {
                        m_raised.append({level, 0, false, found});
                    }
                    saveLevels();
                    if (current)
                        m_targets.append({kMonitor, level.name});
                } else if (current) {
                    cannotSet(screenName, why);
                }
                // Once every monitor asked for is known, whatever else is raised goes back.
                if (current)
                    --m_monitorsToFind;
                if (m_monitorsToFind == 0)
                    restoreAllButTargets();
            },
            Qt::QueuedConnection);
    });
}

void Backlight::restore(Raised& raised)
{
    if (raised.restoring)
        return;
    raised.restoring = true;
    const Level level = raised.level;
    if (level.kind == kPanel) {
        // A level the user has changed since (and no raise of ours still on its way) is theirs.
        const int current = readNumber(panelFile(level.name, "brightness"));
        const int max = readNumber(panelFile(level.name, "max_brightness"));
        if ((raised.settingMax == 0 && current != level.set) || !mayPutBack(raised, max)) {
            forget(kPanel, level.name);
            return;
        }
        setPanel(level.name, level.old, [this, level](const QString& error) {
            Raised* done = find(kPanel, level.name);
            if (!done || !done->restoring)
                return; // raised again meanwhile
            if (!error.isEmpty()) {
                // Kept in the file: the next start tries again.
                done->restoring = false;
                cannotPutBack(level, error);
                return;
            }
            forget(kPanel, level.name);
        });
        return;
    }
    m_monitors.start([this, level, raised] {
        QString why;
        const std::optional<DdcMonitors::Brightness> now = DdcMonitors::Read(level.name, &why);
        const bool theirs = now && (now->current != level.set || !mayPutBack(raised, now->max));
        const bool back = theirs || (now && DdcMonitors::Write(level.name, level.old, &why));
        QMetaObject::invokeMethod(
            this,
            [this, level, back, why] {
                Raised* done = find(kMonitor, level.name);
                if (!done || !done->restoring)
                    return;
                if (back) {
                    forget(kMonitor, level.name);
                } else {
                    done->restoring = false;
                    cannotPutBack(level, why);
                }
            },
            Qt::QueuedConnection);
    });
}

bool Backlight::mayPutBack(const Raised& raised, int max)
{
    // What the device cannot be at is not ours to ask for: a file edited, or of another device.
    const int old = raised.level.old;
    return old <= max && (old > 0 || raised.found);
}

void Backlight::restoreNow()
{
    // Calls still waiting for the session are not made: raising after this would outlast it.
    m_waitingForSession.clear();
    // Nothing of the monitors' thread is left to the event loop: it finishes, then runs here.
    m_monitors.waitForDone(kCallTimeoutMs);
    QCoreApplication::sendPostedEvents(this, QEvent::MetaCall);
    QList<Raised> remaining;
    for (Raised& raised : m_raised) {
        const Level& level = raised.level;
        QString error;
        bool back = false;
        if (level.kind == kPanel) {
            const int current = readNumber(panelFile(level.name, "brightness"));
            const int max = readNumber(panelFile(level.name, "max_brightness"));
            const bool theirs = raised.settingMax == 0 && !raised.restoring && current != level.set;
            back = theirs || !mayPutBack(raised, max) || setPanelNow(level.name, level.old, &error);
        } else {
            // The monitors' thread is free now: the call is made there, and waited for. What it
            // shares with this one outlives a monitor that does not answer in time.
            const auto outcome = std::make_shared<std::atomic<bool>>(false);
            m_monitors.start([outcome, level, raised] {
                QString why;
                const std::optional<DdcMonitors::Brightness> now =
                    DdcMonitors::Read(level.name, &why);
                *outcome = now && (now->current != level.set || !mayPutBack(raised, now->max) ||
                                   DdcMonitors::Write(level.name, level.old, &why));
            });
            const bool answered = m_monitors.waitForDone(kCallTimeoutMs);
            back = *outcome;
            error = answered ? QStringLiteral("the monitor did not take it")
                             : QStringLiteral("the monitor did not answer in time");
        }
        if (!back) {
            cannotPutBack(level, error);
            remaining << raised;
        }
    }
    m_raised = remaining;
    for (Raised& raised : m_raised)
        raised.restoring = false;
    m_screens.clear();
    m_targets.clear();
    m_monitorsToFind = 0;
    ++m_request;
    m_asked = false;
    saveLevels();
}

#if defined(Q_OS_LINUX)

namespace {
const QString kLogind = QStringLiteral("org.freedesktop.login1");
const QString kManagerPath = QStringLiteral("/org/freedesktop/login1");
const QString kManager = QStringLiteral("org.freedesktop.login1.Manager");
const QString kSession = QStringLiteral("org.freedesktop.login1.Session");

QDBusMessage getSessionCall()
{
    QDBusMessage call = QDBusMessage::createMethodCall(kLogind, kManagerPath, kManager,
                                                       QStringLiteral("GetSession"));
    call << QStringLiteral("auto"); // the caller's session, or the user's display session
    return call;
}

QDBusMessage setBrightnessCall(const QString& session, const QString& name, int level)
{
    QDBusMessage call =
        QDBusMessage::createMethodCall(kLogind, session, kSession, QStringLiteral("SetBrightness"));
    call << kPanel << name << uint(level);
    return call;
}
} // namespace

void Backlight::withSession(std::function<void(const QString& error)> then)
{
    if (!m_sessionPath.isEmpty()) {
        then(QString());
        return;
    }
    m_waitingForSession << std::move(then);
    if (m_askingSession)
        return;
    const QDBusConnection bus = QDBusConnection::systemBus();
    if (!bus.isConnected()) {
        const QList<std::function<void(const QString&)>> waiting =
            std::exchange(m_waitingForSession, {});
        for (const auto& each : waiting)
            each(QStringLiteral("no system bus"));
        return;
    }
    m_askingSession = true;
    auto* watcher =
        new QDBusPendingCallWatcher(bus.asyncCall(getSessionCall(), kCallTimeoutMs), this);
    connect(watcher, &QDBusPendingCallWatcher::finished, this, [this, watcher] {
        watcher->deleteLater();
        m_askingSession = false;
        const QDBusPendingReply<QDBusObjectPath> reply = *watcher;
        QString error;
        if (reply.isError())
            error = QStringLiteral("no login session: ") + reply.error().message();
        else
            m_sessionPath = reply.value().path();
        const QList<std::function<void(const QString&)>> waiting =
            std::exchange(m_waitingForSession, {});
        for (const auto& each : waiting)
            each(error);
    });
}

void Backlight::setPanel(const QString& name, int level,
                         std::function<void(const QString& error)> done)
{
    withSession([this, name, level, done](const QString& error) {
        if (!error.isEmpty()) {
            done(error);
            return;
        }
        auto* watcher = new QDBusPendingCallWatcher(
            QDBusConnection::systemBus().asyncCall(setBrightnessCall(m_sessionPath, name, level),
                                                   kCallTimeoutMs),
            this);
        connect(watcher, &QDBusPendingCallWatcher::finished, this, [watcher, done] {
            watcher->deleteLater();
            done(watcher->isError() ? watcher->error().message() : QString());
        });
    });
}

bool Backlight::setPanelNow(const QString& name, int level, QString* error)
{
    QDBusConnection bus = QDBusConnection::systemBus();
    if (m_sessionPath.isEmpty()) {
        const QDBusMessage reply = bus.call(getSessionCall(), QDBus::Block, kCallTimeoutMs);
        if (reply.type() != QDBusMessage::ReplyMessage || reply.arguments().isEmpty()) {
            *error = QStringLiteral("no login session: ") + reply.errorMessage();
            return false;
        }
        m_sessionPath = reply.arguments().first().value<QDBusObjectPath>().path();
    }
    const QDBusMessage reply =
        bus.call(setBrightnessCall(m_sessionPath, name, level), QDBus::Block, kCallTimeoutMs);
    if (reply.type() != QDBusMessage::ReplyMessage) {
        *error = reply.errorMessage();
        return false;
    }
    return true;
}

#else

void Backlight::withSession(std::function<void(const QString& error)> then)
{
    then(QStringLiteral("no logind on this system"));
}

void Backlight::setPanel(const QString&, int, std::function<void(const QString& error)> done)
{
    done(QStringLiteral("no logind on this system"));
}

bool Backlight::setPanelNow(const QString&, int, QString* error)
{
    *error = QStringLiteral("no logind on this system");
    return false;
}

#endif

} // namespace desktop
