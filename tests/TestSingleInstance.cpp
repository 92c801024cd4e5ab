// SPDX-License-Identifier: MIT
// One running program per user: a later start hands its options to the running one, which
// applies them and comes to the front; a socket left by a crash is taken over, a live one never;
// requests are bounded in size, time and number; no child process gets the sockets; a first
// start that cannot listen still runs. The test speaks the wire over plain Unix sockets.
#include <QApplication>
#include <QDir>
#include <QFileInfo>
#include <QProcess>
#include <QRegularExpression>
#include <QScopeGuard>
#include <QSet>
#include <QSignalSpy>
#include <QSlider>
#include <QSocketNotifier>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QTest>

#include <algorithm>
#include <atomic>
#include <cerrno>
#include <chrono>
#include <csignal>
#include <cstring>
#include <fcntl.h>
#include <optional>
#include <poll.h>
#include <pthread.h>
#include <sys/socket.h>
#include <sys/stat.h>
#include <sys/un.h>
#include <thread>
#include <unistd.h>
#include <utility>

#include "app/App.h"
#include "desktop/SingleInstance.h"
#include "platform/Controls.h"
#include "scenes/ScenesStore.h"
#include "support/Fixtures.h"
#include "ui/Texts.h"

using desktop::SingleInstance;
Q_DECLARE_METATYPE(SingleInstance::Decoded)

namespace {
std::optional<sockaddr_un> addressOf(const QString& path)
{
    sockaddr_un address = {};
    address.sun_family = AF_UNIX;
    const QByteArray bytes = QFile::encodeName(path);
    if (bytes.size() >= qsizetype(sizeof(address.sun_path)))
        return std::nullopt;
    memcpy(address.sun_path, bytes.constData(), size_t(bytes.size()));
    return address;
}

// A socket closed at the end of the scope.
struct Socket {
    int fd = ::socket(AF_UNIX, SOCK_STREAM | SOCK_CLOEXEC, 0);
    Socket() = default;
    ~Socket()
    {
        if (fd >= 0)
            ::close(fd);
    }
    Socket(const Socket&) = delete;
    Socket& operator=(const Socket&) = delete;

    bool bindTo(const QString& path)
    {
        const std::optional<sockaddr_un> address = addressOf(path);
        return address &&
               ::bind(fd, reinterpret_cast<const sockaddr*>(&*address), sizeof(*address)) == 0;
    }
};

// Leaves a socket file at path that nobody listens on, as a crashed run does.
bool leaveStaleSocket(const QString& path)
{
    return Socket().bindTo(path) && QFileInfo::exists(path);
}

// Something that listens at path and never takes a connection (nor answers).
struct SilentListener {
    Socket socket;
    const QString path;
    const bool listening;
    explicit SilentListener(const QString& at)
        : path(at), listening(socket.bindTo(path) && ::listen(socket.fd, 8) == 0)
    {}
    ~SilentListener()
    {
        if (listening)
            QFile::remove(path);
    }
    SilentListener(const SilentListener&) = delete;
    SilentListener& operator=(const SilentListener&) = delete;
};

// The socket file's identity, to tell whether it was replaced.
std::optional<std::pair<dev_t, ino_t>> fileIdentity(const QString& path)
{
    struct stat file = {};
    if (::lstat(QFile::encodeName(path).constData(), &file) != 0)
        return std::nullopt;
    return std::make_pair(file.st_dev, file.st_ino);
}

// Points XDG_RUNTIME_DIR (where the socket goes) at folder for the object's lifetime.
class RuntimeFolder {
public:
    explicit RuntimeFolder(const QString& folder) : m_previous(qgetenv("XDG_RUNTIME_DIR"))
    {
        qputenv("XDG_RUNTIME_DIR", QFile::encodeName(folder));
    }
    ~RuntimeFolder() { qputenv("XDG_RUNTIME_DIR", m_previous); }
    RuntimeFolder(const RuntimeFolder&) = delete;
    RuntimeFolder& operator=(const RuntimeFolder&) = delete;

private:
    QByteArray m_previous;
};

// The default action of SIGPIPE (the end of the process) for the object's lifetime, whatever a
// library set before.
class DefaultSigpipe {
public:
    DefaultSigpipe() : m_previous(std::signal(SIGPIPE, SIG_DFL)) {}
    ~DefaultSigpipe() { std::signal(SIGPIPE, m_previous); }
    DefaultSigpipe(const DefaultSigpipe&) = delete;
    DefaultSigpipe& operator=(const DefaultSigpipe&) = delete;

private:
    void (*m_previous)(int);
};

// The program started as a user would, with this test's preferences and runtime folders.
QProcessEnvironment programEnvironment()
{
    QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
    env.insert("QT_QPA_PLATFORM", "offscreen");
    return env;
}

// A later start, as a user makes it; the running instance may be this very process.
int runLaterStart(const QStringList& arguments, QByteArray* err = nullptr)
{
    return runProgramToItsEnd(programEnvironment(), arguments, err);
}

// A raw client of the channel, for what no start of the program sends. It connects at once (the
// server's queue takes it before the server does), gathers the answer while the event loop runs
// and notes when the server closes the connection.
class RawClient : public QObject {
    Q_OBJECT
public:
    bool connected = false;
    QByteArray answer;
    bool dropped = false;

