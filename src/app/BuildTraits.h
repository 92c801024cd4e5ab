// SPDX-License-Identifier: MIT
#pragma once
// The handful of points in which the macOS, Windows and Linux builds of Lumivar differ. The
// executable follows the traits of the flavour it was built for (the build setting
// LUMIVAR_PLATFORM); everything else takes the traits from its creator, so that every flavour
// can be run and tested on any host.
#include <QString>

struct BuildTraits {
    enum class Platform { MacOS, Windows, Linux };

    Platform platform;
    QString platformName;          // given to the update check
    bool removesFileMenu;          // the File menu is taken out of the menu bar at start
    QString defaultQuitShortcut;   // default of the quit shortcut text
    QString minimizeShortcut;      // fixed text of the minimize shortcut
    bool hidingEntersFullScreen;   // hiding the controls also makes the window full screen
    bool shiftsSlidersUpAtOpening; // the main window moves its sliders 10 units up on opening
    QString logoResource;          // name of the logo among the resources
    QString prefsLineEnd;          // line end of the preferences file

    static const BuildTraits& MacOS();
    static const BuildTraits& Windows();
    static const BuildTraits& Linux();

    // The flavour this build was configured for.
    static const BuildTraits& build();
    // The flavour called name ("macOS", "Windows", "Linux"), or nullptr.
    static const BuildTraits* named(const QString& name);
};
