// SPDX-License-Identifier: MIT
// The update check's addresses as the build was configured. Kept apart from the library, so
// that the tests link addresses on this machine and never reach out of it.
#include "lumivar_config.h"
#include "updates/Updates.h"

UpdateSettings UpdateSettings::fromBuild()
{
    UpdateSettings settings;
    settings.manifestUrl = QUrl(QStringLiteral(LUMIVAR_MANIFEST_URL)); // empty: no check
    settings.trustedPrefixes = {QStringLiteral(LUMIVAR_TRUSTED_PREFIX_1),
                                QStringLiteral(LUMIVAR_TRUSTED_PREFIX_2),
                                QStringLiteral(LUMIVAR_TRUSTED_PREFIX_3)};
    return settings;
}
