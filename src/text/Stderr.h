// SPDX-License-Identifier: MIT
#pragma once
// The program's one way of telling the user something on stderr: a line "lumivar: " + message,
// in the local encoding, the message in the user's language (a text constant, CONTRIBUTING's
// Translations). Where a line is worth saying only once (a camera folder that cannot be watched,
// each screen whose brightness cannot be set), Stderr::Once remembers what was said.
#include <QSet>
#include <QString>

namespace Stderr {

// The line as it is printed, for a message that another process prints (a later start's).
QString Line(const QString& message);
// Prints Line(message).
void Say(const QString& message);
// Prints text that is already whole lines, as Line makes them (nothing for empty text).
void Write(const QString& lines);

// Lines said once for each tag, for as long as the object lives.
class Once {
public:
    // Says message unless a line of this tag has been said; true when it said it.
    bool Say(const QString& tag, const QString& message);

private:
    QSet<QString> m_said;
};

} // namespace Stderr
