// SPDX-License-Identifier: MIT
#pragma once
// What a start asks for: the light, the screen, whether the controls are hidden and the edge
// light. The command line fills it (app/CommandLine), for this run or for the running instance;
// the light system (app/LightSystem) applies it to the light model, its switch and its views, as
// if the user had set them.
#include <QColor>
#include <QString>
#include <optional>

#include "edgelight/Shape.h"

// Commands for a key binding or a script, each what the menu item of the same name does, carried
// out after the light options in the order of OptionSteps() (app/CommandLine). Only --show
// brings the window to the front: the others act on the light where it is, behind a call's
// window, minimised or in the tray.
struct Commands {
    bool brighter = false;       // Heller
    bool dimmer = false;         // Dunkler
    bool warmer = false;         // Wärmer
    bool cooler = false;         // Kühler
    bool trueWhite = false;      // Echtes Weiß bei dieser Temperatur
    bool toggleControls = false; // hides or shows the controls, as the space bar does
    bool show = false;           // the window restored, shown and brought to the front
    bool off = false;            // the light off: the edge light off, the window minimised
    bool quit = false;           // Beenden

    bool any() const { return *this != Commands(); }
    bool operator==(const Commands& other) const
    {
        return brighter == other.brighter && dimmer == other.dimmer && warmer == other.warmer &&
               cooler == other.cooler && trueWhite == other.trueWhite &&
               toggleControls == other.toggleControls && show == other.show && off == other.off &&
               quit == other.quit;
    }
    bool operator!=(const Commands& other) const { return !(*this == other); }
};

// What the options ask for; an option not given is empty.
struct CommandLineOptions {
    std::optional<QColor> leftColour;
    std::optional<QColor> rightColour;
    std::optional<int> leftTemperature; // kelvin
    std::optional<int> rightTemperature;
    std::optional<int> divider;
    bool hideControls = false;
    QString screen; // a screen's name or its number from 1; empty when not given
    QString scene;  // a scene's name as the Szenen menu lists it, or its name for scripts
    // The edge light: on or off, its width in percent of the screen's shorter side, its edges,
    // and whether its band is kept clear of other windows.
    std::optional<bool> edgeLight;
    std::optional<int> edgeWidth;
    std::optional<edgelight::Edges> edgeSides;
    std::optional<bool> edgeKeepClear;
    // The screens with a band: "window", "all", or screens by name or number, separated by ",";
    // empty when not given. The running program checks them against its screens.
    QString edgeScreens;
    // Minutes from now until the light goes off (0: it stays on); for the light now on only.
    std::optional<double> offAfterMinutes;
    Commands commands;
    // The light's state asked for (--status): its lines are the answer, on stdout, after the
    // other options have been applied.
    bool status = false;

    // Whether a running instance's window stays where it is: a command other than --show, or the
    // edge light, which lights around another program's window, is asked for. Without either, a
    // later start brings the window to the front.
    bool leavesWindowInPlace() const
    {
        const bool asksForEdgeLight =
            edgeLight || edgeWidth || edgeSides || edgeKeepClear || !edgeScreens.isEmpty();
        return (commands.any() || asksForEdgeLight || status) && !commands.show;
    }

    bool isEmpty() const { return *this == CommandLineOptions(); }
    bool operator==(const CommandLineOptions& other) const
    {
        return leftColour == other.leftColour && rightColour == other.rightColour &&
               leftTemperature == other.leftTemperature &&
               rightTemperature == other.rightTemperature && divider == other.divider &&
               hideControls == other.hideControls && screen == other.screen &&
               scene == other.scene && edgeLight == other.edgeLight &&
               edgeWidth == other.edgeWidth && edgeSides == other.edgeSides &&
               edgeKeepClear == other.edgeKeepClear && edgeScreens == other.edgeScreens &&
               offAfterMinutes == other.offAfterMinutes && commands == other.commands &&
               status == other.status;
    }
    bool operator!=(const CommandLineOptions& other) const { return !(*this == other); }
};
