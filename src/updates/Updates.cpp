// SPDX-License-Identifier: MIT
#include "updates/Updates.h"

// Runs an update check from request to a single resultReady signal. Both kinds of check store the
// names and AskP, let prepare make the connection, then send; the outcome comes back through
// answered or failed. A 2xx body goes on to SearchForUpdate, which matches it against the stored
// names. These members are read when the outcome arrives, so they must be set before sending.
Updates::Updates(UpdateSettings settings, Manifest::RunningVersion running, QObject* parent)
    : QObject(parent), m_settings(std::move(settings)), m_running(running)
{}

Updates::~Updates() = default;

void Updates::prepare(const QString& productName, const QString& platformName)
{
    AppName = productName;
    AppPlatform = platformName;
    // The signals are connected only when the connection is made; connecting at each check would
    // report one outcome several times.
    if (!myUpdatesConnection) {
        myUpdatesConnection =
            std::make_unique<UpdatesConnection>(m_settings.caFile, m_settings.pluginFolders);
        connect(myUpdatesConnection.get(), &UpdatesConnection::contentReceived, this,
                [this](const QUrl&, int status, const QString& body) { answered(status, body); });
        connect(myUpdatesConnection.get(), &UpdatesConnection::requestFailed, this,
                [this](UpdateFailure failure) { failed(failure); });
    }
}

void Updates::CheckForUpdates(const QString& productName, const QString& platformName)
{
    // Set before Send, which can report a missing plug-in before it returns.
    AskP = true;
    prepare(productName, platformName);
    myUpdatesConnection->Send("GET", m_settings.manifestUrl, m_settings.asyncTimeoutSeconds);
}

void Updates::CheckForUpdatesSync(const QString& productName, const QString& platformName)
{
    AskP = false;
    prepare(productName, platformName);
    myUpdatesConnection->SendSync("GET", m_settings.manifestUrl, m_settings.syncTimeoutSeconds);
}

void Updates::answered(int status, const QString& body)
{
    if (status < 200 || status > 299) {
        // An error page is no manifest.
        failed(UpdateFailure::ErrorStatus, status);
        return;
    }
    SearchForUpdate(body);
}

// status stays 0 when the request brought no complete response; a 404 page arrives here with
// ErrorStatus and 404.
void Updates::failed(UpdateFailure failure, int status)
{
    UpdateResult result;
    result.kind = UpdateResult::Kind::Failed;
    result.AskP = AskP;
    result.failure = failure;
    result.status = status;
    emit resultReady(result);
}

void Updates::SearchForUpdate(const QString& content)
{
    UpdateResult result;
    result.AskP = AskP;
    // Without an offer, kind keeps its default NoneNewer, also when no line of the content
    // matches.
    if (const auto offer = Manifest::FindOffer(content, AppName, AppPlatform,
                                               m_settings.trustedPrefixes, m_running)) {
        result.kind = UpdateResult::Kind::Offer;
        result.offer = *offer;
    }
    emit resultReady(result);
}
