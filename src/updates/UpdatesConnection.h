#pragma once
// The one HTTP connection of the update check. A request that brought an HTTP status delivers
// URL, status and body to Event_ContentReceived, whatever the status; a request that brought
// none (refused, TLS failure, time-out), or that failed on its way, delivers nothing.
//
// Every request is bounded: its time-out covers the whole request, not only silence, and a body
// larger than kMaxBodyBytes fails the request.
#include <QObject>
#include <QPointer>
#include <QSslConfiguration>
#include <QUrl>
#include <functional>
#include <optional>

class QNetworkAccessManager;
class QNetworkReply;

class UpdatesConnection : public QObject {
public:
    using ContentHandler = std::function<void(const QUrl& url, int status, const QString& body)>;

    static constexpr qint64 kMaxBodyBytes = 1024 * 1024;

    explicit UpdatesConnection(ContentHandler onContentReceived, QObject* parent = nullptr);
    ~UpdatesConnection() override;

    // Sends the request and returns at once; the content arrives later on this thread.
    void Send(const QByteArray& method, const QUrl& url, int timeoutSeconds);
    // Sends the request and returns when it has ended. The windows keep painting meanwhile but
    // take no input.
    void SendSync(const QByteArray& method, const QUrl& url, int timeoutSeconds);

    // Drops the request under way, if any: it delivers nothing.
    void DropPending();
    bool HasPending() const { return !m_pending.isNull(); }

    // The TLS settings of every request (tests trust their own certificate through it).
    void setSslConfiguration(const QSslConfiguration& configuration)
    {
        m_sslConfiguration = configuration;
    }

private:
    QNetworkReply* start(const QByteArray& method, const QUrl& url, int timeoutSeconds);
    void finish(QNetworkReply* reply);
    void Event_ContentReceived(const QUrl& url, int status, const QString& body);

    ContentHandler m_onContentReceived;
    QNetworkAccessManager* m_manager = nullptr; // created by the first request
    QPointer<QNetworkReply> m_pending;
    std::optional<QSslConfiguration> m_sslConfiguration;
};
