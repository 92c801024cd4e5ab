// SPDX-License-Identifier: MIT
// The update check: the manifest search as tables, the texts cut for the dialog, and the
// connection end to end against a TLS server run by the test on this machine, with a certificate
// trusted only inside this process, and through a proxy the test runs.
#include <QAbstractButton>
#include <QDesktopServices>
#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QFileInfo>
#include <QLabel>
#include <QLibraryInfo>
#include <QMessageBox>
#include <QProcess>
#include <QPushButton>
#include <QRegularExpression>
#include <QScreen>
#include <QSignalSpy>
#include <QSlider>
#include <QSslKey>
#include <QSslServer>
#include <QSslSocket>
#include <QStandardPaths>
#include <QTest>
#include <QTimer>
#include <algorithm>
#include <map>
#include <optional>

#include "app/Version.h"
#include "platform/Controls.h"
#include "support/Fixtures.h"
#include "support/XServer.h"
#include "ui/UpdateMessages.h"
#include "updates/Manifest.h"
#include "updates/Updates.h"
#include "updates/UpdatesConnection.h"
#include "updates/UpdatesPlugin.h"

namespace {
const QStringList kPrefixes{"https://www.example.com/", "https://www.example.net/",
                            "https://www.example.org/"};
// The running version of these tests, whatever the program's own is.
const Manifest::RunningVersion kRunning{{1, 1, 0, 2}};
const QString kNoUpdate = QStringLiteral("Es ist keine neuere Version verfügbar.");
const QString kFailed = QStringLiteral("Die Suche nach Updates ist fehlgeschlagen.");
const QString kNoModule =
    QStringLiteral("Ein Teil von Lumivar fehlt oder ist beschädigt. Installieren Sie Lumivar neu.");
// The build's update plug-in, the copy beside the tests, and its folder.
const QString kPlugin = QFileInfo(QStringLiteral(LUMIVAR_UPDATES_PLUGIN)).canonicalFilePath();
const QString kPluginFolder = QFileInfo(kPlugin).absolutePath();
// The certificate the tests' servers show, trusted by the connections the tests make.
const QString kTestCa = QStringLiteral(LUMIVAR_TEST_DATA "/tls/trusted.pem");
// The variables curl takes a proxy from.
const char* const kProxyVariables[] = {"https_proxy", "HTTPS_PROXY", "all_proxy",
                                       "ALL_PROXY",   "no_proxy",    "NO_PROXY"};

QByteArray readData(const QString& name)
{
    QFile file(QStringLiteral(LUMIVAR_TEST_DATA "/tls/") + name);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

QSslConfiguration serverConfiguration(const QString& name)
{
    QSslConfiguration configuration = QSslConfiguration::defaultConfiguration();
    configuration.setLocalCertificate(QSslCertificate(readData(name + ".pem")));
    configuration.setPrivateKey(QSslKey(readData(name + ".key"), QSsl::Rsa));
    configuration.setPeerVerifyMode(QSslSocket::VerifyNone);
    return configuration;
}

QString line(const QString& platform, const QString& version, const QString& link,
             const QString& explanation = QStringLiteral("Neu"))
{
    return QStringLiteral("Lumivar\t%1\t%2\t%3\t%4").arg(platform, version, explanation, link);
}

// What the process has mapped, one file a line (/proc/PID/maps).
QByteArray mappings(qint64 pid)
{
    QFile maps(QStringLiteral("/proc/%1/maps").arg(pid));
    return maps.open(QIODevice::ReadOnly) ? maps.readAll() : QByteArray();
}

// Whether the process has mapped libcurl.
bool mapsCurl(const QByteArray& maps)
{
    return maps.contains("/libcurl.so") || maps.contains("/libcurl-");
}

// Resident memory of this process, in bytes.
qint64 residentBytes()
{
    QFile statm(QStringLiteral("/proc/self/statm"));
    if (!statm.open(QIODevice::ReadOnly))
        return 0;
    return statm.readAll().split(' ').value(1).toLongLong() * 4096;
}
} // namespace

// Stands in for the user's browser.
class Browser : public QObject {
    Q_OBJECT
public:
    Browser() { QDesktopServices::setUrlHandler(QStringLiteral("https"), this, "openUrl"); }
    ~Browser() override { QDesktopServices::unsetUrlHandler(QStringLiteral("https")); }
    QList<QUrl> opened;
public slots:
    void openUrl(const QUrl& url) { opened << url; }
};

// Answers every modal window that comes up: records it, then presses the button whose text is
// `press` (or closes it).
class ModalAnswerer : public QObject {
    Q_OBJECT
public:
    explicit ModalAnswerer(QString press = QString()) : m_press(std::move(press))
    {
        connect(&m_timer, &QTimer::timeout, this, &ModalAnswerer::look);
        m_timer.start(10);
    }
    struct Seen {
        QString name, text, informative;
        QStringList buttons;
        Qt::TextFormat format = Qt::AutoText, informativeFormat = Qt::AutoText;
        QMessageBox::Icon icon = QMessageBox::NoIcon;
        QRect geometry, screen;
    };
    QList<Seen> seen;

private:
    void look()
    {
        auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget());
        if (!box || !box->isVisible() || box == m_last)
            return;
        m_last = box;
        Seen s;
        s.name = box->objectName();
        s.text = box->text();
        s.informative = box->informativeText();
        s.format = box->textFormat();
        s.icon = box->icon();
        s.geometry = box->frameGeometry();
        s.screen = box->screen()->availableGeometry();
        if (auto* label = box->findChild<QLabel*>(QStringLiteral("qt_msgbox_informativelabel")))
            s.informativeFormat = label->textFormat();
        QAbstractButton* toPress = nullptr;
        for (QAbstractButton* button : box->buttons()) {
            if (!button->isVisible())
                continue;
            s.buttons << button->text().remove(u'&');
            if (button->text().remove(u'&') == m_press)
                toPress = button;
        }
        seen << s;
        if (toPress)
            toPress->click();
        else
            box->reject();
    }
    QString m_press;
    QTimer m_timer;
    QPointer<QMessageBox> m_last;
};

// Counts the paints of the object it filters.
class PaintCounter : public QObject {
    Q_OBJECT
public:
    int count = 0;
    bool eventFilter(QObject*, QEvent* event) override
    {
        count += event->type() == QEvent::Paint;
        return false;
    }
};

// A small HTTPS server on 127.0.0.1 that answers every GET in the way the test asks.
class ManifestServer : public QSslServer {
    Q_OBJECT
public:
    enum class Mode {
        Answer,      // status and body, with Content-Length
        Chunked,     // status and body in chunks
        Redirect,    // sent on `redirects` times, /updates.txt to /moved1 and so on, then answered
        NeverAnswer, // reads the request and says nothing
        Drip,        // headers, then a byte every 100 ms
        HoldFirst,   // the first request is answered when the test releases it
        Stall,       // accepts TCP and never starts TLS
        CutOff,      // headers promise more body than is sent before closing
        HeaderFlood, // header lines without end
        BodyFlood,   // a valid line, then body without end
        Raw,         // the bytes of `raw`, then the connection closed (`cleanClose`)
    };

    explicit ManifestServer(const QString& certificate = QStringLiteral("trusted"))
    {
        setSslConfiguration(serverConfiguration(certificate));
        connect(this, &QSslServer::pendingConnectionAvailable, this, &ManifestServer::accept);
        // Handshake failures are the client's business here.
        connect(this, &QSslServer::errorOccurred, this, [] {});
        QVERIFY(listen(QHostAddress::LocalHost, 0));
    }

    QUrl url() const
    {
        return QUrl(QStringLiteral("https://127.0.0.1:%1/updates.txt").arg(serverPort()));
    }

    Mode mode = Mode::Answer;
    int status = 200;
    QByteArray body;
    int redirects = 1;        // Redirect: how often
    QByteArray firstRedirect; // Redirect: where the first one goes, if not to /moved1
    int redirectPadding = 0;  // Redirect: bytes of a header line more in each redirect
    QByteArray raw;           // Raw: the whole response
    bool cleanClose = true;   // Raw: the TLS session closed with close_notify, or the TCP
                              // connection closed without it
    int connections = 0;      // TCP connections accepted
    int requests = 0;
    QList<QByteArray> requestLines;
    QList<QPointer<QTcpSocket>> stalled; // the connections held without TLS

    // Answers the connections held so far.
    void release()
    {
        const auto held = m_held;
        m_held.clear();
        for (const QPointer<QSslSocket>& socket : held) {
            if (socket)
                respond(socket);
        }
    }

protected:
    void incomingConnection(qintptr descriptor) override
    {
        ++connections;
        if (mode != Mode::Stall) {
            QSslServer::incomingConnection(descriptor);
            return;
        }
        auto* socket = new QTcpSocket(this);
        socket->setSocketDescriptor(descriptor);
        stalled << socket;
    }

private:
    void accept()
    {
        while (auto* socket = qobject_cast<QSslSocket*>(nextPendingConnection())) {
            socket->setParent(this);
            connect(socket, &QSslSocket::readyRead, this, [this, socket] { read(socket); });
            if (socket->bytesAvailable())
                read(socket);
        }
    }

