// SPDX-License-Identifier: MIT
#pragma once
// What the update check asks of its connection. The program holds only this interface; the
// HTTPS connection itself (UpdatesConnection, with Qt Network, its TLS plug-in and OpenSSL behind
// it) is a module that UpdatesModule loads at the first check, so a start that checks nothing
// maps none of them.
//
// A request that brought a complete response emits contentReceived with URL, status and body,
// whatever the status; one that brought none emits requestFailed with the reason; a dropped one
// emits nothing.
#include <QByteArray>
#include <QList>
#include <QObject>
#include <QString>
#include <QUrl>

// The interface is defined in the program; the module takes it from there.
#ifdef LUMIVAR_UPDATES_MODULE
#define LUMIVAR_UPDATES_TRANSPORT_API Q_DECL_IMPORT
#else
#define LUMIVAR_UPDATES_TRANSPORT_API Q_DECL_EXPORT
#endif

// Why a request brought no answer, or (for ErrorStatus) no usable one.
enum class UpdateFailure {
    TimedOut,     // the time-out ended it
    NoConnection, // refused, no route, no name, no TLS session
    Untrusted,    // the server's certificate is not trusted
    BadAnswer,    // cut off, malformed, over the bounds, or redirected too often or to plain HTTP
    ErrorStatus,  // the server answered with a status other than 2xx
    NoModule,     // the module that makes the connection is missing or does not load
};

class LUMIVAR_UPDATES_TRANSPORT_API UpdatesTransport : public QObject {
    Q_OBJECT
public:
    explicit UpdatesTransport(QObject* parent = nullptr) : QObject(parent) {}

    // Sends the request and returns at once; the outcome arrives later on this thread.
    virtual void Send(const QByteArray& method, const QUrl& url, int timeoutSeconds) = 0;
    // Sends the request and returns when it has ended, after its outcome has been emitted. The
    // windows keep painting meanwhile; input made during the wait is discarded.
    virtual void SendSync(const QByteArray& method, const QUrl& url, int timeoutSeconds) = 0;

    // Drops the request under way, if any: it emits nothing, and SendSync returns.
    virtual void DropPending() = 0;
    virtual bool HasPending() const = 0;

    // Certificates trusted beside the system's (a private CA), each PEM data of one or more.
    virtual void setExtraCaCertificates(const QList<QByteArray>& pem) = 0;

signals:
    void contentReceived(const QUrl& url, int status, const QString& body);
    void requestFailed(UpdateFailure failure);
};

// The module's one entry point, `extern "C"`: a new transport for the program of this version
// (Version::ShortVersion, UTF-8), or nullptr when the module was built for another one.
using UpdatesTransportFactory = UpdatesTransport* (*)(const char* programVersion);
inline constexpr char kUpdatesTransportFactoryName[] = "lumivarCreateUpdatesTransport";
