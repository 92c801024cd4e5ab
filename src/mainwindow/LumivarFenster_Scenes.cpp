// SPDX-License-Identifier: MIT
// The Szenen menu: choosing a scene, saving the light as one of the user's own scenes, deleting
// one, the brightness and warmth steps, and the true white. Everything here changes the light
// model, which the sliders follow, so the value labels, the light and the store follow as for
// any other change.
#include "mainwindow/LumivarFenster.h"

#include "light/LightModel.h"
#include "light/TrueWhite.h"
#include "scenes/LightSteps.h"
#include "scenes/Scene.h"
#include "scenes/ScenesFile.h"
#include "scenes/ScenesStore.h"
#include "text/Texts.h"
#include "ui/MenuBar1.h"
#include "ui/SceneDialogs.h"

namespace {
const scenes::Scene* findIn(const QList<scenes::Scene>& list, const QString& name)
{
    for (const scenes::Scene& scene : list) {
        if (scene.name == name)
            return &scene;
    }
    return nullptr;
}
} // namespace

void LumivarFenster::wireScenes(MenuBar1& menuBar)
{
    AddMenuHandler(QStringLiteral("ScenesSave"), [this] { return _ScenesSave_Action(); });
    AddMenuHandler(QStringLiteral("ScenesBrighter"), [this] { return _ScenesBrighter_Action(); });
    AddMenuHandler(QStringLiteral("ScenesDimmer"), [this] { return _ScenesDimmer_Action(); });
    AddMenuHandler(QStringLiteral("ScenesWarmer"), [this] { return _ScenesWarmer_Action(); });
    AddMenuHandler(QStringLiteral("ScenesCooler"), [this] { return _ScenesCooler_Action(); });
    AddMenuHandler(QStringLiteral("ScenesTrueWhite"), [this] { return _ScenesTrueWhite_Action(); });
    connect(&menuBar, &MenuBar1::sceneChosen, this, [this](const QString& name, bool own) {
        const QList<scenes::Scene> builtIn = scenes::BuiltInScenes();
        if (const scenes::Scene* scene = own ? m_scenes->find(name) : findIn(builtIn, name))
            applyScene(*scene);
    });
    connect(&menuBar, &MenuBar1::sceneDeletionChosen, this, &LumivarFenster::deleteScene);
    showScenes();
}

void LumivarFenster::showScenes()
{
    m_menus.setScenes(scenes::NamesOf(scenes::BuiltInScenes()),
                      scenes::NamesOf(m_scenes->scenes()));
}

void LumivarFenster::applyScene(const scenes::Scene& scene)
{
    // Scripts know a built-in scene by its name for them, and one of the user's by its name.
    const QList<scenes::Scene> builtIn = scenes::BuiltInScenes();
    const QStringList scriptNames = scenes::ScriptNames();
    QString scriptName = scene.name;
    for (qsizetype i = 0; i < builtIn.size() && i < scriptNames.size(); ++i) {
        if (builtIn[i].name == scene.name && builtIn[i].values == scene.values)
            scriptName = scriptNames[i];
    }
    m_light.applyScene(scene.values, scriptName);
}

scenes::Scene LumivarFenster::currentLight(const QString& name) const
{
    return {name, m_light.values()};
}

bool LumivarFenster::_ScenesSave_Action()
{
    QString suggestion;
    for (;;) {
        const std::optional<QString> answer = SceneDialogs::AskName(this, suggestion);
        // At most as long as the dialog's field takes, wherever the name came from.
        QString name = answer ? answer->trimmed().left(scenes::kMaxNameLength) : QString();
        if (!name.isEmpty() && name.back().isHighSurrogate())
            name.chop(1); // never half a character
        if (name.isEmpty())
            return true;
        suggestion = name;
        if (scenes::IsBuiltInName(name)) {
            SceneDialogs::Tell(this, AppText::kSzeneEingebaut().arg(scenes::ShownName(name)));
            continue;
        }
        if (m_scenes->find(name)) {
            if (!SceneDialogs::Confirm(this,
                                       AppText::kSzeneErsetzenFrage().arg(scenes::ShownName(name)),
                                       AppText::kSzeneErsetzen()))
                continue;
        } else if (m_scenes->isFull()) {
            SceneDialogs::Tell(this, AppText::kSzenenVoll().arg(scenes::kMaxScenes));
            return true;
        }
        m_scenes->put(currentLight(name));
        showScenes();
        saveScenes();
        return true;
    }
}

void LumivarFenster::deleteScene(const QString& name)
{
    if (!m_scenes->find(name))
        return;
    if (!SceneDialogs::Confirm(this, AppText::kSzeneLöschenFrage().arg(scenes::ShownName(name)),
                               AppText::kSzeneLöschenKnopf()))
        return;
    m_scenes->remove(name);
    showScenes();
    saveScenes();
}

bool LumivarFenster::saveScenes()
{
    QString reason;
    if (m_scenes->save(&reason))
        return true;
    // The scenes stay in the menu; the next change, or the quit, tries again.
    SceneDialogs::Tell(this, AppText::kSzenenNichtGespeichert().arg(reason));
    return false;
}

void LumivarFenster::stepBrightness(QColor (*step)(const QColor&))
{
    using light::LightModel;
    for (int area = 1; area <= 2; ++area) {
        const QColor now(m_light.value(LightModel::RedIndex(area)),
                         m_light.value(LightModel::GreenIndex(area)),
                         m_light.value(LightModel::BlueIndex(area)));
        const QColor next = step(now);
        m_light.setValue(LightModel::RedIndex(area), next.red());
        m_light.setValue(LightModel::GreenIndex(area), next.green());
        m_light.setValue(LightModel::BlueIndex(area), next.blue());
    }
}

void LumivarFenster::stepTemperature(int (*step)(int))
{
    using light::LightModel;
    for (int area = 1; area <= 2; ++area) {
        const int index = LightModel::TemperatureIndex(area);
        m_light.setValue(index, step(m_light.value(index)));
    }
}

bool LumivarFenster::_ScenesBrighter_Action()
{
    stepBrightness(scenes::Brighter);
    return true;
}

bool LumivarFenster::_ScenesDimmer_Action()
{
    stepBrightness(scenes::Dimmer);
    return true;
}

bool LumivarFenster::_ScenesWarmer_Action()
{
    stepTemperature(scenes::Warmer);
    return true;
}

bool LumivarFenster::_ScenesCooler_Action()
{
    stepTemperature(scenes::Cooler);
    return true;
}

bool LumivarFenster::_ScenesTrueWhite_Action()
{
    light::SetTrueWhite(m_light);
    return true;
}
