// SPDX-License-Identifier: MIT
#include "app/LightSystem.h"

#include "app/CommandLine.h"

#include <QAction>
#include <QDir>
#include <QGuiApplication>
#include <QMenu>
#include <QMessageBox>
#include <QSignalBlocker>
#include <QTimer>
#include <QWindow>
#include <algorithm>
#include <cstdio>

#include "desktop/Backlight.h"
#include "desktop/CameraWatcher.h"
#include "edgelight/EdgeLight.h"
#include "edgelight/EdgeLightWindow.h"
#include "edgelight/EdgeScreens.h"
#include "lumivar_config.h"
#include "mainwindow/LumivarFenster.h"
#include "platform/Controls.h"
#include "platform/ScreenChoice.h"
#include "prefs/Prefs.h"
#include "scenes/Scene.h"
#include "scenes/ScenesFile.h"
#include "scenes/ScenesStore.h"
#include "text/Stderr.h"
#include "text/Texts.h"
#include "ui/MenuBar1.h"

namespace {
const QString kCameraOn = QStringLiteral("LumivarMitKamera");
const QString kOffAfter = QStringLiteral("LumivarAusschaltenNach");
const QString kFullBrightness = QStringLiteral("LumivarVolleHelligkeit");
const QString kTrayIcon = QStringLiteral("LumivarInfobereich");
const QString kEdgeScreens = QStringLiteral("LumivarRandlichtBildschirme");

using edgelight::EdgeLight;
using edgelight::Edges;
using edgelight::EdgeScreens;
using edgelight::Shape;

// The words of a list of screens as the command line writes it.
QStringList screenWords(const QString& text)
{
    QStringList words;
    for (const QString& word : text.split(u','))
        words << word.trimmed();
    return words;
}
} // namespace

LightSystem::LightSystem(Prefs& prefs, MenuBar1& menus, QObject* parent)
    : QObject(parent), m_prefs(prefs), m_menus(menus),
      m_edgeLight(std::make_unique<EdgeLight>(m_model, m_switch))
{
    // After the bands, so that the items and the store see them as they are.
    connect(&m_switch, &light::LightSwitch::edgeLightChosenChanged, this, [this] {
        showEdgeLightItems();
        keepChoice();
    });
    connect(m_edgeLight.get(), &EdgeLight::changed, this, &LightSystem::showEdgeLightItems);
    // The backlights of the screens the bands are on.
    connect(m_edgeLight.get(), &EdgeLight::changed, this, &LightSystem::updateBacklight);

    watchCamerasIn(QStringLiteral("/dev"), QStringLiteral("video*"));

    // The levels to put back after a crash are kept beside the preferences.
    const QString folder = Prefs::PreferencesFolder();
    m_backlight = new desktop::Backlight(
        folder.isEmpty()
            ? QString()
            : QDir(folder).filePath(QStringLiteral(LUMIVAR_REVERSE_DOMAIN ".Lumivar.backlight")),
        &m_switch);
    m_backlightSettle = new QTimer(this);
    m_backlightSettle->setSingleShot(true);
    m_backlightSettle->setInterval(kBacklightSettleMs);
    connect(m_backlightSettle, &QTimer::timeout, this, &LightSystem::settleBacklight);
    connect(&m_switch, &light::LightSwitch::changed, this, &LightSystem::updateBacklight);

    wireEdgeLightItems();
    wirePowerItems();
    m_edgeScreensMenu = m_menus.menu(QStringLiteral("WindowEdgeLightSettings"));
    if (m_edgeScreensMenu) {
        connect(qApp, &QGuiApplication::screenAdded, this, [this] { listEdgeScreens(); });
        connect(qApp, &QGuiApplication::screenRemoved, this,
                [this](QScreen* leaving) { listEdgeScreens(leaving); });
        connect(qApp, &QGuiApplication::primaryScreenChanged, this, [this] { listEdgeScreens(); });
        listEdgeScreens();
    }
}

LightSystem::~LightSystem() = default;

void LightSystem::attach(LumivarFenster& window, scenes::ScenesStore* scenes)
{
    m_window = &window;
    m_scenes = scenes;
    connect(&m_switch, &light::LightSwitch::windowShowRequested, &window,
            &LumivarFenster::showAsLight);
    connect(&m_switch, &light::LightSwitch::windowHideRequested, &window,
            &LumivarFenster::hideAsLight);
    connect(&window, &LumivarFenster::storing, this, &LightSystem::store);
    connect(&window, &LumivarFenster::closing, this, [this] {
        m_switch.close();
        updateBacklight();
    });
    // Also while the controls, and with them the menu bar, are hidden.
    for (const char* name : {"WindowEdgeLightWider", "WindowEdgeLightNarrower"}) {
        if (QAction* item = m_menus.item(QString::fromUtf8(name)))
            window.addAction(item);
    }
}