    void read(QSslSocket* socket)
    {
        QByteArray& buffer = m_buffers[socket];
        buffer += socket->readAll();
        if (!buffer.contains("\r\n\r\n"))
            return;
        const QByteArray requestLine = buffer.left(buffer.indexOf("\r\n"));
        requestLines << requestLine;
        buffer.clear();
        ++requests;
        switch (mode) {
        case Mode::NeverAnswer:
        case Mode::Stall:
            return;
        case Mode::HoldFirst:
            if (requests == 1) {
                m_held << socket;
                return;
            }
            respond(socket);
            return;
        case Mode::Drip:
            socket->write(
                "HTTP/1.1 200 OK\r\nContent-Type: text/plain\r\nContent-Length: 100000\r\n\r\n");
            drip(socket);
            return;
        case Mode::CutOff:
            socket->write("HTTP/1.1 200 OK\r\nContent-Length: " +
                          QByteArray::number(body.size() + 100) + "\r\n\r\n" + body);
            socket->disconnectFromHost();
            return;
        case Mode::HeaderFlood:
            socket->write("HTTP/1.1 200 OK\r\n");
            flood(socket, "X-Flood: " + QByteArray(1000, 'a') + "\r\n");
            return;
        case Mode::BodyFlood:
            socket->write("HTTP/1.1 200 OK\r\nConnection: close\r\n\r\n" + body);
            flood(socket, QByteArray(1000, 'x'));
            return;
        case Mode::Redirect: {
            // "GET /moved3 HTTP/1.1": the third hop.
            const qsizetype moved = requestLine.indexOf("/moved");
            const int hop = moved < 0 ? 0 : requestLine.mid(moved + 6).split(' ')[0].toInt();
            if (hop < redirects) {
                const QByteArray location = hop == 0 && !firstRedirect.isEmpty()
                                                ? firstRedirect
                                                : "/moved" + QByteArray::number(hop + 1);
                const QByteArray padding =
                    redirectPadding > 0 ? "X-Padding: " + QByteArray(redirectPadding, 'a') + "\r\n"
                                        : QByteArray();
                socket->write("HTTP/1.1 301 Moved Permanently\r\nLocation: " + location + "\r\n" +
                              padding + "Content-Length: 0\r\n\r\n");
                return; // kept open: the client must not wait for it
            }
            respond(socket);
            return;
        }
        case Mode::Raw:
            socket->write(raw);
            if (cleanClose)
                socket->disconnectFromHost();
            else
                closeWithoutNotify(socket);
            return;
        case Mode::Answer:
        case Mode::Chunked:
            respond(socket);
            return;
        }
    }

    // Once everything written has left, closes the TCP connection under the TLS session, as a
    // server does that crashes or is cut off: no close_notify.
    void closeWithoutNotify(QSslSocket* socket)
    {
        const auto closeWhenSent = [socket] {
            if (socket->encryptedBytesToWrite() == 0 && socket->bytesToWrite() == 0)
                socket->abort();
        };
        connect(socket, &QSslSocket::encryptedBytesWritten, socket, closeWhenSent);
        closeWhenSent();
    }

    void drip(QPointer<QSslSocket> socket)
    {
        if (!socket || socket->state() != QAbstractSocket::ConnectedState)
            return;
        socket->write("x");
        QTimer::singleShot(100, this, [this, socket] { drip(socket); });
    }

    // Keeps about 256 KiB on their way to the client for as long as it reads.
    void flood(QSslSocket* socket, const QByteArray& piece)
    {
        const auto more = [socket, piece] {
            while (socket->state() == QAbstractSocket::ConnectedState &&
                   socket->encryptedBytesToWrite() + socket->bytesToWrite() < 256 * 1024)
                socket->write(piece);
        };
        connect(socket, &QSslSocket::encryptedBytesWritten, socket, more);
        more();
    }

    void respond(QSslSocket* socket)
    {
        QByteArray head = "HTTP/1.1 " + QByteArray::number(status) + " Reason\r\n" +
                          "Content-Type: text/plain; charset=utf-8\r\nConnection: close\r\n";
        if (mode == Mode::Chunked) {
            QByteArray chunks;
            for (qsizetype at = 0; at < body.size(); at += 7) {
                const QByteArray piece = body.mid(at, 7);
                chunks += QByteArray::number(piece.size(), 16) + ";x=y\r\n" + piece + "\r\n";
            }
            socket->write(head + "Transfer-Encoding: chunked\r\n\r\n" + chunks +
                          "0\r\nX-Trailer: 1\r\n\r\n");
        } else {
            socket->write(head + "Content-Length: " + QByteArray::number(body.size()) + "\r\n\r\n" +
                          body);
        }
        socket->disconnectFromHost();
    }

    QHash<QSslSocket*, QByteArray> m_buffers;
    QList<QPointer<QSslSocket>> m_held;
};

// An HTTP proxy on 127.0.0.1 that tunnels CONNECT requests, as a user's proxy does for https,
// and records where each went.
class ConnectProxy : public QTcpServer {
    Q_OBJECT
public:
    ConnectProxy()
    {
        connect(this, &QTcpServer::pendingConnectionAvailable, this, &ConnectProxy::accept);
        QVERIFY(listen(QHostAddress::LocalHost, 0));
    }
    QString url() const { return QStringLiteral("http://127.0.0.1:%1").arg(serverPort()); }

    QList<QByteArray> targets; // "127.0.0.1:443", one a CONNECT

private:
    void accept()
    {
        while (QTcpSocket* client = nextPendingConnection()) {
            QByteArray* buffer = &m_buffers[client];
            connect(client, &QTcpSocket::disconnected, client, &QObject::deleteLater);
            connect(client, &QTcpSocket::readyRead, this, [this, client, buffer] {
                *buffer += client->readAll();
                const qsizetype end = buffer->indexOf("\r\n\r\n");
                if (end < 0)
                    return;
                // "CONNECT 127.0.0.1:443 HTTP/1.1"
                const QList<QByteArray> request = buffer->left(buffer->indexOf("\r\n")).split(' ');
                disconnect(client, &QTcpSocket::readyRead, this, nullptr);
                if (request.size() != 3 || request[0] != "CONNECT") {
                    client->disconnectFromHost();
                    return;
                }
                targets << request[1];
                tunnel(client, request[1], buffer->mid(end + 4));
            });
        }
    }

    void tunnel(QTcpSocket* client, const QByteArray& target, const QByteArray& early)
    {
        auto* server = new QTcpSocket(client);
        const qsizetype colon = target.lastIndexOf(':');
        connect(server, &QTcpSocket::connected, client, [client, server, early] {
            client->write("HTTP/1.1 200 Connection established\r\n\r\n");
            server->write(early);
            connect(client, &QTcpSocket::readyRead, server,
                    [client, server] { server->write(client->readAll()); });
            connect(server, &QTcpSocket::readyRead, client,
                    [client, server] { client->write(server->readAll()); });
        });
        connect(server, &QTcpSocket::disconnected, client, &QTcpSocket::disconnectFromHost);
        connect(server, &QTcpSocket::errorOccurred, client, [client] {
            client->write("HTTP/1.1 502 Bad Gateway\r\nContent-Length: 0\r\n\r\n");
            client->disconnectFromHost();
        });
        connect(client, &QTcpSocket::disconnected, server, &QTcpSocket::disconnectFromHost);
        server->connectToHost(QString::fromLatin1(target.left(colon)),
                              target.mid(colon + 1).toUShort());
    }

    std::map<QTcpSocket*, QByteArray> m_buffers; // what each client sent before its tunnel
};

// Sets an environment variable of this process for its lifetime; curl reads the proxy variables
// at every request.
class ScopedVariable {
public:
    ScopedVariable(const char* name, const QByteArray& value) : m_name(name)
    {
        qputenv(name, value);
    }
    ~ScopedVariable() { qunsetenv(m_name); }

private:
    const char* m_name;
};

// One update check against the test's server, shown as the program shows it, with the browser
// and the dialogs watched.
struct Check {
    explicit Check(QString press = QString(), const QString& certificate = "trusted")
        : server(certificate), answerer(std::move(press))
    {}

