// SPDX-License-Identifier: MIT
#include "updates/Manifest.h"

#include "platform/Basic.h"

namespace Manifest {

// Picks the one manifest line that decides for a product and platform, and tests whether it makes
// an offer. FindOffer scans from the end, then passes the line's link to LinkOK, which uses
// OnlyDigits for the part after the prefix, and its version to IsNewer. Nothing here keeps state,
// so the result depends on the arguments alone.
QString RunningVersion::text() const
{
    return QStringLiteral("%1.%2.%3.%4").arg(parts[0]).arg(parts[1]).arg(parts[2]).arg(parts[3]);
}

std::optional<Offer> FindOffer(const QString& content, const QString& appName,
                               const QString& appPlatform, const QStringList& trustedPrefixes,
                               const RunningVersion& running)
{
    const QStringList lines = content.split(u'\n');
    for (qsizetype i = lines.size() - 1; i >= 0; --i) {
        // Only LF is split off: a CR before it would stay in the link field and fail OnlyDigits.
        const QStringList fields = lines[i].split(u'\t');
        if (fields.size() != 5 || fields[0] != appName || fields[1] != appPlatform)
            continue;
        // This line decides; no line above it is looked at.
        if (LinkOK(fields[4], trustedPrefixes) && IsNewer(fields[2], running))
            return Offer{fields[2], fields[3], fields[4]};
        return std::nullopt;
    }
    return std::nullopt;
}

bool LinkOK(const QString& link, const QStringList& trustedPrefixes)
{
    for (const QString& prefix : trustedPrefixes) {
        // Every link starts with an empty prefix, so one is skipped. The first prefix that matches
        // settles the answer, even if a later one matches too.
        if (!prefix.isEmpty() && link.startsWith(prefix))
            return OnlyDigits(link.mid(prefix.size()));
    }
    return false;
}

bool OnlyDigits(const QString& text)
{
    for (qsizetype i = text.size() - 1; i >= 0; --i) {
        const char16_t c = text[i].unicode();
        if (c < u'0' || c > u'9')
            return false;
    }
    return true;
}

bool IsNewer(const QString& offered, const RunningVersion& running)
{
    const QStringList parts = offered.split(u'.');
    if (parts.size() != 4)
        return false;
    for (int i = 0; i < 4; ++i) {
        const double part = platform::Val(parts[i]);
        if (part > double(running.parts[i]))
            return true;
        if (part < double(running.parts[i]))
            return false;
    }
    return false; // the same version
}

} // namespace Manifest
