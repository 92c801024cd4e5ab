// SPDX-License-Identifier: MIT
#include "ui/UpdateMessages.h"

#include <QDesktopServices>
#include <QLabel>
#include <QMessageBox>
#include <QPushButton>
#include <QScreen>

#include "text/Texts.h"
#include "updates/Updates.h"

namespace {
const QChar kEllipsis(0x2026);

bool isLineBreak(QChar c)
{
    switch (c.unicode()) {
    case u'\n':
    case u'\r':
    case u'\v':
    case u'\f':
    case 0x85:
    case 0x2028:
    case 0x2029:
        return true;
    default:
        return false;
    }
}

// A message box that stays on its screen: when its text makes it taller than the screen's free
// area, it drops the informative text's last lines until it fits, and it is placed inside that
// area.
class FittedMessageBox : public QMessageBox {
    Q_OBJECT
public:
    void setInformativePlainText(const QString& text)
    {
        m_informative = text;
        setInformative(text);
    }

protected:
    void showEvent(QShowEvent* event) override
    {
        QMessageBox::showEvent(event); // sizes the box to its text
        const QRect area = screen()->availableGeometry();
        QString text = m_informative;
        while (height() > area.height() && !text.isEmpty()) {
            const qsizetype lastBreak = text.lastIndexOf(u'\n');
            text = lastBreak > 0 ? text.left(lastBreak) : text.left(text.size() / 2);
            setInformative(text.isEmpty() ? text : text + kEllipsis);
        }
        move(qBound(area.left(), area.center().x() - width() / 2, area.right() - width()),
             qMax(area.top(), area.center().y() - height() / 2));
    }

private:
    void setInformative(const QString& text)
    {
        setInformativeText(text);
        if (auto* label = findChild<QLabel*>(QStringLiteral("qt_msgbox_informativelabel")))
            label->setTextFormat(Qt::PlainText);
    }

    QString m_informative;
};
} // namespace

UpdateMessages::UpdateMessages(Updates& updates) : QObject(&updates), m_updates(updates)
{
    connect(&updates, &Updates::resultReady, this, &UpdateMessages::Show);
}

QString UpdateMessages::Shortened(const QString& text, int maxLines, int maxChars)
{
    QString out;
    int lines = 1;
    bool cut = false;
    for (qsizetype i = 0; i < text.size(); ++i) {
        QChar c = text[i];
        if (isLineBreak(c)) {
            if (c == u'\r' && i + 1 < text.size() && text[i + 1] == u'\n')
                ++i;
            if (++lines > maxLines) {
                cut = i + 1 < text.size();
                break;
            }
            c = u'\n';
        }
        if (out.size() >= maxChars) {
            cut = true;
            break;
        }
        out += c;
    }
    if (!cut)
        return out;
    // Room for the ellipsis, without splitting a surrogate pair.
    if (out.size() >= maxChars)
        out.truncate(maxChars - 1);
    if (!out.isEmpty() && out.back().isHighSurrogate())
        out.chop(1);
    return out + kEllipsis;
}

void UpdateMessages::Show(const UpdateResult& result)
{
    switch (result.kind) {
    case UpdateResult::Kind::Offer:
        if (result.AskP)
            ShowUpdate(result.offer.version, result.offer.explanation, result.offer.link);
        else
            QDesktopServices::openUrl(QUrl(result.offer.link, QUrl::StrictMode));
        return;
    case UpdateResult::Kind::NoneNewer:
        if (!result.AskP)
            showMessage(QStringLiteral("lumivarNoUpdateMessage"), UpdatesText::kNoUpdateMessage());
        return;
    case UpdateResult::Kind::Failed:
        if (result.AskP)
            return; // the start's check fails silently
        QString reason;
        switch (result.failure) {
        case UpdateFailure::TimedOut:
            reason = UpdatesText::kGrundZeitlimit();
            break;
        case UpdateFailure::NoConnection:
            reason = UpdatesText::kGrundKeineVerbindung();
            break;
        case UpdateFailure::Untrusted:
            reason = UpdatesText::kGrundZertifikat();
            break;
        case UpdateFailure::BadAnswer:
            reason = UpdatesText::kGrundAntwort();
            break;
        case UpdateFailure::RefusedRedirect:
            reason = UpdatesText::kGrundWeiterleitung();
            break;
        case UpdateFailure::ErrorStatus:
            reason = UpdatesText::kGrundStatus().arg(result.status);
            break;
        case UpdateFailure::NoModule:
            reason = UpdatesText::kGrundModul();
            break;
        }
        showMessage(QStringLiteral("lumivarUpdateFailedMessage"), UpdatesText::kFehlgeschlagen(),
                    reason);
        return;
    }
}

void UpdateMessages::showMessage(const QString& objectName, const QString& text,
                                 const QString& informative)
{
    FittedMessageBox box;
    box.setObjectName(objectName);
    box.setIcon(QMessageBox::Information);
    box.setWindowTitle(QStringLiteral("Lumivar"));
    box.setTextFormat(Qt::PlainText);
    box.setText(text);
    box.setInformativePlainText(informative);
    box.setStandardButtons(QMessageBox::Ok);
    box.setWindowModality(Qt::ApplicationModal);
    box.exec();
}

void UpdateMessages::ShowUpdate(const QString& version, const QString& explanation,
                                const QString& link)
{
    const QString message = UpdatesText::kUpdateMessage1() +
                            Shortened(version, 1, kMaxVersionChars) +
                            UpdatesText::kUpdateMessage2() + m_updates.runningVersion().text();
    FittedMessageBox box;
    box.setObjectName(QStringLiteral("lumivarUpdateDialog"));
    box.setIcon(QMessageBox::Information);
    // Everything here that came from the network is shown as plain text.
    box.setTextFormat(Qt::PlainText);
    box.setText(message);
    box.setInformativePlainText(Shortened(explanation, kMaxExplanationLines, kMaxExplanationChars));
    QPushButton* action =
        box.addButton(UpdatesText::kUpdateButtonCaption(), QMessageBox::AcceptRole);
    action->setObjectName(QStringLiteral("lumivarUpdateAction"));
    QPushButton* cancel = box.addButton(QMessageBox::Cancel);
    box.setDefaultButton(action);
    box.setEscapeButton(cancel);
    box.setWindowModality(Qt::ApplicationModal);
    box.exec();
    if (box.clickedButton() == action)
        QDesktopServices::openUrl(QUrl(link, QUrl::StrictMode));
}

#include "UpdateMessages.moc"