    // The Updates object, made on first use, pointing at the server (or at url).
    Updates& updates(const QUrl& url = QUrl(), int syncTimeout = 10, int asyncTimeout = 60)
    {
        if (!made) {
            UpdateSettings settings;
            settings.manifestUrl = url.isEmpty() ? server.url() : url;
            settings.trustedPrefixes = kPrefixes;
            settings.asyncTimeoutSeconds = asyncTimeout;
            settings.syncTimeoutSeconds = syncTimeout;
            settings.caFile = kTestCa;
            settings.pluginFolders = pluginFolders;
            made = std::make_unique<Updates>(settings, kRunning);
            new UpdateMessages(*made);
            QObject::connect(made.get(), &Updates::resultReady, made.get(),
                             [this](const UpdateResult& r) { results << r; });
        }
        return *made;
    }
    void atStart()
    {
        updates().CheckForUpdates(QStringLiteral("Lumivar"), QStringLiteral("Linux"));
    }
    void onRequest()
    {
        updates().CheckForUpdatesSync(QStringLiteral("Lumivar"), QStringLiteral("Linux"));
    }
    bool nothingShown() const { return answerer.seen.isEmpty() && browser.opened.isEmpty(); }

    ManifestServer server;
    Browser browser;
    ModalAnswerer answerer;
    std::unique_ptr<Updates> made;
    QList<UpdateResult> results;
    QStringList pluginFolders; // empty: where the program looks
};

class TestUpdates : public QObject {
    Q_OBJECT
private slots:
    void initTestCase();
    void search_data();
    void search();
    void isNewer_data();
    void isNewer();
    void onlyDigits_data();
    void onlyDigits();
    void answersAsTheyCome_data();
    void answersAsTheyCome();
    void shortened_data();
    void shortened();
    void newerAtStartOffersDialog_data();
    void newerAtStartOffersDialog();
    void newerOnRequestOpensBrowser_data();
    void newerOnRequestOpensBrowser();
    void nothingNewerOnRequestSaysSoOnce();
    void nothingNewerAtStartSaysNothing();
    void failureOnRequestSaysWhy_data();
    void failureOnRequestSaysWhy();
    void slowServersAreBounded_data();
    void slowServersAreBounded();
    void stalledHandshakeDoesNotHoldLaterChecks();
    void headerFloodIsBounded();
    void droppedCheckEndsItsTransfer();
    void proxyFromTheEnvironment();
    void hugeExplanationFitsTheScreen();
    void hugeExplanationFitsASmallScreen();
    void inputDuringUserCheckIsDiscarded();
    void inputDuringUserCheckIsDiscardedOnX11();
    void userCheckDropsStartRequest();
    void networkTextIsPlain();
    void connectionMadeOnFirstCheck();
    void translatedButtonCaption();
    void pluginFromTheFirstFolderThatHoldsIt_data();
    void pluginFromTheFirstFolderThatHoldsIt();
    void noManifestAddressNoRequest();
    void programLoadsPluginForItsCheck_data();
    void programLoadsPluginForItsCheck();
};

void TestUpdates::initTestCase()
{
    if (!QSslSocket::supportsSsl())
        QFAIL("This Qt has no TLS backend; the tests' servers cannot work");
    // The tests' servers are on this machine: no proxy of the caller's stands between.
    for (const char* name : kProxyVariables)
        qunsetenv(name);
}

void TestUpdates::search_data()
{
    QTest::addColumn<QString>("platform");
    QTest::addColumn<QString>("manifest");
    QTest::addColumn<QString>("offered"); // the offered link, or empty for "no newer version"

    const QString mac = QStringLiteral("macOS"), win = QStringLiteral("Windows");
    const QString link = QStringLiteral("https://www.example.com/123");
    const QString both = line(mac, "1.1.0.3", "https://www.example.com/1") + "\n" +
                         line(win, "1.1.0.3", "https://www.example.com/2") + "\n";
    QTest::newRow("macOS line for macOS") << mac << both << "https://www.example.com/1";
    QTest::newRow("Windows line for Windows") << win << both << "https://www.example.com/2";
    QTest::newRow("no line for this platform") << "Linux" << both << "";
    QTest::newRow("two lines: the lower decides, older")
        << mac << line(mac, "2.0.0.0", link) + "\n" + line(mac, "1.1.0.2", link) << "";
    QTest::newRow("two lines: the lower decides, newer")
        << mac
        << line(mac, "1.0.0.0", "https://www.example.com/9") + "\n" + line(mac, "1.1.0.3", link)
        << link;
    QTest::newRow("untrusted deciding line below a valid one")
        << mac << line(mac, "2.0.0.0", link) + "\n" + line(mac, "2.0.0.0", "https://evil.example/1")
        << "";
    QTest::newRow("old version on the deciding line") << mac << line(mac, "1.0.9.3", link) << "";
    QTest::newRow("CR LF lines") << mac << line(mac, "2.0.0.0", link) + "\r\n"
                                 << "";
    QTest::newRow("other product") << mac << "Other\tmacOS\t9.0.0.0\tx\t" + link << "";
    QTest::newRow("four fields ignored") << mac << "Lumivar\tmacOS\t9.0.0.0\t" + link << "";
    QTest::newRow("six fields ignored") << mac << line(mac, "9.0.0.0", link) + "\textra"
                                        << "";
    QTest::newRow("notes around the line")
        << mac << "# manifest\n\n" + line(mac, "1.1.0.3", link) + "\nend of file\n"
        << link;
    QTest::newRow("empty manifest") << mac << ""
                                    << "";
    QTest::newRow("empty fields") << mac << "\t\t\t\t"
                                  << "";

    const auto linkRow = [&](const char* name, const QString& l, bool trusted) {
        QTest::newRow(name) << mac << line(mac, "2.0.0.0", l) << (trusted ? l : QString());
    };
    linkRow("prefix alone", "https://www.example.com/", true);
    linkRow("prefix and digits", "https://www.example.com/0123456789", true);
    linkRow("second prefix", "https://www.example.net/7", true);
    linkRow("third prefix", "https://www.example.org/", true);
    linkRow("prefix and /", "https://www.example.com//", false);
    linkRow("prefix and letter", "https://www.example.com/a", false);
    linkRow("prefix and space", "https://www.example.com/1 ", false);
    linkRow("query", "https://www.example.com/1?x=1", false);
    linkRow("Arabic-Indic digits", QString::fromUtf8("https://www.example.com/\u0661\u0662"),
            false);
    linkRow("fullwidth digit", QString::fromUtf8("https://www.example.com/\uff11"), false);
    linkRow("plain http", "http://www.example.com/1", false);
    linkRow("other host with prefix inside", "https://evil.example/https://www.example.com/",
            false);
    linkRow("host that extends a trusted one", "https://www.example.com.evil.example/", false);
}

void TestUpdates::search()
{
    QFETCH(QString, platform);
    QFETCH(QString, manifest);
    QFETCH(QString, offered);
    const auto offer =
        Manifest::FindOffer(manifest, QStringLiteral("Lumivar"), platform, kPrefixes, kRunning);
    QCOMPARE(offer ? offer->link : QString(), offered);
}

void TestUpdates::isNewer_data()
{
    QTest::addColumn<QString>("offered");
    QTest::addColumn<bool>("newer");
    // Against 1.1.0.2 (1.1.0 beta).
    QTest::newRow("final of the same release") << "1.1.0.3" << true;
    QTest::newRow("the same") << "1.1.0.2" << false;
    QTest::newRow("older bug release, final") << "1.0.9.3" << false;
    QTest::newRow("next major") << "2.0.0.0" << true;
    QTest::newRow("next bug release, development") << "1.1.1.0" << true;
    QTest::newRow("two parts") << "2.0" << false;
    QTest::newRow("three parts") << "2.0.0" << false;
    QTest::newRow("five parts") << "2.0.0.0.0" << false;
    QTest::newRow("leading zeros") << "01.01.000.0003" << true;
    QTest::newRow("1.10 numeric, not text") << "1.10.0.0" << true;
    QTest::newRow("greater bug under smaller minor") << "1.0.10.9" << false;
    QTest::newRow("not numbers") << "x.y.z.w" << false;
    QTest::newRow("the running version, written tiny") << "1.1.0.2e-400" << false;
    QTest::newRow("a huge part") << "1.1.0.1e999" << true;
}

void TestUpdates::isNewer()
{
    QFETCH(QString, offered);
    QFETCH(bool, newer);
    QCOMPARE(Manifest::IsNewer(offered, kRunning), newer);
    // The comparison is with the version it is given, not the program's own.
    QCOMPARE(Manifest::IsNewer(offered, Manifest::RunningVersion{{0, 0, 0, 0}}),
             offered.count(u'.') == 3 && offered != u"x.y.z.w");
}

void TestUpdates::onlyDigits_data()
{
    QTest::addColumn<QString>("text");
    QTest::addColumn<bool>("digits");
    QTest::newRow("empty") << "" << true;
    QTest::newRow("all ten") << "0123456789" << true;
    QTest::newRow("letter") << "12a" << false;
    QTest::newRow("space") << " 1" << false;
    QTest::newRow("Devanagari digit") << QString::fromUtf8("\u0967") << false;
    QTest::newRow("superscript two") << QString::fromUtf8("\u00b2") << false;
}

