#include "platform/Localization.h"

#include <QCoreApplication>
#include <QDir>
#include <QFileInfo>
#include <QTranslator>

#include <memory>

namespace platform {

namespace {
const QString kFilePrefix = QStringLiteral("lumivar_");

QString translatedOrDefault(const QString& translated, const QString& sourceText,
                            const QString& defaultText)
{
    // Qt answers the source text itself when no translator knows it. A translation may be
    // empty on purpose (an empty quit shortcut leaves the item without one).
    return translated == sourceText ? defaultText : translated;
}
} // namespace

QString GetLocalizedString(const QString& key, const QString& defaultText, const QString& language)
{
    const qsizetype dot = key.indexOf(u'.');
    if (dot <= 0)
        return defaultText;
    const QByteArray context = key.left(dot).toUtf8();
    const QByteArray name = key.mid(dot + 1).toUtf8();
    const QString sourceText = QString::fromUtf8(name);

    if (language.isEmpty()) {
        return translatedOrDefault(
            QCoreApplication::translate(context.constData(), name.constData()), sourceText,
            defaultText);
    }
    QTranslator translator;
    for (const QString& folder : TranslationFolders()) {
        if (translator.load(kFilePrefix + language, folder)) {
            const QString translated = translator.translate(context.constData(), name.constData());
            return translated.isNull() ? defaultText : translated;
        }
    }
    return defaultText;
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
    return folders;
}

QTranslator* InstallTranslations(const QStringList& folders, const QLocale& locale)
{
    for (const QString& folder : folders) {
        auto translator = std::make_unique<QTranslator>(QCoreApplication::instance());
        if (translator->load(locale, kFilePrefix.chopped(1), QStringLiteral("_"), folder)) {
            QCoreApplication::installTranslator(translator.get());
            return translator.release();
        }
    }
    return nullptr;
}

} // namespace platform
