// The update check: the manifest search as a table, and end to end against a TLS server run by
// the test on this machine, with a certificate trusted only inside this process.
#include <QAbstractButton>
#include <QDesktopServices>
#include <QElapsedTimer>
#include <QFile>
#include <QLabel>
#include <QMessageBox>
#include <QPushButton>
#include <QSslKey>
#include <QSslServer>
#include <QSslSocket>
#include <QTest>
#include <QTimer>
#include <optional>

#include "support/Fixtures.h"
#include "updates/Manifest.h"
#include "updates/Updates.h"

namespace {
const QStringList kPrefixes{"https://www.example.com/", "https://www.example.net/",
                            "https://www.example.org/"};

QByteArray readData(const char* name)
{
    QFile file(QStringLiteral(LUMIVAR_TEST_DATA "/tls/") + QString::fromUtf8(name));
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

QSslConfiguration serverConfiguration(const char* name)
{
    QSslConfiguration configuration = QSslConfiguration::defaultConfiguration();
    configuration.setLocalCertificate(
        QSslCertificate(readData((std::string(name) + ".pem").c_str())));
    configuration.setPrivateKey(QSslKey(readData((std::string(name) + ".key").c_str()), QSsl::Rsa));
    configuration.setPeerVerifyMode(QSslSocket::VerifyNone);
    return configuration;
}

// The client's settings: the system's trust plus the test's own certificate.
QSslConfiguration clientConfiguration()
{
    QSslConfiguration configuration = QSslConfiguration::defaultConfiguration();
    configuration.addCaCertificate(QSslCertificate(readData("trusted.pem")));
    return configuration;
}

QString line(const QString& platform, const QString& version, const QString& link,
             const QString& explanation = QStringLiteral("Neu"))
{
    return QStringLiteral("Lumivar\t%1\t%2\t%3\t%4").arg(platform, version, explanation, link);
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
    };
    QList<Seen> seen;

private:
    void look()
    {
        auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget());
        if (!box || !box->isVisible() || box == m_last)
            return;
        m_last = box;
        Seen s{box->objectName(), box->text(), box->informativeText(), {}, box->textFormat()};
        s.icon = box->icon();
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

// A small HTTPS server on 127.0.0.1 that answers every GET in the way the test asks.
class ManifestServer : public QObject {
public:
    enum class Mode { Answer, NeverAnswer, Drip, HoldFirst };

    explicit ManifestServer(const char* certificate = "trusted")
    {
        m_server.setSslConfiguration(serverConfiguration(certificate));
        connect(&m_server, &QSslServer::pendingConnectionAvailable, this, &ManifestServer::accept);
        // Handshake failures are the client's business here.
        connect(&m_server, &QSslServer::errorOccurred, this, [] {});
        QVERIFY(m_server.listen(QHostAddress::LocalHost, 0));
    }

    QUrl url() const
    {
        return QUrl(QStringLiteral("https://127.0.0.1:%1/updates.txt").arg(m_server.serverPort()));
    }

    Mode mode = Mode::Answer;
    int status = 200;
    QByteArray body;
    int requests = 0;
    QList<QByteArray> requestLines;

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

private:
    void accept()
    {
        while (auto* socket = qobject_cast<QSslSocket*>(m_server.nextPendingConnection())) {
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
        requestLines << buffer.left(buffer.indexOf("\r\n"));
        buffer.clear();
        ++requests;
        switch (mode) {
        case Mode::NeverAnswer:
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
        case Mode::Answer:
            respond(socket);
            return;
        }
    }

    void drip(QPointer<QSslSocket> socket)
    {
        if (!socket || socket->state() != QAbstractSocket::ConnectedState)
            return;
        socket->write("x");
        QTimer::singleShot(100, this, [this, socket] { drip(socket); });
    }

    void respond(QSslSocket* socket)
    {
        const QByteArray reason = status == 200 ? "OK" : "Not Found";
        socket->write("HTTP/1.1 " + QByteArray::number(status) + " " + reason +
                      "\r\nContent-Type: text/plain; charset=utf-8\r\nContent-Length: " +
                      QByteArray::number(body.size()) + "\r\nConnection: close\r\n\r\n" + body);
        socket->disconnectFromHost();
    }

    QSslServer m_server;
    QHash<QSslSocket*, QByteArray> m_buffers;
    QList<QPointer<QSslSocket>> m_held;
};

// One update check against the test's server, with the browser and the dialogs watched.
struct Check {
    explicit Check(QString press = QString(), const char* certificate = "trusted")
        : server(certificate), answerer(std::move(press))
    {}

    // The Updates object, made on first use, pointing at the server (or at url).
    Updates& updates(const QUrl& url = QUrl(), int syncTimeout = 10, int asyncTimeout = 60)
    {
        if (!made) {
            made = std::make_unique<Updates>(UpdateSettings{url.isEmpty() ? server.url() : url,
                                                            kPrefixes, asyncTimeout, syncTimeout});
            made->setSslConfiguration(clientConfiguration());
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
};

class TestUpdates : public QObject {
    Q_OBJECT
private slots:
    void initTestCase();
    void search_data();
    void search();
    void onlyDigits_data();
    void onlyDigits();
    void timeouts();
    void newerAtStartOffersDialog_data();
    void newerAtStartOffersDialog();
    void newerOnRequestOpensBrowser();
    void nothingNewerOnRequestSaysSoOnce();
    void nothingNewerAtStartSaysNothing();
    void errorStatusBodyIsSearched();
    void failuresDeliverNothing_data();
    void failuresDeliverNothing();
    void slowServersAreBounded_data();
    void slowServersAreBounded();
    void userCheckDropsStartRequest();
    void networkTextIsPlain();
    void oneConnectionReused();
    void translatedButtonCaption();
};

void TestUpdates::initTestCase()
{
    if (!QSslSocket::supportsSsl())
        QFAIL("This Qt has no TLS backend; the update check cannot work");
}

void TestUpdates::search_data()
{
    QTest::addColumn<QString>("platform");
    QTest::addColumn<QString>("manifest");
    QTest::addColumn<QString>("offered"); // the link opened, or empty for "no newer version"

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

    const auto version = [&](const char* name, const char* v, bool newer) {
        QTest::newRow(name) << mac << line(mac, QString::fromUtf8(v), link)
                            << (newer ? link : QString());
    };
    version("1.1.0.3 newer", "1.1.0.3", true);
    version("1.1.0.2 same", "1.1.0.2", false);
    version("1.0.9.3 older", "1.0.9.3", false);
    version("2.0.0.0 newer", "2.0.0.0", true);
    version("1.1.1.0 newer", "1.1.1.0", true);
    version("two parts", "2.0", false);
    version("three parts", "2.0.0", false);
    version("five parts", "2.0.0.0.0", false);
    version("leading zeros", "01.01.000.0003", true);
    version("1.10 numeric, not text", "1.10.0.0", true);
    version("greater bug under smaller minor", "1.0.10.9", false);
    version("not numbers", "x.y.z.w", false);
    version("the running version, written tiny", "1.1.0.2e-400", false);
    version("a huge part", "1.1.0.1e999", true);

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
    Browser browser;
    ModalAnswerer answerer;
    Updates updates(UpdateSettings{QUrl(), kPrefixes});
    updates.AppName = QStringLiteral("Lumivar");
    updates.AppPlatform = platform;
    updates.AskP = false; // the user's check: an offer opens the browser, nothing says so

    updates.SearchForUpdate(manifest);
    if (offered.isEmpty()) {
        QVERIFY(browser.opened.isEmpty());
        QCOMPARE(answerer.seen.size(), 1);
        QCOMPARE(answerer.seen[0].text, QStringLiteral("Es ist keine neuere Version verfügbar."));
    } else {
        QCOMPARE(browser.opened, QList<QUrl>{QUrl(offered)});
        QVERIFY(answerer.seen.isEmpty());
    }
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

void TestUpdates::timeouts()
{
    const UpdateSettings settings = UpdateSettings::fromBuild();
    QCOMPARE(settings.asyncTimeoutSeconds, 60);
    QCOMPARE(settings.syncTimeoutSeconds, 10);
    QCOMPARE(UpdateSettings{}.asyncTimeoutSeconds, 60);
    QCOMPARE(UpdateSettings{}.syncTimeoutSeconds, 10);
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

void TestUpdates::newerOnRequestOpensBrowser()
{
    Check c;
    c.server.body = line("Linux", "1.1.1.0", "https://www.example.com/").toUtf8();
    c.onRequest();
    // The request has ended when the call returns.
    QCOMPARE(c.browser.opened, QList<QUrl>{QUrl("https://www.example.com/")});
    QVERIFY(c.answerer.seen.isEmpty());
    QVERIFY(!c.updates().AskP);
}

void TestUpdates::nothingNewerOnRequestSaysSoOnce()
{
    Check c;
    c.server.body = line("Linux", "1.1.0.2", "https://www.example.com/").toUtf8();
    c.onRequest();
    QTest::qWait(100);
    QCOMPARE(c.answerer.seen.size(), 1);
    QCOMPARE(c.answerer.seen[0].text, QStringLiteral("Es ist keine neuere Version verfügbar."));
    QCOMPARE(c.answerer.seen[0].buttons, QStringList{QStringLiteral("OK")});
    QVERIFY(c.browser.opened.isEmpty());
}

void TestUpdates::nothingNewerAtStartSaysNothing()
{
    Check c;
    c.server.body = line("Linux", "1.0.0.0", "https://www.example.com/").toUtf8();
    c.atStart();
    QTRY_COMPARE(c.server.requests, 1);
    QTRY_VERIFY(!c.updates().myUpdatesConnection->HasPending());
    QTest::qWait(100);
    QVERIFY(c.nothingShown());
}

void TestUpdates::errorStatusBodyIsSearched()
{
    Check c;
    c.server.status = 404;
    c.server.body = "<html><body>Not here</body></html>";
    c.onRequest();
    QTest::qWait(50);
    QCOMPARE(c.answerer.seen.size(), 1); // searched like a manifest: nothing newer
    QCOMPARE(c.answerer.seen[0].name, QStringLiteral("lumivarNoUpdateMessage"));
}

void TestUpdates::failuresDeliverNothing_data()
{
    QTest::addColumn<QString>("failure");
    QTest::newRow("connection refused") << "refused";
    QTest::newRow("untrusted certificate") << "untrusted";
    QTest::newRow("body over the cap") << "cap";
}

void TestUpdates::failuresDeliverNothing()
{
    QFETCH(QString, failure);
    Check c(QString(), failure == u"untrusted" ? "untrusted" : "trusted");
    // A valid offer first: had the answer been taken, it would be offered.
    c.server.body = (line("Linux", "9.0.0.0", "https://www.example.com/") + "\n").toUtf8();
    if (failure == u"cap")
        c.server.body += QByteArray(1024 * 1024, 'x'); // the cap is 1 MiB
    if (failure == u"refused") {
        // A port that was just free: nothing listens there.
        ManifestServer gone;
        c.updates(gone.url());
    }
    // Both kinds of check say nothing when no answer came.
    c.onRequest();
    c.atStart();
    QTRY_VERIFY_WITH_TIMEOUT(!c.updates().myUpdatesConnection->HasPending(), 15000);
    QTest::qWait(100);
    QVERIFY(c.nothingShown());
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
    c.updates(QUrl(), 2, 3);

    QElapsedTimer clock;
    clock.start();
    c.onRequest();
    const qint64 sync = clock.elapsed();
    // Ended by its 2-s time-out, not earlier and not when the server pleases.
    QVERIFY2(sync >= 1500 && sync < 8000, qPrintable(QString::number(sync)));

    clock.restart();
    c.atStart();
    QTRY_VERIFY_WITH_TIMEOUT(!c.updates().myUpdatesConnection->HasPending(), 12000);
    const qint64 async = clock.elapsed();
    QVERIFY2(async >= 2500 && async < 10000, qPrintable(QString::number(async)));
    QVERIFY(c.nothingShown());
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
}

void TestUpdates::networkTextIsPlain()
{
    Check c(QStringLiteral("Cancel"));
    const QString markup = QStringLiteral("<img src=x><a href='https://evil.example/'>click</a>");
    c.server.body = line("Linux", "2.0.0.0", "https://www.example.com/", markup).toUtf8();
    c.atStart();
    QTRY_COMPARE(c.answerer.seen.size(), 1);
    QCOMPARE(c.answerer.seen[0].format, Qt::PlainText);
    QCOMPARE(c.answerer.seen[0].informativeFormat, Qt::PlainText);
    QCOMPARE(c.answerer.seen[0].informative, markup);
}

void TestUpdates::oneConnectionReused()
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

QTEST_MAIN(TestUpdates)
#include "TestUpdates.moc"