void TestUpdates::onlyDigits()
{
    QFETCH(QString, text);
    QFETCH(bool, digits);
    QCOMPARE(Manifest::OnlyDigits(text), digits);
}

// Responses as a server may send them, each followed by the end of the connection, cleanly
// (close_notify) or not, read by the connection itself: what it delivers, or why it fails. How
// the connection ends never proves a body's end.
void TestUpdates::answersAsTheyCome_data()
{
    QTest::addColumn<QByteArray>("raw");
    QTest::addColumn<bool>("cleanClose");
    QTest::addColumn<int>("failure"); // an UpdateFailure, or -1: delivered
    QTest::addColumn<int>("status");
    QTest::addColumn<QByteArray>("body");

    const int delivered = -1;
    const int bad = int(UpdateFailure::BadAnswer);
    const QByteArray ok = "HTTP/1.1 200 OK\r\n";
    const QByteArray big(UpdatesConnection::kMaxBodyBytes, 'x');
    const auto row = [](const char* name, const QByteArray& raw, bool clean, int failure,
                        int status = 0, const QByteArray& body = {}) {
        QTest::newRow(name) << raw << clean << failure << status << body;
    };
    row("with length", ok + "Content-Length: 5\r\n\r\nhello", true, delivered, 200, "hello");
    // The length proves the end; how the connection ends after it does not matter.
    row("with length, then closed without close_notify", ok + "Content-Length: 5\r\n\r\nhello",
        false, delivered, 200, "hello");
    row("length, cut off in the body", ok + "Content-Length: 5\r\n\r\nhel", true, bad);
    row("cut off in the headers", ok + "Content-Le", true, bad);
    // Without a length or chunks its end cannot be told from a connection cut off.
    row("no length, until the server closes, with close_notify", ok + "\r\nhello", true, bad);
    row("no length, until the server closes, without close_notify", ok + "\r\nhello", false, bad);
    row("HTTP/1.0, no length", "HTTP/1.0 200 OK\r\n\r\nhello", true, bad);
    row("chunked, with extension and trailer",
        ok + "Transfer-Encoding: chunked\r\n\r\n3;a=b\r\nhel\r\n2\r\nlo\r\n0\r\nX: 1\r\n\r\n",
        false, delivered, 200, "hello");
    row("chunked, cut off before the last chunk",
        ok + "Transfer-Encoding: chunked\r\n\r\n3\r\nhel\r\n", true, bad);
    row("chunked, bad size", ok + "Transfer-Encoding: chunked\r\n\r\nzz\r\n", true, bad);
    row("interim response first",
        "HTTP/1.1 103 Early Hints\r\nLink: </a>\r\n\r\n" + ok + "Content-Length: 2\r\n\r\nhi", true,
        delivered, 200, "hi");
    row("LF line ends, error status", "HTTP/1.0 404 Not Found\nContent-Length: 1\n\nx", true,
        delivered, 404, "x");
    row("no content", "HTTP/1.1 204 No Content\r\n\r\n", false, delivered, 204);
    row("status without reason", "HTTP/1.1 500\r\nContent-Length: 0\r\n\r\n", true, delivered, 500);
    row("not HTTP", "SSH-2.0-OpenSSH\r\n", true, bad);
    row("bad length", ok + "Content-Length: 5x\r\n\r\nhello", true, bad);
    row("the same length twice", ok + "Content-Length: 5\r\nContent-Length: 5\r\n\r\nhello", true,
        delivered, 200, "hello");
    row("two lengths, the shorter first",
        ok + "Content-Length: 3\r\nContent-Length: 5\r\n\r\nhello", true, bad);
    row("two lengths, the longer first", ok + "Content-Length: 5\r\nContent-Length: 3\r\n\r\nhello",
        true, bad);
    row("two lengths in one header", ok + "Content-Length: 3, 5\r\n\r\nhello", true, bad);
    row("one header line over the bound",
        ok + "X: " + QByteArray(UpdatesConnection::kMaxHeaderBytes, 'a') + "\r\n\r\n", true, bad);
    row("a header line without end", ok + "X: " + QByteArray(300 * 1024, 'a'), true, bad);
    QByteArray manyLines = ok;
    while (manyLines.size() <= UpdatesConnection::kMaxHeaderBytes)
        manyLines += "X: " + QByteArray(97, 'a') + "\r\n";
    row("headers over their bound, many lines", manyLines + "\r\n", true, bad);
    row("declared body over its bound",
        ok + "Content-Length: " + QByteArray::number(big.size() + 1) + "\r\n\r\n", true, bad);
    row("body over its bound, no length", ok + "\r\n" + big + 'x', true, bad);
    row("body over its bound, chunked",
        ok + "Transfer-Encoding: chunked\r\n\r\n" + QByteArray::number(big.size() + 1, 16) +
            "\r\n" + big + "x\r\n0\r\n\r\n",
        true, bad);
    row("body at its bound",
        ok + "Content-Length: " + QByteArray::number(big.size()) + "\r\n\r\n" + big, true,
        delivered, 200, big);
}

void TestUpdates::answersAsTheyCome()
{
    QFETCH(QByteArray, raw);
    QFETCH(bool, cleanClose);
    QFETCH(int, failure);
    QFETCH(int, status);
    QFETCH(QByteArray, body);
    ManifestServer server;
    server.mode = ManifestServer::Mode::Raw;
    server.raw = raw;
    server.cleanClose = cleanClose;
    UpdatesConnection connection(kTestCa);
    QSignalSpy received(&connection, &UpdatesConnection::contentReceived);
    QSignalSpy failed(&connection, &UpdatesConnection::requestFailed);
    connection.Send("GET", server.url(), 5);
    QTRY_VERIFY_WITH_TIMEOUT(!connection.HasPending(), 4000);
    QCOMPARE(received.size() + failed.size(), 1);
    if (failure >= 0) {
        QCOMPARE(failed.size(), 1);
        QCOMPARE(int(failed[0][0].value<UpdateFailure>()), failure);
        return;
    }
    QCOMPARE(received.size(), 1);
    QCOMPARE(received[0][0].toUrl(), server.url());
    QCOMPARE(received[0][1].toInt(), status);
    QCOMPARE(received[0][2].toString().toUtf8(), body);
}

void TestUpdates::shortened_data()
{
    QTest::addColumn<QString>("text");
    QTest::addColumn<int>("lines");
    QTest::addColumn<int>("chars");
    QTest::addColumn<QString>("shown");
    const QString e = QString(QChar(0x2026));
    QTest::newRow("short") << "ab\ncd" << 2 << 10 << "ab\ncd";
    QTest::newRow("a line too many") << "a\nb\nc" << 2 << 10 << "a\nb" + e;
    QTest::newRow("trailing line end") << "a\nb\n" << 2 << 10 << "a\nb";
    QTest::newRow("CR LF is one break") << "a\r\nb" << 2 << 10 << "a\nb";
    QTest::newRow("every kind of break")
        << QString::fromUtf8("a\rb\u2028c\u2029d\ve\u0085f") << 3 << 20 << "a\nb\nc" + e;
    QTest::newRow("a character too many") << "abcdef" << 1 << 5 << "abcd" + e;
    QTest::newRow("exactly the characters") << "abcde" << 1 << 5 << "abcde";
    QTest::newRow("no half of a surrogate pair")
        << QString::fromUtf8("abc\U0001F600xyz") << 1 << 5 << "abc" + e;
}

void TestUpdates::shortened()
{
    QFETCH(QString, text);
    QFETCH(int, lines);
    QFETCH(int, chars);
    QFETCH(QString, shown);
    QCOMPARE(UpdateMessages::Shortened(text, lines, chars), shown);
}

void TestUpdates::newerAtStartOffersDialog_data()
{
    QTest::addColumn<QString>("press");
    QTest::addColumn<bool>("opens");
    QTest::newRow("Aktualisieren opens the link") << "Aktualisieren" << true;
    QTest::newRow("cancel does nothing") << "Cancel" << false;
    QTest::newRow("closing does nothing") << "" << false;
}

void TestUpdates::newerAtStartOffersDialog()
{
    QFETCH(QString, press);
    QFETCH(bool, opens);
    Check c(press);
    c.server.body =
        (line("Linux", "01.1.0.3", "https://www.example.org/42", "Schneller und heller") + "\n")
            .toUtf8();
    c.atStart();
    QVERIFY(c.updates().AskP);
    QTRY_COMPARE(c.answerer.seen.size(), 1);
    const ModalAnswerer::Seen& dialog = c.answerer.seen[0];
    QCOMPARE(dialog.name, QStringLiteral("lumivarUpdateDialog"));
    QCOMPARE(dialog.icon, QMessageBox::Information);
    QCOMPARE(dialog.text, QStringLiteral("Es ist eine neuere Version (01.1.0.3) verfügbar; Ihre "
                                         "aktuelle Version ist 1.1.0.2"));
    QCOMPARE(dialog.informative, QStringLiteral("Schneller und heller"));
    QCOMPARE(dialog.buttons.size(), 2);
    QVERIFY(dialog.buttons.contains(QStringLiteral("Aktualisieren")));
    QVERIFY(dialog.buttons.contains(QStringLiteral("Cancel")));
    QTest::qWait(50);
    QCOMPARE(c.browser.opened,
             opens ? QList<QUrl>{QUrl("https://www.example.org/42")} : QList<QUrl>{});
    QCOMPARE(c.server.requestLines, QList<QByteArray>{"GET /updates.txt HTTP/1.1"});
}

