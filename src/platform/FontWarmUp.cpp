// SPDX-License-Identifier: MIT
#include "platform/FontWarmUp.h"

#ifdef LUMIVAR_HAS_FONTCONFIG
#include <fontconfig/fontconfig.h>
#endif

namespace platform {

FontWarmUp::FontWarmUp()
{
#ifdef LUMIVAR_HAS_FONTCONFIG
    // FcInit is safe to call from any thread; a second caller finds the configuration loaded.
    m_thread = std::thread([] { FcInit(); });
#endif
}

FontWarmUp::~FontWarmUp()
{
    if (m_thread.joinable())
        m_thread.join();
}

} // namespace platform
