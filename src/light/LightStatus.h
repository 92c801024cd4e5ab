// SPDX-License-Identifier: MIT
#pragma once
// The light's state as plain lines, one fact a line, for scripts and a terminal (lumivar
// --status): what colour each area's light really is, whether the light and the edge light are
// on, and the scene it is.
#include <QString>

namespace light {

class LightModel;

struct LightState {
    bool on = false;
    bool edgeLight = false; // chosen on
    QString scene;          // as the Szenen menu shows it; empty when the light is none
};

// "Links: 5600 K, Duv +0,001, 85 %", "Rechts: ...", "Licht: an", "Randlicht: aus", "Szene: ...",
// each ended by a line end, in the user's language.
QString StatusLines(const LightModel& model, const LightState& state);

} // namespace light