void TestUpdates::newerOnRequestOpensBrowser_data()
{
    QTest::addColumn<int>("mode");
    QTest::addColumn<int>("redirects");
    QTest::addColumn<int>("requests");
    QTest::addColumn<int>("padding"); // in each redirect's headers
    QTest::newRow("with length") << int(ManifestServer::Mode::Answer) << 0 << 1 << 0;
    QTest::newRow("chunked") << int(ManifestServer::Mode::Chunked) << 0 << 1 << 0;
    QTest::newRow("after a redirect") << int(ManifestServer::Mode::Redirect) << 1 << 2 << 0;
    QTest::newRow("after five redirects") << int(ManifestServer::Mode::Redirect) << 5 << 6 << 0;
    // 50 KiB of the 64 KiB that all the responses' headers may have together.
    QTest::newRow("after five redirects with 10 KiB of headers each")
        << int(ManifestServer::Mode::Redirect) << 5 << 6 << 10 * 1024;
}

void TestUpdates::newerOnRequestOpensBrowser()
{
    QFETCH(int, mode);
    QFETCH(int, redirects);
    QFETCH(int, requests);
    QFETCH(int, padding);
    Check c;
    c.server.mode = ManifestServer::Mode(mode);
    c.server.redirects = redirects;
    c.server.redirectPadding = padding;
    c.server.body = line("Linux", "1.1.1.0", "https://www.example.com/").toUtf8();
    c.onRequest();
    // The request has ended when the call returns.
    QCOMPARE(c.browser.opened, QList<QUrl>{QUrl("https://www.example.com/")});
    QVERIFY(c.answerer.seen.isEmpty());
    QVERIFY(!c.updates().AskP);
    QCOMPARE(c.server.requests, requests);
}

void TestUpdates::nothingNewerOnRequestSaysSoOnce()
{
    Check c;
    c.server.body = line("Linux", "1.1.0.2", "https://www.example.com/").toUtf8();
    c.onRequest();
    QTest::qWait(100);
    QCOMPARE(c.answerer.seen.size(), 1);
    QCOMPARE(c.answerer.seen[0].name, QStringLiteral("lumivarNoUpdateMessage"));
    QCOMPARE(c.answerer.seen[0].text, kNoUpdate);
    QCOMPARE(c.answerer.seen[0].buttons, QStringList{QStringLiteral("OK")});
    QVERIFY(c.browser.opened.isEmpty());
}

void TestUpdates::nothingNewerAtStartSaysNothing()
{
    Check c;
    c.server.body = line("Linux", "1.0.0.0", "https://www.example.com/").toUtf8();
    c.atStart();
    QTRY_COMPARE(c.results.size(), 1);
    QCOMPARE(c.results[0].kind, UpdateResult::Kind::NoneNewer);
    QTest::qWait(100);
    QVERIFY(c.nothingShown());
}

void TestUpdates::failureOnRequestSaysWhy_data()
{
    QTest::addColumn<QString>("failure");
    QTest::addColumn<QString>("reason");
    const QString badAnswer =
        QStringLiteral("Die Antwort des Servers war unvollständig oder zu groß.");
    QTest::newRow("status 404") << "404"
                                << "Der Server antwortete mit dem Status 404.";
    QTest::newRow("status 500") << "500"
                                << "Der Server antwortete mit dem Status 500.";
    QTest::newRow("connection refused") << "refused"
                                        << "Keine Verbindung zum Server.";
    QTest::newRow("untrusted certificate") << "untrusted"
                                           << "Dem Zertifikat des Servers wird nicht vertraut.";
    QTest::newRow("cut off in the body") << "cut" << badAnswer;
    QTest::newRow("body without end") << "flood" << badAnswer;
    // Each under the bound, all together over it.
    QTest::newRow("five redirects with 20 KiB of headers each") << "padded" << badAnswer;
    const QString refusedRedirect =
        QStringLiteral("Der Server leitete die Anfrage weiter, wohin Lumivar nicht folgt (nur "
                       "https-Adressen, höchstens fünf Weiterleitungen).");
    QTest::newRow("redirect to http") << "http" << refusedRedirect;
    QTest::newRow("a sixth redirect") << "sixth" << refusedRedirect;
}

// The user's check says once that it failed, and why; the start's check says nothing. A valid
// offer stands in every body: had the answer been taken as a manifest, it would be offered.
void TestUpdates::failureOnRequestSaysWhy()
{
    QFETCH(QString, failure);
    QFETCH(QString, reason);
    Check c(QString(), failure == u"untrusted" ? "untrusted" : "trusted");
    c.server.body = (line("Linux", "9.0.0.0", "https://www.example.com/") + "\n").toUtf8();
    if (failure == u"404" || failure == u"500")
        c.server.status = failure.toInt();
    if (failure == u"cut")
        c.server.mode = ManifestServer::Mode::CutOff;
    if (failure == u"flood")
        c.server.mode = ManifestServer::Mode::BodyFlood;
    if (failure == u"padded") {
        c.server.mode = ManifestServer::Mode::Redirect;
        c.server.redirects = 5;
        c.server.redirectPadding = 20 * 1024;
    }
    if (failure == u"http" || failure == u"sixth") {
        c.server.mode = ManifestServer::Mode::Redirect;
        c.server.redirects = failure == u"http" ? 1 : 6;
        // The same server: had the redirect been followed, it would count a connection more.
        if (failure == u"http")
            c.server.firstRedirect =
                "http://127.0.0.1:" + QByteArray::number(c.server.serverPort()) + "/moved1";
    }
    std::optional<ManifestServer> gone;
    if (failure == u"refused") {
        // A port that was just free: nothing listens there.
        gone.emplace();
        const QUrl url = gone->url();
        gone.reset();
        c.updates(url, 5, 5);
    }
    c.updates(QUrl(), 5, 5);

    QElapsedTimer clock;
    clock.start();
    c.onRequest();
    // Well before the 5-s time-out: each of these ends the request itself.
    QVERIFY2(clock.elapsed() < 3000, qPrintable(QString::number(clock.elapsed())));
    QTRY_COMPARE(c.answerer.seen.size(), 1);
    QCOMPARE(c.answerer.seen[0].name, QStringLiteral("lumivarUpdateFailedMessage"));
    QCOMPARE(c.answerer.seen[0].text, kFailed);
    QCOMPARE(c.answerer.seen[0].informative, reason);
    QVERIFY(c.browser.opened.isEmpty());
    if (failure == u"http")
        QCOMPARE(c.server.connections, 1);
    if (failure == u"sixth")
        QCOMPARE(c.server.requests, 6); // the request and the five redirects it followed

    c.atStart();
    QTRY_COMPARE_WITH_TIMEOUT(c.results.size(), 2, 4000);
    QCOMPARE(c.results[1].kind, UpdateResult::Kind::Failed);
    QTest::qWait(100);
    QCOMPARE(c.answerer.seen.size(), 1);
    QVERIFY(c.browser.opened.isEmpty());
}

void TestUpdates::slowServersAreBounded_data()
{
    QTest::addColumn<int>("mode");
    QTest::newRow("never answers") << int(ManifestServer::Mode::NeverAnswer);
    QTest::newRow("drips a byte at a time") << int(ManifestServer::Mode::Drip);
}

void TestUpdates::slowServersAreBounded()
{
    QFETCH(int, mode);
    Check c;
    c.server.mode = ManifestServer::Mode(mode);
    c.updates(QUrl(), 1, 2);
    // The test's own deadline: without the request's, the wait would end only here.
    bool watchdogFired = false;
    QTimer watchdog;
    watchdog.setSingleShot(true);
    connect(&watchdog, &QTimer::timeout, this, [&] {
        watchdogFired = true;
        c.updates().myUpdatesConnection->DropPending();
    });

    QElapsedTimer clock;
    clock.start();
    watchdog.start(6000);
    c.atStart();
    c.onRequest();
    watchdog.stop();
    QVERIFY2(!watchdogFired, "the user's check did not end by its time-out");
    const qint64 sync = clock.elapsed();
    // Ended by its 1-s time-out, not earlier and not when the server pleases.
    QVERIFY2(sync >= 950 && sync < 4000, qPrintable(QString::number(sync)));
    QCOMPARE(c.answerer.seen.size(), 1);
    QCOMPARE(c.answerer.seen[0].informative,
             QStringLiteral("Der Server hat nicht rechtzeitig geantwortet."));

    clock.restart();
    c.atStart();
    QTRY_COMPARE_WITH_TIMEOUT(c.results.size(), 2, 6000);
    const qint64 async = clock.elapsed();
    QVERIFY2(async >= 1900 && async < 5000, qPrintable(QString::number(async)));
    QCOMPARE(c.results[1].failure, UpdateFailure::TimedOut);
    QCOMPARE(c.answerer.seen.size(), 1);
}

