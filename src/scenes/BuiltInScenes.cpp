// SPDX-License-Identifier: MIT
// The scenes that come with the program (kept apart from the format, which needs only QtCore).
#include "scenes/Scene.h"

#include "platform/Localization.h"
#include "text/Texts.h"

namespace scenes {

namespace {
struct BuiltIn {
    const char* scriptName;
    const TextConstant& name;
    Values values;
};

// White at kelvin on both sides, the divider in the middle.
constexpr Values white(int kelvin)
{
    return {255, 255, 255, kelvin, 255, 255, 255, kelvin, 4000};
}

// The script names are part of the program's interface (scripts, key bindings, the desktop
// entry's actions): they never change.
const BuiltIn kBuiltIn[] = {
    {"candlelight", AppText::kSzeneKerzenlicht, white(1900)},
    {"incandescent", AppText::kSzeneGlühlampe, white(2700)},
    {"halogen", AppText::kSzeneHalogen, white(3200)},
    {"neutral", AppText::kSzeneNeutral, white(4000)},
    {"daylight", AppText::kSzeneTageslicht, white(5600)},
    {"overcast", AppText::kSzeneBedeckterHimmel, white(6500)},
    // A warm key light on the left, a neutral fill at 60 % on the right.
    {"video-call", AppText::kSzeneVideokonferenz, {255, 255, 255, 3200, 153, 153, 153, 4000, 4000}},
};
} // namespace

QList<Scene> BuiltInScenes()
{
    QList<Scene> list;
    for (const BuiltIn& scene : kBuiltIn)
        list.append({scene.name(), scene.values});
    return list;
}

QStringList ScriptNames()
{
    QStringList names;
    for (const BuiltIn& scene : kBuiltIn)
        names << QString::fromLatin1(scene.scriptName);
    return names;
}

bool IsBuiltInName(const QString& name)
{
    QStringList keys;
    QStringList taken = ScriptNames();
    for (const BuiltIn& scene : kBuiltIn) {
        keys << scene.name.key();
        taken << scene.name() << scene.name.defaultString();
    }
    taken << platform::TranslationsInEveryLanguage(keys, platform::TranslationFolders());
    return taken.contains(name, Qt::CaseInsensitive);
}

std::optional<Scene> FindScene(const QString& name, const QList<Scene>& own)
{
    for (const BuiltIn& scene : kBuiltIn) {
        if (name == QLatin1String(scene.scriptName) || name == scene.name())
            return Scene{scene.name(), scene.values};
    }
    for (const Scene& scene : own) {
        if (scene.name == name)
            return scene;
    }
    return std::nullopt;
}

} // namespace scenes
