// SPDX-License-Identifier: MIT
// The screen the window is on: the one a start names, the one it was on when it last closed, or
// the one the Bildschirm menu chooses.
#include "mainwindow/LumivarFenster.h"

#include <QGuiApplication>
#include <QScreen>

#include "platform/Controls.h"
#include "platform/ScreenChoice.h"
#include "scenes/ScenesFile.h"
#include "text/Stderr.h"
#include "text/Texts.h"

QScreen* LumivarFenster::RequestedScreen(const QString& nameOrNumber, QString* message)
{
    const QList<QScreen*> screens = QGuiApplication::screens();
    if (QScreen* screen = ScreenChoice::ByNameOrNumber(screens, nameOrNumber))
        return screen;
    *message += Stderr::Line(
        AppText::kMeldungKeinBildschirm().arg(AppText::Quoted(scenes::EscapeName(nameOrNumber))));
    return QGuiApplication::primaryScreen();
}

void LumivarFenster::placeOnStartScreen()
{
    QScreen* target = nullptr;
    if (!m_startScreen.isEmpty()) {
        QString message;
        target = RequestedScreen(m_startScreen, &message);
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