// A server that accepts the connection but never completes the TLS handshake holds nothing
// after the time-out: the connection is closed, and the next check, once the server answers
// again, reaches it at once.
void TestUpdates::stalledHandshakeDoesNotHoldLaterChecks()
{
    Check c;
    c.server.mode = ManifestServer::Mode::Stall;
    c.server.body = line("Linux", "2.0.0.0", "https://www.example.com/5").toUtf8();
    c.updates(QUrl(), 1, 1);
    c.onRequest();
    QCOMPARE(c.answerer.seen.size(), 1);
    QCOMPARE(c.answerer.seen[0].informative,
             QStringLiteral("Der Server hat nicht rechtzeitig geantwortet."));
    QCOMPARE(c.server.stalled.size(), 1);
    QTRY_VERIFY(c.server.stalled[0]->state() == QAbstractSocket::UnconnectedState);

    c.server.mode = ManifestServer::Mode::Answer;
    QElapsedTimer clock;
    clock.start();
    c.onRequest();
    QVERIFY2(clock.elapsed() < 1000, qPrintable(QString::number(clock.elapsed())));
    QCOMPARE(c.browser.opened, QList<QUrl>{QUrl("https://www.example.com/5")});
    QCOMPARE(c.server.requests, 1);
}

// Header lines without end: the request fails as soon as the headers pass their bound, long
// before its time-out, and memory stays where it was.
void TestUpdates::headerFloodIsBounded()
{
    Check c;
    c.server.mode = ManifestServer::Mode::HeaderFlood;
    c.updates(QUrl(), 6, 6);
    const qint64 before = residentBytes();
    qint64 peak = before;
    QTimer sampler;
    connect(&sampler, &QTimer::timeout, this, [&] { peak = qMax(peak, residentBytes()); });
    sampler.start(20);

    QElapsedTimer clock;
    clock.start();
    c.onRequest();
    sampler.stop();
    QVERIFY2(clock.elapsed() < 3000, qPrintable(QString::number(clock.elapsed())));
    QVERIFY2(peak - before < 32 * 1024 * 1024,
             qPrintable(QStringLiteral("grew by %1 MiB").arg((peak - before) >> 20)));
    QCOMPARE(c.answerer.seen.size(), 1);
    QCOMPARE(c.answerer.seen[0].informative,
             QStringLiteral("Die Antwort des Servers war unvollständig oder zu groß."));
}

// A check under way when the program quits (its Updates object goes) or when it is dropped ends
// at once: its worker thread is gone, its connection closed, and nothing is reported.
void TestUpdates::droppedCheckEndsItsTransfer()
{
    Check c;
    c.server.mode = ManifestServer::Mode::NeverAnswer;
    c.updates(QUrl(), 60, 60);
    for (const bool quitting : {false, true}) {
        const int before = c.server.requests;
        c.atStart();
        QTRY_COMPARE(c.server.requests, before + 1);
        const QList<QSslSocket*> open = c.server.findChildren<QSslSocket*>();
        QElapsedTimer clock;
        clock.start();
        if (quitting)
            c.made.reset();
        else
            c.updates().myUpdatesConnection->DropPending();
        QVERIFY2(clock.elapsed() < 500, qPrintable(QString::number(clock.elapsed())));
        if (!quitting)
            QVERIFY(!c.updates().myUpdatesConnection->HasPending());
        QTRY_VERIFY(std::all_of(open.begin(), open.end(), [](const QSslSocket* socket) {
            return socket->state() == QAbstractSocket::UnconnectedState;
        }));
    }
    QTest::qWait(200);
    QVERIFY(c.results.isEmpty());
    QVERIFY(c.nothingShown());
}

// The environment's proxy carries the check: curl asks it for a tunnel to the server, and the
// TLS session through it is the server's own, checked against the certificate as without one.
// An address exempt from the proxy (no_proxy) is reached directly.
void TestUpdates::proxyFromTheEnvironment()
{
    ConnectProxy proxy;
    const ScopedVariable through("https_proxy", proxy.url().toUtf8());
    {
        Check c;
        c.server.body = line("Linux", "2.0.0.0", "https://www.example.com/3").toUtf8();
        c.onRequest();
        QCOMPARE(c.browser.opened, QList<QUrl>{QUrl("https://www.example.com/3")});
        QCOMPARE(proxy.targets,
                 QList<QByteArray>{"127.0.0.1:" + QByteArray::number(c.server.serverPort())});
    }
    const ScopedVariable exempt("no_proxy", "127.0.0.1");
    Check c;
    c.server.body = line("Linux", "2.0.0.0", "https://www.example.com/4").toUtf8();
    c.onRequest();
    QCOMPARE(c.browser.opened, QList<QUrl>{QUrl("https://www.example.com/4")});
    QCOMPARE(proxy.targets.size(), 1);
}

// A manifest line with a 1-MiB explanation and a long version: the dialog comes at once, shows
// the start of both, cut, and fits the screen.
void TestUpdates::hugeExplanationFitsTheScreen()
{
    Check c(QStringLiteral("Cancel"));
    // Nearly as much as a manifest can bring (its body is cut off at 1 MiB): 35 ASCII characters
    // and a 3-byte line separator each.
    const QString explanation =
        QString(QStringLiteral("Heller und schneller als je zuvor, ") + QChar(0x2028))
            .repeated((1024 * 1024 - 512) / 38);
    const QString version = "2.0.0.0" + QString(200, u'9');
    c.server.body = line("Linux", version, "https://www.example.com/", explanation).toUtf8();
    c.updates();
    QElapsedTimer clock;
    connect(&c.server, &QSslServer::pendingConnectionAvailable, this, [&] { clock.start(); });
    c.atStart();
    QTRY_COMPARE_WITH_TIMEOUT(c.answerer.seen.size(), 1, 10000);
    QVERIFY2(clock.elapsed() < 1000, qPrintable(QString::number(clock.elapsed())));

    const ModalAnswerer::Seen& dialog = c.answerer.seen[0];
    QVERIFY(dialog.informative.size() <= UpdateMessages::kMaxExplanationChars);
    QVERIFY(dialog.informative.count(u'\n') < UpdateMessages::kMaxExplanationLines);
    QVERIFY(explanation.startsWith(dialog.informative.chopped(1).replace(u'\n', QChar(0x2028))));
    QVERIFY(dialog.informative.endsWith(QChar(0x2026)));
    QVERIFY(dialog.text.contains("(2.0.0.0" + QString(UpdateMessages::kMaxVersionChars - 8, u'9') +
                                 QChar(0x2026) + ")"));
    QVERIFY2(dialog.screen.contains(dialog.geometry),
             qPrintable(QStringLiteral("%1x%2 at %3,%4 on %5x%6")
                            .arg(dialog.geometry.width())
                            .arg(dialog.geometry.height())
                            .arg(dialog.geometry.x())
                            .arg(dialog.geometry.y())
                            .arg(dialog.screen.width())
                            .arg(dialog.screen.height())));
}

