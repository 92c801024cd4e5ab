// SPDX-License-Identifier: MIT
#pragma once
// Screens as the user names them: by name ("HDMI-1") or by their number in the Bildschirm menu,
// counted from 1 in Qt's order of screens (the main screen first).
#include <QList>
#include <QString>

class QScreen;

namespace ScreenChoice {

// The screen called name, or nullptr.
QScreen* ByName(const QList<QScreen*>& screens, const QString& name);
// The screen called nameOrNumber, else the one with that number; nullptr for neither.
QScreen* ByNameOrNumber(const QList<QScreen*>& screens, const QString& nameOrNumber);

// The menu's text for a screen: "1: HDMI-1, 1920 × 1080", its size in device pixels.
QString Label(int number, const QScreen& screen);

} // namespace ScreenChoice
