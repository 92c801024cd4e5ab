// SPDX-License-Identifier: MIT
#pragma once
// Finds and loads the update check's plug-in (liblumivar_updates), which makes its HTTPS
// requests on libcurl. Linux binds a program's libraries at its start, so libcurl and the
// libraries behind it stay out of a start only by being in a plug-in loaded when a check needs
// them. A plug-in once loaded stays loaded: its requests may live until the program ends.
#include <QString>
#include <QStringList>

class UpdatesTransport;

namespace UpdatesPlugin {

// The plug-in's file name on this platform, such as liblumivar_updates.so.
QString FileName();

// Where the program looks for the plug-in, in order: its own folder (the build folder, where it
// is built beside the program), then where it is installed relative to the program
// (<prefix>/lib/<multiarch>/lumivar from <prefix>/bin on Debian, the bundle's PlugIns on macOS;
// beside the program on Windows).
QStringList Folders();

// The transport of the plug-in in the first of folders that holds one, or nullptr after one line
// on stderr that says why, in QPluginLoader's words: no folder holds it, it is no library or no
// Qt plug-in, a library it needs is missing, or it is a plug-in of another interface.
UpdatesTransport* Load(const QStringList& folders);

} // namespace UpdatesPlugin
