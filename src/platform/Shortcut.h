// SPDX-License-Identifier: MIT
#pragma once
// Shortcut texts as the menus are given them: a modifier and a key joined by "+", with the
// modifier named as on the keyboard ("Cmd+Q", "Strg+Q", "Ctrl+M").
#include <QKeySequence>
#include <QString>

namespace platform {

// The key sequence a shortcut text names; an empty sequence for the empty text or a text that
// names no key.
QKeySequence ParseShortcut(const QString& text);

} // namespace platform
