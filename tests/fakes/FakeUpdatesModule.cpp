// SPDX-License-Identifier: MIT
// Libraries under the update module's name that make no transport: one without the entry point
// (LUMIVAR_FAKE_NO_ENTRY); one whose entry point needs a function no program has
// (LUMIVAR_FAKE_NEEDS_MISSING), as a module does that needs what its program does not export;
// one whose entry point refuses every program, as a module of another version does.
#include "updates/UpdatesTransport.h"

#if defined(LUMIVAR_FAKE_NO_ENTRY)
extern "C" Q_DECL_EXPORT int lumivarSomethingElse()
{
    return 0;
}
#elif defined(LUMIVAR_FAKE_NEEDS_MISSING)
extern "C" UpdatesTransport* lumivarNotInAnyProgram();

extern "C" Q_DECL_EXPORT UpdatesTransport* lumivarCreateUpdatesTransport(const char*)
{
    return lumivarNotInAnyProgram();
}
#else
extern "C" Q_DECL_EXPORT UpdatesTransport* lumivarCreateUpdatesTransport(const char*)
{
    return nullptr;
}
#endif
