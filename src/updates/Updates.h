// SPDX-License-Identifier: MIT
#pragma once
// The update check. It fetches the manifest, decides what it means and reports the result; the
// messages and the browser are the business of whoever listens (UpdateMessages).
//
// The start's check (AskP true) and the user's check (AskP false) report the same kinds of
// result: an offer (a newer version with a trusted link), nothing newer, or a failure with its
// reason. An answer whose status is not 2xx is a failure, never searched like a manifest.
//
// The connection is made by the first check and kept for every later one. Its plug-in is loaded
// by the first check too; when it is missing, the check fails (UpdateFailure::NoModule) and the
// next one looks for it again.
#include <QByteArray>
#include <QList>
#include <QObject>
#include <QStringList>
#include <QUrl>
#include <memory>

#include "updates/Manifest.h"
#include "updates/UpdatesConnection.h"

struct UpdateSettings {
    QUrl manifestUrl;             // empty: the build does not look for updates
    QStringList trustedPrefixes;  // in the order tested, each "https://" + host + "/"
    int asyncTimeoutSeconds = 60; // the start's check
    int syncTimeoutSeconds = 10;  // the user's check
    // A PEM file trusted in place of the system's certificate bundle; empty, the system's store
    // alone. The program's settings never name one; the tests' name their own certificate.
    QString caFile;
    // Where the connection's plug-in is looked for; empty, beside the program and then where it
    // is installed. The program's settings never name one; the tests' name their own folders.
    QStringList pluginFolders;

    bool enabled() const { return !manifestUrl.isEmpty(); }

    // The addresses the build was configured with (defined apart from the library: the program
    // links the configured ones, the tests their own).
    static UpdateSettings fromBuild();
};

struct UpdateResult {
    enum class Kind { Offer, NoneNewer, Failed };
    Kind kind = Kind::NoneNewer;
    bool AskP = true;                                    // the start's check, not the user's
    Manifest::Offer offer;                               // Kind::Offer
    UpdateFailure failure = UpdateFailure::NoConnection; // Kind::Failed
    int status = 0;                                      // the HTTP status, when there was one
};

class Updates : public QObject {
    Q_OBJECT
public:
    Updates(UpdateSettings settings, Manifest::RunningVersion running, QObject* parent = nullptr);
    ~Updates() override;

    void CheckForUpdates(const QString& productName, const QString& platformName);
    void CheckForUpdatesSync(const QString& productName, const QString& platformName);
    // Searches a manifest for this product and platform and reports what it offers.
    void SearchForUpdate(const QString& content);

    const Manifest::RunningVersion& runningVersion() const { return m_running; }

    // Module state.
    QString AppName;
    QString AppPlatform;
    std::unique_ptr<UpdatesConnection> myUpdatesConnection; // created by the first check
    bool AskP = true;

signals:
    // Once per check that was not dropped; for the user's check before CheckForUpdatesSync
    // returns.
    void resultReady(const UpdateResult& result);

private:
    void prepare(const QString& productName, const QString& platformName);
    void answered(int status, const QString& body);
    void failed(UpdateFailure failure, int status = 0);

    UpdateSettings m_settings;
    Manifest::RunningVersion m_running;
};
