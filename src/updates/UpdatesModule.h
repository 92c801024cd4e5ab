// SPDX-License-Identifier: MIT
#pragma once
// Finds and loads the update check's module, which makes the program's UpdatesTransport. Linux
// binds a program's libraries at its start, so the connection's libraries (Qt Network, its TLS
// plug-in, OpenSSL) stay out of a start only by being in a module opened when a check needs them.
//
// A module once loaded stays loaded: the transports it made may live until the program ends.
#include <QString>
#include <QStringList>
#include <memory>

#include "updates/UpdatesTransport.h"

namespace UpdatesModule {

// The module's file name on this platform, such as liblumivar_updates.so.
QString FileName();

// Where the program looks for the module, in order: its own folder (the build folder, where the
// module is built beside the program), then where the module is installed relative to it
// (<prefix>/lib/.../lumivar from <prefix>/bin on Linux, the bundle's PlugIns on macOS).
QStringList Folders();

// A new transport from the module in the first of folders that holds one, or nullptr after one
// line on stderr that says why: no folder holds it, it does not load (not a library, a library it
// needs missing, a symbol of the program it needs missing), it has no entry point, or it was built
// for another version of the program.
std::unique_ptr<UpdatesTransport> Load(const QStringList& folders = Folders());

} // namespace UpdatesModule
