// SPDX-License-Identifier: MIT
#include "updates/UpdatesConnection.h"

#include <QCoreApplication>
#include <QEvent>
#include <QEventLoop>
#include <QLoggingCategory>
#include <QPointer>
#include <QSslConfiguration>
#include <QSslSocket>
#include <QTimer>

#include "updates/HttpResponse.h"

Q_LOGGING_CATEGORY(lcUpdates, "lumivar.updates", QtInfoMsg)

namespace {
// Throws away the user's input for its lifetime while everything else (painting, timers, the
// network) goes on. Holding the input back instead would replay it once the wait ends: a click
// made while waiting would land after the answer, a queued key would dismiss the answer unseen.
class InputDiscarder : public QObject {
    Q_OBJECT
public:
    InputDiscarder() { QCoreApplication::instance()->installEventFilter(this); }
    ~InputDiscarder() override
    {
        // What arrived while the wait was ending goes the same way.
        QCoreApplication::processEvents();
        QCoreApplication::instance()->removeEventFilter(this);
    }

    bool eventFilter(QObject*, QEvent* event) override
    {
        return event->spontaneous() && isInput(event->type());
    }

private:
    static bool isInput(QEvent::Type type)
    {
        switch (type) {
        case QEvent::MouseButtonPress:
        case QEvent::MouseButtonRelease:
        case QEvent::MouseButtonDblClick:
        case QEvent::MouseMove:
        case QEvent::Wheel:
        case QEvent::KeyPress:
        case QEvent::KeyRelease:
        case QEvent::ShortcutOverride:
        case QEvent::Shortcut:
        case QEvent::InputMethod:
        case QEvent::ContextMenu:
        case QEvent::TouchBegin:
        case QEvent::TouchUpdate:
        case QEvent::TouchEnd:
        case QEvent::TouchCancel:
        case QEvent::TabletPress:
        case QEvent::TabletMove:
        case QEvent::TabletRelease:
        case QEvent::NativeGesture:
        case QEvent::DragEnter:
        case QEvent::DragMove:
        case QEvent::Drop:
            return true;
        default:
            return false;
        }
    }
};

bool isRedirect(int status)
{
    return status == 301 || status == 302 || status == 303 || status == 307 || status == 308;
}
} // namespace

// One request: its socket (replaced on a redirect), what has been read, and its deadline.
struct UpdatesConnection::Request {
    QByteArray method;
    QUrl url;
    int redirects = 0;
    bool untrusted = false;
    QPointer<QSslSocket> socket;
    QPointer<QTimer> deadline;
    HttpResponseReader reader;

    ~Request()
    {
        closeSocket();
        if (deadline) {
            deadline->stop();
            deadline->disconnect();
            deadline->deleteLater(); // it may be the sender of the signal running now
        }
    }
    void closeSocket()
    {
        if (!socket)
            return;
        socket->disconnect();
        socket->abort();
        socket->deleteLater();
        socket = nullptr;
    }
};

UpdatesConnection::UpdatesConnection(QObject* parent) : UpdatesTransport(parent) {}

UpdatesConnection::~UpdatesConnection()
{
    DropPending();
}

void UpdatesConnection::Send(const QByteArray& method, const QUrl& url, int timeoutSeconds)
{
    DropPending();
    start(method, url, timeoutSeconds);
}

void UpdatesConnection::SendSync(const QByteArray& method, const QUrl& url, int timeoutSeconds)
{
    // The user gets one answer: a request of the start still under way is dropped.
    DropPending();
    m_syncOutcome.reset();
    {
        InputDiscarder discard;
        QEventLoop loop;
        m_syncLoop = &loop;
        start(method, url, timeoutSeconds);
        if (m_pending)
            loop.exec();
        m_syncLoop = nullptr;
    }
    // The loop also ends when the program quits: the request goes with it.
    DropPending();
    if (const std::optional<Outcome> outcome = std::exchange(m_syncOutcome, std::nullopt))
        deliver(*outcome);
}

void UpdatesConnection::setExtraCaCertificates(const QList<QByteArray>& pem)
{
    m_extraCaCertificates.clear();
    for (const QByteArray& data : pem)
        m_extraCaCertificates += QSslCertificate::fromData(data, QSsl::Pem);
}

void UpdatesConnection::DropPending()
{
    m_pending.reset();
    if (m_syncLoop)
        m_syncLoop->quit(); // the user's check waits no longer
}

void UpdatesConnection::start(const QByteArray& method, const QUrl& url, int timeoutSeconds)
{
    m_pending = std::make_unique<Request>();
    m_pending->method = method;
    m_pending->url = url;
    // The time-out bounds the whole request: a server that drips its answer cannot hold it.
    auto* deadline = new QTimer(this);
    deadline->setSingleShot(true);
    deadline->setTimerType(Qt::PreciseTimer); // a coarse timer may end it up to 5 % early
    connect(deadline, &QTimer::timeout, this, [this] {
        finish({UpdateFailure::TimedOut, {}, 0, {}});
    });
    deadline->start(timeoutSeconds * 1000);
    m_pending->deadline = deadline;
    connectSocket();
}

