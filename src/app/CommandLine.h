// SPDX-License-Identifier: MIT
#pragma once
// The command line. Its options set the light for this run as if the user had set it (the main
// window applies them through its sliders, so they are saved at quit like any change), or choose
// the screen and hide the controls; its commands (--brighter, ..., --quit) are for key bindings
// and scripts, which act on the running instance. Flow: main.cpp parses the arguments before any
// application object exists; help, version and bad input end the program there; otherwise the
// options go either to the running instance (desktop::SingleInstance) or to this run's main window.
#include <QColor>
#include <QString>
#include <QStringList>
#include <optional>

#include "app/CommandLineOptions.h"

struct ParsedCommandLine {
    enum class Action {
        Run,     // start (or hand the options to the running instance)
        Help,    // print output on stdout, exit 0
        Version, // print output on stdout, exit 0
        Error,   // print output on stderr, exit 2
    };

    Action action = Action::Run;
    CommandLineOptions options;
    QString output; // the help text, the version line or the error line, ending in a line end

    int exitStatus() const { return action == Action::Error ? 2 : 0; }
};

// The accepted ranges.
namespace CommandLineRange {
inline constexpr int kColourMax = 255;
inline constexpr int kTemperatureMin = 1000;
inline constexpr int kTemperatureMax = 10000;
inline constexpr int kDividerMax = 8000;
inline constexpr int kOffAfterMaxMinutes = 24 * 60;
} // namespace CommandLineRange

// Parses arguments, the first of which is the program's name. Needs no application object; the
// texts (help, error line) are in the user's language where a translator is installed.
// Qt's own options (-platform, -style, -display, ...) are accepted and left to Qt. With
// sceneNames, --scene must name one of them; without, any name is taken as it is.
ParsedCommandLine ParseCommandLine(const QStringList& arguments,
                                   const std::optional<QStringList>& sceneNames = std::nullopt);

// The options as arguments (without the program's name) that parse back to the same value.
QStringList ToArguments(const CommandLineOptions& options);

// What a start's options do, one step after another in the order of OptionSteps(), whatever
// their order on the command line: the scene first, so that the other light options change it;
// the commands after the light options; --off after every step that can turn a light on, and
// the steps of the application (--show, --quit) once the window's are done. (A running window
// moves to the screen asked for before all of them.)
enum class OptionStep {
    Scene,
    Colours, // both sides' colours and temperatures
    Divider,
    HideControls,
    Brighter,
    Dimmer,
    Warmer,
    Cooler,
    TrueWhite,
    ToggleControls,
    EdgeLight, // on or off, its shape and whether it is kept clear
    OffAfter,  // counted for the light the steps before leave on
    Off,
    Show,
    Quit,
};
const QList<OptionStep>& OptionSteps();

// The commands' option names ("brighter", ..., "quit"; the desktop's actions and scripts name
// them so too), in the order they are carried out.
QStringList CommandNames();
// Sets the command whose option is called name; false when no command has that name.
bool SetCommand(const QString& name, Commands* commands);

// "#rrggbb" or "r,g,b" with each value from 0 to 255; nullopt for anything else.
std::optional<QColor> ParseColourOption(const QString& text);
