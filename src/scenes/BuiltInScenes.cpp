// SPDX-License-Identifier: MIT
// The scenes that come with the program (kept apart from the format, which needs only QtCore).
#include "scenes/Scene.h"

#include "ui/Texts.h"

namespace scenes {

namespace {
// White at kelvin on both sides, the divider in the middle.
Scene white(const TextConstant& name, int kelvin)
{
    return {name(), {255, 255, 255, kelvin, 255, 255, 255, kelvin, 4000}};
}
} // namespace

QList<Scene> BuiltInScenes()
{
    using namespace AppText;
    return {white(kSzeneKerzenlicht, 1900),
            white(kSzeneGlühlampe, 2700),
            white(kSzeneHalogen, 3200),
            white(kSzeneNeutral, 4000),
            white(kSzeneTageslicht, 5600),
            white(kSzeneBedeckterHimmel, 6500),
            // A warm key light on the left, a neutral fill at 60 % on the right.
            {kSzeneVideokonferenz(), {255, 255, 255, 3200, 153, 153, 153, 4000, 4000}}};
}

bool IsBuiltInName(const QString& name)
{
    return NamesOf(BuiltInScenes()).contains(name, Qt::CaseInsensitive);
}

std::optional<Scene> FindScene(const QString& name, const QList<Scene>& own)
{
    for (const QList<Scene>& list : {BuiltInScenes(), own}) {
        for (const Scene& scene : list) {
            if (scene.name == name)
                return scene;
        }
    }
    return std::nullopt;
}

} // namespace scenes
