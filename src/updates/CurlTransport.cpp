// SPDX-License-Identifier: MIT
// The update check's HTTPS on libcurl: the plug-in liblumivar_updates, which the program loads at
// its first check (updates/UpdatesPlugin.h). It links libcurl, and takes nothing from the program
// but the inline interface of updates/UpdatesTransport.h.
//
// Each request is a GET made by a worker thread of its own with its own curl handles, so no
// connection of an earlier request is ever reused, and the GUI thread never waits for the
// network: the worker's end comes back to the request's object through a queued signal.
#include <QFile>
#include <QLoggingCategory>
#include <QObject>
#include <QThread>
#include <QTimer>
#include <atomic>
#include <curl/curl.h>
#include <limits>

#include "platform/StrictInteger.h"
#include "updates/UpdatesTransport.h"

Q_LOGGING_CATEGORY(lcUpdatesCurl, "lumivar.updates", QtInfoMsg)

namespace {
// libcurl's global state, set up before the first transfer and kept until the program ends.
struct CurlLibrary {
    CurlLibrary() { curl_global_init(CURL_GLOBAL_DEFAULT); }
    ~CurlLibrary() { curl_global_cleanup(); }
};

bool isRedirect(int status)
{
    return status == 301 || status == 302 || status == 303 || status == 307 || status == 308;
}

bool sameName(QByteArrayView a, QByteArrayView b)
{
    return a.compare(b, Qt::CaseInsensitive) == 0;
}

// The value of a Content-Length header: one length, or a list of equal ones (as a proxy that
// joined duplicate headers writes it); nullopt for anything else.
std::optional<qint64> contentLength(QByteArrayView value)
{
    std::optional<qint64> length;
    for (const QByteArray& item : value.toByteArray().split(',')) {
        const std::optional<qint64> number =
            platform::ParseStrictInteger(item.trimmed(), 0, std::numeric_limits<qint64>::max());
        if (!number || (length && *length != *number))
            return std::nullopt;
        length = number;
    }
    return length;
}

// What the worker reads of the responses, checked against the bounds as it arrives. curl hands
// over the header lines of every response (interim ones, redirects, a proxy's answer, trailers)
// and the final response's body; refusing a piece ends the transfer there.
//
// The rest is about the latest response, for telling whether its end was proven. curl takes a
// body that runs until the connection closes as whole also when the TCP connection closed under
// the TLS session, as a network attacker can cut it, so a body must have its length or come in
// chunks; and curl takes headers cut off by a clean close as complete.
struct Reading {
    qsizetype headerBytes = 0;    // of all the request's responses together
    bool refused = false;         // over a bound, or its length in doubt
    int status = 0;               // of the latest response whose status line arrived
    bool http1 = false;           // HTTP/1.x: a body may run until the connection closes
    bool headersEnded = false;    // the empty line after the headers arrived
    bool redirecting = false;     // the latest response sends the request elsewhere
    std::optional<qint64> length; // its Content-Length
    bool chunked = false;
    QByteArray body;

    bool header(QByteArrayView line)
    {
        headerBytes += line.size();
        if (headerBytes > UpdatesTransport::kMaxHeaderBytes)
            return refuse();
        if (line.startsWith("HTTP/")) {
            // "HTTP/1.1 200 OK", "HTTP/2 200": a new response begins.
            const qsizetype space = line.indexOf(' ');
            const QByteArrayView code = space > 0 ? line.sliced(space + 1) : QByteArrayView();
            status = int(
                platform::ParseStrictInteger(code.first(qMin<qsizetype>(3, code.size())), 100, 999)
                    .value_or(0));
            http1 = line.startsWith("HTTP/1.");
            headersEnded = redirecting = chunked = false;
            length.reset();
            return true;
        }
        if (line == "\r\n" || line == "\n") {
            headersEnded = true;
            return true;
        }
        const qsizetype colon = line.indexOf(':');
        if (colon <= 0)
            return true; // curl judges the line
        const QByteArrayView name = line.first(colon).trimmed();
        const QByteArrayView value = line.sliced(colon + 1).trimmed();
        if (sameName(name, "location"))
            redirecting = isRedirect(status) && !value.isEmpty();
        if (sameName(name, "transfer-encoding"))
            chunked = value.toByteArray().toLower().contains("chunked");
        if (sameName(name, "content-length")) {
            // curl takes the first of two different lengths; which one is the body's cannot be
            // known, so neither is taken.
            const std::optional<qint64> declared = contentLength(value);
            if (!declared || (length && *length != *declared))
                return refuse();
            length = declared;
        }
        return true;
    }

    bool bodyPart(QByteArrayView bytes)
    {
        if (body.size() + bytes.size() > UpdatesTransport::kMaxBodyBytes)
            return refuse();
        body.append(bytes);
        return true;
    }

    bool refuse()
    {
        refused = true;
        body.clear();
        return false;
    }

