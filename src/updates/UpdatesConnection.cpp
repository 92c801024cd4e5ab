#include "updates/UpdatesConnection.h"

#include <QEventLoop>
#include <QNetworkAccessManager>
#include <QNetworkReply>
#include <QNetworkRequest>
#include <QTimer>

namespace {
// What one request has received so far; lives as a child of its reply.
class Transfer : public QObject {
public:
    explicit Transfer(QNetworkReply* reply) : QObject(reply) { setObjectName(kName); }
    static Transfer* of(QNetworkReply* reply)
    {
        return reply->findChild<Transfer*>(kName, Qt::FindDirectChildrenOnly);
    }
    static inline const QString kName = QStringLiteral("lumivarTransfer");

    QByteArray body;
    bool failed = false;
};

void fail(QNetworkReply* reply)
{
    Transfer::of(reply)->failed = true;
    reply->abort();
}

// True when the reply ended with a complete response, also one with an HTTP error status; false
// when the transfer itself failed and the body may be cut short.
bool completeResponse(QNetworkReply::NetworkError error)
{
    return error == QNetworkReply::NoError ||
           (error >= QNetworkReply::ContentAccessDenied &&
            error <= QNetworkReply::UnknownContentError) ||
           (error >= QNetworkReply::InternalServerError &&
            error <= QNetworkReply::UnknownServerError) ||
           error == QNetworkReply::ProtocolInvalidOperationError;
}
} // namespace

UpdatesConnection::UpdatesConnection(ContentHandler onContentReceived, QObject* parent)
    : QObject(parent), m_onContentReceived(std::move(onContentReceived))
{}

UpdatesConnection::~UpdatesConnection()
{
    DropPending();
}

QNetworkReply* UpdatesConnection::start(const QByteArray& method, const QUrl& url,
                                        int timeoutSeconds)
{
    if (!m_manager) {
        m_manager = new QNetworkAccessManager(this);
        m_manager->setAutoDeleteReplies(false);
    }
    QNetworkRequest request(url);
    request.setTransferTimeout(timeoutSeconds * 1000);
    request.setAttribute(QNetworkRequest::CacheLoadControlAttribute,
                         QNetworkRequest::AlwaysNetwork);
    if (m_sslConfiguration)
        request.setSslConfiguration(*m_sslConfiguration);

    QNetworkReply* reply = m_manager->sendCustomRequest(request, method);
    reply->setReadBufferSize(64 * 1024);
    auto* transfer = new Transfer(reply);

    // The time-out bounds the whole request: a server that drips its answer cannot hold it.
    auto* deadline = new QTimer(reply);
    deadline->setSingleShot(true);
    deadline->setTimerType(Qt::PreciseTimer); // a coarse timer may end it up to 5 % early
    connect(deadline, &QTimer::timeout, reply, [reply] { fail(reply); });
    deadline->start(timeoutSeconds * 1000);

    connect(reply, &QNetworkReply::readyRead, transfer, [reply, transfer] {
        transfer->body += reply->readAll();
        if (transfer->body.size() > kMaxBodyBytes)
            fail(reply);
    });
    connect(reply, &QNetworkReply::finished, this, [this, reply] { finish(reply); });
    return reply;
}

void UpdatesConnection::finish(QNetworkReply* reply)
{
    reply->deleteLater();
    if (m_pending == reply)
        m_pending = nullptr;
    Transfer* transfer = Transfer::of(reply);
    if (transfer->failed || !completeResponse(reply->error()))
        return;
    const QVariant status = reply->attribute(QNetworkRequest::HttpStatusCodeAttribute);
    if (!status.isValid())
        return;
    transfer->body += reply->readAll();
    if (transfer->body.size() > kMaxBodyBytes)
        return;
    Event_ContentReceived(reply->url(), status.toInt(), QString::fromUtf8(transfer->body));
}

void UpdatesConnection::Event_ContentReceived(const QUrl& url, int status, const QString& body)
{
    if (m_onContentReceived)
        m_onContentReceived(url, status, body);
}

void UpdatesConnection::Send(const QByteArray& method, const QUrl& url, int timeoutSeconds)
{
    DropPending();
    m_pending = start(method, url, timeoutSeconds);
}

void UpdatesConnection::SendSync(const QByteArray& method, const QUrl& url, int timeoutSeconds)
{
    // The user gets one answer: a request of the start still under way is dropped.
    DropPending();
    QNetworkReply* reply = start(method, url, timeoutSeconds);
    m_pending = reply;
    QEventLoop loop;
    connect(reply, &QNetworkReply::finished, &loop, &QEventLoop::quit, Qt::QueuedConnection);
    loop.exec(QEventLoop::ExcludeUserInputEvents);
    // The loop can also end because the program quits: the request goes with it.
    DropPending();
}

void UpdatesConnection::DropPending()
{
    if (QNetworkReply* reply = m_pending) {
        m_pending = nullptr;
        fail(reply);
    }
}