// Clicks and keys made while the user's check waits are thrown away, not delivered when it
// ends; the light keeps painting meanwhile. Under X11 the input is real (XTest through the X
// server), so it takes the way a user's does: held in the window system's queue until the
// program reads it.
void TestUpdates::inputDuringUserCheckIsDiscarded()
{
    const bool x11 = QGuiApplication::platformName() == u"xcb";
    WindowFixture f;
    f.open();
    if (x11) {
        f.window->activateWindow();
        QVERIFY(QTest::qWaitForWindowActive(f.window.get()));
    }
    Check c;
    c.server.mode = ManifestServer::Mode::HoldFirst;
    c.server.body = line("Linux", "1.0.0.0", "https://www.example.com/").toUtf8();
    bool clicked = false;
    PaintCounter paints;
    f.window->HintergrundCanvas()->installEventFilter(&paints);

    // A click on the light would hide the controls, the left arrow move the divider.
    QWidget* canvas = f.window->HintergrundCanvas();
    QPoint onLight; // a point where the light shows, no control over it
    for (int y = canvas->height() / 2; y < canvas->height() && onLight.isNull(); y += 10) {
        const QPoint at(canvas->width() / 2, y);
        if (f.window->childAt(canvas->mapTo(f.window.get(), at)) == canvas)
            onLight = at;
    }
    QVERIFY(!onLight.isNull());
    const auto clickAndLeft = [&] {
        if (x11) {
            const QPoint at = canvas->mapTo(f.window.get(), onLight);
            QCOMPARE(QProcess::execute(QStringLiteral("xdotool"),
                                       {"mousemove", "--window", QString::number(f.window->winId()),
                                        QString::number(at.x()), QString::number(at.y()), "click",
                                        "1", "key", "Left"}),
                     0);
        } else {
            QTest::mouseClick(f.window->HintergrundCanvas(), Qt::LeftButton, {}, onLight);
            QTest::keyClick(f.window.get(), Qt::Key_Left);
        }
    };
    QTimer::singleShot(200, this, [&] {
        clicked = true;
        clickAndLeft();
        f.window->HintergrundCanvas()->update();
    });
    QTimer::singleShot(600, this, [&] { c.server.release(); });
    const int divider = f.window->TrennSlider()->value();
    paints.count = 0;
    c.onRequest();
    QVERIFY(clicked);
    QTRY_COMPARE(c.answerer.seen.size(), 1);
    QCOMPARE(c.answerer.seen[0].text, kNoUpdate);
    QTest::qWait(200);
    QVERIFY(f.window->GroupBox1()->isVisible());
    QCOMPARE(f.window->TrennSlider()->value(), divider);
    QVERIFY(paints.count > 0);
    // Afterwards the same input acts again.
    clickAndLeft();
    QTRY_VERIFY(!f.window->GroupBox1()->isVisible());
    QTRY_VERIFY(f.window->TrennSlider()->value() < divider);
}

// Runs one test function of this executable in a process of its own with environment.
static void runInOwnProcess(const char* function, const QProcessEnvironment& environment)
{
    QProcess test;
    test.setProcessEnvironment(environment);
    test.setProcessChannelMode(QProcess::MergedChannels);
    test.start(QCoreApplication::applicationFilePath(), {QString::fromLatin1(function)});
    const bool finished = test.waitForFinished(30000);
    const QByteArray output = test.readAll();
    QVERIFY2(finished && test.exitStatus() == QProcess::NormalExit && test.exitCode() == 0,
             output.constData());
    QVERIFY2(output.contains("PASS   : TestUpdates::" + QByteArray(function) + "()"),
             output.constData());
}

// The dialog on a small screen with large text (384 x 384 logical pixels): it drops lines until
// it fits.
void TestUpdates::hugeExplanationFitsASmallScreen()
{
    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    environment.insert(QStringLiteral("QT_FONT_DPI"), QStringLiteral("200"));
    runInOwnProcess("hugeExplanationFitsTheScreen", environment);
}

// The input test once more, in a process of its own on a real X server with a window manager.
void TestUpdates::inputDuringUserCheckIsDiscardedOnX11()
{
    if (QGuiApplication::platformName() == u"xcb")
        QSKIP("Already on X11");
    XServer x({QSize(1280, 800), {}, true, {"xdotool"}}); // with openbox, for xdotool
    if (!x.isRunning())
        QSKIP(qPrintable(x.error()));
    runInOwnProcess("inputDuringUserCheckIsDiscarded", x.environment());
}

void TestUpdates::userCheckDropsStartRequest()
{
    Check c;
    c.server.mode = ManifestServer::Mode::HoldFirst;
    c.server.body = line("Linux", "2.0.0.0", "https://www.example.com/1").toUtf8();
    c.atStart();
    QTRY_COMPARE(c.server.requests, 1);
    c.onRequest();
    QCOMPARE(c.browser.opened.size(), 1);
    c.server.release(); // the start's answer comes late: it was dropped
    QTest::qWait(200);
    QCOMPARE(c.browser.opened.size(), 1);
    QVERIFY(c.answerer.seen.isEmpty());
    QCOMPARE(c.results.size(), 1);
}

void TestUpdates::networkTextIsPlain()
{
    Check c(QStringLiteral("Cancel"));
    const QString markup = QStringLiteral("<img src=x><a href='https://evil.example/'>click</a>");
    c.server.body = line("Linux", "2.0.0.0<b>", "https://www.example.com/", markup).toUtf8();
    c.atStart();
    QTRY_COMPARE(c.answerer.seen.size(), 1);
    QCOMPARE(c.answerer.seen[0].format, Qt::PlainText);
    QCOMPARE(c.answerer.seen[0].informativeFormat, Qt::PlainText);
    QCOMPARE(c.answerer.seen[0].informative, markup);
    QVERIFY(c.answerer.seen[0].text.contains(QStringLiteral("(2.0.0.0<b>)")));
}

void TestUpdates::connectionMadeOnFirstCheck()
{
    Check c;
    c.server.body = "nothing";
    QVERIFY(!c.updates().myUpdatesConnection); // nothing is set up before the first check
    c.atStart();
    UpdatesConnection* first = c.updates().myUpdatesConnection.get();
    QVERIFY(first);
    QTRY_VERIFY(!first->HasPending());
    c.updates().CheckForUpdatesSync(QStringLiteral("Lumivar"), QStringLiteral("Windows"));
    QCOMPARE(c.updates().myUpdatesConnection.get(), first);
    QCOMPARE(c.updates().AppPlatform, QStringLiteral("Windows"));
    QCOMPARE(c.server.requests, 2);
}

void TestUpdates::translatedButtonCaption()
{
    std::optional<InstalledLanguage> english;
    english.emplace(QStringLiteral("en"));
    Check c(QStringLiteral("Update"));
    c.server.body = line("Linux", "2.0.0.0", "https://www.example.com/").toUtf8();
    c.atStart();
    QTRY_COMPARE(c.answerer.seen.size(), 1);
    english.reset();
    QVERIFY(c.answerer.seen[0].buttons.contains(QStringLiteral("Update")));
    QVERIFY(c.answerer.seen[0].text.startsWith(QStringLiteral("A newer version (2.0.0.0) is")));
    QTRY_COMPARE(c.browser.opened.size(), 1);
}

void TestUpdates::pluginFromTheFirstFolderThatHoldsIt_data()
{
    // The folders searched, in order: "empty"; "garbage", a text file under the plug-in's name;
    // "library", a program that is no Qt plug-in; "other", a Qt plug-in of another interface;
    // "plugin", the build's.
    QTest::addColumn<QStringList>("folders");
    QTest::addColumn<QString>("said"); // the line on stderr, a pattern; empty: the check works
    const QString name = QRegularExpression::escape(UpdatesPlugin::FileName());
    QTest::newRow("no plug-in in the folder")
        << QStringList{"empty"}
        << "^cannot check for updates: no " + name + " in /.*: The shared library was not found";
    QTest::newRow("not a library")
        << QStringList{"garbage"} << "^cannot check for updates: .*/" + name + ".*not a valid ELF";
    QTest::newRow("no Qt plug-in")
        << QStringList{"library"}
        << "^cannot check for updates: .*/" + name + ".*is not a Qt plugin \\(metadata not found";
    QTest::newRow("a plug-in of another interface")
        << QStringList{"other"}
        << "^cannot check for updates: /.*/" + name +
               " is a plug-in for org\\.qt-project\\..*, not for org\\.lumivar\\.";
    QTest::newRow("an empty folder passed over") << QStringList{"empty", "plugin"} << QString();
    QTest::newRow("a broken one not made up for")
        << QStringList{"garbage", "plugin"}
        << "^cannot check for updates: .*/" + name + ".*not a valid ELF";
}

