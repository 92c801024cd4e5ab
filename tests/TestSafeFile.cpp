// SPDX-License-Identifier: MIT
// The careful file helper: which paths read as missing or unreadable without blocking or reading
// without end, and that a save that fails on a really full file system, under a file-size limit
// or onto something that is not a file keeps the previous file byte for byte.
#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <QTest>

#include <csignal>
#include <fcntl.h>
#include <sys/resource.h>
#include <sys/stat.h>
#include <sys/sysmacros.h>
#include <unistd.h>

#include "app/App.h"
#include "platform/SafeFile.h"
#include "scenes/ScenesStore.h"
#include "support/Fixtures.h"
#include "support/FullTmpfs.h"

using platform::ReadStatus;

namespace {
// A store of normal size, as the program writes it: fourteen lines, about 360 bytes, so that
// every byte of it sits in QSaveFile's buffer until the commit unless the write is unbuffered.
const QByteArray kOldStore = "LumivarFensterTrennlinie=4000\nLumivarFensterFarbtemperatur2=6600\n"
                             "LumivarFensterBlau2=20\nLumivarFensterGrün2=20\n"
                             "LumivarFensterRot2=255\nLumivarFensterFarbtemperatur1=6600\n"
                             "LumivarFensterBlau1=255\nLumivarFensterGrün1=255\n"
                             "LumivarFensterRot1=255\nLumivarErsterAufruf=False\n"
                             "LumivarFensterHeight=578\nLumivarFensterWidth=804\n"
                             "LumivarFensterTop=120\nLumivarFensterLeft=200\n";
// Every replacement is as long as what it replaces, so both stores have the same size and only a
// comparison of their bytes tells them apart. The line end in "=20\n" keeps the match off
// Left=200; the two values of 20 become 99 and the four of 255 become 128.
const QByteArray kNewStore =
    QByteArray(kOldStore).replace("=255", "=128").replace("=20\n", "=99\n");

// Lowers the file-size limit of this process for the object's lifetime; writes past it fail
// with EFBIG instead of raising SIGXFSZ.
class FileSizeLimit {
public:
    // Only the soft limit is lowered: the hard limit is carried over from m_saved, because a
    // process without privileges could not raise that one again in the destructor.
    explicit FileSizeLimit(rlim_t bytes)
    {
        getrlimit(RLIMIT_FSIZE, &m_saved);
        // Ignored before the limit drops, as the signal's default action would end the test
        // process at the first write past the limit.
        m_handler = std::signal(SIGXFSZ, SIG_IGN);
        struct rlimit limit = m_saved;
        limit.rlim_cur = bytes;
        setrlimit(RLIMIT_FSIZE, &limit);
    }
    ~FileSizeLimit()
    {
        // The reverse of the constructor's order: the limit goes back up while the signal is still
        // ignored, so that no write meets the low limit with the old handler in place.
        setrlimit(RLIMIT_FSIZE, &m_saved);
        std::signal(SIGXFSZ, m_handler);
    }

private:
    struct rlimit m_saved;
    void (*m_handler)(int);
};

// The names in a folder, in QDir's order by name, so that two listings can be compared directly.
// Hidden lets dot files through, and System adds FIFOs, device nodes and dangling links, which
// would otherwise be left out unnoticed.
QStringList entries(const QString& folder)
{
    return QDir(folder).entryList(QDir::AllEntries | QDir::Hidden | QDir::System |
                                  QDir::NoDotAndDotDot);
}
} // namespace

// Each row works in a QTemporaryDir of its own, so the tests share no files and may run alone or
// in any order. Qt Test takes a test's rows from the slot of the same name ending in _data.
class TestSafeFile : public QObject {
    Q_OBJECT
private slots:
    void read_data();
    void read();
    void saveReplacesWholeFile();
    void failedSaveKeepsPreviousFile_data();
    void failedSaveKeepsPreviousFile();
    void saveLeavesOtherFilesAlone_data();
    void saveLeavesOtherFilesAlone();
};