    explicit RawClient(const QString& path)
    {
        const std::optional<sockaddr_un> address = addressOf(path);
        connected = address && ::fcntl(m_socket.fd, F_SETFL, O_NONBLOCK) == 0 &&
                    ::connect(m_socket.fd, reinterpret_cast<const sockaddr*>(&*address),
                              sizeof(*address)) == 0;
        if (!connected)
            return;
        m_notifier = std::make_unique<QSocketNotifier>(m_socket.fd, QSocketNotifier::Read);
        connect(m_notifier.get(), &QSocketNotifier::activated, this, &RawClient::gather);
    }

    bool write(const QByteArray& bytes)
    {
        for (qsizetype sent = 0; sent < bytes.size();) {
            const ssize_t done = ::send(m_socket.fd, bytes.constData() + sent,
                                        size_t(bytes.size() - sent), MSG_NOSIGNAL);
            pollfd writable = {m_socket.fd, POLLOUT, 0};
            if (done > 0)
                sent += qsizetype(done);
            else if (errno != EAGAIN || ::poll(&writable, 1, 2000) != 1)
                return false;
        }
        return true;
    }

    // Leaves: the socket closes on this side.
    void close()
    {
        m_notifier.reset();
        ::close(std::exchange(m_socket.fd, -1));
    }

private:
    void gather()
    {
        for (;;) {
            char buffer[256];
            const ssize_t got = ::recv(m_socket.fd, buffer, sizeof(buffer), 0);
            if (got > 0) {
                answer.append(buffer, qsizetype(got));
            } else if (got == 0 || (errno != EAGAIN && errno != EINTR)) {
                dropped = true;
                m_notifier->setEnabled(false);
                return;
            } else if (errno == EAGAIN) {
                return;
            }
        }
    }

    Socket m_socket;
    std::unique_ptr<QSocketNotifier> m_notifier;
};

// A listener at path that, on a thread of its own, takes one connection, reads the request and
// then answers late, or does what a running instance must not.
class Peer {
public:
    enum Kind { AnswersLate, ClosesWithoutAnswer, AnswersOtherwise, AnswersInPart };

    Peer(const QString& path, Kind kind) : m_listener(path)
    {
        if (m_listener.listening && ::pipe2(m_stop, O_CLOEXEC) == 0)
            m_thread = std::thread([this, kind] { serve(kind); });
    }
    ~Peer()
    {
        if (m_thread.joinable()) {
            (void)::write(m_stop[1], "x", 1);
            m_thread.join();
            ::close(m_stop[0]);
            ::close(m_stop[1]);
        }
    }
    Peer(const Peer&) = delete;
    Peer& operator=(const Peer&) = delete;

    bool running() const { return m_thread.joinable(); }

private:
    // Whether fd became readable before the peer was told to stop.
    bool readable(int fd) const
    {
        pollfd entries[2] = {{fd, POLLIN, 0}, {m_stop[0], POLLIN, 0}};
        return ::poll(entries, 2, 10000) > 0 && entries[1].revents == 0 && entries[0].revents;
    }

    void serve(Kind kind) const
    {
        if (!readable(m_listener.socket.fd))
            return;
        const int connection = ::accept4(m_listener.socket.fd, nullptr, nullptr, SOCK_CLOEXEC);
        QByteArray request;
        QStringList texts;
        while (SingleInstance::decode(request, &texts) == SingleInstance::Decoded::Incomplete &&
               readable(connection)) {
            char buffer[512];
            const ssize_t got = ::recv(connection, buffer, sizeof(buffer), 0);
            if (got <= 0)
                break;
            request.append(buffer, qsizetype(got));
        }
        if (kind == AnswersLate) {
            std::this_thread::sleep_for(std::chrono::milliseconds(300));
            (void)::send(connection, "OK\n", 3, MSG_NOSIGNAL);
        } else if (kind == AnswersOtherwise)
            (void)::send(connection, "NO\n", 3, MSG_NOSIGNAL);
        else if (kind == AnswersInPart)
            (void)::send(connection, "OK", 2, MSG_NOSIGNAL);
        if (kind != ClosesWithoutAnswer)
            (void)readable(m_stop[0]); // holds the connection until the end
        ::close(connection);
    }

