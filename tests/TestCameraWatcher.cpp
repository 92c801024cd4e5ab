// SPDX-License-Identifier: MIT
// The camera watcher on a folder of the test's own, with files named like video nodes that child
// processes (shells) open and close, as a video call opens and closes a camera.
#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QProcess>
#include <QRegularExpression>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QTest>
#include <QTimer>
#include <memory>
#include <vector>

#include "desktop/CameraWatcher.h"
#include "support/Desktop.h"

namespace {
// Longer than the watcher takes to confirm anything: what has not been reported by then is not
// going to be.
constexpr int kQuietMs = 4 * desktop::CameraWatcher::kSettleMs;
constexpr int kWithinMs = 1000;
} // namespace

class TestCameraWatcher : public QObject {
    Q_OBJECT
private slots:
    void init();
    void cleanup();
    void openAndClose_data();
    void openAndClose();
    void heldByAnotherStillInUse();
    void nodeCreatedLater();
    void inUseBeforeWatching();
    void ownOpensDoNotCount();
    void otherNamesDoNotCount();
    void quietWhileNothingHappens();
    void seenDuringAFlood();
    void looksLeaveNoFolderOpen();
    void stoppedWatcherIsSilent();
    void missingFolderIsQuiet();

private:
    QString node(const QString& name) const { return QDir(m_dir->path()).filePath(name); }
    bool makeNode(const QString& name) const
    {
        QFile file(node(name));
        return file.open(QIODevice::WriteOnly);
    }

    std::unique_ptr<QTemporaryDir> m_dir;
    std::unique_ptr<desktop::CameraWatcher> m_watcher;
    std::unique_ptr<QSignalSpy> m_inUse;
    std::unique_ptr<QSignalSpy> m_notInUse;
};

void TestCameraWatcher::init()
{
    m_dir = std::make_unique<QTemporaryDir>();
    QVERIFY(m_dir->isValid());
    QVERIFY(makeNode(QStringLiteral("video0")));
    m_watcher = std::make_unique<desktop::CameraWatcher>(m_dir->path(), QStringLiteral("video*"));
    m_inUse = std::make_unique<QSignalSpy>(m_watcher.get(), &desktop::CameraWatcher::inUse);
    m_notInUse = std::make_unique<QSignalSpy>(m_watcher.get(), &desktop::CameraWatcher::notInUse);
}

void TestCameraWatcher::cleanup()
{
    m_inUse.reset();
    m_notInUse.reset();
    m_watcher.reset();
    m_dir.reset();
}

void TestCameraWatcher::openAndClose_data()
{
    QTest::addColumn<bool>("byExit");
    QTest::newRow("closed by the program") << false;
    QTest::newRow("closed as the program ends") << true;
}

void TestCameraWatcher::openAndClose()
{
    QFETCH(bool, byExit);
    m_watcher->setActive(true);
    QTest::qWait(kQuietMs);
    QCOMPARE(m_inUse->count(), 0);

    auto holder = std::make_unique<FileHolder>(node(QStringLiteral("video0")));
    QVERIFY(holder->isHolding());
    QTRY_COMPARE_WITH_TIMEOUT(m_inUse->count(), 1, kWithinMs);
    QVERIFY(m_watcher->isInUse());

    if (byExit)
        holder.reset();
    else
        QVERIFY(holder->close());
    QTRY_COMPARE_WITH_TIMEOUT(m_notInUse->count(), 1, kWithinMs);
    QVERIFY(!m_watcher->isInUse());
    QTest::qWait(kQuietMs);
    QCOMPARE(m_inUse->count(), 1);
    QCOMPARE(m_notInUse->count(), 1);
}

void TestCameraWatcher::heldByAnotherStillInUse()
{
    // Two programs on one camera: the first one's close is no end of the call.
    m_watcher->setActive(true);
    QVERIFY(makeNode(QStringLiteral("video1")));
    FileHolder first(node(QStringLiteral("video0")));
    FileHolder second(node(QStringLiteral("video0")));
    QVERIFY(first.isHolding() && second.isHolding());
    QTRY_COMPARE_WITH_TIMEOUT(m_inUse->count(), 1, kWithinMs);

    QVERIFY(first.close());
    QTest::qWait(kQuietMs);
    QCOMPARE(m_notInUse->count(), 0);
    QVERIFY(second.close());
    QTRY_COMPARE_WITH_TIMEOUT(m_notInUse->count(), 1, kWithinMs);
    QCOMPARE(m_inUse->count(), 1);
}

void TestCameraWatcher::nodeCreatedLater()
{
    m_watcher->setActive(true);
    QVERIFY(makeNode(QStringLiteral("video2"))); // a camera plugged in
    FileHolder holder(node(QStringLiteral("video2")));
    QVERIFY(holder.isHolding());
    QTRY_COMPARE_WITH_TIMEOUT(m_inUse->count(), 1, kWithinMs);
    QVERIFY(holder.close());
    QTRY_COMPARE_WITH_TIMEOUT(m_notInUse->count(), 1, kWithinMs);
}

void TestCameraWatcher::inUseBeforeWatching()
{
    FileHolder holder(node(QStringLiteral("video0")));
    QVERIFY(holder.isHolding());
    m_watcher->setActive(true);
    QCOMPARE(m_inUse->count(), 1); // looked at as it starts
    QVERIFY(holder.close());
    QTRY_COMPARE_WITH_TIMEOUT(m_notInUse->count(), 1, kWithinMs);
}