void LightSystem::open(const CommandLineOptions& options)
{
    Q_ASSERT(m_window);
    restore();
    m_window->open(options.screen);
    // The band goes where the window goes: another screen, or the main screen when the window's
    // screen is unplugged; and so does full brightness.
    connect(m_window->windowHandle(), &QWindow::screenChanged, this,
            &LightSystem::followWindowScreen, Qt::UniqueConnection);
    followWindowScreen();
    m_switch.setReady(true);
    const QString message = applyLight(options);
    Stderr::Write(message);
}

void LightSystem::followWindowScreen()
{
    m_edgeLight->setWindowScreen(m_window->screen());
    updateBacklight();
}

void LightSystem::restore()
{
    m_edgeLight->restore(m_prefs);
    if (m_cameraItem)
        m_cameraItem->setChecked(m_prefs.GetPref(kCameraOn, false));
    m_switch.chooseOffAfter(m_prefs.GetPref(kOffAfter, qint64(0)));
    for (QAction* item : std::as_const(m_offAfterItems))
        item->setChecked(item->data().toLongLong() == m_switch.offAfterMinutes());
    if (m_fullBrightnessItem)
        m_fullBrightnessItem->setChecked(m_prefs.GetPref(kFullBrightness, false));
    if (m_trayIconItem)
        m_trayIconItem->setChecked(m_prefs.GetPref(kTrayIcon, false));
    const OrderedDict& stored = m_prefs.PrefsDict();
    // A choice this build cannot read is the window's screen, as before there was a choice.
    m_edgeLight->setChoice(EdgeScreens::FromText(stored.value(kEdgeScreens).toString())
                               .value_or(EdgeScreens::Window()));
    showEdgeLightItems();
}

void LightSystem::store()
{
    m_edgeLight->store(m_prefs);
    m_prefs.SetPref(kCameraOn, m_switch.followsCamera());
    m_prefs.SetPref(kOffAfter, m_switch.offAfterMinutes());
    m_prefs.SetPref(kFullBrightness, m_switch.fullBrightness());
    if (m_trayIconItem)
        m_prefs.SetPref(kTrayIcon, m_trayIconItem->isChecked());
    m_prefs.SetPref(kEdgeScreens, m_edgeLight->choice().text());
}

void LightSystem::keepChoice()
{
    if (m_window && m_window->watchingChanges())
        m_window->storeStateNow();
}

// The edge light's items.

void LightSystem::wireEdgeLightItems()
{
    m_edgeItems = {m_menus.item(QStringLiteral("WindowEdgeLight")),
                   m_menus.item(QStringLiteral("WindowEdgeLightWidth")),
                   m_menus.item(QStringLiteral("WindowEdgeLightAllEdges")),
                   m_menus.item(QStringLiteral("WindowEdgeLightSides")),
                   m_menus.item(QStringLiteral("WindowEdgeLightKeepClear"))};
    if (m_edgeItems.onOff)
        connect(m_edgeItems.onOff, &QAction::toggled, this, &LightSystem::edgeLightChosen);
    const auto step = [this](int by) {
        Shape shape = m_edgeLight->shape();
        shape.percent = std::clamp(shape.percent + by, Shape::kMinPercent, Shape::kMaxPercent);
        m_edgeLight->setShape(shape);
        keepChoice();
    };
    for (const auto& [name, by] :
         {std::pair{"WindowEdgeLightWider", 1}, std::pair{"WindowEdgeLightNarrower", -1}}) {
        if (QAction* item = m_menus.item(QString::fromUtf8(name)))
            connect(item, &QAction::triggered, this, [step, by = by] { step(by); });
    }
    for (const auto& [item, edges] : {std::pair{m_edgeItems.allEdges, Edges::All},
                                      std::pair{m_edgeItems.sides, Edges::Sides}}) {
        if (!item)
            continue;
        connect(item, &QAction::triggered, this, [this, edges = edges] {
            m_edgeLight->setShape({m_edgeLight->shape().percent, edges});
            keepChoice();
        });
    }
    if (m_edgeItems.keepClear) {
        connect(m_edgeItems.keepClear, &QAction::toggled, this, [this](bool keepClear) {
            m_edgeLight->setKeepClear(keepClear);
            keepChoice();
        });
    }
    showEdgeLightItems();
}

