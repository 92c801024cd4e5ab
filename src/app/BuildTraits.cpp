// SPDX-License-Identifier: MIT
#include "app/BuildTraits.h"

#include "lumivar_config.h"

const BuildTraits& BuildTraits::MacOS()
{
    static const BuildTraits traits{Platform::MacOS,
                                    QStringLiteral("macOS"),
                                    true,
                                    QStringLiteral("Cmd+Q"),
                                    QStringLiteral("Cmd+M"),
                                    true,
                                    false,
                                    QStringLiteral("AppSymbol2x"),
                                    QStringLiteral("\n")};
    return traits;
}

const BuildTraits& BuildTraits::Windows()
{
    static const BuildTraits traits{Platform::Windows,
                                    QStringLiteral("Windows"),
                                    false,
                                    QStringLiteral("Strg+Q"),
                                    QStringLiteral("Ctrl+M"),
                                    false,
                                    true,
                                    QStringLiteral("AppSymbol2x.png"),
                                    QStringLiteral("\r\n")};
    return traits;
}

const BuildTraits& BuildTraits::Linux()
{
    static const BuildTraits traits{Platform::Linux,
                                    QStringLiteral("Linux"),
                                    false,
                                    QStringLiteral("Ctrl+Q"),
                                    QStringLiteral("Ctrl+M"),
                                    true,
                                    false,
                                    QStringLiteral("AppSymbol2x.png"),
                                    QStringLiteral("\n")};
    return traits;
}

const BuildTraits* BuildTraits::named(const QString& name)
{
    for (const BuildTraits* traits : {&MacOS(), &Windows(), &Linux()}) {
        if (traits->platformName == name)
            return traits;
    }
    return nullptr;
}

const BuildTraits& BuildTraits::build()
{
    static const BuildTraits& traits = *named(QStringLiteral(LUMIVAR_PLATFORM));
    return traits;
}
