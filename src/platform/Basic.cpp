// SPDX-License-Identifier: MIT
#include "platform/Basic.h"

#include <cmath>
#include <limits>

namespace platform {

double Val(const QString& text)
{
    qsizetype i = 0;
    const qsizetype n = text.size();
    while (i < n && (text[i] == u' ' || text[i] == u'\t'))
        ++i;

    const qsizetype start = i;
    if (i < n && (text[i] == u'+' || text[i] == u'-'))
        ++i;
    const auto isDigit = [&](qsizetype k) { return k < n && text[k] >= u'0' && text[k] <= u'9'; };
    qsizetype digits = 0;
    while (isDigit(i)) {
        ++i;
        ++digits;
    }
    if (i < n && text[i] == u'.') {
        qsizetype j = i + 1;
        qsizetype fraction = 0;
        while (isDigit(j)) {
            ++j;
            ++fraction;
        }
        if (digits + fraction > 0) {
            i = j;
            digits += fraction;
        }
    }
    if (digits == 0)
        return 0.0;
    bool negativeExponent = false;
    if (i < n && (text[i] == u'e' || text[i] == u'E')) {
        qsizetype j = i + 1;
        const bool minus = j < n && text[j] == u'-';
        if (j < n && (text[j] == u'+' || minus))
            ++j;
        if (isDigit(j)) {
            while (isDigit(j))
                ++j;
            i = j;
            negativeExponent = minus;
        }
    }
    bool ok = false;
    const double value = QStringView(text).mid(start, i - start).toDouble(&ok);
    if (ok)
        return value;
    // Out of range: too small ("1e-400") is zero, too large ("1e999") saturates.
    const bool negative = text[start] == u'-';
    if (negativeExponent)
        return negative ? -0.0 : 0.0;
    return negative ? -std::numeric_limits<double>::infinity()
                    : std::numeric_limits<double>::infinity();
}

QString Str(qint64 value)
{
    return QString::number(value);
}

qint64 Round(double value)
{
    return TruncateToInt64(std::round(value));
}

qint64 TruncateToInt64(double value)
{
    if (std::isnan(value))
        return 0;
    // 2^63 is exactly representable; anything at or beyond it saturates.
    constexpr double limit = 9223372036854775808.0;
    if (value >= limit)
        return std::numeric_limits<qint64>::max();
    if (value < -limit)
        return std::numeric_limits<qint64>::min();
    return static_cast<qint64>(value);
}

int ClampToInt(qint64 value)
{
    return static_cast<int>(qBound(qint64(std::numeric_limits<int>::min()), value,
                                   qint64(std::numeric_limits<int>::max())));
}

} // namespace platform
