// Opening and closing the main window: its bounds, both colour groups and the divider are
// restored from the preferences store and put back into it.
#include "mainwindow/LumivarFenster.h"

#include <QCloseEvent>
#include <QGuiApplication>
#include <QScreen>
#include <QSlider>
#include <QWindow>
#include <limits>

#include "platform/Basic.h"
#include "prefs/Prefs.h"
#include "ui/MenuBar1.h"

namespace {
const QString kLeft = QStringLiteral("LumivarFensterLeft");
const QString kTop = QStringLiteral("LumivarFensterTop");
const QString kWidth = QStringLiteral("LumivarFensterWidth");
const QString kHeight = QStringLiteral("LumivarFensterHeight");
const QString kFirstRun = QStringLiteral("LumivarErsterAufruf");
const QString kScreen = QStringLiteral("LumivarFensterBildschirm");

// Tells a key the store lacks from any value stored in it.
constexpr qint64 kAbsent = std::numeric_limits<qint64>::min();
} // namespace

QList<LumivarFenster::StoredSlider> LumivarFenster::storedSliders() const
{
    QList<StoredSlider> sliders;
    const char* const words[ColourGroup::kChannels] = {"Rot", "Grün", "Blau", "Farbtemperatur"};
    for (const ColourGroup& group : m_groups) {
        for (int c = 0; c < ColourGroup::kChannels; ++c) {
            sliders.append({group.slider[c], QStringLiteral("LumivarFenster") +
                                                 QString::fromUtf8(words[c]) +
                                                 QString::number(group.area)});
        }
    }
    sliders.append({m_TrennSlider, QStringLiteral("LumivarFensterTrennlinie")});
    return sliders;
}

void LumivarFenster::open(const CommandLineOptions& options)
{
    m_startScreen = options.screen;
    Event_Opening();
    applyLight(options);
}

void LumivarFenster::Event_Opening()
{
    Prefs& prefs = m_prefs;

    // Left and top as stored. A window Qt has not placed yet reports 0, 0 and is left to the
    // platform's placement when nothing is stored.
    const QRect bounds = geometry();
    const qint64 left = prefs.GetPref(kLeft, kAbsent);
    const qint64 top = prefs.GetPref(kTop, kAbsent);
    if (left != kAbsent || top != kAbsent) {
        setGeometry(QRect(QPoint(platform::ClampToInt(left != kAbsent ? left : bounds.x()),
                                 platform::ClampToInt(top != kAbsent ? top : bounds.y())),
                          bounds.size()));
    }

    // The size only if all of it fits the main screen's available area.
    const qint64 w = prefs.GetPref(kWidth, qint64(width()));
    const qint64 h = prefs.GetPref(kHeight, qint64(height()));
    if (const QScreen* screen = QGuiApplication::primaryScreen()) {
        const QRect available = screen->availableGeometry();
        if (w <= available.width() && h <= available.height())
            resize(platform::ClampToInt(w), platform::ClampToInt(h));
    }

    const QList<StoredSlider> sliders = storedSliders();
    for (const auto& [slider, key] : sliders)
        slider->setValue(platform::ClampToInt(prefs.GetPref(key, qint64(slider->value()))));

    if (m_switches.shiftsSlidersUpAtOpening) {
        for (const StoredSlider& stored : sliders)
            stored.slider->move(stored.slider->x(), stored.slider->y() - 10);
    }

    placeOnStartScreen();

    // The window appears at its restored bounds before the About window comes up above it.
    show();
    // The Bildschirm menu checks the screen the window is on.
    connect(windowHandle(), &QWindow::screenChanged, &m_menus, &MenuBar1::setCurrentScreen,
            Qt::UniqueConnection);
    m_menus.setCurrentScreen(screen());
    // Nothing has keyboard focus but the window, so the arrow keys move the divider.
    setFocus(Qt::OtherFocusReason);

    if (prefs.GetPref(kFirstRun, true))
        emit aboutWindowRequested();
}

void LumivarFenster::Event_Closing()
{
    Prefs& prefs = m_prefs;
    if (!isFullScreen()) {
        const QRect bounds = geometry();
        prefs.SetPref(kLeft, qint64(bounds.x()));
        prefs.SetPref(kTop, qint64(bounds.y()));
        prefs.SetPref(kWidth, qint64(bounds.width()));
        prefs.SetPref(kHeight, qint64(bounds.height()));
    }
    prefs.SetPref(kFirstRun, false);

    for (const auto& [slider, key] : storedSliders())
        prefs.SetPref(key, qint64(slider->value()));

    if (const QScreen* current = screen())
        prefs.SetPref(kScreen, current->name());
}

QString LumivarFenster::RememberedScreen() const
{
    const OrderedDict& stored = m_prefs.PrefsDict();
    return stored.contains(kScreen) ? stored.value(kScreen).toString() : QString();
}

void LumivarFenster::closeEvent(QCloseEvent* event)
{
    // The closing step runs once, however the window is closed (menu, platform, signal).
    if (!m_closed) {
        m_closed = true;
        Event_Closing();
    }
    event->accept();
    emit closed();
}
