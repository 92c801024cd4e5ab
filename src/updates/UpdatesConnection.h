// SPDX-License-Identifier: MIT
#pragma once
// The HTTPS connection of the update check, on libcurl. Each request is a GET made by a worker
// thread of its own with its own curl handles, so no connection of an earlier request is ever
// reused, and the GUI thread never waits for the network: the outcome comes back through a queued
// signal.
//
// A request that brought a complete response emits contentReceived with URL, status and body,
// whatever the status. One that brought none emits requestFailed with the reason: it was refused,
// its TLS session failed, its time-out ended it, a redirect was refused, or its response was cut
// off, malformed or over the bounds. A dropped one emits nothing.
//
// Every request is bounded: https only, for the request and each of at most kMaxRedirects
// redirects; its time-out covers the whole request, redirects included; the headers of all its
// responses together at most kMaxHeaderBytes, the body at most kMaxBodyBytes. A body counts as
// whole only when its end is proven: its Content-Length reached, its last chunk read, or the TLS
// session closed cleanly (close_notify); conflicting Content-Length headers fail the request. The
// system's certificates are trusted, and the environment's proxy settings (https_proxy, no_proxy)
// are used as curl reads them.
#include <QByteArray>
#include <QObject>
#include <QString>
#include <QUrl>
#include <memory>
#include <optional>

class QEventLoop;

// Why a request brought no answer, or (for ErrorStatus) no usable one.
enum class UpdateFailure {
    TimedOut,        // the time-out ended it
    NoConnection,    // refused, no route, no name, no TLS session
    Untrusted,       // the server's certificate is not trusted
    BadAnswer,       // cut off, malformed or over the bounds
    RefusedRedirect, // a redirect to anything but https, or one too many
    ErrorStatus,     // the server answered with a status other than 2xx
};

class UpdatesConnection : public QObject {
    Q_OBJECT
public:
    static constexpr int kMaxRedirects = 5;
    static constexpr qsizetype kMaxHeaderBytes = 64 * 1024;
    static constexpr qsizetype kMaxBodyBytes = 1024 * 1024;

    // caFile: a PEM file of certificates trusted in place of the system's bundle (the system's
    // certificate folder still counts); empty for the system's store alone. Only the tests' own
    // settings name one.
    explicit UpdatesConnection(QString caFile = QString(), QObject* parent = nullptr);
    ~UpdatesConnection() override;

    // Sends the request and returns at once; the outcome arrives later on this thread. A request
    // still under way is dropped.
    void Send(const QByteArray& method, const QUrl& url, int timeoutSeconds);
    // Sends the request and returns when it has ended, after its outcome has been emitted. The
    // windows keep painting meanwhile; input made during the wait is discarded.
    void SendSync(const QByteArray& method, const QUrl& url, int timeoutSeconds);

    // Drops the request under way, if any: its transfer is cancelled and its thread gone when
    // this returns; it emits nothing, and SendSync returns.
    void DropPending();
    bool HasPending() const { return m_pending != nullptr; }

signals:
    void contentReceived(const QUrl& url, int status, const QString& body);
    void requestFailed(UpdateFailure failure);

private:
    struct Transfer;
    struct Outcome {
        std::optional<UpdateFailure> failure;
        QUrl url;
        int status = 0;
        QByteArray body;
    };

    void start(const QByteArray& method, const QUrl& url, int timeoutSeconds);
    void transferEnded(quint64 id);
    void finish(Outcome outcome);
    void deliver(const Outcome& outcome);

    QString m_caFile;
    std::unique_ptr<Transfer> m_pending;
    quint64 m_lastId = 0;
    QEventLoop* m_syncLoop = nullptr;
    std::optional<Outcome> m_syncOutcome;
};