void LightSystem::edgeLightChosen(bool on)
{
    if (on && !EdgeLight::Available()) {
        {
            const QSignalBlocker blocker(m_edgeItems.onOff);
            m_edgeItems.onOff->setChecked(false);
        }
        auto* message = new QMessageBox(QMessageBox::Information, QStringLiteral("Lumivar"),
                                        AppText::kEdgeLightWayland(), QMessageBox::Ok, m_window);
        message->setObjectName(QStringLiteral("EdgeLightUnavailable"));
        message->setAttribute(Qt::WA_DeleteOnClose);
        message->open();
        return;
    }
    setEdgeLightOn(on);
}

void LightSystem::setEdgeLightOn(bool on)
{
    m_switch.setEdgeLightChosen(on);
    showEdgeLightItems();
}

edgelight::EdgeLightWindow* LightSystem::edgeLightBand() const
{
    const QList<edgelight::EdgeLightWindow*> bands = m_edgeLight->bands();
    return bands.isEmpty() ? nullptr : bands.front();
}

void LightSystem::showEdgeLightItems()
{
    const auto check = [](QAction* item, bool checked) {
        if (!item)
            return;
        const QSignalBlocker blocker(item);
        item->setChecked(checked);
    };
    const Shape shape = m_edgeLight->shape();
    check(m_edgeItems.onOff, m_switch.edgeLightChosen() && EdgeLight::Available());
    check(m_edgeItems.allEdges, shape.edges == Edges::All);
    check(m_edgeItems.sides, shape.edges == Edges::Sides);
    check(m_edgeItems.keepClear, m_edgeLight->keepsClear());
    if (m_edgeItems.width)
        m_edgeItems.width->setText(AppText::kEdgeLightWidth().arg(shape.percent));
    const EdgeScreens& choice = m_edgeLight->choice();
    const QList<QScreen*> lit = m_edgeLight->chosenScreens();
    for (QAction* item : std::as_const(m_edgeScreenItems)) {
        const QString name = item->objectName();
        if (name == QLatin1String("WindowEdgeScreensWindow"))
            check(item, choice.mode == EdgeScreens::Mode::Window);
        else if (name == QLatin1String("WindowEdgeScreensAll"))
            check(item, choice.mode == EdgeScreens::Mode::All);
        else
            check(item, lit.contains(static_cast<QScreen*>(item->data().value<void*>())));
    }
}

void LightSystem::listEdgeScreens(const QScreen* leaving)
{
    qDeleteAll(m_edgeScreenItems);
    m_edgeScreenItems.clear();
    const auto add = [this](const QString& name, const QString& text) {
        auto* item = new QAction(text, m_edgeScreensMenu);
        item->setObjectName(name);
        item->setCheckable(true);
        m_edgeScreensMenu->addAction(item);
        m_edgeScreenItems << item;
        return item;
    };
    m_edgeScreenItems << m_edgeScreensMenu->addSeparator();
    connect(add(QStringLiteral("WindowEdgeScreensWindow"), AppText::kEdgeLightWindowScreen()),
            &QAction::triggered, this, [this] { setEdgeScreens(EdgeScreens::Window()); });
    connect(add(QStringLiteral("WindowEdgeScreensAll"), AppText::kEdgeLightAllScreens()),
            &QAction::triggered, this, [this] { setEdgeScreens(EdgeScreens::All()); });
    // The screens by the names the Bildschirm menu gives them.
    int number = 0;
    for (QScreen* screen : QGuiApplication::screens()) {
        if (screen == leaving)
            continue;
        ++number;
        QAction* item = add(QStringLiteral("WindowEdgeScreen%1").arg(number),
                            ScreenChoice::Label(number, *screen));
        item->setData(QVariant::fromValue(static_cast<void*>(screen))); // compared, never used
        connect(item, &QAction::toggled, this, [this, chosen = QPointer<QScreen>(screen)](bool on) {
            if (chosen)
                edgeScreenToggled(chosen, on);
        });
        connect(screen, &QScreen::geometryChanged, this, &LightSystem::relistEdgeScreens,
                Qt::UniqueConnection);
    }
    showEdgeLightItems();
}