    SilentListener m_listener;
    int m_stop[2] = {-1, -1};
    std::thread m_thread;
};

// Interrupts the thread that made it with a signal every few milliseconds, as a busy desktop's
// signals may: the calls that wait there return early with EINTR.
class Interruptions {
public:
    Interruptions() : m_target(::pthread_self())
    {
        struct sigaction action = {};
        action.sa_handler = [](int) {};
        sigemptyset(&action.sa_mask);
        action.sa_flags = 0;                    // no SA_RESTART
        ::sigaction(SIGUSR2, &action, nullptr); // left in place: a late signal must do nothing
        m_thread = std::thread([this] {
            while (!m_stop) {
                ::pthread_kill(m_target, SIGUSR2);
                ++m_sent;
                std::this_thread::sleep_for(std::chrono::milliseconds(2));
            }
        });
    }
    ~Interruptions()
    {
        m_stop = true;
        m_thread.join();
    }
    Interruptions(const Interruptions&) = delete;
    Interruptions& operator=(const Interruptions&) = delete;

    int sent() const { return m_sent; }

private:
    pthread_t m_target;
    std::atomic<bool> m_stop{false};
    std::atomic<int> m_sent{0};
    std::thread m_thread;
};

// The sockets bound at path, the listener's and the connections it accepted: their inodes, as
// /proc/<pid>/fd names them.
QSet<QByteArray> socketsAt(const QString& path)
{
    QSet<QByteArray> inodes;
    QFile table(QStringLiteral("/proc/net/unix"));
    if (!table.open(QIODevice::ReadOnly))
        return inodes;
    for (const QByteArray& line : table.readAll().split('\n')) { // size 0: read to the end
        const QList<QByteArray> fields = line.simplified().split(' ');
        if (fields.size() >= 8 && fields.at(7) == QFile::encodeName(path))
            inodes << fields.at(6);
    }
    return inodes;
}

// The sockets among this process's descriptors, by inode.
QSet<QByteArray> ownSockets()
{
    QSet<QByteArray> inodes;
    const QDir folder(QStringLiteral("/proc/self/fd"));
    for (const QString& name : folder.entryList(QDir::AllEntries | QDir::System)) {
        char target[64] = {};
        const ssize_t size = ::readlink(QFile::encodeName(folder.filePath(name)).constData(),
                                        target, sizeof(target) - 1);
        const QByteArray link(target, size > 0 ? qsizetype(size) : 0);
        if (link.startsWith("socket:[") && link.endsWith(']'))
            inodes << link.mid(8, link.size() - 9);
    }
    return inodes;
}
} // namespace
Q_DECLARE_METATYPE(Peer::Kind)

class TestSingleInstance : public QObject {
    Q_OBJECT
public:
    explicit TestSingleInstance(App& app) : m_app(app) {}

private slots:
    void wire_data();
    void wire();
    void staleSocketIsTakenOver();
    void liveInstanceIsNeverReplaced_data();
    void liveInstanceIsNeverReplaced();
    void socketFileGoesWithTheInstance();
    void pathTooLongForASocket();
    void requests_data();
    void requests();
    void connectionsAreBounded();
    void silentClientDoesNotHoldUpLaterOnes();
    void clientsThatLeaveEarly_data();
    void clientsThatLeaveEarly();
    void socketsStayOutOfChildProcesses();
    void handOffThroughSignals();
    void badAnswerFailsTheLaterStart_data();
    void badAnswerFailsTheLaterStart();
    void silentInstanceFailsTheLaterStart();
    void laterStartReachesTheWindow();
    void laterStartWithoutOptionsRaises();
    void laterStartChoosesAScene_data();
    void laterStartChoosesAScene();
    void startThatCannotListenStillRuns();
    void simultaneousStartsMakeOneFirst_data();
    void simultaneousStartsMakeOneFirst();

private:
    App& m_app;
    std::unique_ptr<SingleInstance> m_channel;
};

void TestSingleInstance::wire_data()
{
    QTest::addColumn<QByteArray>("bytes");
    QTest::addColumn<SingleInstance::Decoded>("decoded");
    QTest::addColumn<QStringList>("request");
    using D = SingleInstance::Decoded;
    const QByteArray threeTexts("LUMIVAR 1 14\n--divider\0"
                                "5\0x\0",
                                27);

    QTest::newRow("empty request") << QByteArray("LUMIVAR 1 0\n") << D::Complete << QStringList{};
    QTest::newRow("three texts") << threeTexts << D::Complete << QStringList{"--divider", "5", "x"};
    QTest::newRow("one empty text")
        << QByteArray("LUMIVAR 1 1\n\0", 13) << D::Complete << QStringList{""};
    QTest::newRow("UTF-8 text") << SingleInstance::encode({"Bildschirm ü"}) << D::Complete
                                << QStringList{"Bildschirm ü"};
    QTest::newRow("nothing yet") << QByteArray() << D::Incomplete << QStringList{};
    QTest::newRow("header in part") << QByteArray("LUMIVAR 1 1") << D::Incomplete << QStringList{};
    QTest::newRow("texts in part") << threeTexts.left(20) << D::Incomplete << QStringList{};
    QTest::newRow("another protocol")
        << QByteArray("GET / HTTP/1.0\r\n") << D::Malformed << QStringList{};
    QTest::newRow("another version")
        << QByteArray("LUMIVAR 2 0\n") << D::Malformed << QStringList{};
    QTest::newRow("endless header")
        << QByteArray("LUMIVAR 1 ") + QByteArray(40, '1') << D::Malformed << QStringList{};
    QTest::newRow("length above the bound")
        << QByteArray("LUMIVAR 1 4097\n") << D::Malformed << QStringList{};
    QTest::newRow("length not a number")
        << QByteArray("LUMIVAR 1 -1\n") << D::Malformed << QStringList{};
    QTest::newRow("no length") << QByteArray("LUMIVAR 1 \n") << D::Malformed << QStringList{};
    QTest::newRow("bytes after the request")
        << QByteArray("LUMIVAR 1 0\nx") << D::Malformed << QStringList{};
    QTest::newRow("text without its end")
        << QByteArray("LUMIVAR 1 2\nab") << D::Malformed << QStringList{};
    QTest::newRow("not UTF-8") << QByteArray("LUMIVAR 1 2\n\xff\0", 14) << D::Malformed
                               << QStringList{};
}

