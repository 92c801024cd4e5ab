// SPDX-License-Identifier: MIT
// The preferences store and its file: the reading rules, the saved bytes per flavour, round
// trips, and that a save or read that fails never costs the user's settings.
#include <QDir>
#include <QFile>
#include <QRegularExpression>
#include <QTest>

#include <csignal>
#include <sys/resource.h>

#include "app/App.h"
#include "support/Fixtures.h"
#include "support/FullTmpfs.h"
#include "text/Texts.h"

namespace {
QByteArray readFile(const QString& path)
{
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray("<missing>");
}

void writeFile(const QString& path, const QByteArray& bytes)
{
    QFile file(path);
    QVERIFY(file.open(QIODevice::WriteOnly));
    file.write(bytes);
}

const QString kName = QStringLiteral("test.Lumivar.prefs");
} // namespace

class TestPrefs : public QObject {
    Q_OBJECT
private slots:
    void reading_data();
    void reading();
    void savedBytes_data();
    void savedBytes();
    void roundTrips();
    void conversions();
    void lineOrderKeptAcrossRuns();
    void unsetKeyWrittenBackUnchanged();
    void firstRunWritesEveryKey();
    void fallbackToCurrentFolder();
    void failedSaveKeepsOldFile();
    void saveOntoFullDiskKeepsOldFile();
    void foreignBytesComeBackUnchanged_data();
    void foreignBytesComeBackUnchanged();
    void refusedFileIsNeverWritten_data();
    void refusedFileIsNeverWritten();
    void secondReadAddsToStore();
};

void TestPrefs::reading_data()
{
    QTest::addColumn<QString>("platform");
    QTest::addColumn<QByteArray>("content");
    QTest::addColumn<QStringList>("expected"); // in the store's order: the last line first

    const auto row = [](const char* name, const char* platform, QByteArray content,
                        QStringList expected) {
        QTest::newRow(name) << QString::fromUtf8(platform) << content << expected;
    };
    row("two =", "Linux", "a=b=c\n", {"a|b=c"});
    row("leading =", "Linux", "=5\n", {"|5"});
    row("trailing =", "Linux", "k=\n", {"k|"});
    row("spaces around =", "Linux", "k = 5\n", {"k | 5"});
    row("empty lines and lines without =", "Linux", "\n\njunk\na=1\n\n", {"a|1"});
    row("duplicates: the first wins", "Linux",
        "LumivarFensterRot1=10\nx=1\nLumivarFensterRot1=20\n", {"LumivarFensterRot1|10", "x|1"});
    row("CR LF in the LF flavour", "macOS", "a=1\r\nb=2\r\n", {"b|2\r", "a|1\r"});
    row("LF in the Windows flavour", "Windows", "a=1\nb=2\n", {"a|1\nb=2\n"});
    row("CR LF in the Windows flavour", "Windows", "a=1\r\nb=2\r\n", {"b|2", "a|1"});
    row("missing final line end", "Linux", "a=1\nb=2", {"b|2", "a|1"});
    row("UTF-8 key", "Linux", "LumivarFensterGrün1=5\n", {"LumivarFensterGrün1|5"});
    // Held as U+DC00 plus the byte, so that they go back as they came.
    row("invalid UTF-8", "Linux", "k\xff\xfe=\xc3\n",
        {QString::fromUtf16(u"k\xDCFF\xDCFE|\xDCC3")});
    row("NUL inside", "Linux", QByteArray("a=1\0b\n", 6), {QString::fromUtf8("a|1\0b", 5)});
    row("empty file", "Linux", "", {});
}

void TestPrefs::reading()
{
    QFETCH(QString, platform);
    QFETCH(QByteArray, content);
    QFETCH(QStringList, expected);
    PrivateConfigFolder config;
    writeFile(QDir(config.path()).filePath(kName), content);
    Prefs prefs(BuildTraits::named(platform)->prefsLineEnd);
    prefs.ReadPrefs(kName);
    QCOMPARE(storeEntries(prefs), expected);
}

