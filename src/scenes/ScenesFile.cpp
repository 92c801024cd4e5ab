// SPDX-License-Identifier: MIT
#include "scenes/ScenesFile.h"

#include <QSet>
#include <QStringDecoder>

#include <algorithm>
#include <optional>
#include <utility>

#include "platform/StrictInteger.h"

namespace scenes {

namespace {
// The bidirectional controls (Unicode's Bidi_Control): invisible, they reorder the text around
// them, so that a name could read as another one or run its text backwards.
bool isBidiControl(char16_t unit)
{
    return unit == 0x061C || unit == 0x200E || unit == 0x200F ||
           (unit >= 0x202A && unit <= 0x202E) || (unit >= 0x2066 && unit <= 0x2069);
}

// Units a name keeps only in escaped form: they would break the line, an editor or a decoder
// might change them, or they would change how the line reads.
bool needsEscape(char16_t unit)
{
    return unit < 0x20 || unit == 0x7F || unit == 0x85 || unit == 0x2028 || unit == 0x2029 ||
           unit == 0xFEFF || QChar::isSurrogate(unit) || isBidiControl(unit);
}

QString unitEscape(char16_t unit)
{
    return QStringLiteral("\\u%1").arg(int(unit), 4, 16, QLatin1Char('0'));
}

// Whether the units at i form a valid surrogate pair, which UTF-8 carries as one character.
bool isPairAt(const QString& text, qsizetype i)
{
    return i + 1 < text.size() && QChar::isHighSurrogate(text[i].unicode()) &&
           QChar::isLowSurrogate(text[i + 1].unicode());
}

// The escapes of one letter: the unit and the letter after the backslash.
constexpr std::pair<char16_t, char16_t> kShortEscapes[] = {
    {u'\\', u'\\'}, {u'\t', u't'}, {u'\n', u'n'}, {u'\r', u'r'}};

// The letter that escapes unit, or 0.
char16_t shortEscape(char16_t unit)
{
    for (const auto& [escaped, letter] : kShortEscapes) {
        if (escaped == unit)
            return letter;
    }
    return 0;
}

// The unit that letter stands for after a backslash, or 0.
char16_t shortEscaped(char16_t letter)
{
    for (const auto& [escaped, candidate] : kShortEscapes) {
        if (candidate == letter)
            return escaped;
    }
    return 0;
}

bool isHexDigit(QChar c)
{
    return (c >= u'0' && c <= u'9') || (c >= u'a' && c <= u'f') || (c >= u'A' && c <= u'F');
}

bool parseValue(const QString& field, int index, int* value)
{
    const std::optional<qint64> parsed =
        platform::ParseStrictInteger(field, Minimum(index), Maximum(index));
    if (parsed)
        *value = int(*parsed);
    return parsed.has_value();
}
} // namespace

QString EscapeName(const QString& name)
{
    QString field;
    field.reserve(name.size());
    for (qsizetype i = 0; i < name.size(); ++i) {
        const char16_t unit = name[i].unicode();
        if (isPairAt(name, i)) {
            field += name[i];
            field += name[++i];
        } else if (const char16_t letter = shortEscape(unit)) {
            field += u'\\';
            field += letter;
        } else if (needsEscape(unit)) {
            field += unitEscape(unit);
        } else {
            field += QChar(unit);
        }
    }
    return field;
}

QString ShownName(const QString& name)
{
    QString shown;
    shown.reserve(name.size());
    for (QChar c : name)
        shown += isBidiControl(c.unicode()) ? unitEscape(c.unicode()) : QString(c);
    return shown;
}

bool UnescapeName(const QString& field, QString* name)
{
    QString result;
    result.reserve(field.size());
    for (qsizetype i = 0; i < field.size(); ++i) {
        if (field[i] != u'\\') {
            result += field[i];
            continue;
        }
        if (++i == field.size())
            return false;
        if (const char16_t unit = shortEscaped(field[i].unicode())) {
            result += QChar(unit);
        } else if (field[i] == u'u') {
            // Exactly four hex digits: toUInt alone would also take a sign or blanks.
            const QString hex = field.mid(i + 1, 4);
            if (hex.size() != 4 || !std::all_of(hex.begin(), hex.end(), isHexDigit))
                return false;
            result += QChar(char16_t(hex.toUInt(nullptr, 16)));
            i += 4;
        } else {
            return false;
        }
    }
    *name = result;
    return true;
}

QByteArray FormatScenes(const QList<Scene>& scenes)
{
    QString text;
    for (const Scene& scene : scenes) {
        text += EscapeName(scene.name);
        for (int value : scene.values)
            text += u'\t' + QString::number(value);
        text += u'\n';
    }
    return text.toUtf8();
}

ParsedScenes ParseScenes(const QByteArray& content)
{
    ParsedScenes parsed;
    QByteArray bytes = content;
    if (bytes.startsWith("\xEF\xBB\xBF"))
        bytes.remove(0, 3);
    const QList<QByteArray> lines = bytes.split('\n');
    QSet<QString> names;
    for (qsizetype n = 0; n < lines.size(); ++n) {
        QByteArray line = lines[n];
        if (line.endsWith('\r'))
            line.chop(1);
        if (line.isEmpty())
            continue;
        const auto problem = [&](const QString& why) {
            if (parsed.problems.size() < kReportedProblems)
                parsed.problems << QStringLiteral("line %1: %2").arg(n + 1).arg(why);
            ++parsed.damaged;
        };

        QStringDecoder decoder(QStringConverter::Utf8,
                               QStringConverter::Flag::Stateless |
                                   QStringConverter::Flag::ConvertInitialBom);
        const QString text = decoder.decode(line);
        if (decoder.hasError()) {
            problem(QStringLiteral("not valid UTF-8"));
            continue;
        }
        const QStringList fields = text.split(u'\t');
        if (fields.size() != 1 + ValueCount) {
            problem(QStringLiteral("not a name and nine values"));
            continue;
        }
        Scene scene;
        if (!UnescapeName(fields[0], &scene.name) || scene.name.isEmpty()) {
            problem(QStringLiteral("not a valid name"));
            continue;
        }
        if (scene.name.size() > kMaxNameLength) {
            problem(QStringLiteral("a name longer than %1 characters").arg(kMaxNameLength));
            continue;
        }
        bool valuesOk = true;
        for (int i = 0; i < ValueCount && valuesOk; ++i)
            valuesOk = parseValue(fields[1 + i], i, &scene.values[i]);
        if (!valuesOk) {
            problem(QStringLiteral("a value is not a number within its range"));
            continue;
        }
        if (names.contains(scene.name)) {
            problem(QStringLiteral("a second scene of the same name"));
            continue;
        }
        if (parsed.scenes.size() == kMaxScenes) {
            ++parsed.overLimit;
            continue;
        }
        names.insert(scene.name);
        parsed.scenes << scene;
    }
    return parsed;
}

} // namespace scenes