// The first folder that holds the plug-in decides. Without a working one the check fails, after
// one line on stderr in QPluginLoader's words: the user's check says that part of Lumivar is
// missing, the start's says nothing, and each check looks again. Nothing is sent, and nothing
// crashes. With it, the plug-in's connection checks over TLS, follows a redirect and offers.
void TestUpdates::pluginFromTheFirstFolderThatHoldsIt()
{
    QFETCH(QStringList, folders);
    QFETCH(QString, said);
    QList<std::shared_ptr<QTemporaryDir>> made;
    const auto fresh = [&made](const QString& copyOf, const QByteArray& content = {}) {
        made << std::make_shared<QTemporaryDir>();
        const QString target = made.last()->filePath(UpdatesPlugin::FileName());
        if (!copyOf.isEmpty())
            QFile::copy(copyOf, target);
        QFile file(target);
        if (!content.isEmpty() && file.open(QIODevice::WriteOnly))
            file.write(content);
        return made.last()->path();
    };
    const QDir qtPlatforms(QLibraryInfo::path(QLibraryInfo::PluginsPath) +
                           QStringLiteral("/platforms"));
    const QStringList minimal = qtPlatforms.entryList({QStringLiteral("*qminimal*")}, QDir::Files);
    QVERIFY2(!minimal.isEmpty(), qPrintable(qtPlatforms.path()));
    Check c;
    for (const QString& folder : folders) {
        if (folder == u"empty")
            c.pluginFolders << fresh({});
        if (folder == u"garbage")
            c.pluginFolders << fresh({}, "not a library\n");
        if (folder == u"library")
            c.pluginFolders << fresh(QCoreApplication::applicationFilePath());
        if (folder == u"other")
            c.pluginFolders << fresh(qtPlatforms.filePath(minimal.first()));
        if (folder == u"plugin")
            c.pluginFolders << kPluginFolder;
    }

    if (said.isEmpty()) {
        c.server.mode = ManifestServer::Mode::Redirect;
        c.server.body = line("Linux", "1.1.1.0", "https://www.example.com/7").toUtf8();
        c.onRequest();
        QCOMPARE(c.browser.opened, QList<QUrl>{QUrl("https://www.example.com/7")});
        QCOMPARE(c.server.requests, 2);
#ifdef Q_OS_LINUX
        const QByteArray maps = mappings(QCoreApplication::applicationPid());
        QVERIFY(maps.contains(kPlugin.toUtf8() + '\n'));
        QVERIFY(mapsCurl(maps));
#endif
        return;
    }
    const QRegularExpression saidLine(said);
    QVERIFY(saidLine.isValid());
    c.server.body = line("Linux", "9.0.0.0", "https://www.example.com/").toUtf8();
    QTest::ignoreMessage(QtWarningMsg, saidLine);
    c.onRequest();
    QCOMPARE(c.answerer.seen.size(), 1);
    QCOMPARE(c.answerer.seen[0].name, QStringLiteral("lumivarUpdateFailedMessage"));
    QCOMPARE(c.answerer.seen[0].text, kFailed);
    QCOMPARE(c.answerer.seen[0].informative, kNoModule);

    QTest::ignoreMessage(QtWarningMsg, saidLine);
    c.atStart();
    QCOMPARE(c.results.size(), 2);
    QCOMPARE(c.results[1].kind, UpdateResult::Kind::Failed);
    QCOMPARE(c.results[1].failure, UpdateFailure::NoModule);
    QVERIFY(c.results[1].AskP);
    QTest::qWait(100);
    QCOMPARE(c.answerer.seen.size(), 1);
    QVERIFY(c.browser.opened.isEmpty());
    QCOMPARE(c.server.connections, 0);
}

// The program built here without a manifest address sends nothing: a proxy named in its
// environment, which curl would take every request through, hears nothing from it, while the
// tests' build of the same program (whose address is a closed port on this machine) asks it for
// a tunnel once its first frame is out. The start that checks nothing has mapped neither the
// update plug-in nor libcurl; the one that checks has both by the time it asks.
void TestUpdates::noManifestAddressNoRequest()
{
#ifndef Q_OS_LINUX
    QSKIP("Reads the process's mapped libraries from /proc");
#endif
    if (LUMIVAR_PROGRAM_HAS_MANIFEST)
        QSKIP("This build was configured with a manifest address");
    ConnectProxy proxy;
    // Each program its own preferences folder: two starts that share one are one instance.
    QTemporaryDir withAddressConfig, withoutConfig;
    const auto start = [&proxy](QProcess& process, const QString& program,
                                const QTemporaryDir& home) {
        QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
        environment.insert(QStringLiteral("QT_QPA_PLATFORM"), QStringLiteral("offscreen"));
        environment.insert(QStringLiteral("XDG_CONFIG_HOME"), home.path());
        environment.insert(QStringLiteral("https_proxy"), proxy.url());
        process.setProcessEnvironment(environment);
        process.setProcessChannelMode(QProcess::ForwardedErrorChannel);
        process.start(program, {});
        return process.waitForStarted();
    };
    QProcess withAddress, without;
    QVERIFY(start(withAddress, QStringLiteral(LUMIVAR_EXECUTABLE), withAddressConfig));
    QVERIFY(start(without, QStringLiteral(LUMIVAR_PROGRAM), withoutConfig));
    QTRY_VERIFY_WITH_TIMEOUT(!proxy.targets.isEmpty(), 10000);
    const QByteArray checking = mappings(withAddress.processId());
    QTest::qWait(1000);
    const QByteArray maps = mappings(without.processId());
    for (QProcess* process : {&withAddress, &without}) {
        process->terminate();
        QVERIFY(process->waitForFinished(10000));
    }
    QCOMPARE(proxy.targets, QList<QByteArray>{"127.0.0.1:9"});
    const QByteArray plugin = '/' + UpdatesPlugin::FileName().toUtf8() + '\n';
    QVERIFY(checking.contains(plugin));
    QVERIFY(mapsCurl(checking));
    QVERIFY(maps.contains("/libQt6Core.so")); // the map was read
    QVERIFY(!maps.contains(plugin));
    QVERIFY(!mapsCurl(maps));
}

void TestUpdates::programLoadsPluginForItsCheck_data()
{
    QTest::addColumn<QString>("layout");
    QTest::newRow("beside the program, as built") << "build";
    QTest::newRow("where it is installed") << "installed";
    QTest::newRow("missing") << "missing";
}

// The tests' build of the program, given this test's server and certificate: after its first
// frame it loads the plug-in, from beside itself as in the build folder or from where it is
// installed relative to itself, its check reaches the server over TLS and follows its redirect,
// finds nothing newer, and the program runs on, silent, until it is asked to quit. Without the
// plug-in the check fails with one line on stderr, and nothing of libcurl is mapped.
void TestUpdates::programLoadsPluginForItsCheck()
{
#ifndef Q_OS_LINUX
    QSKIP("Reads the process's mapped libraries from /proc");
#endif
    QFETCH(QString, layout);
    ManifestServer server;
    server.mode = ManifestServer::Mode::Redirect;
    server.body = line("Linux", "1.0.0.0", "https://www.example.com/").toUtf8(); // nothing newer

    QString program = QStringLiteral(LUMIVAR_EXECUTABLE);
    QString plugin = kPlugin;
    QTemporaryDir prefix;
    if (layout != u"build") {
        // A copy of the program in an installed tree of its own, with or without the plug-in.
        const QString bin = prefix.filePath(QStringLiteral(LUMIVAR_PROGRAM_DESTINATION));
        QVERIFY(QDir().mkpath(bin));
        const QString copy = bin + u'/' + QFileInfo(program).fileName();
        QVERIFY(QFile::copy(program, copy));
        program = copy;
        if (layout == u"installed") {
            const QString folder =
                prefix.filePath(QStringLiteral(LUMIVAR_UPDATES_PLUGIN_DESTINATION));
            QVERIFY(QDir().mkpath(folder));
            plugin = folder + u'/' + UpdatesPlugin::FileName();
            QVERIFY(QFile::copy(kPlugin, plugin));
        }
    }
    QTemporaryDir home;
    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    environment.insert(QStringLiteral("QT_QPA_PLATFORM"), QStringLiteral("offscreen"));
    environment.insert(QStringLiteral("XDG_CONFIG_HOME"), home.path());
    environment.insert(QStringLiteral("LUMIVAR_TEST_MANIFEST_URL"), server.url().toString());
    environment.insert(QStringLiteral("LUMIVAR_TEST_CA_CERTIFICATE"), kTestCa);
    QProcess process;
    process.setProcessEnvironment(environment);
    process.start(program, {});
    QVERIFY(process.waitForStarted());
    QByteArray errors;
    const auto said = [&](const QByteArray& text) {
        errors += process.readAllStandardError();
        return errors.contains(text);
    };

    if (layout == u"missing") {
        QTRY_VERIFY_WITH_TIMEOUT(said("cannot check for updates: no "), 10000);
        QTest::qWait(300);
        const QByteArray maps = mappings(process.processId());
        QVERIFY(maps.contains("/libQt6Core.so")); // the map was read
        QVERIFY(!maps.contains('/' + UpdatesPlugin::FileName().toUtf8()));
        QVERIFY(!mapsCurl(maps));
        QCOMPARE(server.connections, 0);
    } else {
        QTRY_VERIFY2_WITH_TIMEOUT(server.requests == 2 || said("cannot check for updates"),
                                  errors.constData(), 10000);
        QVERIFY2(server.requests == 2, errors.constData());
        QCOMPARE(server.requestLines,
                 (QList<QByteArray>{"GET /updates.txt HTTP/1.1", "GET /moved1 HTTP/1.1"}));
        QVERIFY(mappings(process.processId())
                    .contains(QFileInfo(plugin).canonicalFilePath().toUtf8() + '\n'));
        QTest::qWait(300);
    }
    QCOMPARE(process.state(), QProcess::Running);
    process.terminate();
    QVERIFY(process.waitForFinished(10000));
    QCOMPARE(process.exitStatus(), QProcess::NormalExit);
    said({});
    QCOMPARE(errors.count("cannot check for updates"), layout == u"missing" ? 1 : 0);
}

QTEST_MAIN(TestUpdates)
#include "TestUpdates.moc"