void TestPrefs::savedBytes_data()
{
    QTest::addColumn<QString>("platform");
    QTest::addColumn<QByteArray>("expected");
    QTest::newRow("macOS") << "macOS" << QByteArray("flag=False\nn=-42\ntext=a=b\n");
    QTest::newRow("Windows") << "Windows" << QByteArray("flag=False\r\nn=-42\r\ntext=a=b\r\n");
    QTest::newRow("Linux") << "Linux" << QByteArray("flag=False\nn=-42\ntext=a=b\n");
}

void TestPrefs::savedBytes()
{
    QFETCH(QString, platform);
    QFETCH(QByteArray, expected);
    PrivateConfigFolder config;
    Prefs prefs(BuildTraits::named(platform)->prefsLineEnd);
    prefs.SetPref("text", "a=b");
    prefs.SetPref("n", 7);
    prefs.SetPref("flag", true);
    prefs.SetPref("n", qint64(-42)); // replaces the value, keeps the place
    prefs.SetPref("flag", false);
    QVERIFY(prefs.SavePrefs(kName));
    QCOMPARE(readFile(QDir(config.path()).filePath(kName)), expected);
}

void TestPrefs::roundTrips()
{
    PrivateConfigFolder config;
    const qint64 values[] = {0,
                             -1,
                             -32000,
                             2147483648LL,
                             std::numeric_limits<qint64>::min(),
                             std::numeric_limits<qint64>::max()};
    for (const BuildTraits* traits : {&BuildTraits::MacOS(), &BuildTraits::Windows()}) {
        Prefs written(traits->prefsLineEnd);
        for (size_t i = 0; i < std::size(values); ++i)
            written.SetPref(QStringLiteral("int%1").arg(i), values[i]);
        written.SetPref("yes", true);
        written.SetPref("no", false);
        QVERIFY(written.SavePrefs(kName));

        Prefs read(traits->prefsLineEnd);
        read.ReadPrefs(kName);
        for (size_t i = 0; i < std::size(values); ++i)
            QCOMPARE(read.GetPref(QStringLiteral("int%1").arg(i), qint64(12345)), values[i]);
        QCOMPARE(read.GetPref("yes", false), true);
        QCOMPARE(read.GetPref("no", true), false);
    }
}

void TestPrefs::conversions()
{
    Prefs prefs(BuildTraits::Linux().prefsLineEnd);
    prefs.SetPref("cr", "255\r");
    prefs.SetPref("letters", "abc");
    prefs.SetPref("huge", "99999999999999999999999");
    prefs.SetPref("tiny", "1e-400");
    prefs.SetPref("true text", "TRUE");
    prefs.SetPref("bool", true);
    QCOMPARE(prefs.GetPref("cr", 0), qint64(255));
    QCOMPARE(prefs.GetPref("letters", 9), qint64(0)); // present: its value, not the default
    QCOMPARE(prefs.GetPref("huge", 0), std::numeric_limits<qint64>::max());
    QCOMPARE(prefs.GetPref("tiny", 5), qint64(0));
    QCOMPARE(prefs.GetPref("missing", 9), qint64(9));
    QCOMPARE(prefs.GetPref("true text", false), true);
    QCOMPARE(prefs.GetPref("letters", true), false);
    QCOMPARE(prefs.GetPref("bool", 0), qint64(1));
    QCOMPARE(prefs.GetPref("missing", true), true);
}

void TestPrefs::lineOrderKeptAcrossRuns()
{
    PrivateConfigFolder config;
    const QString path = QDir(config.path()).filePath(kName);
    writeFile(path, "c=3\na=1\nb=2\n");
    Prefs prefs(BuildTraits::Linux().prefsLineEnd);
    prefs.ReadPrefs(kName);
    prefs.SetPref("a", 10);
    prefs.SetPref("new", 5);
    QVERIFY(prefs.SavePrefs(kName));
    // Keys that were not in the file go to its top.
    QCOMPARE(readFile(path), QByteArray("new=5\nc=3\na=10\nb=2\n"));
}

void TestPrefs::unsetKeyWrittenBackUnchanged()
{
    PrivateConfigFolder config;
    const QString path = QDir(config.path()).filePath(kName);
    writeFile(path, "Custom=  odd \t=text\r\n");
    Prefs prefs(BuildTraits::Linux().prefsLineEnd);
    prefs.ReadPrefs(kName);
    QVERIFY(prefs.SavePrefs(kName));
    QCOMPARE(readFile(path), QByteArray("Custom=  odd \t=text\r\n"));
}