void TestCameraWatcher::ownOpensDoNotCount()
{
    m_watcher->setActive(true);
    QFile own(node(QStringLiteral("video0")));
    QVERIFY(own.open(QIODevice::ReadOnly));
    QTest::qWait(kQuietMs);
    QCOMPARE(m_inUse->count(), 0);
    // And while this process holds it, another's open still does.
    {
        FileHolder holder(node(QStringLiteral("video0")));
        QVERIFY(holder.isHolding());
        QTRY_COMPARE_WITH_TIMEOUT(m_inUse->count(), 1, kWithinMs);
    }
    QTRY_COMPARE_WITH_TIMEOUT(m_notInUse->count(), 1, kWithinMs);
}

void TestCameraWatcher::otherNamesDoNotCount()
{
    QVERIFY(makeNode(QStringLiteral("audio0")));
    QVERIFY(makeNode(QStringLiteral("myvideo0")));
    m_watcher->setActive(true);
    QVERIFY(makeNode(QStringLiteral("radio0")));
    FileHolder audio(node(QStringLiteral("audio0")));
    FileHolder other(node(QStringLiteral("myvideo0")));
    FileHolder radio(node(QStringLiteral("radio0")));
    QVERIFY(audio.isHolding() && other.isHolding() && radio.isHolding());
    QTest::qWait(kQuietMs);
    QCOMPARE(m_inUse->count(), 0);
}

void TestCameraWatcher::quietWhileNothingHappens()
{
    // Nothing is looked at on a clock: between events no timer of the watcher runs.
    m_watcher->setActive(true);
    FileHolder holder(node(QStringLiteral("video0")));
    QVERIFY(holder.isHolding());
    QTRY_COMPARE_WITH_TIMEOUT(m_inUse->count(), 1, kWithinMs);
    QTest::qWait(kQuietMs);
    for (const QTimer* timer : m_watcher->findChildren<QTimer*>())
        QVERIFY(!timer->isActive());
}

// Shells that open and close the node as fast as they can, as a program probing a camera in a
// loop does.
class Flood {
public:
    Flood(const QString& node, int loops)
    {
        for (int i = 0; i < loops; ++i) {
            auto shell = std::make_unique<QProcess>();
            shell->start(QStringLiteral("/bin/sh"),
                         {QStringLiteral("-c"), QStringLiteral("while :; do : < \"$1\"; done"),
                          QStringLiteral("sh"), node});
            m_shells.push_back(std::move(shell));
        }
    }
    ~Flood()
    {
        for (const auto& shell : m_shells) {
            shell->kill();
            shell->waitForFinished(5000);
        }
    }
    bool isRunning() const
    {
        for (const auto& shell : m_shells) {
            if (!shell->waitForStarted(5000))
                return false;
        }
        return true;
    }

private:
    std::vector<std::unique_ptr<QProcess>> m_shells;
};

void TestCameraWatcher::seenDuringAFlood()
{
    // Events without a pause on another node: the look they call for is not put off by the next
    // one, so a camera opened meanwhile is seen as soon as ever.
    QVERIFY(makeNode(QStringLiteral("video1")));
    m_watcher->setActive(true);
    Flood flood(node(QStringLiteral("video1")), 2);
    QVERIFY(flood.isRunning());
    QTest::qWait(kQuietMs);
    FileHolder holder(node(QStringLiteral("video0")));
    QVERIFY(holder.isHolding());
    QTRY_VERIFY_WITH_TIMEOUT(m_watcher->isInUse(), kWithinMs);
}

namespace {
// The folders of /proc/PID/fd this process holds open.
int procFdFoldersHeld()
{
    int held = 0;
    const QDir fds(QStringLiteral("/proc/self/fd"));
    static const QRegularExpression procFd(QStringLiteral("^/proc/\\d+/fd$"));
    for (const QString& fd : fds.entryList(QDir::System | QDir::NoDotAndDotDot)) {
        if (procFd.match(QFile::symLinkTarget(fds.filePath(fd))).hasMatch())
            ++held;
    }
    return held;
}
} // namespace

void TestCameraWatcher::looksLeaveNoFolderOpen()
{
    // Every look reads the fd folder of every process it may: each is closed again.
    m_watcher->setActive(true);
    for (int i = 0; i < 3; ++i) {
        FileHolder holder(node(QStringLiteral("video0")));
        QVERIFY(holder.isHolding());
        QTRY_COMPARE_WITH_TIMEOUT(m_inUse->count(), i + 1, kWithinMs);
        QVERIFY(holder.close());
        QTRY_COMPARE_WITH_TIMEOUT(m_notInUse->count(), i + 1, kWithinMs);
    }
    QCOMPARE(procFdFoldersHeld(), 0);
}

void TestCameraWatcher::stoppedWatcherIsSilent()
{
    m_watcher->setActive(true);
    FileHolder holder(node(QStringLiteral("video0")));
    QVERIFY(holder.isHolding());
    QTRY_COMPARE_WITH_TIMEOUT(m_inUse->count(), 1, kWithinMs);
    m_watcher->setActive(false);
    QVERIFY(holder.close());
    QTest::qWait(kQuietMs);
    QCOMPARE(m_notInUse->count(), 0);
    QVERIFY(!m_watcher->isInUse());

    // Watching again looks afresh.
    FileHolder again(node(QStringLiteral("video0")));
    QVERIFY(again.isHolding());
    m_watcher->setActive(true);
    QCOMPARE(m_inUse->count(), 2);
}

void TestCameraWatcher::missingFolderIsQuiet()
{
    desktop::CameraWatcher watcher(node(QStringLiteral("gone")), QStringLiteral("video*"));
    QSignalSpy inUse(&watcher, &desktop::CameraWatcher::inUse);
    watcher.setActive(true);
    QVERIFY(watcher.isActive());
    QTest::qWait(kQuietMs);
    QCOMPARE(inUse.count(), 0);
    watcher.setActive(false);
}

QTEST_GUILESS_MAIN(TestCameraWatcher)
#include "TestCameraWatcher.moc"
