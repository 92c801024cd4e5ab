#pragma once
// The localisation lookup. A text key is "Owner.name"; translations live in Qt translation files
// named "lumivar_<language>.qm" in the program's translations folder, with the owner as context
// and the name as source text. Without a translation the default text is the answer.
#include <QLocale>
#include <QString>
#include <QStringList>

class QTranslator;

namespace platform {

// The translation of key for language (empty: the user's language, through the translators
// installed in the application), or defaultText when there is none. Nothing is cached.
QString GetLocalizedString(const QString& key, const QString& defaultText, const QString& language);

// Where the program looks for its translations: beside the executable when it runs from its
// build folder, and the installed data folder otherwise.
QStringList TranslationFolders();

// Installs, into the application, the translation for the first of locale's UI languages that
// has a file in one of the folders. Returns the translator installed (owned by the application),
// or nullptr when there is none.
QTranslator* InstallTranslations(const QStringList& folders, const QLocale& locale);

} // namespace platform
