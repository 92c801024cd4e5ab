#include "updates/Updates.h"

#include <QDesktopServices>
#include <QLabel>
#include <QMessageBox>
#include <QPushButton>

#include "app/Version.h"
#include "lumivar_config.h"
#include "ui/Texts.h"
#include "updates/Manifest.h"

Updates::Updates(UpdateSettings settings, QObject* parent)
    : QObject(parent), m_settings(std::move(settings))
{}

Updates::~Updates() = default;

bool Updates::Enabled()
{
    return LUMIVAR_UPDATE_CHECK;
}

void Updates::setSslConfiguration(const QSslConfiguration& configuration)
{
    m_sslConfiguration = configuration;
    if (myUpdatesConnection)
        myUpdatesConnection->setSslConfiguration(configuration);
}

void Updates::prepare(const QString& productName, const QString& platformName)
{
    AppName = productName;
    AppPlatform = platformName;
    if (!myUpdatesConnection) {
        myUpdatesConnection = std::make_unique<UpdatesConnection>(
            [this](const QUrl&, int, const QString& body) { SearchForUpdate(body); });
        if (m_sslConfiguration)
            myUpdatesConnection->setSslConfiguration(*m_sslConfiguration);
    }
}

void Updates::CheckForUpdates(const QString& productName, const QString& platformName)
{
    prepare(productName, platformName);
    AskP = true;
    myUpdatesConnection->Send("GET", m_settings.manifestUrl, m_settings.asyncTimeoutSeconds);
}

void Updates::CheckForUpdatesSync(const QString& productName, const QString& platformName)
{
    prepare(productName, platformName);
    AskP = false;
    myUpdatesConnection->SendSync("GET", m_settings.manifestUrl, m_settings.syncTimeoutSeconds);
}

void Updates::SearchForUpdate(const QString& content)
{
    if (const auto offer =
            Manifest::FindOffer(content, AppName, AppPlatform, m_settings.trustedPrefixes))
        ShowUpdate(offer->version, offer->explanation, offer->link);
    else
        noNewerVersion();
}

void Updates::noNewerVersion()
{
    if (AskP)
        return;
    QMessageBox box(QMessageBox::Information, QStringLiteral("Lumivar"),
                    UpdatesText::kNoUpdateMessage(), QMessageBox::Ok);
    box.setObjectName(QStringLiteral("lumivarNoUpdateMessage"));
    box.setTextFormat(Qt::PlainText);
    box.setWindowModality(Qt::ApplicationModal);
    box.exec();
}

void Updates::ShowUpdate(const QString& version, const QString& explanation, const QString& link)
{
    const QUrl url(link, QUrl::StrictMode);
    if (!AskP) {
        QDesktopServices::openUrl(url);
        return;
    }

    const QString message = UpdatesText::kUpdateMessage1() + version +
                            UpdatesText::kUpdateMessage2() + Version::FourPartVersion();
    QMessageBox box;
    box.setObjectName(QStringLiteral("lumivarUpdateDialog"));
    box.setIcon(QMessageBox::Information);
    // Everything here that came from the network is shown as plain text.
    box.setTextFormat(Qt::PlainText);
    box.setText(message);
    box.setInformativeText(explanation);
    if (auto* informative = box.findChild<QLabel*>(QStringLiteral("qt_msgbox_informativelabel")))
        informative->setTextFormat(Qt::PlainText);
    QPushButton* action =
        box.addButton(UpdatesText::kUpdateButtonCaption(), QMessageBox::AcceptRole);
    action->setObjectName(QStringLiteral("lumivarUpdateAction"));
    QPushButton* cancel = box.addButton(QMessageBox::Cancel);
    box.setDefaultButton(action);
    box.setEscapeButton(cancel);
    box.setWindowModality(Qt::ApplicationModal);
    box.exec();
    if (box.clickedButton() == action)
        QDesktopServices::openUrl(url);
}