// The kind is both the row's name and the key by which read() builds the file, so a new kind needs
// a branch there unless it is a plain file holding the row's content. The rows that are not Ok
// leave the content empty, since read() does not use it for them.
void TestSafeFile::read_data()
{
    QTest::addColumn<QString>("kind");
    QTest::addColumn<qint64>("maxBytes");
    QTest::addColumn<int>("status");
    QTest::addColumn<QByteArray>("content");

    constexpr qint64 kMiB = 1024 * 1024;
    const auto row = [](const char* kind, qint64 maxBytes, ReadStatus status,
                        const QByteArray& content = {}) {
        QTest::newRow(kind) << QString::fromUtf8(kind) << maxBytes << int(status) << content;
    };
    row("missing", kMiB, ReadStatus::Missing);
    row("dangling link", kMiB, ReadStatus::Missing);
    // Looking up a name below a regular file fails with ENOTDIR instead of ENOENT, and this too
    // has to count as missing.
    row("inside a regular file", kMiB, ReadStatus::Missing);
    row("FIFO", kMiB, ReadStatus::Unreadable);
    row("FIFO with a writer", kMiB, ReadStatus::Unreadable);
    row("link to /dev/zero", kMiB, ReadStatus::Unreadable);
    row("folder", kMiB, ReadStatus::Unreadable);
    row("link to a folder", kMiB, ReadStatus::Unreadable);
    // The two sides of the limit: 1048577 bytes are refused and 1048576 are read, so maxBytes
    // itself is still allowed.
    row("one byte over 1 MiB", kMiB, ReadStatus::Unreadable);
    row("exactly 1 MiB", kMiB, ReadStatus::Ok, QByteArray(kMiB, 'a'));
    row("empty", kMiB, ReadStatus::Ok, "");
    row("link to a regular file", kMiB, ReadStatus::Ok, kOldStore);
    // The length is given because the data starts with a NUL byte, at which a plain C string would
    // end. The six bytes, line ends included, have to come back unchanged.
    row("binary", 16, ReadStatus::Ok, QByteArray("\0\xff\n=\r\x01", 6));
}

// Builds what the row's kind names at path, reads it once and checks the status, the reason and
// the output buffer together.
void TestSafeFile::read()
{
    QFETCH(QString, kind);
    QFETCH(qint64, maxBytes);
    QFETCH(int, status);
    QFETCH(QByteArray, content);

    QTemporaryDir dir;
    const QString path = dir.filePath("file");
    const QByteArray native = QFile::encodeName(path);
    int writer = -1;
    if (kind == "dangling link") {
        QVERIFY(QFile::link(dir.filePath("nowhere"), path));
    } else if (kind == "inside a regular file") {
        QVERIFY(writeFileBytes(dir.filePath("plain"), "x"));
        QVERIFY(QFile::link(dir.filePath("plain/file"), path));
    } else if (kind.startsWith("FIFO")) {
        QCOMPARE(mkfifo(native.constData(), 0600), 0);
        if (kind == "FIFO with a writer") {
            // Opening a FIFO for writing without blocking fails with ENXIO while nobody reads it,
            // so a reader comes first. It can be closed after the write: the four bytes stay in
            // the pipe as long as the writer is open, and the read under test finds data waiting.
            const int reader = ::open(native.constData(), O_RDONLY | O_NONBLOCK);
            writer = ::open(native.constData(), O_WRONLY | O_NONBLOCK);
            QVERIFY(writer >= 0);
            QCOMPARE(::write(writer, "a=1\n", 4), ssize_t(4));
            ::close(reader);
        }
    } else if (kind == "link to /dev/zero") {
        QVERIFY(QFile::link("/dev/zero", path));
    } else if (kind == "folder") {
        QVERIFY(QDir().mkpath(path));
    } else if (kind == "link to a folder") {
        QVERIFY(QFile::link(dir.path(), path));
    } else if (kind == "one byte over 1 MiB") {
        QVERIFY(writeFileBytes(path, QByteArray(maxBytes + 1, 'a')));
    } else if (kind == "link to a regular file") {
        QVERIFY(writeFileBytes(dir.filePath("target"), content));
        QVERIFY(QFile::link(dir.filePath("target"), path));
    } else if (kind != "missing") {
        // The remaining kinds ("exactly 1 MiB", "empty", "binary") are plain files with the row's
        // content; for "missing" nothing is created.
        QVERIFY(writeFileBytes(path, content));
    }

    // A marker that no row has as its content: it shows below that a read which is not Ok leaves
    // the caller's buffer alone.
    QByteArray read = "untouched";
    QString reason;
    ReadStatus result;
    {
        // Covers the call alone, the one step that could wait on a FIFO or read /dev/zero without
        // end; the block ends the watchdog before the checks.
        const Watchdog watchdog(10);
        result = platform::ReadRegularFile(path, maxBytes, &read, &reason);
    }
    // Closed before the checks, because a failing QCOMPARE returns from the function and would
    // leave the descriptor open.
    if (writer >= 0)
        ::close(writer);
    QCOMPARE(int(result), status);
    // A reason comes with Unreadable and with nothing else: a missing file is an ordinary result
    // and leaves the string empty.
    QCOMPARE(reason.isEmpty(), result != ReadStatus::Unreadable);
    QCOMPARE(read, result == ReadStatus::Ok ? content : QByteArray("untouched"));
}

