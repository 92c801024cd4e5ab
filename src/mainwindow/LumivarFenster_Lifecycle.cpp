// SPDX-License-Identifier: MIT
// Opening and closing the main window: its bounds, both colour groups and the divider are
// restored from the preferences store and put back into it: at closing, and about a second
// after the last change, so that a crash, a kill or a lost display costs at most that second.
#include "mainwindow/LumivarFenster.h"

#include <QCloseEvent>
#include <QGuiApplication>
#include <QScreen>
#include <QSlider>
#include <QTimer>
#include <QWindow>
#include <algorithm>
#include <cmath>
#include <limits>

#include "desktop/DisplayAwake.h"
#include "light/LightModel.h"
#include "platform/Basic.h"
#include "platform/WindowSystem.h"
#include "prefs/Prefs.h"
#include "ui/MenuBar1.h"

namespace {
const QString kLeft = QStringLiteral("LumivarFensterLeft");
const QString kTop = QStringLiteral("LumivarFensterTop");
const QString kWidth = QStringLiteral("LumivarFensterWidth");
const QString kHeight = QStringLiteral("LumivarFensterHeight");
const QString kFirstRun = QStringLiteral("LumivarErsterAufruf");
const QString kScreen = QStringLiteral("LumivarFensterBildschirm");
const QString kKeepAwake = QStringLiteral("LumivarBildschirmWachHalten");

// Wayland lets no window place itself: stored left and top are neither applied nor replaced
// there, so the next session elsewhere still finds them.
bool windowsPlaceThemselves()
{
    return !platform::RunsOnWayland();
}

// Tells a key the store lacks from any value stored in it.
constexpr qint64 kAbsent = std::numeric_limits<qint64>::min();

// Stored positions and sizes are held to this range (Qt's largest widget size), so that no sum
// of a position and a size overflows an int, whatever the file says.
int clampCoordinate(qint64 value)
{
    return int(qBound(-qint64(QWIDGETSIZE_MAX), value, qint64(QWIDGETSIZE_MAX)));
}

// Whether at least this much of the window's top part lies on one screen's available area, so
// that the user can see the window and take hold of it.
constexpr int kVisibleWidth = 100;
constexpr int kVisibleHeight = 50;

bool topPartOnAScreen(const QRect& bounds)
{
    const QRect topPart(bounds.topLeft(), QSize(bounds.width(), kVisibleHeight));
    const QList<QScreen*> screens = QGuiApplication::screens();
    for (const QScreen* screen : screens) {
        const QRect seen = topPart & screen->availableGeometry();
        if (seen.width() >= kVisibleWidth && seen.height() >= kVisibleHeight)
            return true;
    }
    return screens.isEmpty(); // nothing to place it on
}
} // namespace

const QList<LumivarFenster::StoredSlider>& LumivarFenster::storedSliders() const
{
    // Every change of a slider compares the stored state: the keys are made once.
    if (!m_storedSliders.isEmpty())
        return m_storedSliders;
    Q_ASSERT(m_TrennSlider); // the controls are built
    const QStringList keys = StoredKeys();
    for (const ColourGroup& group : m_groups) {
        for (int c = 0; c < ColourGroup::kChannels; ++c)
            m_storedSliders.append({group.slider[c], keys.at(m_storedSliders.size())});
    }
    m_storedSliders.append({m_TrennSlider, keys.at(m_storedSliders.size())});
    return m_storedSliders;
}

QStringList LumivarFenster::StoredKeys()
{
    QStringList keys;
    for (int area = 1; area <= 2; ++area) {
        for (const char* word : ColourGroup::kWords)
            keys << QStringLiteral("LumivarFenster") + QString::fromUtf8(word) +
                        QString::number(area);
    }
    keys << QStringLiteral("LumivarFensterTrennlinie");
    return keys;
}

void LumivarFenster::RestoreStoredLight(const Prefs& prefs, light::LightModel& light)
{
    const QStringList keys = StoredKeys();
    for (int i = 0; i < keys.size(); ++i)
        light.setValue(i, platform::ClampToInt(prefs.GetPref(keys[i], qint64(light.value(i)))));
}

void LumivarFenster::open(const QString& startScreen)
{
    m_startScreen = startScreen;
    Event_Opening();
}

