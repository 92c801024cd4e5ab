// SPDX-License-Identifier: MIT
#include "ui/SceneDialogs.h"

#include <QInputDialog>
#include <QLineEdit>
#include <QMessageBox>
#include <QPushButton>

#include "scenes/Scene.h"
#include "text/Texts.h"

namespace SceneDialogs {

namespace {
Script* g_script = nullptr;

// The next scripted answer, or an invalid QVariant when none is left.
QVariant nextAnswer(const QString& question)
{
    g_script->asked << question;
    return g_script->answers.isEmpty() ? QVariant() : g_script->answers.takeFirst();
}

const QString kTitle = QStringLiteral("Lumivar");
} // namespace

void SetScript(Script* script)
{
    g_script = script;
}

std::optional<QString> AskName(QWidget* parent, const QString& suggestion)
{
    const QString question = AppText::kSzeneNameFrage();
    if (g_script) {
        const QVariant answer = nextAnswer(question);
        if (answer.typeId() != QMetaType::QString || answer.toString().isNull())
            return std::nullopt;
        return answer.toString();
    }
    QInputDialog dialog(parent);
    dialog.setWindowTitle(kTitle);
    dialog.setInputMode(QInputDialog::TextInput);
    dialog.setLabelText(question);
    dialog.setTextValue(suggestion);
    if (auto* edit = dialog.findChild<QLineEdit*>())
        edit->setMaxLength(scenes::kMaxNameLength);
    if (dialog.exec() != QDialog::Accepted)
        return std::nullopt;
    return dialog.textValue();
}

bool Confirm(QWidget* parent, const QString& question, const QString& yes)
{
    if (g_script) {
        const QVariant answer = nextAnswer(question);
        return answer.typeId() == QMetaType::Bool && answer.toBool();
    }
    QMessageBox box(QMessageBox::Question, kTitle, question, QMessageBox::Cancel, parent);
    box.setTextFormat(Qt::PlainText); // names are the user's text, never markup
    QPushButton* yesButton = box.addButton(yes, QMessageBox::AcceptRole);
    box.setDefaultButton(qobject_cast<QPushButton*>(box.button(QMessageBox::Cancel)));
    box.exec();
    return box.clickedButton() == yesButton;
}

void Tell(QWidget* parent, const QString& message)
{
    if (g_script) {
        g_script->asked << message;
        return;
    }
    QMessageBox box(QMessageBox::Warning, kTitle, message, QMessageBox::Ok, parent);
    box.setTextFormat(Qt::PlainText);
    box.exec();
}

} // namespace SceneDialogs
