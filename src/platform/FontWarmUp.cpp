// SPDX-License-Identifier: MIT
#include "platform/FontWarmUp.h"

#ifdef LUMIVAR_HAS_FONTCONFIG
#include <fontconfig/fontconfig.h>
#include <pthread.h>
#include <sched.h>
#endif

namespace platform {

#ifdef LUMIVAR_HAS_FONTCONFIG
struct FontWarmUp::Reader {
    pthread_t thread;
};

namespace {
void* readConfiguration(void*)
{
    // FcInit is safe to call from any thread; a second caller finds the configuration loaded.
    FcInit();
    return nullptr;
}
} // namespace

FontWarmUp::FontWarmUp()
{
    pthread_attr_t attributes;
    if (pthread_attr_init(&attributes) != 0)
        return;
#ifdef __linux__
    // Linux puts a new thread on its parent's processor, and there the new one runs first: the
    // start would wait a millisecond or more until the scheduler moved one of them. The reader
    // starts on any other processor this process may use, where there is one.
    cpu_set_t usable;
    CPU_ZERO(&usable);
    const int here = sched_getcpu();
    if (sched_getaffinity(0, sizeof usable, &usable) == 0 && here >= 0 && here < CPU_SETSIZE &&
        CPU_ISSET(here, &usable) && CPU_COUNT(&usable) > 1) {
        CPU_CLR(here, &usable);
        pthread_attr_setaffinity_np(&attributes, sizeof usable, &usable);
    }
#endif
    auto reader = std::make_unique<Reader>();
    // A set the system refuses (a container's processors changed meanwhile) is no reason to
    // read the configuration later.
    if (pthread_create(&reader->thread, &attributes, readConfiguration, nullptr) == 0 ||
        pthread_create(&reader->thread, nullptr, readConfiguration, nullptr) == 0)
        m_reader = std::move(reader);
    pthread_attr_destroy(&attributes);
}

FontWarmUp::~FontWarmUp()
{
    if (m_reader)
        pthread_join(m_reader->thread, nullptr);
}
#else
struct FontWarmUp::Reader {};
FontWarmUp::FontWarmUp() = default;
FontWarmUp::~FontWarmUp() = default;
#endif

} // namespace platform
