// SPDX-License-Identifier: MIT
// The command line's options (at opening, and from later starts) and the screen the window is
// on: every option that changes the light sets a slider (a scene sets all nine), so labels,
// light and saving follow as for any change by hand. They are carried out in the order of
// OptionSteps() (app/CommandLine), whatever their order on the command line.
#include "mainwindow/LumivarFenster.h"

#include <QGuiApplication>
#include <QScreen>
#include <QSlider>

#include "app/CommandLine.h"
#include "platform/Controls.h"
#include "platform/ScreenChoice.h"
#include "scenes/Scene.h"
#include "scenes/ScenesFile.h"
#include "scenes/ScenesStore.h"
#include "text/Stderr.h"
#include "text/Texts.h"

namespace {
// The screen the command line names, or the main screen (with a line for stderr in message) when
// none has that name or number: screens come and go, and the light should still come on.
QScreen* requestedScreen(const QString& nameOrNumber, QString* message)
{
    const QList<QScreen*> screens = QGuiApplication::screens();
    if (QScreen* screen = ScreenChoice::ByNameOrNumber(screens, nameOrNumber))
        return screen;
    *message += Stderr::Line(
        AppText::kMeldungKeinBildschirm().arg(AppText::Quoted(scenes::EscapeName(nameOrNumber))));
    return QGuiApplication::primaryScreen();
}
} // namespace

QString LumivarFenster::ApplyOptions(const CommandLineOptions& options)
{
    QString message;
    if (!options.screen.isEmpty())
        MoveToScreen(requestedScreen(options.screen, &message));
    message += applyLight(options);
    return message;
}

void LumivarFenster::applyStartOptions(const CommandLineOptions& options)
{
    Stderr::Write(applyLight(options));
}

QString LumivarFenster::applyLight(const CommandLineOptions& options)
{
    QString message;
    const Commands& commands = options.commands;
    for (OptionStep step : OptionSteps()) {
        switch (step) {
        case OptionStep::Scene:
            if (options.scene.isEmpty())
                break;
            if (const std::optional<scenes::Scene> scene =
                    scenes::FindScene(options.scene, m_scenes->scenes())) {
                applyScene(*scene);
            } else {
                // The start checked the name against the scenes file; a scene deleted since
                // then leaves the light.
                message += Stderr::Line(AppText::kMeldungKeineSzene().arg(
                    AppText::Quoted(scenes::EscapeName(options.scene))));
            }
            break;
        case OptionStep::Colours: {
            const std::optional<QColor> colours[2] = {options.leftColour, options.rightColour};
            const std::optional<int> temperatures[2] = {options.leftTemperature,
                                                        options.rightTemperature};
            for (int i = 0; i < 2; ++i) {
                const ColourGroup& group = m_groups[i];
                if (const std::optional<QColor>& colour = colours[i]) {
                    group.slider[ColourGroup::Rot]->setValue(colour->red());
                    group.slider[ColourGroup::Grün]->setValue(colour->green());
                    group.slider[ColourGroup::Blau]->setValue(colour->blue());
                }
                if (temperatures[i])
                    group.slider[ColourGroup::Temperatur]->setValue(*temperatures[i]);
            }
            break;
        }
        case OptionStep::Divider:
            if (options.divider)
                m_TrennSlider->setValue(*options.divider);
            break;
        case OptionStep::HideControls:
            if (options.hideControls && !m_groups[0].box->isHidden())
                BedienelementeEinUndAusblenden();
            break;
        // The commands of a key binding, as their menu items and keys do.
        case OptionStep::Brighter:
            if (commands.brighter)
                _ScenesBrighter_Action();
            break;
        case OptionStep::Dimmer:
            if (commands.dimmer)
                _ScenesDimmer_Action();
            break;
        case OptionStep::Warmer:
            if (commands.warmer)
                _ScenesWarmer_Action();
            break;
        case OptionStep::Cooler:
            if (commands.cooler)
                _ScenesCooler_Action();
            break;
        case OptionStep::ToggleControls:
            if (commands.toggleControls)
                BedienelementeEinUndAusblenden();
            break;
        case OptionStep::EdgeLight:
            message += applyEdgeLightOptions(options);
            break;
        case OptionStep::OffAfter:
            applyOffAfter(options);
            break;
        case OptionStep::Off:
            if (commands.off)
                lightOff();
            break;
        case OptionStep::Show:
        case OptionStep::Quit:
            break; // the application's, after the window's steps
        }
    }
    return message;
}

void LumivarFenster::placeOnStartScreen()
{
    QScreen* target = nullptr;
    if (!m_startScreen.isEmpty()) {
        QString message;
        target = requestedScreen(m_startScreen, &message);
        Stderr::Write(message);
    } else {
        const QString remembered = RememberedScreen();
        if (remembered.isEmpty())
            return; // nothing remembered: where the stored bounds put it
        target = ScreenChoice::ByName(QGuiApplication::screens(), remembered);
        if (!target)
            target = QGuiApplication::primaryScreen(); // the remembered screen is gone
    }
    if (!target)
        return;
    setScreen(target);
    // Bounds stored on that screen stay; others are replaced by the screen's centre.
    if (!target->geometry().contains(geometry().center())) {
        QRect bounds = geometry();
        bounds.moveCenter(target->availableGeometry().center());
        setGeometry(bounds);
    }
}

void LumivarFenster::MoveToScreen(QScreen* target)
{
    if (!target || !QGuiApplication::screens().contains(target))
        return;
    const bool fullScreen =
        isFullScreen() || (m_switches.hidingEntersFullScreen && m_groups[0].box->isHidden());
    const bool maximized = isMaximized() && !isFullScreen();
    QRect bounds = isFullScreen() || isMaximized() ? normalGeometry() : geometry();
    if (bounds.isEmpty())
        bounds = geometry();
    // Out of full screen (or maximized) on the old screen, then across, then back into it.
    setWindowState(windowState() & ~(Qt::WindowFullScreen | Qt::WindowMaximized));
    setScreen(target);
    bounds.moveCenter(target->availableGeometry().center());
    setGeometry(bounds);
    if (fullScreen)
        setWindowState(windowState() | Qt::WindowFullScreen);
    else if (maximized)
        setWindowState(windowState() | Qt::WindowMaximized);
}
