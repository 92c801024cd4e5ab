// SPDX-License-Identifier: MIT
// The command line's options (at opening, and from later starts) and the screen the window is
// on: every option that changes the light sets a slider (a scene sets all nine, before the
// others), so labels, light and saving follow as for any change by hand.
#include "mainwindow/LumivarFenster.h"

#include <QGuiApplication>
#include <QScreen>
#include <QSlider>
#include <cstdio>

#include "platform/Controls.h"
#include "platform/ScreenChoice.h"
#include "scenes/Scene.h"
#include "scenes/ScenesFile.h"
#include "scenes/ScenesStore.h"

namespace {
// The screen the command line names, or the main screen (with a line on stderr) when none has
// that name or number: screens come and go, and the light should still come on.
QScreen* requestedScreen(const QString& nameOrNumber)
{
    const QList<QScreen*> screens = QGuiApplication::screens();
    if (QScreen* screen = ScreenChoice::ByNameOrNumber(screens, nameOrNumber))
        return screen;
    std::fprintf(stderr, "lumivar: no screen \"%s\"; the window goes to the main screen\n",
                 nameOrNumber.toLocal8Bit().constData());
    return QGuiApplication::primaryScreen();
}
} // namespace

void LumivarFenster::ApplyOptions(const CommandLineOptions& options)
{
    if (!options.screen.isEmpty())
        MoveToScreen(requestedScreen(options.screen));
    applyLight(options);
    applyOffAfter(options);
}

void LumivarFenster::applyLight(const CommandLineOptions& options)
{
    // The scene first, so that the other options change it.
    if (!options.scene.isEmpty()) {
        if (const std::optional<scenes::Scene> scene =
                scenes::FindScene(options.scene, m_scenes->scenes())) {
            applyScene(*scene);
        } else {
            // The start that asked checked the name against the scenes file and its own language;
            // a scene deleted since then, or a start in another language, leaves the light.
            std::fprintf(stderr, "lumivar: no scene \"%s\"; the light stays as it is\n",
                         scenes::EscapeName(options.scene).toLocal8Bit().constData());
        }
    }
    const std::optional<QColor> colours[2] = {options.leftColour, options.rightColour};
    const std::optional<int> temperatures[2] = {options.leftTemperature, options.rightTemperature};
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
    if (options.divider)
        m_TrennSlider->setValue(*options.divider);
    if (options.hideControls && !m_groups[0].box->isHidden())
        BedienelementeEinUndAusblenden();
}

void LumivarFenster::placeOnStartScreen()
{
    QScreen* target = nullptr;
    if (!m_startScreen.isEmpty()) {
        target = requestedScreen(m_startScreen);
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
