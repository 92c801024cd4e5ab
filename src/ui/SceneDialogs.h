// SPDX-License-Identifier: MIT
#pragma once
// The questions the Szenen menu asks: a scene's name, a yes-or-no question, a message. Each is a
// modal dialog, unless a test has given a script: then the answers are taken from the script in
// order and every question is recorded, so that no test waits on a dialog.
#include <QList>
#include <QString>
#include <QStringList>
#include <QVariant>
#include <optional>

class QWidget;

namespace SceneDialogs {

struct Script {
    // One answer per question, in order: a QString for AskName (a null QString cancels it), a
    // bool for Confirm; a message (Tell) takes none. A question without an answer left is
    // cancelled.
    QList<QVariant> answers;
    // Every question and message, in the order they were put.
    QStringList asked;
};

// Answers every later question from script until SetScript(nullptr).
void SetScript(Script* script);

// Asks for a scene's name, offering suggestion; nothing when the user cancels.
std::optional<QString> AskName(QWidget* parent, const QString& suggestion);
// Asks question with a button yes and a cancel button; true for yes.
bool Confirm(QWidget* parent, const QString& question, const QString& yes);
// Shows message with an OK button.
void Tell(QWidget* parent, const QString& message);

} // namespace SceneDialogs
