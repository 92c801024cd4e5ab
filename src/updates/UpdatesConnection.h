// SPDX-License-Identifier: MIT
#pragma once
// The HTTPS connection of the update check. The requests themselves are made by the libcurl
// plug-in (updates/UpdatesTransport.h says how each is bounded), which the first request loads;
// this side waits for the user's check and turns outcomes into signals. The GUI thread never
// waits for the network: the outcome comes back through a queued call.
//
// A request that brought a complete response emits contentReceived with URL, status and body,
// whatever the status. One that brought none emits requestFailed with the reason: it was refused,
// its TLS session failed, its time-out ended it, a redirect was refused, its response was cut
// off, malformed or over the bounds, or the plug-in is missing or does not load (NoModule; the
// next request looks for it again). A dropped one emits nothing.
#include <QByteArray>
#include <QObject>
#include <QString>
#include <QStringList>
#include <QUrl>
#include <memory>
#include <optional>

#include "updates/UpdatesTransport.h"

class QEventLoop;

class UpdatesConnection : public QObject {
    Q_OBJECT
public:
    static constexpr int kMaxRedirects = UpdatesTransport::kMaxRedirects;
    static constexpr qsizetype kMaxHeaderBytes = UpdatesTransport::kMaxHeaderBytes;
    static constexpr qsizetype kMaxBodyBytes = UpdatesTransport::kMaxBodyBytes;

    // caFile: a PEM file of certificates trusted in place of the system's bundle (the system's
    // certificate folder still counts); empty for the system's store alone. pluginFolders: where
    // the plug-in is looked for; empty for UpdatesPlugin::Folders(). Only the tests name either.
    explicit UpdatesConnection(QString caFile = QString(), QStringList pluginFolders = {},
                               QObject* parent = nullptr);
    ~UpdatesConnection() override;

    // Sends the request and returns at once; the outcome arrives later on this thread. A request
    // still under way is dropped.
    void Send(const QByteArray& method, const QUrl& url, int timeoutSeconds);
    // Sends the request and returns when it has ended, after its outcome has been emitted. The
    // windows keep painting meanwhile; input made during the wait is discarded.
    void SendSync(const QByteArray& method, const QUrl& url, int timeoutSeconds);

    // Drops the request under way, if any: its transfer is cancelled and its thread gone when
    // this returns; it emits nothing, and SendSync returns.
    void DropPending();
    bool HasPending() const { return m_pending != nullptr; }

signals:
    void contentReceived(const QUrl& url, int status, const QString& body);
    void requestFailed(UpdateFailure failure);

private:
    void start(const QByteArray& method, const QUrl& url, int timeoutSeconds);
    void finish(UpdatesOutcome outcome);
    void deliver(const UpdatesOutcome& outcome);

    QString m_caFile;
    QStringList m_pluginFolders;
    UpdatesTransport* m_transport = nullptr; // the plug-in's, loaded until the program ends
    std::unique_ptr<QObject> m_pending;      // the request under way
    QEventLoop* m_syncLoop = nullptr;
    std::optional<UpdatesOutcome> m_syncOutcome;
};