void LumivarFenster::Event_Opening()
{
    Prefs& prefs = m_prefs;

    // Left and top as stored. A window Qt has not placed yet reports 0, 0 and is left to the
    // platform's placement when nothing is stored.
    const QRect bounds = geometry();
    const qint64 left = prefs.GetPref(kLeft, kAbsent);
    const qint64 top = prefs.GetPref(kTop, kAbsent);
    const bool placed = (left != kAbsent || top != kAbsent) && windowsPlaceThemselves();
    if (placed) {
        setGeometry(QRect(QPoint(clampCoordinate(left != kAbsent ? left : bounds.x()),
                                 clampCoordinate(top != kAbsent ? top : bounds.y())),
                          bounds.size()));
    }

    // The size test: a stored size within the main screen's available area (both comparisons
    // allow equality) is applied as it is, frame or not; one larger in either direction is
    // ignored as a whole, and the window keeps the size it was made with.
    const qint64 w = prefs.GetPref(kWidth, kAbsent);
    const qint64 h = prefs.GetPref(kHeight, kAbsent);
    const QScreen* mainScreen = QGuiApplication::primaryScreen();
    const QSize room = mainScreen ? mainScreen->availableGeometry().size() : QSize();
    const qint64 wanted[] = {w != kAbsent ? w : width(), h != kAbsent ? h : height()};
    const bool sizeAsStored =
        (w != kAbsent || h != kAbsent) && wanted[0] <= room.width() && wanted[1] <= room.height();
    if (sizeAsStored)
        resize(clampCoordinate(wanted[0]), clampCoordinate(wanted[1]));
    // Bounds from a screen that is gone (unplugged, a lower resolution) would leave the window
    // where nobody can see it; visible ones stay exactly as stored.
    if (placed && !topPartOnAScreen(geometry()))
        placeOnMainScreen();

    // The light as stored, into the model, which the sliders follow.
    RestoreStoredLight(prefs, m_light);

    if (m_switches.shiftsSlidersUpAtOpening) {
        const int shift = int(std::lround(10 * m_layoutScale)); // as the layout is scaled
        for (const StoredSlider& stored : storedSliders())
            stored.slider->move(stored.slider->x(), stored.slider->y() - shift);
    }

    placeOnStartScreen();
    // Only the size the window was made with may still need reducing: the first size at a large
    // scale factor or font, which with its frame can be larger than the screen.
    if (!sizeAsStored)
        fitOnScreen();
    if (m_keepAwakeItem)
        m_keepAwakeItem->setChecked(prefs.GetPref(kKeepAwake, true));

    // The window appears at its restored bounds before the About window comes up above it.
    show();
    // On X11 the frame is known once the window manager has framed the window, by its first
    // frame: a window whose frame then sticks out of the area is fitted again.
    if (!sizeAsStored) {
        connect(
            this, &LumivarFenster::firstFramePainted, this, [this] { fitOnScreen(); },
            Qt::SingleShotConnection);
    }
    // The Bildschirm menu checks the screen the window is on.
    connect(windowHandle(), &QWindow::screenChanged, &m_menus, &MenuBar1::setCurrentScreen,
            Qt::UniqueConnection);
    m_menus.setCurrentScreen(screen());
    // Nothing has keyboard focus but the window, so the arrow keys move the divider.
    setFocus(Qt::OtherFocusReason);

    if (prefs.GetPref(kFirstRun, true))
        emit aboutWindowRequested();

    watchForChanges();
}

void LumivarFenster::Event_Closing()
{
    m_watchingChanges = false;
    if (m_saveTimer)
        m_saveTimer->stop();
    putStateIntoStore();
}

void LumivarFenster::storeStateNow()
{
    if (m_saveTimer)
        m_saveTimer->stop();
    putStateIntoStore();
    emit stateStored();
}

void LumivarFenster::placeOnMainScreen()
{
    const QScreen* screen = QGuiApplication::primaryScreen();
    if (!screen)
        return;
    const QRect available = screen->availableGeometry();
    QRect bounds(QPoint(), size());
    bounds.moveCenter(available.center());
    // A window larger than the area keeps its top left corner on it.
    bounds.moveTopLeft(
        QPoint(qMax(bounds.left(), available.left()), qMax(bounds.top(), available.top())));
    setGeometry(bounds);
}

