// SPDX-License-Identifier: MIT
// The tests' update addresses: a port on this machine that refuses connections, so that a test
// which starts the whole program never reaches past the machine. Tests of the update check run
// their own server and give its address to the Updates object they make.
#include "updates/Updates.h"

UpdateSettings UpdateSettings::fromBuild()
{
    UpdateSettings settings;
    settings.manifestUrl = QUrl(QStringLiteral("https://127.0.0.1:9/updates.txt"));
    settings.trustedPrefixes = {QStringLiteral("https://www.example.com/"),
                                QStringLiteral("https://www.example.net/"),
                                QStringLiteral("https://www.example.org/")};
    return settings;
}
