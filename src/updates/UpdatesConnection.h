// SPDX-License-Identifier: MIT
#pragma once
// The HTTPS connection of the update check. Each request is a GET over a TLS socket of its own,
// closed when the request ends, so no half-open connection of an earlier request is ever reused.
// A request that brought a complete response emits contentReceived with URL, status and body,
// whatever the status; one that brought none (refused, TLS failure, time-out, a response cut off
// or over the reader's bounds) emits requestFailed with the reason; a dropped one emits nothing.
//
// Every request is bounded: its time-out covers the whole request, redirects included, and
// HttpResponseReader bounds what the server can make it hold, headers included.
#include <QList>
#include <QObject>
#include <QSslCertificate>
#include <QUrl>
#include <memory>
#include <optional>

class QEventLoop;

// Why a request brought no answer, or (for ErrorStatus) no usable one.
enum class UpdateFailure {
    TimedOut,     // the time-out ended it
    NoConnection, // refused, no route, no name, no TLS session
    Untrusted,    // the server's certificate is not trusted
    BadAnswer,    // cut off, malformed, over the bounds, or redirected too often or to plain HTTP
    ErrorStatus,  // the server answered with a status other than 2xx
};

class UpdatesConnection : public QObject {
    Q_OBJECT
public:
    static constexpr int kMaxRedirects = 5;

    explicit UpdatesConnection(QObject* parent = nullptr);
    ~UpdatesConnection() override;

    // Sends the request and returns at once; the outcome arrives later on this thread.
    void Send(const QByteArray& method, const QUrl& url, int timeoutSeconds);
    // Sends the request and returns when it has ended, after its outcome has been emitted. The
    // windows keep painting meanwhile; input made during the wait is discarded.
    void SendSync(const QByteArray& method, const QUrl& url, int timeoutSeconds);

    // Drops the request under way, if any: it emits nothing, and SendSync returns.
    void DropPending();
    bool HasPending() const { return m_pending != nullptr; }

    // Certificates trusted beside the system's (a private CA).
    void setExtraCaCertificates(const QList<QSslCertificate>& certificates)
    {
        m_extraCaCertificates = certificates;
    }

signals:
    void contentReceived(const QUrl& url, int status, const QString& body);
    void requestFailed(UpdateFailure failure);

private:
    struct Request;
    struct Outcome {
        std::optional<UpdateFailure> failure;
        QUrl url;
        int status = 0;
        QByteArray body;
    };

    void start(const QByteArray& method, const QUrl& url, int timeoutSeconds);
    void connectSocket();
    void read();
    void serverClosed();
    void socketFailed();
    void complete();
    void finish(Outcome outcome);
    void deliver(const Outcome& outcome);

    std::unique_ptr<Request> m_pending;
    QList<QSslCertificate> m_extraCaCertificates;
    QEventLoop* m_syncLoop = nullptr;
    std::optional<Outcome> m_syncOutcome;
};
