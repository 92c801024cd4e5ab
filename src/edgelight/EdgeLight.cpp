// SPDX-License-Identifier: MIT
#include "edgelight/EdgeLight.h"

#include <QGuiApplication>
#include <algorithm>

#include "edgelight/EdgeLightWindow.h"
#include "edgelight/LayerShellBand.h"
#include "edgelight/XWaylandBand.h"
#include "light/LightModel.h"
#include "light/LightSwitch.h"
#include "prefs/Prefs.h"

namespace edgelight {

namespace {
// Keeps one band on each chosen screen in step with the light, its switch and the connected
// screens. A change of the choice, the switch or the screens goes through update(), which drops
// bands no longer wanted, makes missing ones of the kind the platform can show, brings them up to
// date and tells the switch whether any is lit. Colours, shape and keeping clear take a shorter
// way, straight to the existing bands. Nothing shows until setWindowScreen has been called, so
// restore may run before it and just fill in the state.
const QString kEdgeLight = QStringLiteral("LumivarRandlicht");
const QString kEdgeWidth = QStringLiteral("LumivarRandlichtBreite");
const QString kEdgeSides = QStringLiteral("LumivarRandlichtSeiten");
const QString kEdgeKeepClear = QStringLiteral("LumivarRandlichtFreihalten");
} // namespace

// Light and switch are held by reference and must outlive this object. Having this as context ends
// the connections with it.
EdgeLight::EdgeLight(light::LightModel& light, light::LightSwitch& lightSwitch, QObject* parent)
    : QObject(parent), m_light(light), m_switch(lightSwitch)
{
    connect(&m_light, &light::LightModel::valueChanged, this, &EdgeLight::followLight);
    connect(&m_switch, &light::LightSwitch::edgeLightChosenChanged, this, [this] { update(); });
    connect(&m_switch, &light::LightSwitch::changed, this, [this] {
        if (m_switch.isClosed())
            update(); // the bands go with the program
    });
    connect(qApp, &QGuiApplication::screenAdded, this, [this] { update(); });
    // The leaving screen is handed on so that update strikes it from the chosen ones, whatever the
    // choice resolves to.
    connect(qApp, &QGuiApplication::screenRemoved, this,
            [this](QScreen* leaving) { update(leaving); });
}

// Defined here because the header only declares the band classes, and unique_ptr needs them
// complete to delete them.
EdgeLight::~EdgeLight() = default;

namespace {
// Whether the bands are layer surfaces: asked of the compositor once, its globals stay.
bool usesLayerShell()
{
    // The first call settles the answer for the whole run. Layer shell is asked for only where
    // ordinary windows cannot stay above.
    static const bool offered =
        !EdgeLightWindow::platformKeepsWindowsAbove() && LayerShellBand::available();
    return offered;
}

// Whether the bands are the XWayland helper's windows: on Wayland without layer shell.
bool usesXWayland()
{
    // The last resort, so at most one of the three kinds is in use during a run.
    static const bool offered = !EdgeLightWindow::platformKeepsWindowsAbove() &&
                                !usesLayerShell() && XWaylandBand::available();
    return offered;
}
} // namespace

bool EdgeLight::Available()
{
    return EdgeLightWindow::platformKeepsWindowsAbove() || usesLayerShell() || usesXWayland();
}

// A band that exists may still be hidden, so each kind is asked, not just tested for null.
bool EdgeLight::ScreenBand::isVisible() const
{
    return (band && band->isVisible()) || (layers && layers->isVisible()) ||
           (xwayland && xwayland->isVisible());
}

// Calls todo with the band, whichever kind it is.
template <typename Do> void EdgeLight::ScreenBand::each(Do todo) const
{
    if (band)
        todo(*band);
    if (layers)
        todo(*layers);
    if (xwayland)
        todo(*xwayland);
}

// Even a null screen counts as the start; the choice is then resolved without a main window's
// screen.
void EdgeLight::setWindowScreen(QScreen* screen)
{
    m_windowScreen = screen;
    m_started = true;
    update();
}

void EdgeLight::setChoice(const EdgeScreens& choice)
{
    if (choice == m_choice)
        return;
    m_choice = choice;
    update();
}

QList<QScreen*> EdgeLight::chosenScreens() const
{
    return m_choice.resolve(m_windowScreen, QGuiApplication::screens());
}

void EdgeLight::setShape(Shape shape)
{
    // The clamped width is what gets stored, handed to the bands and later saved.
    shape.percent = std::clamp(shape.percent, Shape::kMinPercent, Shape::kMaxPercent);
    m_shape = shape;
    for (const ScreenBand& shown : m_bands)
        shown.each([shape](auto& band) { band.setShape(shape); });
    emit changed();
}

void EdgeLight::setKeepClear(bool keepClear)
{
    m_keepClear = keepClear;
    for (const ScreenBand& shown : m_bands)
        shown.each([keepClear](auto& band) { band.setKeepClear(keepClear); });
    emit changed();
}

// The member pointer selects which kind to collect. The pointers returned stay owned by m_bands
// and are valid only until update removes their band.
template <typename Band>
QList<Band*> EdgeLight::shown(std::unique_ptr<Band> ScreenBand::*kind) const
{
    QList<Band*> shown;
    for (const ScreenBand& each : m_bands) {
        if (const std::unique_ptr<Band>& band = each.*kind; band && band->isVisible())
            shown.append(band.get());
    }
    return shown;
}

QList<EdgeLightWindow*> EdgeLight::bands() const
{
    return shown(&ScreenBand::band);
}

QList<XWaylandBand*> EdgeLight::xwaylandBands() const
{
    return shown(&ScreenBand::xwayland);
}

QList<LayerShellBand*> EdgeLight::layerBands() const
{
    return shown(&ScreenBand::layers);
}

// Also nullptr where the screen is lit by a layer surface or the helper's window, as only the
// ordinary window kind is looked up.
EdgeLightWindow* EdgeLight::bandOn(const QScreen* screen) const
{
    for (const ScreenBand& each : m_bands) {
        if (each.screen == screen && each.band && each.band->isVisible())
            return each.band.get();
    }
    return nullptr;
}

void EdgeLight::update(const QScreen* leaving)
{
    // When this is false the list of screens stays empty, and the loop below removes every band.
    const bool shown =
        m_started && m_switch.edgeLightChosen() && !m_switch.isClosed() && Available();
    QList<QScreen*> screens;
    if (shown) {
        screens = chosenScreens();
        screens.removeAll(leaving);
    }
    // The bands of screens no longer chosen (or gone) go; the others stay as they are.
    for (auto it = m_bands.begin(); it != m_bands.end();) {
        // The QPointer is null once its screen has been destroyed, so such an entry goes even
        // though no screen could match it.
        if (!it->screen || !screens.contains(it->screen.data())) {
            it->each([](auto& band) { band.hide(); });
            // Erasing destroys the band and yields the next entry, hence no increment in this
            // branch.
            it = m_bands.erase(it);
        } else {
            ++it;
        }
    }
    for (QScreen* screen : std::as_const(screens)) {
        auto it = std::find_if(m_bands.begin(), m_bands.end(),
                               [screen](const ScreenBand& each) { return each.screen == screen; });
        // The new entry starts with no band; the branches below fill in the one kind this platform
        // uses.
        if (it == m_bands.end())
            it = m_bands.insert(m_bands.end(), ScreenBand{screen, nullptr, nullptr, nullptr});
        if (usesLayerShell()) {
            // The compositor keeps layer surfaces above every window and panel.
            if (!it->layers)
                it->layers = std::make_unique<LayerShellBand>();
        } else if (usesXWayland()) {
            if (!it->xwayland) {
                // The signal is connected only when the band is made, so repeated updates do not
                // connect it twice.
                it->xwayland = std::make_unique<XWaylandBand>();
                // A helper that ends takes its bands with it: the switch hears of it, and the
                // next change of the edge light starts another.
                connect(it->xwayland.get(), &XWaylandBand::helperEnded, this,
                        &EdgeLight::reportLit);
            }
        } else {
            // EdgeLightWindow settles its translucency in its constructor, so a mismatch needs a
            // new window. A visible one is left alone.
            std::unique_ptr<EdgeLightWindow>& band = it->band;
            // A compositor started or ended since the band was made decides how its middle is
            // left clear.
            if (band && !band->isVisible() &&
                band->isTranslucent() != EdgeLightWindow::desktopComposites())
                band.reset();
            if (!band)
                band = std::make_unique<EdgeLightWindow>();
        }
        // Shape, place and light are set before show, so the band does not appear with old values.
        // Existing bands pass through here too.
        it->each([&](auto& band) {
            band.setShape(m_shape);
            band.setKeepClear(m_keepClear);
            band.placeOn(screen);
            band.setLight(m_light.displayedColour(1), m_light.displayedColour(2),
                          m_light.dividerFraction());
            band.show();
        });
    }
    // In the order of the screens.
    std::stable_sort(
        m_bands.begin(), m_bands.end(),
        [order = QGuiApplication::screens()](const ScreenBand& a, const ScreenBand& b) {
            // The screens are captured once for the whole sort. The lists handed out by bands,
            // layerBands and xwaylandBands take their order from this.
            return order.indexOf(a.screen.data()) < order.indexOf(b.screen.data());
        });
    reportLit();
}

// Asks the bands themselves instead of remembering what was shown, so it also gives the right
// answer when the helper ends by itself.
void EdgeLight::reportLit()
{
    m_switch.setEdgeLightLit(std::any_of(m_bands.begin(), m_bands.end(),
                                         [](const ScreenBand& each) { return each.isVisible(); }));
    emit changed();
}

void EdgeLight::followLight()
{
    // Hidden bands are skipped, as update gives them the current light before showing them.
    for (const ScreenBand& each : m_bands) {
        if (each.isVisible())
            each.each([this](auto& band) {
                band.setLight(m_light.displayedColour(1), m_light.displayedColour(2),
                              m_light.dividerFraction());
            });
    }
}

bool EdgeLight::StoredChoice(const Prefs& prefs)
{
    return prefs.GetPref(kEdgeLight, false);
}

// The width is clamped as a 64-bit number before it is narrowed to int: 4294967301 would otherwise
// wrap to 5 and could pass for a real width.
void EdgeLight::restore(const Prefs& prefs)
{
    m_switch.setEdgeLightChosen(StoredChoice(prefs));
    // A width from elsewhere is held to the range; edges that are neither name are all four.
    m_shape.percent = int(std::clamp(prefs.GetPref(kEdgeWidth, qint64(Shape::kDefaultPercent)),
                                     qint64(Shape::kMinPercent), qint64(Shape::kMaxPercent)));
    const OrderedDict& stored = prefs.PrefsDict();
    m_shape.edges =
        EdgesFromName(stored.value(kEdgeSides).toString().trimmed()).value_or(Edges::All);
    m_keepClear = prefs.GetPref(kEdgeKeepClear, false);
    // Needed even if the switch has already reacted above, because width, edges and keeping clear
    // were read after it.
    update();
}

// Writes the four keys restore reads; the choice of screens is not among them.
void EdgeLight::store(Prefs& prefs) const
{
    prefs.SetPref(kEdgeLight, m_switch.edgeLightChosen());
    prefs.SetPref(kEdgeWidth, qint64(m_shape.percent));
    prefs.SetPref(kEdgeSides, EdgesName(m_shape.edges));
    prefs.SetPref(kEdgeKeepClear, m_keepClear);
}

} // namespace edgelight