void TestSafeFile::saveReplacesWholeFile()
{
    QTemporaryDir dir;
    const QString path = dir.filePath("test.prefs");
    // Far longer than the new store of about 360 bytes, so that writing over the start of the file
    // without shortening it would leave a tail of "o" and fail the comparison.
    QVERIFY(writeFileBytes(path, QByteArray(5000, 'o')));
    QString reason;
    QVERIFY(platform::SaveFileAtomically(path, kNewStore, &reason));
    QCOMPARE(readFileBytes(path), kNewStore);
    QCOMPARE(entries(dir.path()), QStringList{"test.prefs"});

    // Through a link, the file it points to is replaced and the link stays.
    QVERIFY(QFile::link(path, dir.filePath("link.prefs")));
    QVERIFY(platform::SaveFileAtomically(dir.filePath("link.prefs"), kOldStore, &reason));
    QVERIFY(QFileInfo(dir.filePath("link.prefs")).isSymLink());
    QCOMPARE(readFileBytes(path), kOldStore);
}

void TestSafeFile::failedSaveKeepsPreviousFile_data()
{
    QTest::addColumn<QString>("kind");
    QTest::newRow("file system full") << "file system full";
    // The first line is 30 bytes long, so a limit of 10 cuts inside it. A limit of 300 falls in
    // the twelfth line, which takes up bytes 294 to 317 of the store's 362.
    QTest::newRow("size limit inside the first line") << "size limit 10";
    QTest::newRow("size limit inside a later line") << "size limit 300";
    QTest::newRow("path is a folder") << "path is a folder";
    QTest::newRow("path is a link to a device") << "path is a link to a device";
    QTest::newRow("path is a FIFO") << "path is a FIFO";
    QTest::newRow("folder missing") << "folder missing";
    QTest::newRow("commit refused") << "commit refused";
}

// Sets up one obstacle, tries to save over it, and checks that the save reports failure with a
// reason and leaves the folder's listing as it was. Where the obstacle cannot be made here, the
// row is skipped.
void TestSafeFile::failedSaveKeepsPreviousFile()
{
    QFETCH(QString, kind);
    QTemporaryDir dir;
    QString path = dir.filePath("test.prefs");
    // Declared after dir and so destroyed before it, on an early return too: the obstacles are
    // gone by the time the temporary folder is removed.
    std::unique_ptr<FullTmpfs> tmpfs;
    std::unique_ptr<FileSizeLimit> limit;
    std::unique_ptr<RefusedRename> refused;
    QStringList before;

    if (kind == "path is a folder") {
        QVERIFY(QDir().mkpath(path + "/inside"));
    } else if (kind == "path is a link to a device") {
        // A null device of the test's own, so that a fault replaces nothing outside the folder.
        const QByteArray device = QFile::encodeName(dir.filePath("null"));
        if (mknod(device.constData(), S_IFCHR | 0666, makedev(1, 3)) != 0)
            QSKIP("cannot make a device node (needs root)");
        QVERIFY(QFile::link(dir.filePath("null"), path));
    } else if (kind == "path is a FIFO") {
        QCOMPARE(mkfifo(QFile::encodeName(path).constData(), 0600), 0);
    } else if (kind == "folder missing") {
        path = dir.filePath("missing/test.prefs");
    } else if (kind == "commit refused") {
        QVERIFY(writeFileBytes(path, kOldStore));
        refused = std::make_unique<RefusedRename>(path);
        if (!refused->error().isEmpty())
            QSKIP(qPrintable(refused->error()));
    } else {
        if (kind == "file system full") {
            tmpfs = std::make_unique<FullTmpfs>(dir.path());
            if (!tmpfs->error().isEmpty())
                QSKIP(qPrintable(tmpfs->error()));
        }
        // The previous store has to be written while there is still room and no limit. Only then
        // is the file system filled or the limit set, whose number follows the 11 characters of
        // "size limit ": "size limit 300" gives 300.
        QVERIFY(writeFileBytes(path, kOldStore));
        if (tmpfs)
            QVERIFY(tmpfs->fill());
        else
            limit = std::make_unique<FileSizeLimit>(kind.mid(11).toULongLong());
    }
    const QFileInfo old(path);
    // Listed after the setup, so that it holds the obstacle itself; for "folder missing" it is
    // empty, and a parent folder created by the save would show as a difference.
    before = entries(dir.path());

    QString reason;
    const bool saved = platform::SaveFileAtomically(path, kNewStore, &reason);
    // Lifted at once, so that the limit does not also hit what the test writes from here on, such
    // as a failure's report to a log file. For the other kinds the pointer is empty and nothing
    // happens.
    limit.reset();

    QVERIFY(!saved);
    QVERIFY2(!reason.isEmpty(), "a failure always says why");
    if (old.isFile())
        QCOMPARE(readFileBytes(path), kOldStore);
    else
        QCOMPARE(QFileInfo(path).isFile(), false);
    if (kind == "path is a link to a device") {
        struct stat info;
        QVERIFY(QFileInfo(path).isSymLink());
        // stat() follows the link, so this checks that the node behind it is still a character
        // device, while the line before checks the link itself.
        QVERIFY(::stat(QFile::encodeName(path).constData(), &info) == 0 && S_ISCHR(info.st_mode));
    }
    QCOMPARE(entries(dir.path()), before); // no temporary left behind
}