void TestPrefs::firstRunWritesEveryKey()
{
    PrivateConfigFolder config;
    WindowFixture f;
    f.prefs.ReadPrefs(App::PrefsFileName());
    f.open();
    f.window->close();
    QVERIFY(f.prefs.SavePrefs(App::PrefsFileName()));
    const QList<QByteArray> lines = readFile(config.prefsPath()).split('\n');
    // The window's fourteen keys, then the screen's, whether the display is kept awake, the
    // edge light's four, the camera, the timer, full brightness, whether the tray shows an icon
    // and the edge light's screens, each line ended; keys new to the file come first, the latest
    // first of all.
    QCOMPARE(lines.size(), kStoredKeys + 1);
    QVERIFY(lines.last().isEmpty());
    QCOMPARE(lines[0], QByteArray("LumivarRandlichtBildschirme=window"));
    QCOMPARE(lines[1], QByteArray("LumivarInfobereich=False"));
    QCOMPARE(lines[2], QByteArray("LumivarVolleHelligkeit=False"));
    QCOMPARE(lines[3], QByteArray("LumivarAusschaltenNach=0"));
    QCOMPARE(lines[4], QByteArray("LumivarMitKamera=False"));
    QCOMPARE(lines[5], QByteArray("LumivarRandlichtFreihalten=False"));
    QCOMPARE(lines[6], QByteArray("LumivarRandlichtSeiten=all"));
    QCOMPARE(lines[7], QByteArray("LumivarRandlichtBreite=8"));
    QCOMPARE(lines[8], QByteArray("LumivarRandlicht=False"));
    QCOMPARE(lines[9], QByteArray("LumivarBildschirmWachHalten=True"));
    QCOMPARE(lines[10], "LumivarFensterBildschirm=" + f.window->screen()->name().toUtf8());
    QCOMPARE(lines[11], QByteArray("LumivarFensterTrennlinie=4000"));
    QCOMPARE(lines[14], QByteArray("LumivarFensterGrün2=20"));
    QCOMPARE(lines[20], QByteArray("LumivarErsterAufruf=False"));
    QCOMPARE(lines[22], "LumivarFensterWidth=" + QByteArray::number(f.window->width()));
    QCOMPARE(lines[24].left(19), QByteArray("LumivarFensterLeft="));
}

void TestPrefs::fallbackToCurrentFolder()
{
    PrivateConfigFolder config;
    QTemporaryDir working;
    const QString previous = QDir::currentPath();
    QDir::setCurrent(working.path());
    writeFile(QDir(working.path()).filePath(kName), "k=1\n");
    Prefs prefs(BuildTraits::Linux().prefsLineEnd);
    prefs.ReadPrefs(kName);
    QCOMPARE(prefs.GetPref("k", 0), qint64(1));
    // Saving always goes to the preferences folder; the file found here is left as it is.
    prefs.SetPref("k", 5);
    QVERIFY(prefs.SavePrefs(kName));
    QCOMPARE(readFile(QDir(config.path()).filePath(kName)), QByteArray("k=5\n"));
    QCOMPARE(readFile(QDir(working.path()).filePath(kName)), QByteArray("k=1\n"));
    // The preferences folder's file is preferred.
    writeFile(QDir(config.path()).filePath(kName), "k=2\n");
    Prefs again(BuildTraits::Linux().prefsLineEnd);
    again.ReadPrefs(kName);
    QCOMPARE(again.GetPref("k", 0), qint64(2));
    QDir::setCurrent(previous);
}

