// SPDX-License-Identifier: MIT
#include "updates/UpdatesPlugin.h"

#include <QCoreApplication>
#include <QDir>
#include <QJsonObject>
#include <QLoggingCategory>
#include <QPluginLoader>

#include "updates/UpdatesTransport.h"

// Warnings reach stderr by default: a check that cannot run says why in one line.
Q_LOGGING_CATEGORY(lcUpdatesPlugin, "lumivar.updates", QtInfoMsg)

namespace UpdatesPlugin {

QString FileName()
{
    return QStringLiteral(LUMIVAR_UPDATES_PLUGIN_NAME);
}

QStringList Folders()
{
    const QString appDir = QCoreApplication::applicationDirPath();
    QStringList folders{appDir};
    const QString installed =
        QDir::cleanPath(appDir + u'/' + QStringLiteral(LUMIVAR_UPDATES_PLUGIN_RELATIVE));
    if (installed != appDir)
        folders << installed;
    return folders;
}

UpdatesTransport* Load(const QStringList& folders)
{
    const auto refuse = [](const QString& why) {
        qCWarning(lcUpdatesPlugin).noquote() << "cannot check for updates:" << why;
        return nullptr;
    };
    QString notFound;
    for (const QString& folder : folders) {
        QPluginLoader loader(QDir(folder).absoluteFilePath(FileName()));
        if (loader.fileName().isEmpty()) {
            loader.load(); // only for its words
            notFound = loader.errorString();
            continue;
        }
        // The first folder that holds it decides. Its metadata is read without loading it: a
        // plug-in of another interface is never run.
        const QString iid = loader.metaData().value(QLatin1String("IID")).toString();
        if (!iid.isEmpty() && iid != QLatin1String(LUMIVAR_UPDATES_TRANSPORT_IID)) {
            return refuse(
                QStringLiteral("%1 is a plug-in for %2, not for %3")
                    .arg(loader.fileName(), iid, QLatin1String(LUMIVAR_UPDATES_TRANSPORT_IID)));
        }
        // The loader keeps the plug-in loaded when it goes (QPluginLoader unloads only when
        // asked), and its object lives until the program ends.
        QObject* instance = loader.instance();
        if (auto* transport = qobject_cast<UpdatesTransport*>(instance))
            return transport;
        return refuse(
            instance ? QStringLiteral("%1 is not the update check's plug-in").arg(loader.fileName())
                     : loader.errorString());
    }
    return refuse(QStringLiteral("no %1 in %2: %3")
                      .arg(FileName(), folders.join(QStringLiteral(", ")), notFound));
}

} // namespace UpdatesPlugin
