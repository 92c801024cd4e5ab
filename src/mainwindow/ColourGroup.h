// SPDX-License-Identifier: MIT
#pragma once
// One light area's colour group, kept apart from the window's header because moc does not read
// names with umlauts in enumerations.
#include <QColor>
#include <array>

class QSlider;
namespace platform {
class Canvas;
class GroupBox;
class Label;
} // namespace platform

// One light area's colour group: its controls, the values its light is painted from and its
// temperature colour.
struct ColourGroup {
    // The group's four sliders, each with a caption and a value label.
    enum Channel { Rot, Grün, Blau, Temperatur };
    static constexpr int kChannels = 4;
    // Each channel's word in the names of its controls ("Rot1Slider") and stored keys
    // ("LumivarFensterRot1").
    static constexpr const char* kWords[kChannels] = {"Rot", "Grün", "Blau", "Farbtemperatur"};

    int area = 0; // 1 left, 2 right
    platform::GroupBox* box = nullptr;
    std::array<QSlider*, kChannels> slider{};
    std::array<platform::Label*, kChannels> caption{};
    std::array<platform::Label*, kChannels> feld{};
    platform::Canvas* spektrum = nullptr;
    platform::Canvas* weißfeld = nullptr;
    // The sliders' values as their value labels show them, written with the labels' texts: the
    // light is painted from these numbers rather than from the texts.
    std::array<int, kChannels> shown{};
    QColor temperaturFarbe;
    // The displayed colour whose measure the temperature's value label tells, so that a change
    // that leaves the area's light as it is costs no measure.
    QColor measuredColour;
};
