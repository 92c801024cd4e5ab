// SPDX-License-Identifier: MIT
#pragma once
// One running program per user and key. The first start listens on a local socket (a Unix socket
// in the user's runtime folder on Linux and macOS, a pipe on Windows) that only that user can
// reach; a later start connects to it, hands over its request (a list of texts) and ends. Outside
// Windows this needs nothing but QtCore: the socket is the system's own, watched by a
// QSocketNotifier.
//
// Use: create the object before the application object, call handOff(); if it returns
// NoInstance, create the application and call listen(), which takes over a socket that a
// crashed run left behind. A lock file held from the first call until listen() keeps two starts
// at the same moment from both becoming the first.
//
// The request is bounded: at most kMaxRequestBytes, complete within kRequestTimeoutMs, at most
// kMaxConnections at a time; anything else is dropped unanswered. Wire format: the line
// "LUMIVAR 1 <n>\n" and n bytes of UTF-8, the texts each ended by a NUL; the answer is "OK\n".
#include <QObject>
#include <QString>
#include <QStringList>
#include <memory>

#ifdef Q_OS_WIN
class QLocalServer;
class QLocalSocket;
#else
class QSocketNotifier;
#endif

namespace desktop {

#ifndef Q_OS_WIN
class LocalConnection;
#endif

class SingleInstance : public QObject {
    Q_OBJECT
public:
    static constexpr int kMaxRequestBytes = 4096;
    static constexpr int kRequestTimeoutMs = 2000;
    static constexpr int kMaxConnections = 4;

    // key tells programs apart that must not share one instance (the program's name and its
    // preferences file, say). The name is private to the user.
    explicit SingleInstance(const QString& key, QObject* parent = nullptr);
    ~SingleInstance() override;

    SingleInstance(const SingleInstance&) = delete;
    SingleInstance& operator=(const SingleInstance&) = delete;

    enum class HandOff {
        Delivered,  // a running instance took the request
        NoInstance, // nothing runs: this start is the first
        Failed,     // something listens but did not take the request in time
    };
    // Hands request to the running instance and waits for its answer, at most timeoutMs in all.
    // Works before any application object exists.
    HandOff handOff(const QStringList& request, int timeoutMs = 3000);
    // Why the last handOff() failed.
    QString errorString() const { return m_error; }

    // Listens for later starts; takes over a socket left behind by a crash, never one a live
    // instance answers on. Needs the application object. Returns false (after a line on stderr)
    // when it cannot, a path too long for a socket address among the reasons: the program then
    // runs on alone.
    bool listen();
    bool isListening() const;

    // Where the socket lives (the full path on Linux).
    QString serverName() const { return m_name; }

    // The wire form of a request, and back.
    static QByteArray encode(const QStringList& request);
    enum class Decoded { Complete, Incomplete, Malformed };
    static Decoded decode(const QByteArray& bytes, QStringList* request);

signals:
    // A later start's request, complete and well-formed.
    void requestReceived(const QStringList& request);

private:
    void acceptConnections();
    bool someoneListens() const;
    void unlock();

    QString m_name;
    QString m_error;
    class StartLock;
    std::unique_ptr<StartLock> m_lock;
    int m_connections = 0;
#ifdef Q_OS_WIN
    void readFrom(QLocalSocket* socket);

    QLocalServer* m_server = nullptr;
#else
    void readFrom(LocalConnection* connection);

    int m_listener = -1;
    QSocketNotifier* m_listenerNotifier = nullptr;
    // The socket file this instance made, so that it removes that one only.
    quint64 m_socketDevice = 0;
    quint64 m_socketInode = 0;
#endif
};

} // namespace desktop
