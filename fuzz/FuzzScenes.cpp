// SPDX-License-Identifier: MIT
// Any bytes read as a scenes file never crash and give at most 100 valid scenes, none with a name
// longer than 100 units; what the program then writes reads back to the same scenes with no line
// skipped, and writing them again gives the same bytes.
#include <cstdint>
#include <cstdlib>

#include "scenes/ScenesFile.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    using namespace scenes;
    const QByteArray bytes(reinterpret_cast<const char*>(data), qsizetype(size));
    const ParsedScenes first = ParseScenes(bytes);
    if (first.scenes.size() > kMaxScenes)
        std::abort();
    for (const Scene& scene : first.scenes) {
        if (scene.name.isEmpty() || scene.name.size() > kMaxNameLength || !InRange(scene.values))
            std::abort();
    }
    const QByteArray written = FormatScenes(first.scenes);
    const ParsedScenes second = ParseScenes(written);
    if (second.damaged != 0 || second.overLimit != 0 || second.scenes != first.scenes)
        std::abort();
    if (FormatScenes(second.scenes) != written)
        std::abort();
    return 0;
}
