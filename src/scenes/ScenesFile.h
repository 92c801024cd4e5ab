// SPDX-License-Identifier: MIT
#pragma once
// The scenes file's format: UTF-8, one scene per line, every line ended with LF. A line is the
// scene's name and its nine values (as in scenes::Value), separated by TABs:
//
//     Lesen<TAB>255<TAB>200<TAB>150<TAB>3200<TAB>20<TAB>20<TAB>255<TAB>6600<TAB>4000
//
// In the name a backslash starts an escape: "\\" is a backslash, "\t" a TAB, "\n" a line feed,
// "\r" a carriage return, and "\uHHHH" (four hex digits) any other UTF-16 unit that is a control
// character, a line or paragraph separator, a byte order mark, a bidirectional control or half
// of a surrogate pair. So a name can hold any character, "=" and TAB included, and still fit on
// one line that reads as it is. The values are decimal digits within their sliders' ranges.
//
// Reading forgives what editors do (a byte order mark at the start, CR LF line ends, blank
// lines). A line that is not a scene (wrong number of fields, a value out of range, a bad escape,
// an empty name or one longer than kMaxNameLength, invalid UTF-8), a second scene of the same
// name and every scene after the kMaxScenes-th is skipped and counted, the first few with a text
// saying why; the other scenes still load.
#include <QByteArray>
#include <QList>
#include <QString>
#include <QStringList>

#include "scenes/Scene.h"

namespace scenes {

QString EscapeName(const QString& name);
// The name as the menus and questions show it: the bidirectional controls in it escaped as in the
// file, so that they cannot make it read as something else; every other character as it is.
QString ShownName(const QString& name);
// The name an escaped field stands for; false when the field holds a bad escape.
bool UnescapeName(const QString& field, QString* name);

QByteArray FormatScenes(const QList<Scene>& scenes);

// How many skipped lines are told with the reason why; the others are only counted.
inline constexpr int kReportedProblems = 3;

struct ParsedScenes {
    QList<Scene> scenes;
    // Why the first kReportedProblems skipped lines were skipped ("line 3: ..."), in file order.
    QStringList problems;
    qsizetype damaged = 0;   // every line skipped as not a scene (or a second of a name)
    qsizetype overLimit = 0; // scenes skipped after the kMaxScenes-th
};
ParsedScenes ParseScenes(const QByteArray& content);

} // namespace scenes
