// SPDX-License-Identifier: MIT
#pragma once
// A scene: a light the user can come back to by name. It holds the nine values the main window
// stores at closing (both areas' red, green, blue and temperature, and the divider), in that
// order, so applying a scene is setting nine sliders.
#include <QList>
#include <QString>
#include <QStringList>
#include <array>
#include <optional>

namespace scenes {

// The positions of the nine values, in the order the main window stores its sliders. (Plain
// constants rather than an enum: moc reads this header and cannot parse an enumerator named
// with an umlaut.)
inline constexpr int Rot1 = 0;
inline constexpr int Grün1 = 1;
inline constexpr int Blau1 = 2;
inline constexpr int Farbtemperatur1 = 3;
inline constexpr int Rot2 = 4;
inline constexpr int Grün2 = 5;
inline constexpr int Blau2 = 6;
inline constexpr int Farbtemperatur2 = 7;
inline constexpr int Trennlinie = 8;
inline constexpr int ValueCount = 9;

using Values = std::array<int, ValueCount>;

struct Scene {
    QString name;
    Values values{};

    bool operator==(const Scene& other) const
    {
        return name == other.name && values == other.values;
    }
    bool operator!=(const Scene& other) const { return !(*this == other); }
};

// The range the slider of value index accepts: 0 to 255 for a colour channel, 1000 to 10000
// for a temperature, 0 to 8000 for the divider.
int Minimum(int index);
int Maximum(int index);
// Whether every value lies within its slider's range.
bool InRange(const Values& values);

// How many scenes of their own a user can keep.
inline constexpr int kMaxScenes = 100;
// The longest name a scene can have, in UTF-16 units as Qt's line edit counts them.
inline constexpr int kMaxNameLength = 100;

// The scenes that come with the program, their names in the user's language: white at the
// temperatures of common lamps and of daylight on both sides, and a video-call light.
QList<Scene> BuiltInScenes();

// The names of scenes, in their order.
QStringList NamesOf(const QList<Scene>& scenes);
// Whether name is a built-in scene's name in any letter case ("HALOGEN"), which a scene of the
// user's own cannot take: the menu would show two entries that read the same.
bool IsBuiltInName(const QString& name);
// The scene called name, as the Szenen menu lists it: a built-in one, else one of own (the
// user's scenes cannot take a built-in name); nothing when there is none.
std::optional<Scene> FindScene(const QString& name, const QList<Scene>& own);

} // namespace scenes
