// SPDX-License-Identifier: MIT
#pragma once
// The localisation lookup. A text key is "Owner.name"; translations live in Qt translation files
// named "lumivar_<language>.qm" in the program's translations folder, with the owner as context
// and the name as source text. Without a translation the default text is the answer. The
// defaults are German, so German needs no file: it is the language of every user whose
// languages have no translation.
#include <QSet>
#include <QString>
#include <QStringList>
#include <QTranslator>

class QLocale;

namespace platform {

// The translation of key for language (empty: the user's language, through the translators
// installed in the application), or defaultText when there is none. A text translated as empty
// is empty. Nothing is cached.
QString GetLocalizedString(const QString& key, const QString& defaultText, const QString& language);

// The texts of keys ("Owner.name") in every language that has a translation in folders, each
// file read once: for names that must not be taken in any language the program speaks. The
// defaults are not among them; a key a translation lacks is left out for that language.
QStringList TranslationsInEveryLanguage(const QStringList& keys, const QStringList& folders);

// Where the program looks for its translations: beside the executable when it runs from its
// build folder, and the installed data folder otherwise.
QStringList TranslationFolders();

// The language the program speaks to a user who reads uiLanguages (QLocale::uiLanguages(),
// most preferred first): the first that is German or has a translation in folders ("fr",
// "pt_BR"). Each entry is tried as written, then without its script and territory, then as
// any territory's form of its language. German when nothing matches (also for the C locale).
QString ChooseLanguage(const QStringList& uiLanguages, const QStringList& folders);

// A program translation that keeps what a translator left empty on purpose. Qt's lookup answers
// a null string both for a text it does not know and for one translated as empty (lrelease
// writes an empty translation as a null one), so the caller would fall back to the default;
// this translator answers an empty, non-null string for the second.
class Translation : public QTranslator {
    Q_OBJECT
public:
    using QTranslator::QTranslator;

    // Loads a compiled translation file; false when it cannot be read or is not one.
    bool loadFile(const QString& path);

    QString translate(const char* context, const char* sourceText, const char* disambiguation,
                      int n) const override;

    // The (context, source text, disambiguation) triples that a .qm file translates as empty.
    // Reads only what lies within data; anything it cannot read ends the list.
    static QSet<QByteArray> EmptyTranslations(const QByteArray& data);

private:
    QByteArray m_data; // the translator reads from it for its whole life
    QSet<QByteArray> m_empty;
};

// The translators installed for one language: the program's and Qt's own (standard buttons,
// key names).
struct InstalledTranslations {
    QString language;               // "de" when the defaults are spoken
    QTranslator* program = nullptr; // nullptr for German and where no file was found
    QTranslator* qt = nullptr;      // nullptr where Qt has no translation for the language
    // Removes and deletes both translators.
    void uninstall();
};

// Installs, into the application, the translations for the language chosen for locale's UI
// languages from the translations in folders, and Qt's own for the same language. The
// translators live as long as the application unless uninstalled.
InstalledTranslations InstallTranslations(const QStringList& folders, const QLocale& locale);
InstalledTranslations InstallTranslations(const QStringList& folders,
                                          const QStringList& uiLanguages);

} // namespace platform
