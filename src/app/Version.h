#pragma once
// The version data of this release: 1.1.0 in stage beta.
#include <QString>

namespace Version {
inline constexpr int MajorVersion = 1;
inline constexpr int MinorVersion = 1;
inline constexpr int BugVersion = 0;
inline constexpr int NonReleaseVersion = 0;
inline constexpr int StageCode = 2; // 0 development, 1 alpha, 2 beta, 3 final
inline const QString ShortVersion = QStringLiteral("1.1.0b");
inline const QString PackageInfo = QStringLiteral("1.1.0b");
inline const QString Rights = QStringLiteral("\u00a9 2026 The Lumivar developers");
inline const QString LongVersion = QStringLiteral("Lumivar 1.1.0b ") + Rights;

// The running version as the update check compares and shows it: "1.1.0.2".
inline QString FourPartVersion()
{
    return QStringLiteral("%1.%2.%3.%4")
        .arg(MajorVersion)
        .arg(MinorVersion)
        .arg(BugVersion)
        .arg(StageCode);
}
} // namespace Version
