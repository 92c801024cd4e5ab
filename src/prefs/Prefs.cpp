// SPDX-License-Identifier: MIT
#include "prefs/Prefs.h"

#include <QDir>
#include <QLoggingCategory>
#include <QStandardPaths>
#include <QStringDecoder>

#include "platform/Basic.h"
#include "platform/SafeFile.h"
#include "text/Texts.h"

namespace {
// Warnings reach stderr by default, so a file that cannot be read or saved is always said.
Q_LOGGING_CATEGORY(lcPrefs, "lumivar.prefs")

void report(const QString& message)
{
    qCWarning(lcPrefs).noquote() << message;
}

// Bytes of a line that are not UTF-8 are held as the lone surrogates U+DC80 to U+DCFF (one per
// byte), which no valid UTF-8 decodes to, and written back as the same bytes: a line the program
// never sets comes back exactly as it was, whatever its encoding. (Qt's decoders put U+FFFD in
// their place, which cannot be undone.)
constexpr char16_t kHeldByte = 0xDC00;

// The length of the UTF-8 sequence that lead starts, or 0 for a byte that starts none.
qsizetype sequenceLength(uchar lead)
{
    if (lead < 0x80)
        return 1;
    if ((lead & 0xE0) == 0xC0)
        return 2;
    if ((lead & 0xF0) == 0xE0)
        return 3;
    if ((lead & 0xF8) == 0xF0)
        return 4;
    return 0;
}

// UTF-8 as it is: QString::fromUtf8 drops a byte-order mark at the start, which is then lost
// on save.
QString fromUtf8(QByteArrayView bytes)
{
    QStringDecoder decoder(QStringDecoder::Utf8, QStringDecoder::Flag::ConvertInitialBom);
    return decoder.decode(bytes);
}

QString decodeLine(QByteArrayView line)
{
    if (line.isValidUtf8())
        return fromUtf8(line);
    QString text;
    qsizetype i = 0;
    while (i < line.size()) {
        const qsizetype length = sequenceLength(uchar(line[i]));
        const QByteArrayView sequence = line.sliced(i, qMin(length, line.size() - i));
        if (length > 0 && sequence.size() == length && sequence.isValidUtf8()) {
            text += fromUtf8(sequence);
            i += length;
        } else {
            text += QChar(char16_t(kHeldByte + uchar(line[i])));
            ++i;
        }
    }
    return text;
}

bool isHeldByte(QStringView text, qsizetype i)
{
    const char16_t unit = text[i].unicode();
    return unit >= kHeldByte + 0x80 && unit <= kHeldByte + 0xFF &&
           !(i > 0 && text[i - 1].isHighSurrogate());
}

QByteArray encodeLine(QStringView text)
{
    QByteArray bytes;
    qsizetype start = 0;
    for (qsizetype i = 0; i < text.size(); ++i) {
        if (isHeldByte(text, i)) {
            bytes += text.mid(start, i - start).toUtf8();
            bytes += char(text[i].unicode() - kHeldByte);
            start = i + 1;
        }
    }
    return bytes + text.mid(start).toUtf8();
}

QString textForm(const QVariant& value)
{
    switch (value.typeId()) {
    case QMetaType::Bool:
        return Prefs::BooleanText(value.toBool());
    case QMetaType::LongLong:
        return QString::number(value.toLongLong());
    default:
        return value.toString();
    }
}
} // namespace

void OrderedDict::insert(const QString& key, const QVariant& value)
{
    if (!m_values.contains(key))
        m_keys.append(key);
    m_values.insert(key, value);
}

Prefs::Prefs(QString lineEnd) : m_lineEnd(std::move(lineEnd)) {}

QString Prefs::PreferencesFolder()
{
    return QStandardPaths::writableLocation(QStandardPaths::GenericConfigLocation);
}

QString Prefs::BooleanText(bool value)
{
    return value ? QStringLiteral("True") : QStringLiteral("False");
}

