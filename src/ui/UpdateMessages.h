// SPDX-License-Identifier: MIT
#pragma once
// What the user sees of the update check. The start's check shows only an offer, in a dialog
// whose action button opens the download page; the user's check opens an offered page at once,
// and otherwise says that nothing newer exists or that the check failed, and why. Everything from
// the network is shown as plain text, cut to a size that keeps the dialog on the screen.
#include <QObject>
#include <QString>

class Updates;
struct UpdateResult;

class UpdateMessages : public QObject {
    Q_OBJECT
public:
    static constexpr int kMaxExplanationLines = 20;
    static constexpr int kMaxExplanationChars = 1000;
    static constexpr int kMaxVersionChars = 40;

    // Listens to updates' results for its lifetime (a child of updates).
    explicit UpdateMessages(Updates& updates);

    void Show(const UpdateResult& result);
    // The start's offer: the dialog, and the download page if the user asks for it.
    void ShowUpdate(const QString& version, const QString& explanation, const QString& link);

    // text with at most maxLines lines (any line break counts, each becomes LF) and at most
    // maxChars characters, "…" included where something was cut.
    static QString Shortened(const QString& text, int maxLines, int maxChars);

private:
    void showMessage(const QString& objectName, const QString& text,
                     const QString& informative = QString());

    const Updates& m_updates;
};
