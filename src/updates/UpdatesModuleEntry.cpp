// SPDX-License-Identifier: MIT
// The entry point of the update check's module (see UpdatesTransport.h): the one symbol it
// exports. A module of another version may have another interface, so it makes nothing for a
// program that is not of its own version.
#include <type_traits>

#include "app/Version.h"
#include "updates/UpdatesConnection.h"

extern "C" Q_DECL_EXPORT UpdatesTransport* lumivarCreateUpdatesTransport(const char* programVersion)
{
    if (!programVersion || QString::fromUtf8(programVersion) != Version::ShortVersion)
        return nullptr;
    return new UpdatesConnection;
}

// The program's loader resolves the entry point by this name and calls it through this type.
static_assert(std::is_same_v<decltype(&lumivarCreateUpdatesTransport), UpdatesTransportFactory>);