void Prefs::ReadPrefs(const QString& fileName)
{
    const QString folder = PreferencesFolder();
    if (folder.isEmpty())
        return;

    // The folder's file first, else the bare name in the current folder; a path that exists but
    // holds no readable regular file of at most kMaxFileBytes is not looked past.
    QByteArray content;
    QString reason;
    QString path = QDir(folder).filePath(fileName);
    platform::ReadStatus status = platform::ReadRegularFile(path, kMaxFileBytes, &content, &reason);
    if (status == platform::ReadStatus::Missing) {
        path = QDir::toNativeSeparators(fileName);
        status = platform::ReadRegularFile(path, kMaxFileBytes, &content, &reason);
    }
    switch (status) {
    case platform::ReadStatus::Missing:
        return;
    case platform::ReadStatus::Unreadable:
        // Whatever the file holds is the user's: it is never replaced by a store that lacks it.
        m_refused = true;
        report(AppText::kMeldungEinstellungenUnlesbar().arg(path, reason));
        return;
    case platform::ReadStatus::Ok:
        parse(content);
        return;
    }
}

void Prefs::parse(const QByteArray& content)
{
    // The line end is ASCII, which no UTF-8 sequence contains: the bytes split as the text would.
    const QByteArray lineEnd = m_lineEnd.toUtf8();
    QList<QByteArrayView> lines;
    for (qsizetype start = 0;;) {
        const qsizetype end = content.indexOf(lineEnd, start);
        lines.append(
            QByteArrayView(content).sliced(start, (end < 0 ? content.size() : end) - start));
        if (end < 0)
            break;
        start = end + lineEnd.size();
    }
    for (qsizetype i = lines.size() - 1; i >= 0; --i) {
        const qsizetype p = lines[i].indexOf('=');
        if (p >= 0)
            SetPref(decodeLine(lines[i].first(p)), decodeLine(lines[i].sliced(p + 1)));
    }
}

QByteArray Prefs::serialize() const
{
    const QByteArray lineEnd = m_lineEnd.toUtf8();
    QByteArray bytes;
    for (qsizetype i = m_dict.size() - 1; i >= 0; --i) {
        const QString& key = m_dict.keyAt(i);
        bytes += encodeLine(key) + '=' + encodeLine(textForm(m_dict.value(key))) + lineEnd;
    }
    return bytes;
}

bool Prefs::SavePrefs(const QString& fileName) const
{
    if (m_refused)
        return false; // said once, when the file was refused
    const QString folder = PreferencesFolder();
    if (folder.isEmpty())
        return false; // nowhere to keep settings: nothing is written
    if (!QDir().mkpath(folder)) {
        report(AppText::kMeldungEinstellungsordner().arg(folder));
        return false;
    }
    const QString path = QDir(folder).filePath(fileName);
    QString reason;
    if (!platform::SaveFileAtomically(path, serialize(), &reason)) {
        report(AppText::kMeldungEinstellungenNichtGespeichert().arg(path, reason));
        return false;
    }
    return true;
}

void Prefs::SetPref(const QString& key, const QString& value)
{
    m_dict.insert(key, value);
}

void Prefs::SetPref(const QString& key, qint64 value)
{
    m_dict.insert(key, QVariant::fromValue(value));
}

void Prefs::SetPref(const QString& key, bool value)
{
    m_dict.insert(key, value);
}

qint64 Prefs::GetPref(const QString& key, qint64 defaultValue) const
{
    if (!m_dict.contains(key))
        return defaultValue;
    const QVariant value = m_dict.value(key);
    switch (value.typeId()) {
    case QMetaType::LongLong:
        return value.toLongLong();
    case QMetaType::Bool:
        return value.toBool() ? 1 : 0;
    default:
        return platform::TruncateToInt64(platform::Val(value.toString()));
    }
}

bool Prefs::GetPref(const QString& key, bool defaultValue) const
{
    if (!m_dict.contains(key))
        return defaultValue;
    const QVariant value = m_dict.value(key);
    switch (value.typeId()) {
    case QMetaType::Bool:
        return value.toBool();
    case QMetaType::LongLong:
        return value.toLongLong() != 0;
    default: {
        const QString text = value.toString();
        return text.compare(u"true", Qt::CaseInsensitive) == 0 || platform::Val(text) != 0.0;
    }
    }
}