void TestSingleInstance::wire()
{
    QFETCH(QByteArray, bytes);
    QFETCH(SingleInstance::Decoded, decoded);
    QFETCH(QStringList, request);
    QStringList texts;
    QCOMPARE(SingleInstance::decode(bytes, &texts), decoded);
    QCOMPARE(texts, request);
    if (decoded == SingleInstance::Decoded::Complete)
        QCOMPARE(SingleInstance::encode(texts), bytes);
}

void TestSingleInstance::staleSocketIsTakenOver()
{
    SingleInstance first(QStringLiteral("stale"));
    const QString path = first.serverName();
    QVERIFY2(path.startsWith(qEnvironmentVariable("XDG_RUNTIME_DIR") + u'/'), qPrintable(path));
    QVERIFY(leaveStaleSocket(path));
    QCOMPARE(first.handOff({}, 2000), SingleInstance::HandOff::NoInstance);
    QVERIFY(first.listen());
    QCOMPARE(QFileInfo(path).permissions() &
                 (QFile::ReadOther | QFile::WriteOther | QFile::ReadGroup | QFile::WriteGroup),
             QFile::Permissions());

    // A socket somebody answers on is never taken over.
    SingleInstance second(QStringLiteral("stale"));
    QVERIFY(!second.listen());
    QVERIFY(first.isListening());
    QSignalSpy received(&first, &SingleInstance::requestReceived);
    RawClient client(path);
    QVERIFY(client.write(SingleInstance::encode({"still there"})));
    QTRY_COMPARE(received.count(), 1);
    QCOMPARE(received.at(0).at(0).toStringList(), QStringList{"still there"});
    QTRY_COMPARE(client.answer, QByteArray("OK\n"));
}

void TestSingleInstance::liveInstanceIsNeverReplaced_data()
{
    QTest::addColumn<bool>("instance");   // or something that listens and never accepts
    QTest::addColumn<int>("idleClients"); // -1: as many as the system queues, till it refuses
    QTest::newRow("an instance") << true << 0;
    QTest::newRow("an instance with every place taken") << true << SingleInstance::kMaxConnections;
    QTest::newRow("a listener that never accepts") << false << 0;
    QTest::newRow("a listener with its queue full") << false << -1;
}

void TestSingleInstance::liveInstanceIsNeverReplaced()
{
    // A later start's way: handOff(), then listen(). Here nothing answers while handOff() waits
    // (this process is the instance, or the listener never accepts): it fails, and must not
    // mistake a live socket for a crashed run's.
    QFETCH(bool, instance);
    QFETCH(int, idleClients);
    const QString key = QStringLiteral("live");
    const QString path = SingleInstance(key).serverName();
    std::unique_ptr<SingleInstance> first;
    std::unique_ptr<SilentListener> silent;
    if (instance) {
        first = std::make_unique<SingleInstance>(key);
        QVERIFY(first->listen());
    } else {
        silent = std::make_unique<SilentListener>(path);
        QVERIFY(silent->listening);
    }
    std::vector<std::unique_ptr<RawClient>> idle;
    if (idleClients < 0) {
        do
            idle.push_back(std::make_unique<RawClient>(path));
        while (idle.back()->connected && idle.size() < 1000);
        QVERIFY(!idle.back()->connected);
    }
    for (int i = 0; i < idleClients; ++i) {
        idle.push_back(std::make_unique<RawClient>(path));
        QVERIFY(idle.back()->connected);
    }
    QTest::qWait(100); // the instance has taken them
    const auto before = fileIdentity(path);
    QVERIFY(before);

    SingleInstance second(key);
    QCOMPARE(second.handOff({}, 300), SingleInstance::HandOff::Failed);
    QVERIFY(!second.listen());
    QVERIFY(!second.isListening());
    QCOMPARE(fileIdentity(path), before);
    if (first && idleClients == 0) {
        RawClient client(path);
        QVERIFY(client.write(SingleInstance::encode({})));
        QTRY_COMPARE(client.answer, QByteArray("OK\n"));
    }
}

