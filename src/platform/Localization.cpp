// SPDX-License-Identifier: MIT
#include "platform/Localization.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QLibraryInfo>
#include <QLocale>
#include <QtEndian>

#include <memory>

namespace platform {

namespace {
// Picks one language from the translation files found in a list of folders, then loads and
// installs the translators for it. ChooseLanguage decides from file names alone, so a file that is
// listed but will not load still leads to the default texts. Lookups go through the installed
// translators or through a Translation loaded for that one call. Translation keeps a second index,
// gathered by EmptyTranslations at load time, and asks it when Qt's lookup finds nothing.
const QString kFilePrefix = QStringLiteral("lumivar_");
const QString kGerman = QStringLiteral("de");

QString translatedOrDefault(const QString& translated, const QString& sourceText,
                            const QString& defaultText)
{
    // Qt answers the source text itself when no translator knows it.
    return translated == sourceText ? defaultText : translated;
}

// EmptyTranslations stores its keys through this function and translate() looks them up through
// it, so both sides change together. The zero bytes keep the parts apart: ("ab", "c") and ("a",
// "bc") would otherwise join to the same bytes.
QByteArray messageKey(const QByteArray& context, const QByteArray& sourceText,
                      const QByteArray& disambiguation)
{
    return context + '\0' + sourceText + '\0' + disambiguation;
}

// The languages that have a program translation in one of folders ("fr", "pt_BR").
QSet<QString> availableLanguages(const QStringList& folders)
{
    QSet<QString> languages;
    for (const QString& folder : folders) {
        // Matched here rather than by a name filter: QDir turns a filter into a regular
        // expression, and compiling it costs the start time and memory of the regex engine.
        const QStringList files = QDir(folder).entryList(QDir::Files);
        const QString suffix = QStringLiteral(".qm");
        for (const QString& file : files) {
            // The strict comparison rejects a bare "lumivar_.qm" (8 + 3 = 11 characters), whose
            // language would be empty. From "lumivar_pt_BR.qm", mid(8) leaves "pt_BR.qm" and
            // chopping 3 leaves "pt_BR".
            if (file.size() > kFilePrefix.size() + suffix.size() &&
                file.startsWith(kFilePrefix, Qt::CaseInsensitive) &&
                file.endsWith(suffix, Qt::CaseInsensitive))
                languages.insert(file.mid(kFilePrefix.size()).chopped(suffix.size()));
        }
    }
    return languages;
}

std::unique_ptr<Translation> loadTranslation(const QStringList& folders, const QString& language)
{
    auto translation = std::make_unique<Translation>();
    for (const QString& folder : folders) {
        if (translation->loadFile(
                QDir(folder).filePath(kFilePrefix + language + QStringLiteral(".qm"))))
            return translation;
    }
    return nullptr;
}

// Qt's own translation for language ("qtbase_pt_BR.qm", else "qtbase_pt.qm"), from the program's
// folders (where a deployed program carries them) or Qt's.
std::unique_ptr<QTranslator> loadQtTranslation(const QStringList& folders, const QString& language)
{
    QStringList names{QStringLiteral("qtbase_") + language};
    if (language.contains(u'_'))
        names << QStringLiteral("qtbase_") + language.section(u'_', 0, 0);
    const QStringList where =
        folders + QStringList{QLibraryInfo::path(QLibraryInfo::TranslationsPath)};
    auto translator = std::make_unique<QTranslator>();
    for (const QString& name : std::as_const(names)) {
        for (const QString& folder : where) {
            if (translator->load(name, folder))
                return translator;
        }
    }
    return nullptr;
}
} // namespace

QString GetLocalizedString(const QString& key, const QString& defaultText, const QString& language)
{
    const qsizetype dot = key.indexOf(u'.');
    // No dot gives -1 and a leading dot gives 0; neither leaves an owner to look up. The split is
    // at the first dot, so "Menu.file.open" has the context "Menu" and the name "file.open".
    if (dot <= 0)
        return defaultText;
    const QByteArray context = key.left(dot).toUtf8();
    const QByteArray name = key.mid(dot + 1).toUtf8();

    // The installed translators answer an unknown text with the text itself, while a Translation
    // asked directly answers null. That is why the two paths test for a missing translation
    // differently.
    if (language.isEmpty()) {
        return translatedOrDefault(
            QCoreApplication::translate(context.constData(), name.constData()),
            QString::fromUtf8(name), defaultText);
    }
    const std::unique_ptr<Translation> translation =
        loadTranslation(TranslationFolders(), language);
    if (!translation)
        return defaultText;
    const QString translated =
        translation->translate(context.constData(), name.constData(), nullptr, -1);
    // isNull() rather than isEmpty(): a text left empty on purpose must not turn into the default.
    return translated.isNull() ? defaultText : translated;
}

QStringList TranslationsInEveryLanguage(const QStringList& keys, const QStringList& folders)
{
    QStringList texts;
    for (const QString& language : availableLanguages(folders)) {
        const std::unique_ptr<Translation> translation = loadTranslation(folders, language);
        if (!translation)
            continue;
        for (const QString& key : keys) {
            const qsizetype dot = key.indexOf(u'.');
            if (dot <= 0)
                continue;
            const QString translated =
                translation->translate(key.left(dot).toUtf8().constData(),
                                       key.mid(dot + 1).toUtf8().constData(), nullptr, -1);
            if (!translated.isNull())
                texts << translated;
        }
    }
    return texts;
}

QStringList TranslationFolders()
{
    const QString appDir = QCoreApplication::applicationDirPath();
    QStringList folders{appDir + QStringLiteral("/translations")};
#ifdef LUMIVAR_INSTALL_TRANSLATIONS_RELATIVE
    // Installed layout: <prefix>/bin/lumivar and <prefix>/share/lumivar/translations.
    folders << QDir::cleanPath(appDir + QStringLiteral("/") +
                               QStringLiteral(LUMIVAR_INSTALL_TRANSLATIONS_RELATIVE));
#endif
    // Order matters: loadTranslation takes the first folder with a loadable file, so the folder
    // beside the executable wins over the installed one.
    return folders;
}

QString ChooseLanguage(const QStringList& uiLanguages, const QStringList& folders)
{
    const QSet<QString> available = availableLanguages(folders);
    // A QSet has no stable order. Sorting makes the territory fallback below give the same answer
    // on each run: "pt_BR" before "pt_PT".
    QStringList sortedAvailable = available.values();
    sortedAvailable.sort();
    for (const QString& entry : uiLanguages) {
        // "fr-Latn-FR", "pt_BR.UTF-8", "de@euro": language, then script or territory.
        QString name = entry.section(u'.', 0, 0).section(u'@', 0, 0);
        name.replace(u'-', u'_');
        const QStringList parts = name.split(u'_', Qt::SkipEmptyParts);
        if (parts.isEmpty())
            continue;
        const QString language = parts.first().toLower();
        QString territory;
        for (qsizetype i = 1; i < parts.size(); ++i) {
            if (parts[i].size() != 4) // four letters name a script
                territory = parts[i].toUpper();
        }
        // One entry is tried from exact to general before the next is looked at. With only "pt_BR"
        // available, {"en-US", "pt-PT"} passes over English, misses "pt_PT" and "pt", and ends at
        // "pt_BR".
        if (!territory.isEmpty() && available.contains(language + u'_' + territory))
            return language + u'_' + territory;
        if (available.contains(language))
            return language;
        // German needs no file, so it ends the search even if a later entry has a translation:
        // {"de-AT", "fr"} gives "de" unless there is a "de_AT" file.
        if (language == kGerman)
            return kGerman;
        // Another territory's form of the language reads better than the German fallback.
        for (const QString& code : std::as_const(sortedAvailable)) {
            // The underscore makes this a match on the whole language code: "fi" must not pick
            // "fil_PH".
            if (code.startsWith(language + u'_'))
                return code;
        }
    }
    return kGerman;
}

bool Translation::loadFile(const QString& path)
{
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        return false;
    QByteArray data = file.readAll();
    if (!QTranslator::load(reinterpret_cast<const uchar*>(data.constData()), int(data.size())))
        return false;
    // load() above kept pointers into these bytes instead of copying them. The move hands over the
    // same buffer, so they stay valid as long as m_data is left unchanged.
    m_data = std::move(data);
    m_empty = EmptyTranslations(m_data);
    return true;
}

QString Translation::translate(const char* context, const char* sourceText,
                               const char* disambiguation, int n) const
{
    QString translated = QTranslator::translate(context, sourceText, disambiguation, n);
    // Qt's answer stands whenever it has one. A file without emptied texts also ends here, before
    // any key is built.
    if (!translated.isNull() || m_empty.isEmpty() || !context || !sourceText)
        return translated;
    // As Qt's lookup does, a text without its disambiguation matches too.
    if (m_empty.contains(messageKey(context, sourceText, disambiguation ? disambiguation : "")) ||
        m_empty.contains(messageKey(context, sourceText, QByteArray())))
        return QStringLiteral("");
    return translated;
}

// Walks the blocks, and within the messages block the fields, gathering one message at a time
// until its end tag. Lengths come from the file, so they are compared with the bytes left before
// the position moves by them. At a field it cannot follow, it returns the keys found so far.
QSet<QByteArray> Translation::EmptyTranslations(const QByteArray& data)
{
    // A .qm file is a magic number and blocks of (tag, 32-bit length, bytes); the messages
    // block holds each message as fields of (tag, 32-bit length, bytes) up to an end tag. A
    // translation whose length is 0xffffffff is a null one: what lrelease writes for a text a
    // translator marked as done but left empty.
    static const char kMagic[] = "\x3c\xb8\x64\x18\xca\xef\x9c\x95\xcd\x21\x1c\xbf\x60\xa1\xbd\xdd";
    enum : uchar { MessagesBlock = 0x69 };
    enum : uchar {
        End = 1,
        SourceText16 = 2,
        TranslationField = 3,
        Context16 = 4,
        Obsolete1 = 5,
        SourceText = 6,
        Context = 7,
        Comment = 8,
    };
    constexpr quint32 kNull = 0xffffffffu;

    QSet<QByteArray> empty;
    const auto* bytes = reinterpret_cast<const uchar*>(data.constData());
    const qsizetype size = data.size();
    if (size < 16 || memcmp(bytes, kMagic, 16) != 0)
        return empty;

    const auto read32 = [&](qsizetype at, qsizetype end, quint32* value) {
        if (end - at < 4)
            return false;
        *value = qFromBigEndian<quint32>(bytes + at);
        return true;
    };

    qsizetype at = 16;
    // Five bytes are the tag and its length. With at least that many left, read32 cannot fail
    // below, so its result is not tested.
    while (size - at >= 5) {
        const uchar tag = bytes[at];
        quint32 length = 0;
        read32(at + 1, size, &length);
        at += 5;
        if (length > quint64(size - at))
            break;
        const qsizetype blockEnd = at + qsizetype(length);
        if (tag != MessagesBlock) {
            at = blockEnd;
            continue;
        }
        QByteArray context, sourceText, comment;
        int translations = 0;
        bool nullTranslation = false;
        qsizetype m = at;
        while (m < blockEnd) {
            const uchar field = bytes[m++];
            if (field == End) {
                // A message with several translations, as plural forms have, is not recorded even
                // if one of them is null. Context "Menu", source text "open" and a single null
                // translation give the key for ("Menu", "open", "").
                if (translations == 1 && nullTranslation)
                    empty.insert(messageKey(context, sourceText, comment));
                context.clear();
                sourceText.clear();
                comment.clear();
                translations = 0;
                nullTranslation = false;
                continue;
            }
            quint32 fieldLength = 0;
            if (!read32(m, blockEnd, &fieldLength))
                return empty;
            m += 4;
            // This field is a tag and four bytes with no value after them. Taking those bytes for
            // a length would skip into the following fields.
            if (field == Obsolete1)
                continue;
            // Has to come before the range check: as a length, 0xffffffff would be larger than
            // what is left of the block and end the walk.
            if (field == TranslationField && fieldLength == kNull) {
                ++translations;
                nullTranslation = true;
                continue;
            }
            if (fieldLength > quint64(blockEnd - m))
                return empty;
            const QByteArray value(data.constData() + m, qsizetype(fieldLength));
            m += qsizetype(fieldLength);
            switch (field) {
            case TranslationField:
                ++translations;
                break;
            case SourceText:
                sourceText = value;
                break;
            case Context:
                context = value;
                break;
            case Comment:
                comment = value;
                break;
            case SourceText16:
            case Context16:
                break; // the forms of old files; this program's files carry the UTF-8 ones
            default:
                return empty;
            }
        }
        at = blockEnd;
    }
    return empty;
}

// Each pointer is reset after its delete, so a second call does nothing; a copy of the struct
// keeps the old pointers and must not be used afterwards. Call this while the application exists,
// since as the parent it deletes the translators itself.
void InstalledTranslations::uninstall()
{
    for (QTranslator** translator : {&program, &qt}) {
        if (*translator) {
            QCoreApplication::removeTranslator(*translator);
            delete *translator;
            *translator = nullptr;
        }
    }
}

InstalledTranslations InstallTranslations(const QStringList& folders, const QLocale& locale)
{
    return InstallTranslations(folders, locale.uiLanguages());
}

InstalledTranslations InstallTranslations(const QStringList& folders,
                                          const QStringList& uiLanguages)
{
    InstalledTranslations installed;
    // The program's own files settle the language, and Qt's translation follows it, so standard
    // buttons do not speak another language than the rest of the window.
    installed.language = ChooseLanguage(uiLanguages, folders);
    QObject* application = QCoreApplication::instance();
    if (std::unique_ptr<Translation> program = loadTranslation(folders, installed.language)) {
        // The application becomes the owner through the parent; release() then keeps the
        // unique_ptr from deleting a translator that is in use.
        program->setParent(application);
        QCoreApplication::installTranslator(program.get());
        installed.program = program.release();
    }
    if (std::unique_ptr<QTranslator> qt = loadQtTranslation(folders, installed.language)) {
        qt->setParent(application);
        QCoreApplication::installTranslator(qt.get());
        installed.qt = qt.release();
    }
    return installed;
}

} // namespace platform
