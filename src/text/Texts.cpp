// SPDX-License-Identifier: MIT
#include "text/Texts.h"

#include "platform/Localization.h"

QString TextConstant::key() const
{
    return QString::fromUtf8(owner) + u'.' + QString::fromUtf8(name);
}

QString TextConstant::operator()(const QString& language) const
{
    return platform::GetLocalizedString(key(), defaultString(), language);
}

namespace AppText {
QString Quoted(const QString& text)
{
    return kAnführung().arg(text);
}

QString kFileQuitShortcut(const QString& defaultText, const QString& language)
{
    return platform::GetLocalizedString(
        QStringLiteral("App.") + QString::fromUtf8(kFileQuitShortcutName), defaultText, language);
}
} // namespace AppText