void TestSingleInstance::socketFileGoesWithTheInstance()
{
    const QString key = QStringLiteral("goes");
    const QString path = SingleInstance(key).serverName();
    {
        SingleInstance instance(key);
        QVERIFY(instance.listen());
        QVERIFY(QFileInfo::exists(path));
    }
    QVERIFY(!QFileInfo::exists(path));

    // One that took its place (after a user removed the file, say) is not this instance's to
    // remove.
    {
        SingleInstance instance(key);
        QVERIFY(instance.listen());
        QVERIFY(QFile::remove(path));
        QVERIFY(leaveStaleSocket(path));
    }
    QVERIFY(QFileInfo::exists(path));
    QVERIFY(QFile::remove(path));
}

void TestSingleInstance::pathTooLongForASocket()
{
    // The socket's full path does not fit in an address; cut, it would name a file beside the
    // runtime folder.
    QTemporaryDir base;
    const QString folderName(120, u'r');
    const QString deep = base.path() + u'/' + folderName;
    QVERIFY(QDir().mkpath(deep));
    QVERIFY(QFile::setPermissions(deep, QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner));
    const RuntimeFolder runtime(deep);
    SingleInstance instance(QStringLiteral("too long"));
    QVERIFY2(instance.serverName().startsWith(deep + u'/'), qPrintable(instance.serverName()));

    QCOMPARE(instance.handOff({}, 1000), SingleInstance::HandOff::NoInstance);
    QVERIFY(!instance.listen());
    QVERIFY(!instance.isListening());
    // Even a file there (nobody can listen on it) is no running instance.
    QFile file(instance.serverName());
    QVERIFY(file.open(QIODevice::WriteOnly));
    file.close();
    QCOMPARE(SingleInstance(QStringLiteral("too long")).handOff({}, 1000),
             SingleInstance::HandOff::NoInstance);
    QCOMPARE(QDir(base.path())
                 .entryList(QDir::AllEntries | QDir::System | QDir::Hidden | QDir::NoDotAndDotDot),
             QStringList{folderName});
}

void TestSingleInstance::requests_data()
{
    QTest::addColumn<QByteArray>("bytes");
    QTest::addColumn<bool>("answered");
    QTest::addColumn<int>("droppedWithinMs");
    QTest::newRow("well formed") << SingleInstance::encode({"--divider", "5"}) << true << 1000;
    QTest::newRow("another protocol, dropped at once")
        << QByteArray("GET / HTTP/1.0\r\n\r\n") << false << 1000;
    QTest::newRow("too long, dropped at once") << QByteArray("LUMIVAR 1 9999\n") << false << 1000;
    QTest::newRow("never finished, dropped at the deadline")
        << QByteArray("LUMIVAR 1 10\nab") << false << SingleInstance::kRequestTimeoutMs + 1000;
    QTest::newRow("nothing sent, dropped at the deadline")
        << QByteArray() << false << SingleInstance::kRequestTimeoutMs + 1000;
}

void TestSingleInstance::requests()
{
    QFETCH(QByteArray, bytes);
    QFETCH(bool, answered);
    QFETCH(int, droppedWithinMs);
    SingleInstance server(QStringLiteral("requests"));
    QVERIFY(server.listen());
    QSignalSpy received(&server, &SingleInstance::requestReceived);
    RawClient client(server.serverName());
    QVERIFY(client.connected);
    QVERIFY(client.write(bytes));
    QTRY_VERIFY_WITH_TIMEOUT(client.dropped, droppedWithinMs);
    QCOMPARE(received.count(), answered ? 1 : 0);
    QCOMPARE(client.answer, answered ? QByteArray("OK\n") : QByteArray());
}

void TestSingleInstance::connectionsAreBounded()
{
    SingleInstance server(QStringLiteral("bounded"));
    QVERIFY(server.listen());
    std::vector<std::unique_ptr<RawClient>> idle;
    for (int i = 0; i < SingleInstance::kMaxConnections; ++i) {
        idle.push_back(std::make_unique<RawClient>(server.serverName()));
        QVERIFY(idle.back()->connected);
    }
    QTest::qWait(200);
    RawClient oneTooMany(server.serverName());
    QVERIFY(oneTooMany.connected);
    QVERIFY(oneTooMany.write(SingleInstance::encode({})));
    QTRY_VERIFY_WITH_TIMEOUT(oneTooMany.dropped, 1000);
    QCOMPARE(oneTooMany.answer, QByteArray());
    QVERIFY(std::none_of(idle.begin(), idle.end(), [](const auto& c) { return c->dropped; }));

    // Once the idle ones are gone (at their deadline), requests are answered again.
    QTRY_VERIFY_WITH_TIMEOUT(
        std::all_of(idle.begin(), idle.end(), [](const auto& c) { return c->dropped; }),
        SingleInstance::kRequestTimeoutMs + 1000);
    RawClient later(server.serverName());
    QVERIFY(later.write(SingleInstance::encode({})));
    QTRY_COMPARE(later.answer, QByteArray("OK\n"));
}

