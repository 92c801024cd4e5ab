// SPDX-License-Identifier: MIT
#include "updates/Updates.h"

#include "updates/UpdatesModule.h"

Updates::Updates(UpdateSettings settings, Manifest::RunningVersion running,
                 TransportFactory makeTransport, QObject* parent)
    : QObject(parent), m_settings(std::move(settings)), m_running(running),
      m_makeTransport(makeTransport ? std::move(makeTransport)
                                    : TransportFactory([] { return UpdatesModule::Load(); }))
{}

Updates::~Updates() = default;

bool Updates::prepare(const QString& productName, const QString& platformName)
{
    AppName = productName;
    AppPlatform = platformName;
    if (!myUpdatesConnection) {
        myUpdatesConnection = m_makeTransport();
        if (!myUpdatesConnection) {
            failed(UpdateFailure::NoModule);
            return false;
        }
        myUpdatesConnection->setExtraCaCertificates(m_settings.extraCaCertificates);
        connect(myUpdatesConnection.get(), &UpdatesTransport::contentReceived, this,
                [this](const QUrl&, int status, const QString& body) { answered(status, body); });
        connect(myUpdatesConnection.get(), &UpdatesTransport::requestFailed, this,
                [this](UpdateFailure failure) { failed(failure); });
    }
    return true;
}

void Updates::CheckForUpdates(const QString& productName, const QString& platformName)
{
    AskP = true;
    if (prepare(productName, platformName))
        myUpdatesConnection->Send("GET", m_settings.manifestUrl, m_settings.asyncTimeoutSeconds);
}

void Updates::CheckForUpdatesSync(const QString& productName, const QString& platformName)
{
    AskP = false;
    if (prepare(productName, platformName))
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
    if (const auto offer = Manifest::FindOffer(content, AppName, AppPlatform,
                                               m_settings.trustedPrefixes, m_running)) {
        result.kind = UpdateResult::Kind::Offer;
        result.offer = *offer;
    }
    emit resultReady(result);
}
