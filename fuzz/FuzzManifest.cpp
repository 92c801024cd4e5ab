// SPDX-License-Identifier: MIT
// Any bytes as a manifest never crash; whenever an offer is made, its link is exactly a trusted
// prefix followed by ASCII digits only, and its version has four parts newer than the running
// one.
#include <algorithm>
#include <array>
#include <cstdint>
#include <cstdlib>

#include "platform/Basic.h"
#include "updates/Manifest.h"

namespace {
const Manifest::RunningVersion kRunning{{1, 1, 0, 2}};
const QStringList kPrefixes{QStringLiteral("https://www.example.com/"),
                            QStringLiteral("https://www.example.net/"),
                            QStringLiteral("https://www.example.org/")};

bool trustedLink(const QString& link)
{
    for (const QString& prefix : kPrefixes) {
        if (!link.startsWith(prefix))
            continue;
        for (QChar c : QStringView(link).mid(prefix.size())) {
            if (c < u'0' || c > u'9')
                return false;
        }
        return true;
    }
    return false;
}

// Four parts, newer than the running version as a tuple of numbers.
bool newerFourParts(const QString& version)
{
    const QStringList parts = version.split(u'.');
    if (parts.size() != 4)
        return false;
    std::array<double, 4> offered{};
    std::transform(parts.begin(), parts.end(), offered.begin(), platform::Val);
    const std::array<double, 4> running{double(kRunning.parts[0]), double(kRunning.parts[1]),
                                        double(kRunning.parts[2]), double(kRunning.parts[3])};
    return running < offered;
}
} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    const QString content = QString::fromUtf8(reinterpret_cast<const char*>(data), qsizetype(size));
    for (const char* platform : {"macOS", "Windows", "Linux"}) {
        const auto offer = Manifest::FindOffer(content, QStringLiteral("Lumivar"),
                                               QString::fromUtf8(platform), kPrefixes, kRunning);
        if (offer && (!trustedLink(offer->link) || !newerFourParts(offer->version)))
            std::abort();
    }
    return 0;
}