void TestSingleInstance::silentClientDoesNotHoldUpLaterOnes()
{
    SingleInstance server(QStringLiteral("silent client"));
    QVERIFY(server.listen());
    QSignalSpy received(&server, &SingleInstance::requestReceived);
    RawClient silent(server.serverName());
    QVERIFY(silent.connected);
    QTest::qWait(100); // taken, and its deadline runs

    RawClient later(server.serverName());
    QVERIFY(later.write(SingleInstance::encode({"later"})));
    QTRY_COMPARE(later.answer, QByteArray("OK\n"));
    QCOMPARE(received.count(), 1);
    QVERIFY(!silent.dropped);
    QTRY_VERIFY_WITH_TIMEOUT(silent.dropped, SingleInstance::kRequestTimeoutMs + 1000);
    QCOMPARE(silent.answer, QByteArray());
    QCOMPARE(received.count(), 1);
}

void TestSingleInstance::clientsThatLeaveEarly_data()
{
    QTest::addColumn<QByteArray>("bytes");
    QTest::addColumn<bool>("taken");
    QTest::newRow("after the whole request") << SingleInstance::encode({"early"}) << true;
    QTest::newRow("in the middle of a request") << QByteArray("LUMIVAR 1 10\nab") << false;
    QTest::newRow("before a byte") << QByteArray() << false;
}

void TestSingleInstance::clientsThatLeaveEarly()
{
    // As many as there are places, gone before the server reads: the answer to the first kind
    // meets a closed socket, which must not end the program, and each place is free again at
    // once, well before the deadline.
    QFETCH(QByteArray, bytes);
    QFETCH(bool, taken);
    const DefaultSigpipe sigpipe;
    SingleInstance server(QStringLiteral("early"));
    QVERIFY(server.listen());
    QSignalSpy received(&server, &SingleInstance::requestReceived);
    for (int i = 0; i < SingleInstance::kMaxConnections; ++i) {
        RawClient early(server.serverName());
        QVERIFY(early.connected);
        QVERIFY(early.write(bytes));
    }
    RawClient later(server.serverName());
    QVERIFY(later.write(SingleInstance::encode({"later"})));
    QTRY_COMPARE_WITH_TIMEOUT(later.answer, QByteArray("OK\n"),
                              SingleInstance::kRequestTimeoutMs / 2);
    QCOMPARE(received.count(), taken ? SingleInstance::kMaxConnections + 1 : 1);
    QCOMPARE(received.last().at(0).toStringList(), QStringList{"later"});
}

void TestSingleInstance::socketsStayOutOfChildProcesses()
{
    // The program starts a browser, which must not keep the channel alive or reachable.
    if (!QFileInfo::exists(QStringLiteral("/proc/net/unix")))
        QSKIP("no /proc/net/unix to tell the sockets by");
    SingleInstance server(QStringLiteral("children"));
    QVERIFY(server.listen());
    RawClient held(server.serverName()); // a connection the server holds open
    QVERIFY(held.connected);
    QVERIFY(held.write("LUMIVAR 1 5\n"));
    // The listener and the connection, once the server has taken it.
    QTRY_VERIFY(socketsAt(server.serverName()).size() == 2 &&
                ownSockets().contains(socketsAt(server.serverName())));

    QProcess child;
    child.start(QStringLiteral("ls"), {"-l", "/proc/self/fd/"});
    QVERIFY(child.waitForFinished(10000));
    const QByteArray descriptors = child.readAllStandardOutput();
    QVERIFY2(descriptors.contains(" 1 -> "), descriptors);
    for (const QByteArray& inode : socketsAt(server.serverName()))
        QVERIFY2(!descriptors.contains("socket:[" + inode + "]"), descriptors);
}

void TestSingleInstance::handOffThroughSignals()
{
    // The wait for the answer is cut short again and again; it goes on to the answer.
    const QString key = QStringLiteral("signals");
    Peer peer(SingleInstance(key).serverName(), Peer::AnswersLate);
    QVERIFY(peer.running());
    SingleInstance later(key);
    const Interruptions interruptions;
    QCOMPARE(later.handOff({"--divider", "5"}, 5000), SingleInstance::HandOff::Delivered);
    QVERIFY2(interruptions.sent() > 10, QByteArray::number(interruptions.sent()));
}

void TestSingleInstance::badAnswerFailsTheLaterStart_data()
{
    QTest::addColumn<Peer::Kind>("kind");
    QTest::newRow("closes without an answer") << Peer::ClosesWithoutAnswer;
    QTest::newRow("answers otherwise") << Peer::AnswersOtherwise;
    QTest::newRow("answers in part") << Peer::AnswersInPart;
}

