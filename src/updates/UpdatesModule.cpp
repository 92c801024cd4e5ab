// SPDX-License-Identifier: MIT
#include "updates/UpdatesModule.h"

#include <QCoreApplication>
#include <QDir>
#include <QFileInfo>
#include <QLibrary>
#include <QLoggingCategory>

#include "app/Version.h"

// Warnings reach stderr by default: a check that cannot run says why in one line.
Q_LOGGING_CATEGORY(lcUpdatesModule, "lumivar.updates", QtInfoMsg)

namespace UpdatesModule {

QString FileName()
{
    return QStringLiteral(LUMIVAR_UPDATES_MODULE_NAME);
}

QStringList Folders()
{
    const QString appDir = QCoreApplication::applicationDirPath();
    QStringList folders{appDir};
    const QString installed =
        QDir::cleanPath(appDir + u'/' + QStringLiteral(LUMIVAR_UPDATES_MODULE_RELATIVE));
    if (installed != appDir)
        folders << installed;
    return folders;
}

std::unique_ptr<UpdatesTransport> Load(const QStringList& folders)
{
    QString path;
    for (const QString& folder : folders) {
        const QFileInfo candidate(QDir(folder).filePath(FileName()));
        if (candidate.exists()) {
            path = candidate.absoluteFilePath();
            break;
        }
    }
    if (path.isEmpty()) {
        qCWarning(lcUpdatesModule).noquote()
            << QStringLiteral("cannot check for updates: no %1 in %2")
                   .arg(FileName(), folders.join(QStringLiteral(", ")));
        return nullptr;
    }
    QLibrary library(path);
    // Every symbol bound now: a module that needs one the program lacks fails here, not later.
    library.setLoadHints(QLibrary::ResolveAllSymbolsHint);
    if (!library.load()) {
        qCWarning(lcUpdatesModule).noquote()
            << QStringLiteral("cannot check for updates: %1").arg(library.errorString());
        return nullptr;
    }
    // The library stays loaded when `library` goes: QLibrary unloads only when asked.
    const auto create =
        reinterpret_cast<UpdatesTransportFactory>(library.resolve(kUpdatesTransportFactoryName));
    if (!create) {
        qCWarning(lcUpdatesModule).noquote()
            << QStringLiteral("cannot check for updates: %1 has no %2")
                   .arg(path, QLatin1String(kUpdatesTransportFactoryName));
        return nullptr;
    }
    std::unique_ptr<UpdatesTransport> transport(create(Version::ShortVersion.toUtf8().constData()));
    if (!transport) {
        qCWarning(lcUpdatesModule).noquote()
            << QStringLiteral("cannot check for updates: %1 is not for Lumivar %2")
                   .arg(path, Version::ShortVersion);
    }
    return transport;
}

} // namespace UpdatesModule
