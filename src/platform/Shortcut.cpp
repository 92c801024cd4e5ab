// SPDX-License-Identifier: MIT
#include "platform/Shortcut.h"

#include <QStringList>

namespace platform {

QKeySequence ParseShortcut(const QString& text)
{
    const QStringList parts = text.split(u'+');
    if (text.isEmpty() || parts.size() < 2 || parts.last().isEmpty())
        return {};
    // Qt names Command "Ctrl" on macOS and the Control key "Ctrl" elsewhere, so both read as
    // Qt::CTRL; "Strg" is the German name of the Control key.
    QStringList portable;
    for (qsizetype i = 0; i + 1 < parts.size(); ++i) {
        const QString modifier = parts[i].trimmed().toLower();
        if (modifier == u"cmd" || modifier == u"command" || modifier == u"ctrl" ||
            modifier == u"control" || modifier == u"strg")
            portable << QStringLiteral("Ctrl");
        else if (modifier == u"shift" || modifier == u"umschalt")
            portable << QStringLiteral("Shift");
        else if (modifier == u"alt" || modifier == u"option" || modifier == u"opt")
            portable << QStringLiteral("Alt");
        else
            return {};
    }
    portable << parts.last().trimmed();
    const QKeySequence sequence =
        QKeySequence::fromString(portable.join(u'+'), QKeySequence::PortableText);
    return sequence.count() == 1 ? sequence : QKeySequence();
}

} // namespace platform