void TestSingleInstance::badAnswerFailsTheLaterStart()
{
    // Before any event loop, as a later start hands over.
    QFETCH(Peer::Kind, kind);
    const QString key = QStringLiteral("bad answer");
    Peer peer(SingleInstance(key).serverName(), kind);
    QVERIFY(peer.running());
    SingleInstance later(key);
    QCOMPARE(later.handOff({"--divider", "5"}, 1000), SingleInstance::HandOff::Failed);
    QVERIFY(!later.errorString().isEmpty());
    QVERIFY(!later.errorString().contains(u'\n'));
}

void TestSingleInstance::silentInstanceFailsTheLaterStart()
{
    // Something listens where the running instance would, never takes the connection, never
    // answers: the later start must not report success, nor start a second program on the same
    // file.
    PrivateConfigFolder config; // a channel of its own
    SilentListener silent(SingleInstance(App::InstanceKey()).serverName());
    QVERIFY(silent.listening);
    QByteArray err;
    QCOMPARE(runLaterStart({"--divider", "5"}, &err), 1);
    QVERIFY2(
        QString::fromLocal8Bit(err).contains(QRegularExpression(
            u'^' + textPattern(QStringLiteral("lumivar: ") + AppText::kMeldungNichtÜbernommen()) +
            QStringLiteral("\n$"))),
        err);
    QVERIFY(!QFile::exists(config.prefsPath()));
}

void TestSingleInstance::laterStartReachesTheWindow()
{
    m_channel = std::make_unique<SingleInstance>(App::InstanceKey());
    QCOMPARE(m_channel->handOff({}), SingleInstance::HandOff::NoInstance);
    m_app.SetInstanceChannel(m_channel.get());
    m_app.Start();
    LumivarFenster* window = m_app.MainWindow();
    QVERIFY(QTest::qWaitForWindowExposed(window));
    QVERIFY(m_channel->isListening());

    // Another window in front, the light's window minimized.
    QWidget other;
    other.show();
    other.activateWindow();
    QTRY_COMPARE(QApplication::activeWindow(), &other);
    window->showMinimized();

    QCOMPARE(runLaterStart({"--colour", "0,0,0", "--divider", "8000", "--hide-controls"}), 0);
    QTRY_COMPARE(QApplication::activeWindow(), window);
    QVERIFY(!window->isMinimized());
    for (QSlider* slider : {window->Rot1Slider(), window->Grün1Slider(), window->Blau1Slider(),
                            window->Rot2Slider(), window->Grün2Slider(), window->Blau2Slider()})
        QCOMPARE(slider->value(), 0);
    QCOMPARE(window->TrennSlider()->value(), 8000);
    QCOMPARE(window->Rot1Feld()->text(), QStringLiteral("0"));
    QVERIFY(window->GroupBox1()->isHidden());
    QVERIFY(window->isFullScreen()); // the Linux flavour
    QTRY_COMPARE(pixel(window->HintergrundCanvas()->grab().toImage(), 10, 10), QColor(0, 0, 0));
    // The later start wrote nothing; the running one saves at its quit.
    QFile prefs(QDir(Prefs::PreferencesFolder()).filePath(App::PrefsFileName()));
    QVERIFY(prefs.open(QIODevice::ReadOnly));
    QCOMPARE(prefs.readAll(), QByteArray("LumivarErsterAufruf=False\n"));
}

void TestSingleInstance::laterStartWithoutOptionsRaises()
{
    LumivarFenster* window = m_app.MainWindow();
    QVERIFY(window);
    QWidget other;
    other.show();
    other.activateWindow();
    QTRY_COMPARE(QApplication::activeWindow(), &other);
    window->TrennSlider()->setValue(1234);

    QCOMPARE(runLaterStart({}), 0);
    QTRY_COMPARE(QApplication::activeWindow(), window);
    QCOMPARE(window->TrennSlider()->value(), 1234);
    QVERIFY(window->GroupBox1()->isHidden()); // no option: nothing changes but the order
}

void TestSingleInstance::laterStartChoosesAScene_data()
{
    QTest::addColumn<QStringList>("arguments");
    QTest::addColumn<int>("status");
    QTest::addColumn<QList<int>>("expected"); // the nine sliders afterwards

    QTest::newRow("built in, the divider after it")
        << QStringList{"--divider", "100", "--scene", "Glühlampe"} << 0
        << QList<int>({255, 255, 255, 2700, 255, 255, 255, 2700, 100});
    QTest::newRow("the user's own, saved by the running one")
        << QStringList{"--scene", "Mein Licht"} << 0
        << QList<int>({1, 2, 3, 2000, 4, 5, 6, 3000, 50});
    QTest::newRow("unknown: refused by the later start")
        << QStringList{"--scene", "Nope", "--divider", "0"} << 2
        << QList<int>({10, 10, 10, 1010, 10, 10, 10, 1010, 10});
}

