// SPDX-License-Identifier: MIT
#pragma once
// The screens the edge light lights: the main window's (as it always did), every connected one,
// or those the user named. Screens are kept by name, so that one unplugged and plugged in again
// gets its band back; a named screen that is not connected keeps its place and shows nothing.
// As text (the store, the command line, the bus): "window", "all", or the names joined by ","
// (a "," or "\" in a name written "\," or "\\").
#include <QList>
#include <QString>
#include <QStringList>
#include <optional>

class QScreen;

namespace edgelight {

struct EdgeScreens {
    enum class Mode { Window, All, Named };
    Mode mode = Mode::Window;
    QStringList names; // for Named: at least one

    static EdgeScreens Window() { return {}; }
    static EdgeScreens All() { return {Mode::All, {}}; }
    static EdgeScreens Named(QStringList names) { return {Mode::Named, std::move(names)}; }

    // The connected screens this choice lights, in Qt's order of screens.
    QList<QScreen*> resolve(QScreen* windowScreen, const QList<QScreen*>& screens) const;

    QString text() const;
    // The choice a text names; nullopt for one that names nothing ("", ",").
    static std::optional<EdgeScreens> FromText(const QString& text);
    // The list as the bus carries it: ["window"], ["all"] or the names.
    QStringList list() const;
    static std::optional<EdgeScreens> FromList(const QStringList& list);

    // What the user wrote (the command line, the bus): "window", "all", or screens by name or by
    // their number in the Bildschirm menu, separated by ","; each must be connected now, and is
    // kept by its name. nullopt, with the reason in *error, for one that is not.
    static std::optional<EdgeScreens> Choose(const QStringList& words,
                                             const QList<QScreen*>& screens, QString* error);

    bool operator==(const EdgeScreens& other) const
    {
        return mode == other.mode && (mode != Mode::Named || names == other.names);
    }
    bool operator!=(const EdgeScreens& other) const { return !(*this == other); }
};

} // namespace edgelight