void TestPrefs::failedSaveKeepsOldFile()
{
    // A folder where the file should be.
    {
        PrivateConfigFolder config;
        const QString path = QDir(config.path()).filePath(kName);
        QVERIFY(QDir().mkpath(path + "/inside"));
        Prefs prefs(BuildTraits::Linux().prefsLineEnd);
        prefs.SetPref("k", 1);
        QVERIFY(!prefs.SavePrefs(kName));
        QVERIFY(QFileInfo(path).isDir());
        QVERIFY(QFileInfo::exists(path + "/inside"));
    }
    // The last step, the rename onto the file, is refused.
    {
        PrivateConfigFolder config;
        const QString path = QDir(config.path()).filePath(kName);
        writeFile(path, "k=0\n");
        RefusedRename refused(path);
        if (!refused.error().isEmpty())
            QSKIP(qPrintable(refused.error()));
        Prefs prefs(BuildTraits::Linux().prefsLineEnd);
        prefs.ReadPrefs(kName);
        prefs.SetPref("k", 1);
        QTest::ignoreMessage(
            QtWarningMsg,
            QRegularExpression(
                u'^' + textPattern(AppText::kMeldungEinstellungenNichtGespeichert()) + u'$'));
        QVERIFY(!prefs.SavePrefs(kName));
        QCOMPARE(readFile(path), QByteArray("k=0\n"));
        QCOMPARE(QDir(config.path()).entryList(QDir::Files | QDir::Hidden), QStringList{kName});
    }
    // A preferences folder under a regular file cannot be created.
    {
        QTemporaryDir dir;
        writeFile(dir.filePath("file"), "x");
        const QByteArray previous = qgetenv("XDG_CONFIG_HOME");
        qputenv("XDG_CONFIG_HOME", dir.filePath("file/config").toLocal8Bit());
        Prefs prefs(BuildTraits::Linux().prefsLineEnd);
        prefs.ReadPrefs(kName);
        prefs.SetPref("k", 1);
        QVERIFY(!prefs.SavePrefs(kName));
        QCOMPARE(readFile(dir.filePath("file")), QByteArray("x"));
        qputenv("XDG_CONFIG_HOME", previous);
    }
}

void TestPrefs::saveOntoFullDiskKeepsOldFile()
{
    PrivateConfigFolder config;
    const QString path = QDir(config.path()).filePath(kName);
    const QByteArray old("LumivarFensterRot1=10\nLumivarFensterBlau1=99\n");
    writeFile(path, old);
    Prefs prefs(BuildTraits::Linux().prefsLineEnd);
    prefs.ReadPrefs(kName);
    prefs.SetPref("LumivarFensterRot1", 11);

    // The file-size limit stands for a full disk: root ignores permissions, not this. The store
    // is small, as a real one is, so every byte of it would wait in a write buffer.
    struct rlimit saved;
    QCOMPARE(getrlimit(RLIMIT_FSIZE, &saved), 0);
    auto* previousHandler = std::signal(SIGXFSZ, SIG_IGN);
    struct rlimit small = saved;
    small.rlim_cur = 16;
    QCOMPARE(setrlimit(RLIMIT_FSIZE, &small), 0);
    const bool saved_ok = prefs.SavePrefs(kName);
    setrlimit(RLIMIT_FSIZE, &saved);
    std::signal(SIGXFSZ, previousHandler);

    QVERIFY(!saved_ok);
    QCOMPARE(readFile(path), old);
    QCOMPARE(QDir(config.path()).entryList(QDir::Files | QDir::Hidden), QStringList{kName});
}

void TestPrefs::foreignBytesComeBackUnchanged_data()
{
    QTest::addColumn<QString>("platform");
    QTest::addColumn<QByteArray>("line"); // a line the program never sets, its line end included
    const auto row = [](const char* name, const char* platform, const QByteArray& line) {
        QTest::newRow(name) << QString::fromUtf8(platform) << line;
    };
    row("Latin-1 value", "Linux", "Farbe=Gr\xFC\n");
    row("Latin-1 key", "Linux", "Gr\xFC\xDF=1\n");
    row("two keys alike but for their bytes", "Linux", "k\xFF=1\nk\xFE=2\n");
    row("overlong form", "Linux", "k=\xC0\xAF\n");
    row("encoded surrogate", "Linux", "k=\xED\xA0\x80\n");
    row("beyond U+10FFFF", "Linux", "k=\xF4\x90\x80\x80\n");
    row("cut sequence before ASCII", "Linux",
        "k=\xE2\x82"
        "A\n");
    row("cut sequence at the line end", "Windows", "k=\xE2\x82\r\n");
    row("lone continuation bytes", "macOS", "k=\x80\xBF\n");
    // U+1F480 is the surrogates D83D DC80: its second half must not pass for a held byte.
    row("valid beside invalid", "Linux", "k=\xF0\x9F\x92\x80\xFF\xC3\xBC\n");
    // An editor's byte-order mark: part of the first line's key, not a header to drop.
    row("byte-order mark", "Linux", "\xEF\xBB\xBFk=1\n");
    row("byte-order mark before foreign bytes", "Windows", "\xEF\xBB\xBF\xFF=1\r\n");
    row("byte-order mark twice", "macOS", "\xEF\xBB\xBF\xEF\xBB\xBFk=1\n");
    row("byte-order mark amid foreign bytes", "Linux", "k\xFF\xEF\xBB\xBF=1\n");
}

