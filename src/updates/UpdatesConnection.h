// SPDX-License-Identifier: MIT
#pragma once
// The HTTPS connection of the update check, the module's UpdatesTransport. Each request is a GET
// over a TLS socket of its own, closed when the request ends, so no half-open connection of an
// earlier request is ever reused. A request fails (requestFailed) when it is refused, its TLS
// session fails, its time-out ends it, or its response is cut off or over the reader's bounds.
//
// Every request is bounded: its time-out covers the whole request, redirects included, and
// HttpResponseReader bounds what the server can make it hold, headers included.
#include <QList>
#include <QSslCertificate>
#include <memory>
#include <optional>

#include "updates/UpdatesTransport.h"

class QEventLoop;

class UpdatesConnection : public UpdatesTransport {
    Q_OBJECT
public:
    static constexpr int kMaxRedirects = 5;

    explicit UpdatesConnection(QObject* parent = nullptr);
    ~UpdatesConnection() override;

    void Send(const QByteArray& method, const QUrl& url, int timeoutSeconds) override;
    void SendSync(const QByteArray& method, const QUrl& url, int timeoutSeconds) override;
    void DropPending() override;
    bool HasPending() const override { return m_pending != nullptr; }
    // PEM data that holds no certificate adds none.
    void setExtraCaCertificates(const QList<QByteArray>& pem) override;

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
