// SPDX-License-Identifier: MIT
#pragma once
// The edge light's shape: how wide its band is and which edges carry it. The edges' names are
// the same words on the command line and in the preferences file.
#include <QString>
#include <QStringView>
#include <optional>

namespace edgelight {

enum class Edges { All, Sides };

struct Shape {
    static constexpr int kMinPercent = 2;
    static constexpr int kMaxPercent = 25;
    static constexpr int kDefaultPercent = 8;

    int percent = kDefaultPercent; // of the screen's shorter side
    Edges edges = Edges::All;

    bool operator==(const Shape& other) const
    {
        return percent == other.percent && edges == other.edges;
    }
    bool operator!=(const Shape& other) const { return !(*this == other); }
};

// "all" or "sides".
inline QString EdgesName(Edges edges)
{
    return edges == Edges::All ? QStringLiteral("all") : QStringLiteral("sides");
}
inline std::optional<Edges> EdgesFromName(QStringView name)
{
    if (name == u"all")
        return Edges::All;
    if (name == u"sides")
        return Edges::Sides;
    return std::nullopt;
}

} // namespace edgelight
