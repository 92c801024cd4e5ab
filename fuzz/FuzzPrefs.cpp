// SPDX-License-Identifier: MIT
// Any bytes read as a preferences file never crash, and what the program then saves reads back
// to the same store, in every flavour.
#include <cstdint>
#include <cstdlib>

#include "prefs/Prefs.h"

namespace {
void check(const QString& lineEnd, const QByteArray& bytes)
{
    Prefs first(lineEnd);
    first.parse(bytes);
    const QByteArray saved = first.serialize();
    Prefs second(lineEnd);
    second.parse(saved);

    const OrderedDict& a = first.PrefsDict();
    const OrderedDict& b = second.PrefsDict();
    if (a.size() != b.size())
        std::abort();
    for (qsizetype i = 0; i < a.size(); ++i) {
        const QString& key = a.keyAt(i);
        if (b.keyAt(i) != key || b.value(key).toString() != a.value(key).toString())
            std::abort();
    }
    // Saving again gives the same bytes: the line order is stable.
    if (second.serialize() != saved)
        std::abort();
}
} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    const QByteArray bytes(reinterpret_cast<const char*>(data), qsizetype(size));
    check(QStringLiteral("\n"), bytes);
    check(QStringLiteral("\r\n"), bytes);
    return 0;
}