void LightSystem::edgeScreenToggled(QScreen* screen, bool on)
{
    // The screens lit now become the user's own list, with this one in or out.
    QStringList names;
    for (const QScreen* lit : m_edgeLight->chosenScreens())
        names << lit->name();
    names.removeAll(screen->name());
    if (on)
        names << screen->name();
    if (names.isEmpty()) {
        showEdgeLightItems(); // the last one stays: Randlicht itself turns the light off
        return;
    }
    // Kept by name, and the names of unplugged screens stay in the list.
    if (m_edgeLight->choice().mode == EdgeScreens::Mode::Named) {
        QStringList kept = m_edgeLight->choice().names;
        kept.removeAll(screen->name());
        if (on)
            kept << screen->name();
        names = kept;
    }
    setEdgeScreens(EdgeScreens::Named(names));
}

void LightSystem::setEdgeScreens(const EdgeScreens& choice)
{
    m_edgeLight->setChoice(choice);
    showEdgeLightItems();
    keepChoice();
}

// The camera, the timer, full brightness and the tray's item.

void LightSystem::wirePowerItems()
{
    m_cameraItem = m_menus.item(QStringLiteral("WindowCameraOn"));
    if (m_cameraItem) {
        connect(m_cameraItem, &QAction::toggled, this, [this](bool checked) {
            m_switch.setFollowsCamera(checked);
            keepChoice();
        });
    }
    if (QMenu* offAfter = m_menus.menu(QStringLiteral("WindowOffAfter")))
        m_offAfterItems = offAfter->actions();
    for (QAction* item : std::as_const(m_offAfterItems)) {
        connect(item, &QAction::triggered, this, [this, item] {
            m_switch.chooseOffAfter(item->data().toLongLong());
            for (QAction* other : std::as_const(m_offAfterItems))
                other->setChecked(other->data().toLongLong() == m_switch.offAfterMinutes());
            keepChoice();
        });
    }
    m_fullBrightnessItem = m_menus.item(QStringLiteral("WindowFullBrightness"));
    if (m_fullBrightnessItem) {
        connect(m_fullBrightnessItem, &QAction::toggled, this, [this](bool checked) {
            m_switch.setFullBrightness(checked);
            keepChoice();
        });
    }
    // The tray icon is the application's; its choice is kept with the others.
    m_trayIconItem = m_menus.item(QStringLiteral("WindowTrayIcon"));
    if (m_trayIconItem)
        connect(m_trayIconItem, &QAction::toggled, this, &LightSystem::keepChoice);
}

void LightSystem::watchCamerasIn(const QString& folder, const QString& namePattern)
{
    const bool active = m_cameraWatcher && m_cameraWatcher->isActive();
    delete m_cameraWatcher;
    m_cameraWatcher = new desktop::CameraWatcher(folder, namePattern, &m_switch);
    connect(m_cameraWatcher, &desktop::CameraWatcher::inUse, &m_switch,
            &light::LightSwitch::cameraInUse);
    connect(m_cameraWatcher, &desktop::CameraWatcher::notInUse, &m_switch,
            &light::LightSwitch::cameraNotInUse);
    connect(&m_switch, &light::LightSwitch::watchesCameraChanged, m_cameraWatcher,
            &desktop::CameraWatcher::setActive);
    m_cameraWatcher->setActive(active);
}

void LightSystem::updateBacklight()
{
    if (!m_backlight)
        return;
    if (m_switch.isClosed()) {
        // The program is about to end: back now, and waited for.
        m_backlightSettle->stop();
        m_backlight->restoreNow();
        return;
    }
    // The window manager's changes of the window's state arrive as a few steps; the backlight
    // follows where they end, not each step.
    if (m_switch.wantsFullBrightness() || !m_backlight->holdsNothing())
        m_backlightSettle->start();
    else
        m_backlightSettle->stop();
}

void LightSystem::settleBacklight()
{
    // Each screen the light is on: the window's while it lights, and each band's.
    QList<QScreen*> lit;
    if (m_switch.wantsFullBrightness()) {
        if (m_switch.windowLit() && m_window && m_window->screen())
            lit << m_window->screen();
        if (m_switch.edgeLightLit())
            lit += m_edgeLight->chosenScreens();
    }
    m_backlight->setFullFor(lit);
}

// The options.

QString LightSystem::ApplyOptions(const CommandLineOptions& options)
{
    QString message;
    if (!options.screen.isEmpty())
        m_window->MoveToScreen(LumivarFenster::RequestedScreen(options.screen, &message));
    message += applyLight(options);
    return message;
}

