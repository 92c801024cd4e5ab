#include <QCoreApplication>
#include <QLocale>
#include <cstdio>
#include <memory>

#include "app/App.h"
#include "app/CommandLine.h"
#include "platform/DisplayGuard.h"
#include "platform/Localization.h"
#include "platform/SingleInstance.h"
#include "platform/StartupTheme.h"

namespace {
// Help, version and bad input: the texts again in the user's language, printed with no display.
int printAndExit(int argc, char* argv[])
{
    QCoreApplication core(argc, argv);
    platform::InstallTranslations(platform::TranslationFolders(), QLocale::system());
    const ParsedCommandLine parsed = ParseCommandLine(QCoreApplication::arguments());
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
    if (parsed.action != ParsedCommandLine::Action::Run)
        return printAndExit(argc, argv);

    // One program per preferences file: a later start hands its options over and ends.
    platform::SingleInstance instance(App::InstanceKey());
    switch (instance.handOff(parsed.options.toArguments())) {
    case platform::SingleInstance::HandOff::Delivered:
        return 0;
    case platform::SingleInstance::HandOff::Failed:
        std::fprintf(stderr, "lumivar: Lumivar is running but did not take the options: %s\n",
                     instance.errorString().toLocal8Bit().constData());
        return 1;
    case platform::SingleInstance::HandOff::NoInstance:
        break;
    }

    platform::StartupTheme theme;
    auto display = std::make_unique<platform::DisplayGuard>();
    App app(argc, argv);
    display.reset();
    theme.restore();
    app.SetStartOptions(parsed.options);
    app.SetInstanceChannel(&instance);
    return app.Run();
}
