// SPDX-License-Identifier: MIT
#pragma once
// Reading the font configuration takes a good part of a start on freedesktop systems, and Qt
// does it only when the first window lays out its text. A FontWarmUp reads it on a thread of its
// own while the application object connects to the display, so the first frame does not wait
// for it; Qt then finds it read. Elsewhere it does nothing. The destructor waits for the thread.
#include <memory>

namespace platform {

class FontWarmUp {
public:
    FontWarmUp();
    ~FontWarmUp();
    FontWarmUp(const FontWarmUp&) = delete;
    FontWarmUp& operator=(const FontWarmUp&) = delete;

private:
    struct Reader;
    std::unique_ptr<Reader> m_reader;
};

} // namespace platform
