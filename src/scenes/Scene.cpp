// SPDX-License-Identifier: MIT
#include "scenes/Scene.h"

namespace scenes {

int Minimum(int index)
{
    switch (index) {
    case Farbtemperatur1:
    case Farbtemperatur2:
        return 1000;
    default:
        return 0;
    }
}

int Maximum(int index)
{
    switch (index) {
    case Farbtemperatur1:
    case Farbtemperatur2:
        return 10000;
    case Trennlinie:
        return 8000;
    default:
        return 255;
    }
}

QStringList NamesOf(const QList<Scene>& scenes)
{
    QStringList names;
    for (const Scene& scene : scenes)
        names << scene.name;
    return names;
}

bool InRange(const Values& values)
{
    for (int i = 0; i < ValueCount; ++i) {
        if (values[i] < Minimum(i) || values[i] > Maximum(i))
            return false;
    }
    return true;
}

} // namespace scenes
