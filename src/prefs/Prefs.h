// SPDX-License-Identifier: MIT
#pragma once
// The program's settings between runs: one in-memory store, filled from the preferences file at
// start (ReadPrefs) and written back at quit (SavePrefs).
//
// The file lives in the user's preferences folder: one "key=value" line per entry, UTF-8, every
// line ended with the flavour's line end. Bytes that are not UTF-8 are kept as they are: a line
// the program never sets is written back byte for byte. Reading walks the lines from the last to
// the first, so the first occurrence of a key wins; saving walks the store from its last entry to
// its first. Since the store keeps its keys in the order of first insertion, a file keeps its line
// order from run to run, and keys that were not in the file go to its top.
#include <QHash>
#include <QString>
#include <QStringList>
#include <QVariant>
#include <QtGlobal>
#include <utility>

// A dictionary that enumerates its keys in the order of their first insertion.
class OrderedDict {
public:
    void insert(const QString& key, const QVariant& value);
    bool contains(const QString& key) const { return m_values.contains(key); }
    QVariant value(const QString& key) const { return m_values.value(key); }
    qsizetype size() const { return m_keys.size(); }
    // The key at index in order of first insertion.
    const QString& keyAt(qsizetype index) const { return m_keys.at(index); }

private:
    QStringList m_keys;
    QHash<QString, QVariant> m_values;
};

class Prefs {
public:
    // lineEnd ends every line of the file and splits it into lines when read.
    explicit Prefs(QString lineEnd);

    // The largest preferences file read; a larger one counts as unreadable.
    static constexpr qint64 kMaxFileBytes = 1024 * 1024;

    // Adds the entries of the file called fileName in the preferences folder to the store (or,
    // when the folder has no such file, of the file of that name in the current folder). A file
    // that is missing, or that exists but cannot be read (not a regular file, larger than
    // kMaxFileBytes, a read error), leaves the store as it is. The second kind is refused: it is
    // reported on stderr, once, and from then on SavePrefs writes nothing, so that the settings
    // in it are not lost to a file of defaults.
    void ReadPrefs(const QString& fileName);

    // Replaces the file called fileName in the preferences folder with the whole store. The old
    // file stays whole unless the new one was written completely. Returns false when nothing was
    // saved: after a line on stderr when the file could not be written, silently when the
    // platform names no preferences folder or ReadPrefs refused the file.
    bool SavePrefs(const QString& fileName) const;

    void SetPref(const QString& key, const QString& value);
    void SetPref(const QString& key, qint64 value);
    void SetPref(const QString& key, bool value);
    // Overloads that keep literals from picking the wrong form.
    void SetPref(const QString& key, int value) { SetPref(key, qint64(value)); }
    void SetPref(const QString& key, const char* value) { SetPref(key, QString::fromUtf8(value)); }

    // The stored value of key converted to an integer or a Boolean, or defaultValue when the
    // store has no such key.
    qint64 GetPref(const QString& key, qint64 defaultValue) const;
    bool GetPref(const QString& key, bool defaultValue) const;
    qint64 GetPref(const QString& key, int defaultValue) const
    {
        return GetPref(key, qint64(defaultValue));
    }

    const OrderedDict& PrefsDict() const { return m_dict; }

    // The file's lines as SavePrefs writes them.
    QByteArray serialize() const;
    // Adds the entries of a file's content to the store, as ReadPrefs does.
    void parse(const QByteArray& content);

    // The user's preferences folder, or an empty text when the platform names none.
    static QString PreferencesFolder();

    // The text form of a Boolean in the file.
    static QString BooleanText(bool value);

private:
    const QString m_lineEnd;
    OrderedDict m_dict;
    bool m_refused = false; // ReadPrefs found a file it could not read
};
