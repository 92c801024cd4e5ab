// SPDX-License-Identifier: MIT
#pragma once
// What a start asks of the main window: the light, the screen, whether the controls are hidden
// and the edge light. The command line fills it (app/CommandLine), for this run's window or for
// the running instance's; the window applies it through its sliders, as if the user had set them.
#include <QColor>
#include <QString>
#include <optional>

#include "edgelight/Shape.h"

// What the options ask for; an option not given is empty.
struct CommandLineOptions {
    std::optional<QColor> leftColour;
    std::optional<QColor> rightColour;
    std::optional<int> leftTemperature; // kelvin
    std::optional<int> rightTemperature;
    std::optional<int> divider;
    bool hideControls = false;
    QString screen; // a screen's name or its number from 1; empty when not given
    QString scene;  // a scene's name as the Szenen menu lists it; empty when not given
    // The edge light: on or off, its width in percent of the screen's shorter side, its edges,
    // and whether its band is kept clear of other windows.
    std::optional<bool> edgeLight;
    std::optional<int> edgeWidth;
    std::optional<edgelight::Edges> edgeSides;
    std::optional<bool> edgeKeepClear;
    // Minutes from now until the light goes off (0: it stays on); for the light now on only.
    std::optional<double> offAfterMinutes;

    bool isEmpty() const { return *this == CommandLineOptions(); }
    bool operator==(const CommandLineOptions& other) const
    {
        return leftColour == other.leftColour && rightColour == other.rightColour &&
               leftTemperature == other.leftTemperature &&
               rightTemperature == other.rightTemperature && divider == other.divider &&
               hideControls == other.hideControls && screen == other.screen &&
               scene == other.scene && edgeLight == other.edgeLight &&
               edgeWidth == other.edgeWidth && edgeSides == other.edgeSides &&
               edgeKeepClear == other.edgeKeepClear && offAfterMinutes == other.offAfterMinutes;
    }
    bool operator!=(const CommandLineOptions& other) const { return !(*this == other); }
};