void TestPrefs::foreignBytesComeBackUnchanged()
{
    QFETCH(QString, platform);
    QFETCH(QByteArray, line);
    PrivateConfigFolder config;
    const QString path = QDir(config.path()).filePath(kName);
    const QByteArray lineEnd = BuildTraits::named(platform)->prefsLineEnd.toUtf8();
    writeFile(path, line + "LumivarFensterRot1=1" + lineEnd);
    Prefs prefs(BuildTraits::named(platform)->prefsLineEnd);
    prefs.ReadPrefs(kName);
    prefs.SetPref("LumivarFensterRot1", 2);
    QVERIFY(prefs.SavePrefs(kName));
    QCOMPARE(readFile(path), line + "LumivarFensterRot1=2" + lineEnd);
}

void TestPrefs::refusedFileIsNeverWritten_data()
{
    QTest::addColumn<QString>("kind");
    QTest::newRow("folder") << "folder";
    QTest::newRow("over 1 MiB") << "over 1 MiB";
    QTest::newRow("over 1 MiB in the current folder") << "over 1 MiB in the current folder";
}

void TestPrefs::refusedFileIsNeverWritten()
{
    QFETCH(QString, kind);
    PrivateConfigFolder config;
    QTemporaryDir working;
    const QString previous = QDir::currentPath();
    QDir::setCurrent(working.path());
    const QString folderPath = QDir(config.path()).filePath(kName);
    const QString path =
        kind.endsWith("current folder") ? QDir(working.path()).filePath(kName) : folderPath;
    const QByteArray big = "LumivarFensterRot1=7\n" + QByteArray(Prefs::kMaxFileBytes, '\n');
    if (kind == "folder")
        QVERIFY(QDir().mkpath(path + "/inside"));
    else
        writeFile(path, big);

    // Said once, at the reading; the saves after it are silent.
    QTest::ignoreMessage(
        QtWarningMsg,
        QRegularExpression(u'^' + textPattern(AppText::kMeldungEinstellungenUnlesbar()) + u'$'));
    QTest::failOnWarning(QRegularExpression("."));
    Prefs prefs(BuildTraits::Linux().prefsLineEnd);
    prefs.ReadPrefs(kName);
    QCOMPARE(prefs.PrefsDict().size(), 0);
    QCOMPARE(prefs.GetPref("LumivarFensterRot1", 255), qint64(255));
    prefs.SetPref("LumivarFensterRot1", 1);
    QVERIFY(!prefs.SavePrefs(kName));
    QVERIFY(!prefs.SavePrefs(kName));
    QDir::setCurrent(previous);

    if (kind == "folder")
        QVERIFY(QFileInfo::exists(path + "/inside"));
    else
        QCOMPARE(readFile(path), big);
    // Nothing is written in the preferences folder either.
    if (path != folderPath)
        QVERIFY(!QFileInfo::exists(folderPath));
}

void TestPrefs::secondReadAddsToStore()
{
    PrivateConfigFolder config;
    const QString path = QDir(config.path()).filePath(kName);
    writeFile(path, "a=1\n");
    Prefs prefs(BuildTraits::Linux().prefsLineEnd);
    prefs.ReadPrefs(kName);
    writeFile(path, "b=2\n");
    prefs.ReadPrefs(kName);
    QCOMPARE(storeEntries(prefs), QStringList({"a|1", "b|2"}));
    QFile::remove(path);
    prefs.ReadPrefs(kName); // no file: the store keeps what it holds
    QCOMPARE(prefs.PrefsDict().size(), 2);
}

QTEST_MAIN(TestPrefs)
#include "TestPrefs.moc"
