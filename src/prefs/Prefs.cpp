// SPDX-License-Identifier: MIT
#include "prefs/Prefs.h"

#include <QDir>
#include <QLoggingCategory>
#include <QStandardPaths>

#include "platform/Basic.h"
#include "platform/SafeFile.h"
#include "ui/Texts.h"

namespace {
// Warnings reach stderr by default, so a file that cannot be read or saved is always said.
Q_LOGGING_CATEGORY(lcPrefs, "lumivar.prefs")

void report(const QString& message)
{
    qCWarning(lcPrefs).noquote() << message;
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
        report(AppText::kMeldungEinstellungenUnlesbar().arg(path, reason));
        return;
    case platform::ReadStatus::Ok:
        parse(content);
        return;
    }
}

void Prefs::parse(const QByteArray& content)
{
    const QStringList lines = QString::fromUtf8(content).split(m_lineEnd);
    for (qsizetype i = lines.size() - 1; i >= 0; --i) {
        const QString& line = lines[i];
        const qsizetype p = line.indexOf(u'=');
        if (p >= 0)
            SetPref(line.left(p), line.mid(p + 1));
    }
}

QByteArray Prefs::serialize() const
{
    QString text;
    for (qsizetype i = m_dict.size() - 1; i >= 0; --i) {
        const QString& key = m_dict.keyAt(i);
        text += key + u'=' + textForm(m_dict.value(key)) + m_lineEnd;
    }
    return text.toUtf8();
}

bool Prefs::SavePrefs(const QString& fileName) const
{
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