    // The response ended where its sender meant it to: the headers ended, and the body had no
    // length to reach, or reached its length (curl fails a shorter one), or its last chunk
    // (likewise). A body that runs until the connection closes is never taken: a manifest
    // server can always give its length.
    bool endProven() const
    {
        if (!headersEnded)
            return false;
        return !http1 || length || chunked || status < 200 || status == 204 || status == 304;
    }
};

size_t onHeader(char* data, size_t size, size_t count, void* reading)
{
    const QByteArrayView line(data, qsizetype(size * count));
    return static_cast<Reading*>(reading)->header(line) ? size * count : 0;
}

size_t onBody(char* data, size_t size, size_t count, void* reading)
{
    const QByteArrayView bytes(data, qsizetype(size * count));
    return static_cast<Reading*>(reading)->bodyPart(bytes) ? size * count : 0;
}

int onProgress(void* cancelled, curl_off_t, curl_off_t, curl_off_t, curl_off_t)
{
    return static_cast<const std::atomic<bool>*>(cancelled)->load() ? 1 : 0;
}

UpdateFailure failureFor(CURLcode code, const Reading& reading)
{
    if (reading.refused)
        return UpdateFailure::BadAnswer;
    switch (code) {
    case CURLE_OPERATION_TIMEDOUT:
        return UpdateFailure::TimedOut;
    case CURLE_PEER_FAILED_VERIFICATION:
        return UpdateFailure::Untrusted;
    case CURLE_TOO_MANY_REDIRECTS:
        return UpdateFailure::RefusedRedirect;
    case CURLE_UNSUPPORTED_PROTOCOL:
        // A redirect to a scheme other than https; otherwise a response that is no HTTP.
        return reading.redirecting ? UpdateFailure::RefusedRedirect : UpdateFailure::BadAnswer;
    case CURLE_GOT_NOTHING:
    case CURLE_WEIRD_SERVER_REPLY:
    case CURLE_PARTIAL_FILE: // the length or the last chunk not reached
    case CURLE_RECV_ERROR:
    case CURLE_FILESIZE_EXCEEDED: // a declared length over the bound
    case CURLE_WRITE_ERROR:
    case CURLE_BAD_CONTENT_ENCODING:
    case CURLE_HTTP2:
    case CURLE_HTTP2_STREAM:
    case CURLE_OUT_OF_MEMORY: // what curl says of a header line over its own bound (100 KiB)
        return UpdateFailure::BadAnswer;
    default:
        return UpdateFailure::NoConnection;
    }
}
} // namespace

// One request: its curl handles, the worker thread that runs them, and what it read. The worker
// alone touches the handles and the reading until it has ended; the thread that made the request
// only sets `cancelled` and wakes the worker up.
class CurlTransfer : public QObject {
    Q_OBJECT
public:
    explicit CurlTransfer(UpdatesTransport::Done done) : m_done(std::move(done)) {}
    ~CurlTransfer() override { close(); }

    void begin(const UpdatesRequest& request)
    {
        if (const std::optional<UpdateFailure> refused = setUp(request)) {
            close();
            // Like every outcome, later: the caller holds the request's object first.
            QTimer::singleShot(0, this, [this, failure = *refused] {
                deliver({failure, {}, 0, {}});
            });
            return;
        }
        m_thread.reset(QThread::create([this] { run(); }));
        m_thread->setObjectName(QStringLiteral("lumivar-updates"));
        // Emitted by the worker as it ends, delivered on this object's thread.
        connect(m_thread.get(), &QThread::finished, this, &CurlTransfer::ended,
                Qt::QueuedConnection);
        m_thread->start();
    }

private:
    std::optional<UpdateFailure> setUp(const UpdatesRequest& request);
    void run();
    void ended();
    UpdatesOutcome outcome();
    // Cancels the transfer, waits for its worker and frees its handles.
    void close();
    void deliver(const UpdatesOutcome& outcome)
    {
        if (m_done)
            std::exchange(m_done, nullptr)(outcome);
    }

    UpdatesTransport::Done m_done;
    CURL* m_easy = curl_easy_init();
    CURLM* m_multi = curl_multi_init();
    std::atomic<bool> m_cancelled{false};
    std::unique_ptr<QThread> m_thread;
    Reading m_reading;
    CURLcode m_result = CURLE_FAILED_INIT;
    char m_error[CURL_ERROR_SIZE] = {};
};

