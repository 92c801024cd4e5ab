// SPDX-License-Identifier: MIT
#pragma once
// Puts the backlights of the screens the light is on at their maximum, and back to the levels they
// had before.
//
// A laptop's panel (a device in /sys/class/backlight) is set through logind: SetBrightness of the
// caller's session (org.freedesktop.login1.Session, found with Manager.GetSession("auto")) on the
// system bus, which needs no root. The panel that lights a screen is the device whose DRM
// connector has the screen's name; without connectors, the system's preferred device
// (firmware, then platform, then raw) lights the internal panel, or the only screen there is.
// An external monitor is set through DDC/CI (desktop/DdcMonitors), in a thread of its own: the
// bus is slow. A screen whose brightness cannot be set is left alone, with one line on stderr.
//
// Every level raised is written to levelsFile (beside the preferences) before it is raised, and
// taken out once it is back: a start after a crash puts back what the file still holds. A level
// the user has changed since it was raised (their brightness keys) is theirs and is left as it is.
#include <QList>
#include <QObject>
#include <QPointer>
#include <QString>
#include <QStringList>
#include <QThreadPool>
#include <functional>

#include "text/Stderr.h"

class QScreen;

namespace desktop {

class Backlight : public QObject {
    Q_OBJECT
public:
    explicit Backlight(QString levelsFile, QObject* parent = nullptr);
    // Puts every raised level back (restoreNow()).
    ~Backlight() override;

    Backlight(const Backlight&) = delete;
    Backlight& operator=(const Backlight&) = delete;

    // Full brightness for these screens, or for none: their backlights go to their maximum,
    // every other one this object (or a run before it) raised goes back. Asking again for the
    // same screens does nothing.
    void setFullFor(const QList<QScreen*>& screens);
    // The same for one screen, or for none (nullptr).
    void setFullFor(QScreen* screen);
    // Whether nothing is raised, nor asked to be: full brightness for no screen.
    bool holdsNothing() const { return m_raised.isEmpty() && m_screens.isEmpty(); }
    // Puts every raised level back and waits for the answers, at most kCallTimeoutMs each: for
    // the end of the program, where nothing may be left to an event loop.
    void restoreNow();

    // How long a call to logind or a monitor may take.
    static constexpr int kCallTimeoutMs = 3000;

    // A raised level: where, what it was, what it was set to.
    struct Level {
        QString kind; // "backlight" (its name in /sys/class/backlight) or "ddc" (EDID in hex)
        QString name;
        int old = 0;
        int set = 0;
    };
    // The levels the file holds (its lines: kind, name, old and set level, TAB-separated, each
    // level plain decimal digits, each line ended by LF); lines that are not such levels are left
    // out.
    static QList<Level> ParseLevels(const QByteArray& content);
    static QByteArray LevelsText(const QList<Level>& levels);

private:
    struct Raised {
        Level level;
        int settingMax = 0; // calls to set the maximum still to be answered
        bool restoring = false;
        // The old level was read from the device in this run, not taken from the levels file:
        // only such a level may be 0 (a file's 0 would leave the screen dark).
        bool found = false;
    };
    struct Target {
        QString kind; // empty: the brightness cannot be set this way
        QString name;
        QString why; // why not
    };

    Target panelFor(const QScreen* screen) const;
    void raisePanel(const QString& name, const QString& screen);
    void raiseMonitor(const QScreen* screen, unsigned request);
    // Puts back what is raised and lights none of the screens asked for.
    void restoreAllButTargets();
    void restore(Raised& raised);
    static bool mayPutBack(const Raised& raised, int max);
    void forget(const QString& kind, const QString& name);
    Raised* find(const QString& kind, const QString& name);
    void saveLevels();
    void cannotSet(const QString& screen, const QString& why);
    void cannotPutBack(const Level& level, const QString& why);

    // logind: the session's path, asked for once; calls wait for it.
    void withSession(std::function<void(const QString& error)> then);
    void setPanel(const QString& name, int level, std::function<void(const QString& error)> done);
    bool setPanelNow(const QString& name, int level, QString* error);

    const QString m_levelsFile;
    bool m_levelsFileRefused = false; // one that is not ours is never written nor removed
    QList<Raised> m_raised;
    QList<QPointer<QScreen>> m_screens; // the screens full brightness was last asked for
    bool m_asked = false;               // setFullFor() has been called
    // What lights them, as far as it is known: the panels at once, the monitors once their thread
    // has found them. What is raised and not among them goes back once all are known.
    QList<QPair<QString, QString>> m_targets;
    int m_monitorsToFind = 0; // of the last request
    unsigned m_request = 0;   // numbers the requests, so that a late monitor's answer is ignored
    Stderr::Once m_said;      // a stderr line for each screen, device and levels file, said once

    QString m_sessionPath;
    bool m_askingSession = false;
    QList<std::function<void(const QString&)>> m_waitingForSession;

    QThreadPool m_monitors; // one thread, for the slow DDC/CI bus
};

} // namespace desktop