void LumivarFenster::fitOnScreen()
{
    const QScreen* on = QGuiApplication::screenAt(geometry().center());
    if (!on)
        on = screen();
    if (!on)
        return;
    // The frame counts where the platform knows it before the window is shown (on X11 it is
    // known only once the window manager has framed the window).
    create();
    const QMargins frame = windowHandle() ? windowHandle()->frameMargins() : QMargins();
    if (isVisible() && (isFullScreen() || isMaximized()))
        return; // the platform sizes it
    const QRect available = on->availableGeometry().marginsRemoved(frame);
    QRect bounds = geometry();
    if (bounds.width() <= available.width() && bounds.height() <= available.height())
        return; // as stored or made, wherever it lies
    // Larger than the area (the initial size at a large scale factor or font): reduced to it, and
    // all of it moved onto it.
    bounds.setSize(bounds.size().boundedTo(available.size()).expandedTo(minimumSize()));
    bounds.moveLeft(std::clamp(bounds.left(), available.left(),
                               std::max(available.left(), available.right() + 1 - bounds.width())));
    bounds.moveTop(std::clamp(bounds.top(), available.top(),
                              std::max(available.top(), available.bottom() + 1 - bounds.height())));
    if (windowsPlaceThemselves())
        setGeometry(bounds);
    else
        resize(bounds.size());
}

LumivarFenster::StoredState LumivarFenster::storedState() const
{
    StoredState state;
    if (!isFullScreen())
        state.bounds = geometry();
    for (const StoredSlider& stored : storedSliders())
        state.values.append(stored.slider->value());
    return state;
}

void LumivarFenster::watchForChanges()
{
    if (!m_saveTimer) {
        // One timer, restarted by every change: a drag or a held key writes once, at its end.
        m_saveTimer = new QTimer(this);
        m_saveTimer->setSingleShot(true);
        m_saveTimer->setInterval(kSaveDelayMs);
        connect(m_saveTimer, &QTimer::timeout, this, &LumivarFenster::storeStateNow);
        for (const StoredSlider& stored : storedSliders())
            connect(stored.slider, &QSlider::valueChanged, this, &LumivarFenster::noteChange);
    }
    m_lastStored = storedState();
    m_watchingChanges = true;
}

void LumivarFenster::noteChange()
{
    if (!m_watchingChanges)
        return;
    const StoredState now = storedState();
    // Until the first frame is on screen the window is where the window manager or the
    // compositor put it when it mapped the window (X11 window managers move it then, a Wayland
    // compositor may size it), and nobody has seen it: that placement is not a change, and a
    // first run ended before any change is still a first run.
    if (!m_painted && now.bounds)
        m_lastStored.bounds = now.bounds;
    // In full screen the stored bounds are kept, so only the sliders can differ.
    const bool changed =
        (now.bounds && now.bounds != m_lastStored.bounds) || now.values != m_lastStored.values;
    if (changed)
        m_saveTimer->start();
    else
        m_saveTimer->stop();
}

void LumivarFenster::moveEvent(QMoveEvent* event)
{
    QMainWindow::moveEvent(event);
    noteChange();
}

void LumivarFenster::resizeEvent(QResizeEvent* event)
{
    QMainWindow::resizeEvent(event);
    noteChange();
    // The controls keep their distances to the right and bottom edges while the divider keeps
    // its share of the width, so a resize can move a control to the other light.
    followLightWithInk();
}

void LumivarFenster::putStateIntoStore()
{
    Prefs& prefs = m_prefs;
    const StoredState state = storedState();
    if (state.bounds) {
        const QRect& bounds = *state.bounds;
        if (windowsPlaceThemselves()) {
            prefs.SetPref(kLeft, qint64(bounds.x()));
            prefs.SetPref(kTop, qint64(bounds.y()));
        }
        prefs.SetPref(kWidth, qint64(bounds.width()));
        prefs.SetPref(kHeight, qint64(bounds.height()));
    }
    prefs.SetPref(kFirstRun, false);

    const QList<StoredSlider> sliders = storedSliders();
    for (qsizetype i = 0; i < sliders.size(); ++i)
        prefs.SetPref(sliders[i].key, qint64(state.values[i]));
    if (state.bounds)
        m_lastStored.bounds = state.bounds;
    m_lastStored.values = state.values;

    if (const QScreen* current = screen())
        prefs.SetPref(kScreen, current->name());
    prefs.SetPref(kKeepAwake, keepsDisplayAwake());
    emit storing();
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
        updateDisplayAwake(); // released before the program ends
        followLight();
        emit closing(); // the light's other views go with the window
    }
    event->accept();
    emit closed();
}
