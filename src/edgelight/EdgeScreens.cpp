// SPDX-License-Identifier: MIT
#include "edgelight/EdgeScreens.h"

#include <QScreen>

#include "platform/ScreenChoice.h"
#include "text/Texts.h"

namespace edgelight {

namespace {
const QString kWindow = QStringLiteral("window");
const QString kAll = QStringLiteral("all");

QString escaped(QString name)
{
    name.replace(u'\\', QLatin1String("\\\\"));
    name.replace(u',', QLatin1String("\\,"));
    return name;
}

// The names of a joined text, with their escapes undone; empty ones left out.
QStringList split(const QString& text)
{
    QStringList names;
    QString name;
    for (qsizetype i = 0; i < text.size(); ++i) {
        const QChar c = text[i];
        if (c == u'\\' && i + 1 < text.size()) {
            name += text[++i];
        } else if (c == u',') {
            if (!name.isEmpty())
                names << name;
            name.clear();
        } else {
            name += c;
        }
    }
    if (!name.isEmpty())
        names << name;
    return names;
}
} // namespace

QList<QScreen*> EdgeScreens::resolve(QScreen* windowScreen, const QList<QScreen*>& screens) const
{
    switch (mode) {
    case Mode::Window:
        return windowScreen && screens.contains(windowScreen) ? QList<QScreen*>{windowScreen}
                                                              : QList<QScreen*>{};
    case Mode::All:
        return screens;
    case Mode::Named:
        break;
    }
    QList<QScreen*> lit;
    for (QScreen* screen : screens) {
        if (names.contains(screen->name()))
            lit << screen;
    }
    return lit;
}

QString EdgeScreens::text() const
{
    switch (mode) {
    case Mode::Window:
        return kWindow;
    case Mode::All:
        return kAll;
    case Mode::Named:
        break;
    }
    QStringList parts;
    for (const QString& name : names)
        parts << escaped(name);
    return parts.join(u',');
}

std::optional<EdgeScreens> EdgeScreens::FromText(const QString& text)
{
    if (text == kWindow)
        return Window();
    if (text == kAll)
        return All();
    const QStringList names = split(text);
    if (names.isEmpty())
        return std::nullopt;
    return Named(names);
}

QStringList EdgeScreens::list() const
{
    return mode == Mode::Named ? names : QStringList{text()};
}

std::optional<EdgeScreens> EdgeScreens::FromList(const QStringList& list)
{
    if (list == QStringList{kWindow})
        return Window();
    if (list == QStringList{kAll})
        return All();
    QStringList names;
    for (const QString& name : list) {
        if (!name.isEmpty() && !names.contains(name))
            names << name;
    }
    if (names.isEmpty())
        return std::nullopt;
    return Named(names);
}

std::optional<EdgeScreens> EdgeScreens::Choose(const QStringList& words,
                                               const QList<QScreen*>& screens, QString* error)
{
    if (words == QStringList{kWindow})
        return Window();
    if (words == QStringList{kAll})
        return All();
    QStringList names;
    for (const QString& word : words) {
        QScreen* screen = ScreenChoice::ByNameOrNumber(screens, word);
        if (!screen) {
            QStringList known;
            int number = 0;
            for (const QScreen* each : screens)
                known << QStringLiteral("%1 (%2)").arg(each->name()).arg(++number);
            *error = AppText::kMeldungKeinRandlichtBildschirm().arg(
                AppText::Quoted(word), known.join(QStringLiteral(", ")));
            return std::nullopt;
        }
        if (!names.contains(screen->name()))
            names << screen->name();
    }
    if (names.isEmpty()) {
        *error =
            AppText::kMeldungKeinRandlichtBildschirm().arg(AppText::Quoted(QString()), QString());
        return std::nullopt;
    }
    return Named(names);
}

} // namespace edgelight
