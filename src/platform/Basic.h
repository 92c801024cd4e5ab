// SPDX-License-Identifier: MIT
#pragma once
// Number <-> text conversions with the semantics the program relies on throughout:
//  - Val reads the longest leading decimal number after leading blanks and gives 0 when there is
//    none ("255\r" is 255, "abc" is 0, "-12x" is -12, "1.5e2" is 150).
//  - Str is the plain decimal form of an integer.
//  - Round rounds half away from zero.
#include <QString>
#include <QtGlobal>

namespace platform {

double Val(const QString& text);
QString Str(qint64 value);
qint64 Round(double value);

// A double truncated toward zero and clamped into the range of qint64 (NaN gives 0).
qint64 TruncateToInt64(double value);

// A 64-bit value clamped into the range of int, for Qt APIs that take int.
int ClampToInt(qint64 value);

} // namespace platform
