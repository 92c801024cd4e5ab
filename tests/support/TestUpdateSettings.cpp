// SPDX-License-Identifier: MIT
// The tests' update addresses: a port on this machine that refuses connections, so that a test
// which starts the whole program never reaches past the machine. Tests of the update check run
// their own server and give its address to the Updates object they make, or to the program they
// start: LUMIVAR_TEST_MANIFEST_URL, and LUMIVAR_TEST_CA_CERTIFICATE, a PEM file the program then
// trusts. Only the tests' build of the program reads these; the shipped one links its own
// settings (src/updates/UpdateSettings.cpp).
#include "updates/Updates.h"

UpdateSettings UpdateSettings::fromBuild()
{
    UpdateSettings settings;
    settings.manifestUrl = QUrl(QStringLiteral("https://127.0.0.1:9/updates.txt"));
    settings.trustedPrefixes = {QStringLiteral("https://www.example.com/"),
                                QStringLiteral("https://www.example.net/"),
                                QStringLiteral("https://www.example.org/")};
    if (const QString url = qEnvironmentVariable("LUMIVAR_TEST_MANIFEST_URL"); !url.isEmpty())
        settings.manifestUrl = QUrl(url);
    settings.caFile = qEnvironmentVariable("LUMIVAR_TEST_CA_CERTIFICATE");
    return settings;
}
