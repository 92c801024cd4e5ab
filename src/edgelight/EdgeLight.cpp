// SPDX-License-Identifier: MIT
#include "edgelight/EdgeLight.h"

#include <algorithm>

#include "edgelight/EdgeLightWindow.h"
#include "light/LightModel.h"
#include "light/LightSwitch.h"
#include "prefs/Prefs.h"

namespace edgelight {

namespace {
const QString kEdgeLight = QStringLiteral("LumivarRandlicht");
const QString kEdgeWidth = QStringLiteral("LumivarRandlichtBreite");
const QString kEdgeSides = QStringLiteral("LumivarRandlichtSeiten");
const QString kEdgeKeepClear = QStringLiteral("LumivarRandlichtFreihalten");
} // namespace

EdgeLight::EdgeLight(light::LightModel& light, light::LightSwitch& lightSwitch, QObject* parent)
    : QObject(parent), m_light(light), m_switch(lightSwitch)
{
    connect(&m_light, &light::LightModel::valueChanged, this, &EdgeLight::followLight);
    connect(&m_switch, &light::LightSwitch::edgeLightChosenChanged, this, &EdgeLight::update);
    connect(&m_switch, &light::LightSwitch::changed, this, [this] {
        if (m_switch.isClosed())
            update(); // the bands go with the program
    });
}

EdgeLight::~EdgeLight() = default;

bool EdgeLight::Available()
{
    return EdgeLightWindow::platformKeepsWindowsAbove();
}

void EdgeLight::setScreens(const QList<QScreen*>& screens)
{
    m_screens.clear();
    for (QScreen* screen : screens)
        m_screens.append(screen);
    m_started = true;
    update();
}

void EdgeLight::setShape(Shape shape)
{
    shape.percent = std::clamp(shape.percent, Shape::kMinPercent, Shape::kMaxPercent);
    m_shape = shape;
    for (const auto& band : m_bands)
        band->setShape(shape);
    emit changed();
}

void EdgeLight::setKeepClear(bool keepClear)
{
    m_keepClear = keepClear;
    for (const auto& band : m_bands)
        band->setKeepClear(keepClear);
    emit changed();
}

QList<EdgeLightWindow*> EdgeLight::bands() const
{
    QList<EdgeLightWindow*> shown;
    for (const auto& band : m_bands) {
        if (band->isVisible())
            shown.append(band.get());
    }
    return shown;
}

void EdgeLight::update()
{
    const bool shown =
        m_started && m_switch.edgeLightChosen() && !m_switch.isClosed() && Available();
    QList<QScreen*> screens;
    if (shown) {
        for (const QPointer<QScreen>& screen : std::as_const(m_screens)) {
            if (screen)
                screens.append(screen);
        }
    }
    // A band per screen, in the screens' order; those beyond go.
    while (m_bands.size() > std::size_t(screens.size())) {
        m_bands.back()->hide();
        m_bands.pop_back();
    }
    for (qsizetype i = 0; i < screens.size(); ++i) {
        std::unique_ptr<EdgeLightWindow>& band =
            i < qsizetype(m_bands.size()) ? m_bands[std::size_t(i)] : m_bands.emplace_back();
        // A compositor started or ended since the band was made decides how its middle is left
        // clear.
        if (band && !band->isVisible() &&
            band->isTranslucent() != EdgeLightWindow::desktopComposites())
            band.reset();
        if (!band)
            band = std::make_unique<EdgeLightWindow>();
        band->setShape(m_shape);
        band->setKeepClear(m_keepClear);
        band->placeOn(screens[i]);
        band->setLight(m_light.displayedColour(1), m_light.displayedColour(2),
                       m_light.dividerFraction());
        band->show();
    }
    m_switch.setEdgeLightLit(!bands().isEmpty());
    emit changed();
}

void EdgeLight::followLight()
{
    for (const auto& band : m_bands) {
        if (band->isVisible())
            band->setLight(m_light.displayedColour(1), m_light.displayedColour(2),
                           m_light.dividerFraction());
    }
}

bool EdgeLight::StoredChoice(const Prefs& prefs)
{
    return prefs.GetPref(kEdgeLight, false);
}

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
    update();
}

void EdgeLight::store(Prefs& prefs) const
{
    prefs.SetPref(kEdgeLight, m_switch.edgeLightChosen());
    prefs.SetPref(kEdgeWidth, qint64(m_shape.percent));
    prefs.SetPref(kEdgeSides, EdgesName(m_shape.edges));
    prefs.SetPref(kEdgeKeepClear, m_keepClear);
}

} // namespace edgelight
