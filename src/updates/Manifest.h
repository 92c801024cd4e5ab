#pragma once
// Reading the update manifest: LF lines of five TAB fields (product, platform, version,
// explanation, download link). The line nearest to the end for this product and platform
// decides; it offers its version when its link is trusted and its version is newer than the
// running one. Pure functions on QtCore, so they can be tested and fuzzed on their own.
#include <QString>
#include <QStringList>
#include <optional>

namespace Manifest {

struct Offer {
    QString version;
    QString explanation;
    QString link;
};

// The offer the manifest makes to this product on this platform, or nothing ("no newer
// version").
std::optional<Offer> FindOffer(const QString& content, const QString& appName,
                               const QString& appPlatform, const QStringList& trustedPrefixes);

// True when link is one of the trusted prefixes (tried in order) followed by nothing but the
// digits 0 to 9.
bool LinkOK(const QString& link, const QStringList& trustedPrefixes);

// True when every character is one of "0123456789" (other Unicode digits are not); true for the
// empty text.
bool OnlyDigits(const QString& text);

// True when version has four parts and, compared part by part as numbers, is newer than the
// running version.
bool IsNewer(const QString& version);

} // namespace Manifest