std::optional<UpdateFailure> CurlTransfer::setUp(const UpdatesRequest& request)
{
    const QUrl& url = request.url;
    if (url.scheme() != u"https" || url.host().isEmpty()) {
        // Checked when the build is configured; never sent in the clear.
        return UpdateFailure::BadAnswer;
    }
    if (!m_easy || !m_multi)
        return UpdateFailure::NoConnection;
    CURL* easy = m_easy;
    // Every option or none: a libcurl that does not know one (older than 7.85, or built without
    // it) makes no request rather than one without its bounds.
    CURLcode taken = CURLE_OK;
    const auto set = [&](CURLoption option, auto value) {
        if (taken == CURLE_OK)
            taken = curl_easy_setopt(easy, option, value);
    };
    set(CURLOPT_URL, url.toEncoded().constData());
    if (request.method != "GET")
        set(CURLOPT_CUSTOMREQUEST, request.method.constData());
    set(CURLOPT_PROTOCOLS_STR, "https");
    set(CURLOPT_REDIR_PROTOCOLS_STR, "https");
    set(CURLOPT_FOLLOWLOCATION, 1L);
    set(CURLOPT_MAXREDIRS, long(UpdatesTransport::kMaxRedirects));
    // The time-out bounds the whole request, redirects included: a server that drips its answer
    // cannot hold it.
    set(CURLOPT_TIMEOUT_MS, long(request.timeoutSeconds) * 1000);
    set(CURLOPT_MAXFILESIZE_LARGE, curl_off_t(UpdatesTransport::kMaxBodyBytes));
    set(CURLOPT_USERAGENT, "Lumivar");
    set(CURLOPT_NOSIGNAL, 1L); // a worker thread: no SIGALRM for name look-ups
    // A name look-up still running when the transfer is dropped is left to end on its own
    // instead of being waited for (the program may be quitting).
    set(CURLOPT_QUICK_EXIT, 1L);
    set(CURLOPT_ERRORBUFFER, m_error);
    set(CURLOPT_HEADERFUNCTION, onHeader);
    set(CURLOPT_HEADERDATA, &m_reading);
    set(CURLOPT_WRITEFUNCTION, onBody);
    set(CURLOPT_WRITEDATA, &m_reading);
    set(CURLOPT_NOPROGRESS, 0L);
    set(CURLOPT_XFERINFOFUNCTION, onProgress);
    set(CURLOPT_XFERINFODATA, &m_cancelled);
    if (!request.caFile.isEmpty())
        set(CURLOPT_CAINFO, QFile::encodeName(request.caFile).constData());
    if (taken != CURLE_OK) {
        qCWarning(lcUpdatesCurl).noquote()
            << "cannot check for updates: libcurl" << curl_version_info(CURLVERSION_NOW)->version
            << "refuses an option:" << curl_easy_strerror(taken);
        return UpdateFailure::NoConnection;
    }
    return std::nullopt;
}

void CurlTransfer::run()
{
    curl_multi_add_handle(m_multi, m_easy);
    int running = 1;
    CURLMcode state = CURLM_OK;
    while (state == CURLM_OK && running && !m_cancelled) {
        state = curl_multi_perform(m_multi, &running);
        if (state == CURLM_OK && running)
            state = curl_multi_poll(m_multi, nullptr, 0, 1000, nullptr);
    }
    int left = 0;
    while (const CURLMsg* message = curl_multi_info_read(m_multi, &left)) {
        if (message->msg == CURLMSG_DONE)
            m_result = message->data.result;
    }
    if (m_cancelled)
        m_result = CURLE_ABORTED_BY_CALLBACK;
    curl_multi_remove_handle(m_multi, m_easy);
}

void CurlTransfer::ended()
{
    m_thread->wait(); // it has ended: what it wrote is ours to read
    const UpdatesOutcome result = outcome();
    close(); // nothing of this request stays open
    deliver(result);
}

UpdatesOutcome CurlTransfer::outcome()
{
    if (m_result == CURLE_OK && !m_reading.refused && !m_reading.endProven()) {
        qCDebug(lcUpdatesCurl) << "update check failed: the response's end is not proven";
        return {UpdateFailure::BadAnswer, {}, 0, {}};
    }
    if (m_result != CURLE_OK || m_reading.refused) {
        qCDebug(lcUpdatesCurl).noquote()
            << "update check failed:" << curl_easy_strerror(m_result) << m_error;
        return {failureFor(m_result, m_reading), {}, 0, {}};
    }
    long status = 0;
    curl_easy_getinfo(m_easy, CURLINFO_RESPONSE_CODE, &status);
    const char* effective = nullptr;
    curl_easy_getinfo(m_easy, CURLINFO_EFFECTIVE_URL, &effective);
    return {std::nullopt, QUrl::fromEncoded(QByteArray(effective)), int(status),
            std::move(m_reading.body)};
}

void CurlTransfer::close()
{
    if (m_thread) {
        m_cancelled = true;
        curl_multi_wakeup(m_multi);
        m_thread->wait();
        m_thread.reset();
    }
    curl_multi_cleanup(std::exchange(m_multi, nullptr));
    curl_easy_cleanup(std::exchange(m_easy, nullptr));
}

// The plug-in's one object, made by QPluginLoader and kept until the program ends.
class CurlTransport : public QObject, public UpdatesTransport {
    Q_OBJECT
    Q_PLUGIN_METADATA(IID LUMIVAR_UPDATES_TRANSPORT_IID)
    Q_INTERFACES(UpdatesTransport)
public:
    CurlTransport() { static const CurlLibrary library; }

    std::unique_ptr<QObject> Start(const UpdatesRequest& request, Done done) override
    {
        auto transfer = std::make_unique<CurlTransfer>(std::move(done));
        transfer->begin(request);
        return transfer;
    }
};

#include "CurlTransport.moc"
