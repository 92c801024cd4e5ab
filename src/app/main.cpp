// SPDX-License-Identifier: MIT
#include <QCoreApplication>
#include <QLocale>
#include <cstdio>
#include <functional>
#include <memory>
#include <optional>

#include "app/App.h"
#include "app/CommandLine.h"
#include "desktop/SingleInstance.h"
#include "platform/DisplayGuard.h"
#include "platform/FontWarmUp.h"
#include "platform/Localization.h"
#include "platform/StartupTheme.h"
#include "scenes/ScenesStore.h"
#include "ui/Texts.h"

namespace {
// Writes the line, in the user's language, to stderr; before any application object exists.
void sayInUserLanguage(int argc, char* argv[], const std::function<QString()>& message)
{
    QCoreApplication core(argc, argv);
    platform::InstallTranslations(platform::TranslationFolders(), QLocale::system());
    std::fputs((QStringLiteral("lumivar: ") + message() + u'\n').toLocal8Bit().constData(), stderr);
}

// Parses again with the texts in the user's language and the scenes the Szenen menu lists (their
// names are in that language too), with no display. Help, version and bad input are printed and
// give the exit status; nullopt when the program is to run.
std::optional<int> printedInUserLanguage(int argc, char* argv[])
{
    QCoreApplication core(argc, argv);
    platform::InstallTranslations(platform::TranslationFolders(), QLocale::system());
    const ParsedCommandLine parsed =
        ParseCommandLine(QCoreApplication::arguments(), scenes::ListedNames());
    if (parsed.action == ParsedCommandLine::Action::Run)
        return std::nullopt;
    std::FILE* out = parsed.action == ParsedCommandLine::Action::Error ? stderr : stdout;
    std::fputs(parsed.output.toLocal8Bit().constData(), out);
    return parsed.exitStatus();
}
} // namespace

int main(int argc, char* argv[])
{
    QStringList arguments;
    for (int i = 0; i < argc; ++i)
        arguments << QString::fromLocal8Bit(argv[i]);
    const ParsedCommandLine parsed = ParseCommandLine(arguments);
    // A scene's name is checked here, before it goes to a running instance or opens a window.
    if (parsed.action != ParsedCommandLine::Action::Run || !parsed.options.scene.isEmpty()) {
        if (const std::optional<int> status = printedInUserLanguage(argc, argv))
            return *status;
    }

    // Qt's messages are held from here until the application object has found a display, so a
    // start without one prints its one line and nothing that only follows from it (the single
    // instance's look for the runtime folder warns when XDG_RUNTIME_DIR is unset).
    auto display = std::make_unique<platform::DisplayGuard>();

    // One program per preferences file: a later start hands its options over and ends.
    desktop::SingleInstance instance(App::InstanceKey());
    switch (instance.handOff(ToArguments(parsed.options))) {
    case desktop::SingleInstance::HandOff::Delivered:
        return 0;
    case desktop::SingleInstance::HandOff::Failed:
        sayInUserLanguage(argc, argv, [&instance] {
            return AppText::kMeldungNichtÜbernommen().arg(instance.errorString());
        });
        return 1;
    case desktop::SingleInstance::HandOff::NoInstance:
        // A light that is not on needs no turning off: nothing starts for it.
        if (parsed.options.commands.quit || parsed.options.commands.off)
            return 0;
        break;
    }

    const platform::FontWarmUp fonts;
    platform::StartupTheme theme;
    App app(argc, argv);
    display.reset();
    theme.restore();
    app.SetStartOptions(parsed.options);
    app.SetInstanceChannel(&instance);
    return app.Run();
}
