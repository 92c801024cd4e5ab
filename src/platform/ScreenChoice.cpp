// SPDX-License-Identifier: MIT
#include "platform/ScreenChoice.h"

#include <QScreen>
#include <optional>

#include "platform/StrictInteger.h"

namespace ScreenChoice {

QScreen* ByName(const QList<QScreen*>& screens, const QString& name)
{
    for (QScreen* screen : screens) {
        if (!name.isEmpty() && screen->name() == name)
            return screen;
    }
    return nullptr;
}

QScreen* ByNameOrNumber(const QList<QScreen*>& screens, const QString& nameOrNumber)
{
    if (QScreen* named = ByName(screens, nameOrNumber))
        return named;
    const std::optional<qint64> number =
        platform::ParseStrictInteger(nameOrNumber, 1, screens.size());
    return number ? screens.at(*number - 1) : nullptr;
}

QString Label(int number, const QScreen& screen)
{
    const QSize pixels = screen.geometry().size() * screen.devicePixelRatio();
    const QString size = QStringLiteral("%1 × %2").arg(pixels.width()).arg(pixels.height());
    return screen.name().isEmpty()
               ? QStringLiteral("%1: %2").arg(number).arg(size)
               : QStringLiteral("%1: %2, %3").arg(number).arg(screen.name(), size);
}

} // namespace ScreenChoice
