// SPDX-License-Identifier: MIT
#pragma once
// What the update check asks of the plug-in that speaks HTTPS for it. Linking libcurl binds it,
// and the two dozen libraries behind it, at every start; the program holds only this interface
// and loads the plug-in (the libcurl transport, liblumivar_updates) at its first check, after the
// first frame (UpdatesPlugin), so a start that checks nothing maps none of them.
//
// Everything here is inline and needs only QtCore: the plug-in takes nothing from the program.
#include <QByteArray>
#include <QObject>
#include <QString>
#include <QUrl>
#include <QtPlugin>
#include <functional>
#include <memory>
#include <optional>

// Why a request brought no answer, or (for ErrorStatus) no usable one.
enum class UpdateFailure {
    TimedOut,        // the time-out ended it
    NoConnection,    // refused, no route, no name, no TLS session
    Untrusted,       // the server's certificate is not trusted
    BadAnswer,       // cut off, malformed or over the bounds
    RefusedRedirect, // a redirect to anything but https, or one too many
    ErrorStatus,     // the server answered with a status other than 2xx
    NoModule,        // the plug-in that makes the connection is missing or does not load
};

struct UpdatesRequest {
    QByteArray method;
    QUrl url;
    int timeoutSeconds = 0;
    // A PEM file of certificates trusted in place of the system's bundle (the system's
    // certificate folder still counts); empty for the system's store alone.
    QString caFile;
};

// What one request brought: a failure, or the final response's URL, status and body.
struct UpdatesOutcome {
    std::optional<UpdateFailure> failure;
    QUrl url;
    int status = 0;
    QByteArray body;
};

class UpdatesTransport {
public:
    static constexpr int kMaxRedirects = 5;
    static constexpr qsizetype kMaxHeaderBytes = 64 * 1024;
    static constexpr qsizetype kMaxBodyBytes = 1024 * 1024;

    using Done = std::function<void(const UpdatesOutcome&)>;

    virtual ~UpdatesTransport() = default;

    // Starts the request and returns the object that stands for it, on the calling thread. Its
    // outcome comes later through `done`, once, on that thread, when everything of the request
    // is closed. Deleting the object first drops the request: its transfer is cancelled and its
    // worker gone when the delete returns, and `done` is never called.
    //
    // Every request is bounded: https only, for the request and each of at most kMaxRedirects
    // redirects; its time-out covers the whole request, redirects included; the headers of all
    // its responses together at most kMaxHeaderBytes, the body at most kMaxBodyBytes. A body
    // counts as whole only when its end is proven: its Content-Length reached or its last chunk
    // read (a body that runs until the connection closes fails the request); conflicting
    // Content-Length headers fail the request. The system's certificates are trusted, and the
    // environment's proxy settings (https_proxy, no_proxy) are used.
    virtual std::unique_ptr<QObject> Start(const UpdatesRequest& request, Done done) = 0;
};

// Changes with the interface or the structures above: a plug-in of another interface is refused.
#define LUMIVAR_UPDATES_TRANSPORT_IID "org.lumivar.Lumivar.UpdatesTransport/1"
Q_DECLARE_INTERFACE(UpdatesTransport, LUMIVAR_UPDATES_TRANSPORT_IID)
