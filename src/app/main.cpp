// SPDX-License-Identifier: MIT
#include <QCoreApplication>
#include <QLocale>
#include <cstdio>
#include <memory>
#include <optional>

#include "app/App.h"
#include "app/CommandLine.h"
#include "desktop/SingleInstance.h"
#include "platform/DisplayGuard.h"
#include "platform/Localization.h"
#include "scenes/ScenesStore.h"

namespace {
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

    // One program per preferences file: a later start hands its options over and ends.
    desktop::SingleInstance instance(App::InstanceKey());
    switch (instance.handOff(ToArguments(parsed.options))) {
    case desktop::SingleInstance::HandOff::Delivered:
        return 0;
    case desktop::SingleInstance::HandOff::Failed:
        std::fprintf(stderr, "lumivar: Lumivar is running but did not take the options: %s\n",
                     instance.errorString().toLocal8Bit().constData());
        return 1;
    case desktop::SingleInstance::HandOff::NoInstance:
        break;
    }

    auto display = std::make_unique<platform::DisplayGuard>();
    App app(argc, argv);
    display.reset();
    app.SetStartOptions(parsed.options);
    app.SetInstanceChannel(&instance);
    return app.Run();
}
