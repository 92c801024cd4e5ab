// SPDX-License-Identifier: MIT
#pragma once
// Whole numbers from text that a program or a person wrote to be read back exactly: the command
// line, the scenes file, the wire of a channel, a header of the update server. Unlike Val (which
// reads what it can of anything), a text is either all number or none: plain ASCII digits, a
// leading '-' only where the range reaches below zero, never '+', blanks or a fraction. A value
// outside the range is refused by its value, however many digits (leading zeros too) it has.
//
// Inline and QtCore only: the update plug-in, which takes nothing from the program, reads with it
// too.
#include <QByteArrayView>
#include <QStringView>
#include <QtGlobal>
#include <optional>

namespace platform {

namespace detail {
inline char16_t unitOf(QChar c)
{
    return c.unicode();
}
inline char16_t unitOf(char c)
{
    return char16_t(uchar(c));
}

template <typename Text>
std::optional<qint64> parseStrictInteger(Text text, qint64 minimum, qint64 maximum)
{
    if (minimum > maximum)
        return std::nullopt;
    qsizetype i = 0;
    const bool negative = !text.isEmpty() && unitOf(text[0]) == u'-' && minimum < 0;
    if (negative)
        ++i;
    if (i == text.size())
        return std::nullopt;
    // Counted toward the range's end on the number's side, so that no digit can overflow.
    const qint64 limit = negative ? minimum : maximum;
    qint64 value = 0;
    for (; i < text.size(); ++i) {
        const char16_t c = unitOf(text[i]);
        if (c < u'0' || c > u'9')
            return std::nullopt;
        const int digit = int(c - u'0');
        if (negative) {
            if (value < (limit + digit) / 10)
                return std::nullopt;
            value = value * 10 - digit;
        } else {
            if (value > (limit - digit) / 10)
                return std::nullopt;
            value = value * 10 + digit;
        }
    }
    if (value < minimum || value > maximum)
        return std::nullopt;
    return value;
}
} // namespace detail

// The whole number text is, when it is from minimum to maximum; nullopt for anything else.
inline std::optional<qint64> ParseStrictInteger(QStringView text, qint64 minimum, qint64 maximum)
{
    return detail::parseStrictInteger(text, minimum, maximum);
}

inline std::optional<qint64> ParseStrictInteger(QByteArrayView text, qint64 minimum, qint64 maximum)
{
    return detail::parseStrictInteger(text, minimum, maximum);
}

} // namespace platform