QString LightSystem::applyLight(const CommandLineOptions& options)
{
    using light::LightModel;
    QString message;
    const Commands& commands = options.commands;
    for (OptionStep step : OptionSteps()) {
        switch (step) {
        case OptionStep::Scene: {
            if (options.scene.isEmpty())
                break;
            const QList<scenes::Scene> own = m_scenes ? m_scenes->scenes() : QList<scenes::Scene>();
            if (const std::optional<scenes::Scene> scene = scenes::FindScene(options.scene, own)) {
                m_window->applyScene(*scene);
            } else {
                // The start checked the name against the scenes file; a scene deleted since
                // then leaves the light.
                message += Stderr::Line(AppText::kMeldungKeineSzene().arg(
                    AppText::Quoted(scenes::EscapeName(options.scene))));
            }
            break;
        }
        case OptionStep::Colours: {
            const std::optional<QColor> colours[2] = {options.leftColour, options.rightColour};
            const std::optional<int> temperatures[2] = {options.leftTemperature,
                                                        options.rightTemperature};
            for (int area = 1; area <= 2; ++area) {
                if (const std::optional<QColor>& colour = colours[area - 1]) {
                    m_model.setValue(LightModel::RedIndex(area), colour->red());
                    m_model.setValue(LightModel::GreenIndex(area), colour->green());
                    m_model.setValue(LightModel::BlueIndex(area), colour->blue());
                }
                if (temperatures[area - 1])
                    m_model.setValue(LightModel::TemperatureIndex(area), *temperatures[area - 1]);
            }
            break;
        }
        case OptionStep::Divider:
            if (options.divider)
                m_model.setValue(scenes::Trennlinie, *options.divider);
            break;
        case OptionStep::HideControls:
            if (options.hideControls && !m_window->GroupBox1()->isHidden())
                m_window->BedienelementeEinUndAusblenden();
            break;
        // The commands of a key binding, as their menu items and keys do.
        case OptionStep::Brighter:
            if (commands.brighter)
                m_window->_ScenesBrighter_Action();
            break;
        case OptionStep::Dimmer:
            if (commands.dimmer)
                m_window->_ScenesDimmer_Action();
            break;
        case OptionStep::Warmer:
            if (commands.warmer)
                m_window->_ScenesWarmer_Action();
            break;
        case OptionStep::Cooler:
            if (commands.cooler)
                m_window->_ScenesCooler_Action();
            break;
        case OptionStep::TrueWhite:
            if (commands.trueWhite)
                m_window->_ScenesTrueWhite_Action();
            break;
        case OptionStep::ToggleControls:
            if (commands.toggleControls)
                m_window->BedienelementeEinUndAusblenden();
            break;
        case OptionStep::EdgeLight:
            message += applyEdgeLightOptions(options);
            break;
        case OptionStep::OffAfter:
            // Counted for the light the steps before leave on.
            if (options.offAfterMinutes)
                m_switch.offAfterOnce(*options.offAfterMinutes);
            break;
        case OptionStep::Off:
            if (commands.off)
                m_switch.turnOff();
            break;
        case OptionStep::Show:
        case OptionStep::Quit:
            break; // the application's, once these are done
        }
    }
    return message;
}

QString LightSystem::applyEdgeLightOptions(const CommandLineOptions& options)
{
    QString message;
    const bool changesShape = options.edgeWidth || options.edgeSides;
    if (changesShape) {
        const Shape shape = m_edgeLight->shape();
        m_edgeLight->setShape(
            {options.edgeWidth.value_or(shape.percent), options.edgeSides.value_or(shape.edges)});
    }
    if (options.edgeKeepClear)
        m_edgeLight->setKeepClear(*options.edgeKeepClear);
    if (options.edgeLight) {
        if (*options.edgeLight && !EdgeLight::Available()) {
            // The menu item's message, as the one line for the start's stderr.
            message += Stderr::Line(AppText::kEdgeLightWayland());
        } else {
            setEdgeLightOn(*options.edgeLight);
        }
    }
    if (!options.edgeScreens.isEmpty()) {
        QString refusal;
        if (const std::optional<EdgeScreens> choice = EdgeScreens::Choose(
                screenWords(options.edgeScreens), QGuiApplication::screens(), &refusal))
            setEdgeScreens(*choice);
        else
            message += Stderr::Line(refusal);
    }
    if (changesShape || options.edgeKeepClear)
        keepChoice();
    return message;
}

QString LightSystem::Refusal(const CommandLineOptions& options)
{
    QString refusal;
    if (!options.edgeScreens.isEmpty() &&
        !EdgeScreens::Choose(screenWords(options.edgeScreens), QGuiApplication::screens(),
                             &refusal))
        return Stderr::Line(refusal);
    return QString();
}
