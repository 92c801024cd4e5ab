#include "updates/Updates.h"

#include <QDesktopServices>
#include <QLabel>
#include <QMessageBox>
#include <QPushButton>

#include "app/Version.h"
#include "lumivar_config.h"
#include "platform/Basic.h"
#include "ui/Texts.h"

Updates::Updates(UpdateSettings settings, QObject* parent)
    : QObject(parent), m_settings(std::move(settings))
{
}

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
    const QStringList lines = content.split(u'\n');
    for (qsizetype i = lines.size() - 1; i >= 0; --i) {
        const QStringList fields = lines[i].split(u'\t');
        if (fields.size() != 5)
            continue;
        if (fields[0] != AppName || fields[1] != AppPlatform)
            continue;
        // This line decides.
        if (LinkOK(fields[4]) && IsNewer(fields[2])) {
            ShowUpdate(fields[2], fields[3], fields[4]);
            return;
        }
        break;
    }
    noNewerVersion();
}

bool Updates::IsNewer(const QString& version)
{
    const QStringList parts = version.split(u'.');
    if (parts.size() != 4)
        return false;
    const int running[4] = {Version::MajorVersion, Version::MinorVersion, Version::BugVersion,
                            Version::StageCode};
    for (int i = 0; i < 4; ++i) {
        const double offered = platform::Val(parts[i]);
        if (offered > double(running[i]))
            return true;
        if (offered < double(running[i]))
            return false;
        // NaN cannot come out of Val; equal parts go on to the next one.
    }
    return false;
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

bool Updates::LinkOK(const QString& link, const QStringList& trustedPrefixes)
{
    for (const QString& prefix : trustedPrefixes) {
        if (!prefix.isEmpty() && link.startsWith(prefix))
            return OnlyDigits(link.mid(prefix.size()));
    }
    return false;
}

bool Updates::OnlyDigits(const QString& text)
{
    for (qsizetype i = text.size() - 1; i >= 0; --i) {
        const char16_t c = text[i].unicode();
        if (c < u'0' || c > u'9')
            return false;
    }
    return true;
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