void UpdatesConnection::connectSocket()
{
    Request& request = *m_pending;
    const QUrl& url = request.url;
    if (url.scheme() != u"https" || url.host().isEmpty()) {
        // Checked when the build is configured and for each redirect; never sent in the clear.
        finish({UpdateFailure::BadAnswer, {}, 0, {}});
        return;
    }
    auto* socket = new QSslSocket(this);
    request.socket = socket;
    QSslConfiguration configuration = QSslConfiguration::defaultConfiguration();
    if (!m_extraCaCertificates.isEmpty())
        configuration.addCaCertificates(m_extraCaCertificates);
    socket->setSslConfiguration(configuration);
    socket->setReadBufferSize(64 * 1024);

    connect(socket, &QSslSocket::encrypted, this, [this, socket] {
        const Request& r = *m_pending;
        QByteArray target = r.url.path(QUrl::FullyEncoded).toLatin1();
        if (target.isEmpty())
            target = "/";
        if (r.url.hasQuery())
            target += '?' + r.url.query(QUrl::FullyEncoded).toLatin1();
        QByteArray host = r.url.host(QUrl::EncodeUnicode).toLatin1();
        if (host.contains(':'))
            host = '[' + host + ']';
        if (r.url.port() != -1 && r.url.port() != 443)
            host += ':' + QByteArray::number(r.url.port());
        socket->write(r.method + ' ' + target + " HTTP/1.1\r\nHost: " + host +
                      "\r\nUser-Agent: Lumivar\r\nAccept: */*\r\nConnection: close\r\n\r\n");
    });
    connect(socket, &QSslSocket::sslErrors, this, [this] { m_pending->untrusted = true; });
    connect(socket, &QSslSocket::readyRead, this, &UpdatesConnection::read);
    connect(socket, &QSslSocket::disconnected, this, &UpdatesConnection::serverClosed);
    connect(socket, &QSslSocket::errorOccurred, this, &UpdatesConnection::socketFailed);
    socket->connectToHostEncrypted(url.host(), quint16(url.port(443)));
}

void UpdatesConnection::read()
{
    QSslSocket* socket = m_pending->socket;
    while (socket->bytesAvailable() > 0) {
        const QByteArray bytes = socket->read(64 * 1024);
        switch (m_pending->reader.feed(bytes)) {
        case HttpResponseReader::State::Reading:
            break;
        case HttpResponseReader::State::Complete:
            complete();
            return;
        case HttpResponseReader::State::Failed:
            finish({UpdateFailure::BadAnswer, {}, 0, {}});
            return;
        }
    }
}

void UpdatesConnection::serverClosed()
{
    const QSslSocket* socket = m_pending->socket;
    read();
    if (!m_pending || m_pending->socket != socket)
        return; // the response was complete, or it redirected

    if (m_pending->reader.closed() == HttpResponseReader::State::Complete)
        complete();
    else
        finish({UpdateFailure::BadAnswer, {}, 0, {}});
}

void UpdatesConnection::socketFailed()
{
    QSslSocket* socket = m_pending->socket;
    switch (socket->error()) {
    case QAbstractSocket::RemoteHostClosedError:
        serverClosed();
        return;
    case QAbstractSocket::SocketTimeoutError:
        finish({UpdateFailure::TimedOut, {}, 0, {}});
        return;
    default:
        qCDebug(lcUpdates) << "request failed:" << socket->errorString();
        finish({m_pending->untrusted ? UpdateFailure::Untrusted : UpdateFailure::NoConnection,
                {},
                0,
                {}});
        return;
    }
}

void UpdatesConnection::complete()
{
    Request& request = *m_pending;
    const int status = request.reader.status();
    const QByteArray location = request.reader.header("location");
    if (!isRedirect(status) || location.isEmpty()) {
        finish({std::nullopt, request.url, status, request.reader.body()});
        return;
    }
    const QUrl target = request.url.resolved(QUrl::fromEncoded(location, QUrl::StrictMode));
    if (++request.redirects > kMaxRedirects || target.scheme() != u"https") {
        finish({UpdateFailure::BadAnswer, {}, 0, {}});
        return;
    }
    request.closeSocket();
    request.reader = HttpResponseReader();
    request.untrusted = false;
    request.url = target;
    connectSocket();
}

void UpdatesConnection::finish(Outcome outcome)
{
    m_pending.reset(); // closes the socket: nothing of this request stays open
    if (outcome.failure)
        qCDebug(lcUpdates) << "update check failed:" << int(*outcome.failure);
    if (m_syncLoop) {
        m_syncOutcome = std::move(outcome);
        m_syncLoop->quit();
        return;
    }
    deliver(outcome);
}

void UpdatesConnection::deliver(const Outcome& outcome)
{
    if (outcome.failure)
        emit requestFailed(*outcome.failure);
    else
        emit contentReceived(outcome.url, outcome.status, QString::fromUtf8(outcome.body));
}

#include "UpdatesConnection.moc"
