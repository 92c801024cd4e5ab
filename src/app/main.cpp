// SPDX-License-Identifier: MIT
#include <QCoreApplication>
#include <QLocale>
#include <cstdio>
#include <memory>
#include <optional>

#include "app/App.h"
#include "app/CommandLine.h"
#include "desktop/SingleInstance.h"
#include "edgelight/XWaylandBand.h"
#include "platform/DisplayGuard.h"
#include "platform/Localization.h"
#include "scenes/ScenesStore.h"
#include "text/Stderr.h"
#include "text/Texts.h"

namespace {
// Parses again with the texts in the user's language and the scenes the Szenen menu lists (their
// names are in that language too). Help, version and bad input are printed and give the exit
// status; nullopt when the program is to run.
std::optional<int> printedInUserLanguage()
{
    platform::InstallTranslations(platform::TranslationFolders(), QLocale::system());
    const ParsedCommandLine parsed =
        ParseCommandLine(QCoreApplication::arguments(), scenes::ListedNames());
    if (parsed.action == ParsedCommandLine::Action::Run)
        return std::nullopt;
    if (parsed.action == ParsedCommandLine::Action::Error)
        Stderr::Write(parsed.output);
    else
        std::fputs(parsed.output.toLocal8Bit().constData(), stdout);
    return parsed.exitStatus();
}

// Hands the options to the running Lumivar; its answer is this start's message and status.
// nullopt when none runs.
std::optional<int> handedOver(desktop::SingleInstance& instance, const CommandLineOptions& options)
{
    switch (instance.handOff(ToArguments(options))) {
    case desktop::SingleInstance::HandOff::Delivered: {
        // What --status asked for is the answer itself; a refusal stays a message.
        const desktop::SingleInstance::Answer answer = instance.answer();
        if (options.status && answer.status == 0)
            std::fputs(answer.message.toLocal8Bit().constData(), stdout);
        else
            Stderr::Write(answer.message);
        return answer.status;
    }
    case desktop::SingleInstance::HandOff::Failed: {
        // In the user's language (there is an application object, but maybe no translator yet).
        const platform::InstalledTranslations translations =
            platform::InstallTranslations(platform::TranslationFolders(), QLocale::system());
        Stderr::Say(AppText::kMeldungNichtÜbernommen().arg(instance.errorString()));
        return 1;
    }
    case desktop::SingleInstance::HandOff::NoInstance:
        break;
    }
    return std::nullopt;
}
} // namespace

int main(int argc, char* argv[])
{
    // The edge light's windows on XWayland, for the program running on Wayland.
    if (argc == 2 && qstrcmp(argv[1], edgelight::XWaylandBand::kHelperArgument) == 0)
        return edgelight::RunXWaylandBandHelper(argc, argv);

    QStringList arguments;
    for (int i = 0; i < argc; ++i)
        arguments << QString::fromLocal8Bit(argv[i]);
    const ParsedCommandLine parsed = ParseCommandLine(arguments);

    // Qt's messages are held from here until the application object has found a display, so a
    // start without one prints its one line and nothing that only follows from it.
    auto display = std::make_unique<platform::DisplayGuard>();

    // One program per preferences file: a later start hands its options over and ends with the
    // running one's answer. Neither that nor help, version and bad input need a display.
    desktop::SingleInstance instance(App::AppId(), App::InstanceKey());
    {
        QCoreApplication core(argc, argv);
        // A scene's name is checked here, before it goes to a running instance or opens a window.
        if (parsed.action != ParsedCommandLine::Action::Run || !parsed.options.scene.isEmpty()) {
            if (const std::optional<int> status = printedInUserLanguage())
                return *status;
        }
        if (const std::optional<int> status = handedOver(instance, parsed.options))
            return *status;
        // The light as it was left, without a window: a status asks for nothing to start.
        if (parsed.options.status) {
            platform::InstallTranslations(platform::TranslationFolders(), QLocale::system());
            std::fputs(App::StoredStatusLines().toLocal8Bit().constData(), stdout);
            return 0;
        }
        // A light that is not on needs no turning off: nothing starts for it.
        if (parsed.options.commands.quit || parsed.options.commands.off)
            return 0;
    }

    App app(argc, argv);
    display.reset();
    // The screens are known now: a start that names one for the edge light that is not there
    // ends as bad input does.
    if (const QString refusal = LightSystem::Refusal(parsed.options); !refusal.isEmpty()) {
        Stderr::Write(refusal);
        return 2;
    }
    switch (instance.listen()) {
    case desktop::SingleInstance::Listen::Taken:
        // A start at the same moment became the first.
        if (const std::optional<int> status = handedOver(instance, parsed.options))
            return *status;
        break; // and has ended since: this one runs on its own
    case desktop::SingleInstance::Listen::Listening:
        app.SetInstanceChannel(&instance);
        break;
    case desktop::SingleInstance::Listen::Alone:
        break;
    }
    app.SetStartOptions(parsed.options);
    return app.Run();
}