void TestSingleInstance::laterStartChoosesAScene()
{
    QFETCH(QStringList, arguments);
    QFETCH(int, status);
    QFETCH(QList<int>, expected);
    LumivarFenster* window = m_app.MainWindow();
    QVERIFY(window);
    // The user's scene, saved from the running window's menu as it saves every change.
    scenes::ScenesStore& own = *m_app.Scenes();
    QVERIFY(own.put({QStringLiteral("Mein Licht"), {1, 2, 3, 2000, 4, 5, 6, 3000, 50}}));
    QString reason;
    QVERIFY2(own.save(&reason), qPrintable(reason));
    const QList<LumivarFenster::StoredSlider> sliders = window->storedSliders();
    for (const LumivarFenster::StoredSlider& stored : sliders)
        stored.slider->setValue(stored.slider->minimum() + 10);

    const auto values = [&] {
        QList<int> now;
        for (const LumivarFenster::StoredSlider& stored : sliders)
            now << stored.slider->value();
        return now;
    };

    QByteArray err;
    QCOMPARE(runLaterStart(arguments, &err), status);
    QCOMPARE(err.isEmpty(), status == 0);
    if (status != 0)
        QTest::qWait(500); // nothing may arrive
    QTRY_COMPARE(values(), expected);
}

void TestSingleInstance::startThatCannotListenStillRuns()
{
    // A socket path longer than a Unix socket address can hold.
    QTemporaryDir base;
    const QString deep = base.path() + u'/' + QString(120, u'r');
    QVERIFY(QDir().mkpath(deep));
    QVERIFY(QFile::setPermissions(deep, QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner));
    PrivateConfigFolder config;
    QProcess process;
    QProcessEnvironment env = programEnvironment();
    env.insert("XDG_RUNTIME_DIR", deep);
    process.setProcessEnvironment(env);
    process.start(QStringLiteral(LUMIVAR_EXECUTABLE), {"--divider", "42"});
    QVERIFY(process.waitForStarted(10000));
    QVERIFY(QTest::qWaitFor([&] { return catchesSignal(process.processId(), SIGTERM); }, 20000));
    QTest::qWait(300);
    QCOMPARE(process.state(), QProcess::Running);
    ::kill(pid_t(process.processId()), SIGTERM);
    QVERIFY(process.waitForFinished(20000));
    QCOMPARE(process.exitStatus(), QProcess::NormalExit);
    QCOMPARE(process.exitCode(), 0);
    const QByteArray err = process.readAllStandardError();
    QVERIFY2(err.contains("lumivar: cannot wait for later starts at " + QFile::encodeName(deep)),
             err);
    QFile saved(config.prefsPath());
    QVERIFY(saved.open(QIODevice::ReadOnly));
    QVERIFY(saved.readAll().contains("LumivarFensterTrennlinie=42\n"));
}

void TestSingleInstance::simultaneousStartsMakeOneFirst_data()
{
    QTest::addColumn<bool>("firstListens"); // or ends without listening, as a start that crashes
    QTest::newRow("the first listens") << true;
    QTest::newRow("the first ends first") << false;
}

// Two starts at the same moment: the one that came second waits while the first, which found no
// instance, is getting ready, and then hands its request to it; a first start that ends before
// it listens lets the second go on as the first.
void TestSingleInstance::simultaneousStartsMakeOneFirst()
{
    QFETCH(bool, firstListens);
    auto first = std::make_unique<SingleInstance>(QStringLiteral("simultaneous"));
    QCOMPARE(first->handOff({}, 2000), SingleInstance::HandOff::NoInstance);
    SingleInstance second(QStringLiteral("simultaneous"));
    std::atomic<int> outcome{-1};
    std::thread later(
        [&] { outcome = int(second.handOff({QStringLiteral("--hide-controls")}, 5000)); });
    const auto joined = qScopeGuard([&] { later.join(); });
    QTest::qWait(300);
    const bool waited = outcome == -1;
    std::optional<QSignalSpy> received;
    if (firstListens) {
        QVERIFY(first->listen());
        received.emplace(first.get(), &SingleInstance::requestReceived);
    } else {
        first.reset();
    }
    QTRY_VERIFY_WITH_TIMEOUT(outcome != -1, 6000);
    QVERIFY(waited);
    if (firstListens) {
        QCOMPARE(outcome.load(), int(SingleInstance::HandOff::Delivered));
        QTRY_COMPARE(received->count(), 1);
    } else {
        QCOMPARE(outcome.load(), int(SingleInstance::HandOff::NoInstance));
        QVERIFY(second.listen());
    }
}

int main(int argc, char** argv)
{
    PrivateConfigFolder config;
    QTemporaryDir runtime;
    QFile::setPermissions(runtime.path(), QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
    qputenv("XDG_RUNTIME_DIR", QFile::encodeName(runtime.path()));
    {
        // Not a first run: no About window comes up in front.
        QFile prefs(config.prefsPath());
        if (!prefs.open(QIODevice::WriteOnly) || prefs.write("LumivarErsterAufruf=False\n") <= 0)
            return 1;
    }
    App app(argc, argv, BuildTraits::Linux());
    TestSingleInstance test(app);
    return QTest::qExec(&test, argc, argv);
}

#include "TestSingleInstance.moc"
