// SPDX-License-Identifier: MIT
#pragma once
// Reading the update manifest: LF lines of five TAB fields (product, platform, version,
// explanation, download link). The line nearest to the end for this product and platform
// decides; it offers its version when its link is trusted and its version is newer than the
// running one. Pure functions on QtCore, so they can be tested and fuzzed on their own.
#include <QString>
#include <QStringList>
#include <array>
#include <optional>

namespace Manifest {

// The running program's version: major, minor, bug and stage (0 development, 1 alpha, 2 beta,
// 3 final).
struct RunningVersion {
    std::array<int, 4> parts{};
    // "1.1.0.2": the four numbers joined by ".".
    QString text() const;
};

struct Offer {
    QString version;
    QString explanation;
    QString link;
};

// The offer the manifest makes to this product on this platform, or nothing ("no newer
// version").
std::optional<Offer> FindOffer(const QString& content, const QString& appName,
                               const QString& appPlatform, const QStringList& trustedPrefixes,
                               const RunningVersion& running);

// True when link is one of the trusted prefixes (tried in order) followed by nothing but the
// digits 0 to 9.
bool LinkOK(const QString& link, const QStringList& trustedPrefixes);

// True when every character is one of "0123456789" (other Unicode digits are not); true for the
// empty text.
bool OnlyDigits(const QString& text);

// True when offered has four parts and, compared part by part as numbers, is newer than running.
bool IsNewer(const QString& offered, const RunningVersion& running);

} // namespace Manifest
