// SPDX-License-Identifier: MIT
#pragma once
// Shared pieces of the tests: a main window with its own store and menu bar, a private
// preferences folder, and helpers to read what the light shows.
#include <QColor>
#include <QEvent>
#include <QImage>
#include <QList>
#include <QPair>
#include <QPoint>
#include <QProcessEnvironment>
#include <QTemporaryDir>
#include <memory>

#include "app/BuildTraits.h"
#include "app/LightSystem.h"
#include "mainwindow/LumivarFenster.h"
#include "platform/Localization.h"
#include "prefs/Prefs.h"
#include "ui/MenuBar1.h"
#include "ui/MenuHandlers.h"

namespace scenes {
class ScenesStore;
}

// Points the user's preferences folder (XDG_CONFIG_HOME) at a fresh temporary folder for the
// object's lifetime.
class PrivateConfigFolder {
public:
    PrivateConfigFolder();
    ~PrivateConfigFolder();
    QString path() const { return m_dir.path(); }
    QString prefsPath() const;

private:
    QTemporaryDir m_dir;
    QByteArray m_previous;
};

// A main window as the application builds it, with the flavour's traits, its own store (and the
// scenes store given, or scenes in memory) and its light system: the light model, its switch and
// the other views.
struct WindowFixture {
    explicit WindowFixture(const BuildTraits& traits = BuildTraits::Linux(),
                           scenes::ScenesStore* scenes = nullptr);

    const BuildTraits& traits;
    MenuHandlers application;
    Prefs prefs;
    MenuBar1 menuBar;
    std::unique_ptr<LightSystem> lightSystem;
    std::unique_ptr<LumivarFenster> window;
    int aboutShown = 0; // times the window asked for the About window

    // Opens the window (with the options) and waits until it is exposed.
    void open(const CommandLineOptions& options = {});
    // The light as painted now.
    QImage light() const;
};

// The translations a user who reads language gets (the program's from folder, and Qt's own),
// installed for the object's lifetime.
class InstalledLanguage {
public:
    explicit InstalledLanguage(const QString& language,
                               const QString& folder = QStringLiteral(LUMIVAR_TRANSLATIONS));
    ~InstalledLanguage();
    InstalledLanguage(const InstalledLanguage&) = delete;
    InstalledLanguage& operator=(const InstalledLanguage&) = delete;

    platform::InstalledTranslations translations;
};

// The languages the program ships a translation for ("en", "pt_BR", ...).
QStringList shippedLanguages();

// The store's entries in its order, each as key, "|" and the value's text.
QStringList storeEntries(const Prefs& prefs);

// Ends the test process with SIGALRM if it is still alive after the given seconds, so that a call
// that blocks fails the test instead of hanging it.
class Watchdog {
public:
    explicit Watchdog(unsigned seconds);
    ~Watchdog();
    Watchdog(const Watchdog&) = delete;
    Watchdog& operator=(const Watchdog&) = delete;
};
// A regular expression's text that matches text with anything in place of its %1, %2, ...: a
// message built from a text constant, whatever it was given.
QString textPattern(const QString& text);

// A point of a screenshot and the colour expected there.
struct ExpectedPixel {
    QPoint at;
    QColor colour;
    const char* what;
};
// Whether the colours differ by less than tolerance, summed over red, green and blue.
bool nearColour(const QColor& a, const QColor& b, int tolerance);
// The points of shot that differ from what is expected by tolerance or more, one line each;
// empty when all match.
QString pixelMismatches(const QImage& shot, const QList<ExpectedPixel>& points, int tolerance);

// The whole file at path, or "<unreadable>".
QByteArray readFileBytes(const QString& path);
// Replaces the file at path with bytes; false when it could not.
bool writeFileBytes(const QString& path, const QByteArray& bytes);

// How many keys a full store holds: the window's fourteen, then those added later (the screen,
// whether the display is kept awake, the edge light's on/off state, width, edges and keeping its
// band clear, the camera, the timer and full brightness, whether the tray shows an icon, the edge
// light's screens).
inline constexpr int kStoredKeys = 25;

// Counts the events of one type that an object receives, from construction on.
class EventCounter : public QObject {
    Q_OBJECT

public:
    EventCounter(QObject* watched, QEvent::Type type);
    int count = 0;

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    QEvent::Type m_type;
};

// The colour of pixel (x, y) of an image, without alpha.
QColor pixel(const QImage& image, int x, int y);

// Waits until a modal window is active and returns it, or nullptr after timeoutMs.
QWidget* waitForModal(int timeoutMs = 5000);

// Runs the program (the tests' build) with env to its end while this process's event loop keeps
// running: the running instance it talks to may be this very process. Its exit status, or -1
// when it crashed or did not end within 15 s; *err gets what it wrote on stderr, *out what it
// wrote on stdout.
int runProgramToItsEnd(const QProcessEnvironment& env, const QStringList& arguments,
                       QByteArray* err = nullptr, QByteArray* out = nullptr);
// Changes to a program's environment: name and value; an empty value unsets the variable.
using EnvironmentChanges = QList<QPair<QString, QString>>;
// This process's environment with the changes made.
QProcessEnvironment changedEnvironment(const EnvironmentChanges& changes);

// Whether the process has installed a handler for the signal (Linux's /proc): once it has, the
// program has reached its event loop's set-up and quits cleanly on that signal.
bool catchesSignal(qint64 pid, int signal);
// How often the process's threads have been switched to so far, voluntarily or not (Linux's
// /proc): each is one wake-up of one of them. -1 when the process cannot be read.
qint64 contextSwitches(qint64 pid);
