// SPDX-License-Identifier: MIT
#include "platform/DisplayGuard.h"

#include <QCoreApplication>
#include <QList>
#include <QLocale>
#include <cstdio>
#include <cstdlib>

#include "platform/Localization.h"
#include "text/Stderr.h"
#include "text/Texts.h"

namespace platform {

namespace {
struct HeldMessage {
    QtMsgType type;
    QByteArray category;
    QString text;
};

QtMessageHandler g_previous = nullptr;
QList<HeldMessage>* g_held = nullptr;

void holdMessage(QtMsgType type, const QMessageLogContext& context, const QString& text)
{
    if (type == QtFatalMsg) {
        // Qt found no display (or no platform plug-in that could start): nothing has been read
        // or written yet, so the program ends here, before Qt's abort(). The application object
        // is half made, far enough to read the user's language.
        if (QCoreApplication::instance())
            InstallTranslations(TranslationFolders(), QLocale::system());
        Stderr::Say(AppText::kMeldungKeineAnzeige().arg(DisplayGuard::reason(
            qgetenv("DISPLAY"), qgetenv("WAYLAND_DISPLAY"), qgetenv("QT_QPA_PLATFORM"))));
        std::_Exit(1);
    }
    g_held->append({type, QByteArray(context.category), text});
}
} // namespace

DisplayGuard::DisplayGuard()
{
    g_held = new QList<HeldMessage>;
    g_previous = qInstallMessageHandler(holdMessage);
}

DisplayGuard::~DisplayGuard()
{
    qInstallMessageHandler(g_previous);
    for (const HeldMessage& message : std::as_const(*g_held)) {
        const QMessageLogContext context(nullptr, 0, nullptr,
                                         message.category.isEmpty() ? nullptr
                                                                    : message.category.constData());
        g_previous(message.type, context, message.text);
    }
    delete g_held;
    g_held = nullptr;
}

QString DisplayGuard::reason(const QByteArray& display, const QByteArray& waylandDisplay,
                             const QByteArray& platform)
{
    QString text;
    if (display.isEmpty() && waylandDisplay.isEmpty()) {
        text = AppText::kGrundKeineAnzeigeGesetzt();
    } else {
        const auto named = [](const char* name, const QByteArray& value) {
            return value.isEmpty() ? AppText::kGrundNichtGesetzt().arg(QLatin1String(name))
                                   : QStringLiteral("%1=%2").arg(QLatin1String(name),
                                                                 QString::fromLocal8Bit(value));
        };
        text = AppText::kGrundKeineAnzeigeAntwortet().arg(named("DISPLAY", display),
                                                          named("WAYLAND_DISPLAY", waylandDisplay));
    }
    if (!platform.isEmpty())
        text += u' ' + AppText::kGrundMitPlattform().arg(QString::fromLocal8Bit(platform));
    return text;
}

} // namespace platform
