#pragma once
// The update check. It fetches the manifest and offers what Manifest::FindOffer finds in it.
//
// The start's check (AskP true) is silent unless it has something to offer, which it does in a
// dialog; the user's check (AskP false) opens the download page at once, or says that nothing
// newer exists.
#include <QObject>
#include <QSslConfiguration>
#include <QStringList>
#include <QUrl>
#include <memory>
#include <optional>

#include "updates/UpdatesConnection.h"

struct UpdateSettings {
    QUrl manifestUrl;
    QStringList trustedPrefixes;  // in the order tested, each "https://" + host + "/"
    int asyncTimeoutSeconds = 60; // the start's check
    int syncTimeoutSeconds = 10;  // the user's check

    // The addresses the build was configured with (defined apart from the library: the program
    // links the configured ones, the tests their own).
    static UpdateSettings fromBuild();
};

class Updates : public QObject {
public:
    explicit Updates(UpdateSettings settings, QObject* parent = nullptr);
    ~Updates() override;

    // Whether this build looks for updates at all.
    static bool Enabled();

    void CheckForUpdates(const QString& productName, const QString& platformName);
    void CheckForUpdatesSync(const QString& productName, const QString& platformName);
    void SearchForUpdate(const QString& content);
    void ShowUpdate(const QString& version, const QString& explanation, const QString& link);

    // Module state.
    QString AppName;
    QString AppPlatform;
    std::unique_ptr<UpdatesConnection> myUpdatesConnection;
    bool AskP = true;

    // Tests trust their own server's certificate through this.
    void setSslConfiguration(const QSslConfiguration& configuration);

private:
    void prepare(const QString& productName, const QString& platformName);
    void noNewerVersion();

    UpdateSettings m_settings;
    std::optional<QSslConfiguration> m_sslConfiguration;
};