void TestSafeFile::saveLeavesOtherFilesAlone_data()
{
    QTest::addColumn<QString>("name");
    QTest::addColumn<bool>("throughLink");
    // Two file names, each saved directly and through a link: four rows.
    for (const QString& name : {App::PrefsFileName(), scenes::ScenesStore::FileName()}) {
        QTest::addRow("%s", qPrintable(name)) << name << false;
        QTest::addRow("%s through a link", qPrintable(name)) << name << true;
    }
}

void TestSafeFile::saveLeavesOtherFilesAlone()
{
    QFETCH(QString, name);
    QFETCH(bool, throughLink);
    QTemporaryDir dir;
    // The file itself, or a link to it in a folder of dotfiles, as some users keep them.
    const QString config = dir.filePath("config");
    // Without a link both names stand for the same folder, and the loops below just go over it
    // twice.
    const QString target = throughLink ? dir.filePath("dotfiles") : config;
    QVERIFY(QDir().mkpath(config) && QDir().mkpath(target));
    QVERIFY(writeFileBytes(QDir(target).filePath(name), kOldStore));
    if (throughLink)
        QVERIFY(QFile::link(QDir(target).filePath(name), QDir(config).filePath(name)));
    // The user's own copies, and names just like the temporaries QSaveFile makes: six letters.
    const QStringList copies = {name + ".backup", name + ".oldone", name + ".AbCdEf",
                                name + ".000000", name + ".bak"};
    // Copies lie beside the link as well as beside its target, since a save that clears up by name
    // pattern could do harm in either folder.
    for (const QString& folder : {config, target}) {
        for (const QString& copy : copies)
            QVERIFY(writeFileBytes(QDir(folder).filePath(copy), "mine\n"));
    }
    const QStringList beforeConfig = entries(config);
    const QStringList beforeTarget = entries(target);

    QString reason;
    QVERIFY2(platform::SaveFileAtomically(QDir(config).filePath(name), kNewStore, &reason),
             qPrintable(reason));
    QCOMPARE(readFileBytes(QDir(target).filePath(name)), kNewStore);
    // The save neither turns the link into a file nor the file into a link.
    QCOMPARE(QFileInfo(QDir(config).filePath(name)).isSymLink(), throughLink);
    QCOMPARE(entries(config), beforeConfig);
    QCOMPARE(entries(target), beforeTarget);
    // The listings only prove that the names are still there; the contents show that no copy was
    // used as a temporary and overwritten.
    for (const QString& folder : {config, target}) {
        for (const QString& copy : copies)
            QCOMPARE(readFileBytes(QDir(folder).filePath(copy)), QByteArray("mine\n"));
    }
}

// Runs with a QCoreApplication, so the test needs no display.
QTEST_GUILESS_MAIN(TestSafeFile)
#include "TestSafeFile.moc"
