// SPDX-License-Identifier: MIT
// Scenes and the quick adjustments: the scenes file's format (awkward names, damaged lines, the
// limit), the built-in scenes, and the brightness and warmth steps.
#include <QAction>
#include <QFile>
#include <QMenu>
#include <QRegularExpression>
#include <QSlider>
#include <QTemporaryDir>
#include <QTest>

#include <optional>

#include "mainwindow/LumivarFenster.h"
#include "platform/Controls.h"
#include "scenes/LightSteps.h"
#include "scenes/Scene.h"
#include "scenes/ScenesFile.h"
#include "scenes/ScenesStore.h"
#include "support/Fixtures.h"
#include "support/FullTmpfs.h"
#include "text/Texts.h"
#include "ui/SceneDialogs.h"

using scenes::Scene;
Q_DECLARE_METATYPE(CommandLineOptions)

namespace {
Scene scene(const QString& name, int red = 255)
{
    return {name, {red, 20, 20, 6600, 20, 20, 255, 6600, 4000}};
}

QByteArray line(const char* name, const char* values = "255\t20\t20\t6600\t20\t20\t255\t6600\t4000")
{
    return QByteArray(name) + '\t' + values + '\n';
}

// A main window with a scenes store on the file at path (none: in memory), and scripted
// dialogs.
struct SceneWindow {
    explicit SceneWindow(const QString& path = QString()) : store(path)
    {
        store.load();
        f.emplace(BuildTraits::Linux(), &store);
        SceneDialogs::SetScript(&script);
    }
    ~SceneWindow() { SceneDialogs::SetScript(nullptr); }

    // Chooses the menu item called itemName, the window active as the user's would be.
    void trigger(const QString& itemName)
    {
        if (!f->window->isActiveWindow()) {
            f->open();
            f->window->activateWindow();
            QVERIFY(QTest::qWaitForWindowActive(f->window.get()));
        }
        f->menuBar.item(itemName)->trigger();
    }
    QList<int> sliders() const
    {
        QList<int> values;
        for (const LumivarFenster::StoredSlider& stored : f->window->storedSliders())
            values << stored.slider->value();
        return values;
    }

    scenes::ScenesStore store;
    SceneDialogs::Script script;
    std::optional<WindowFixture> f;
};

// What a menu shows: each item's text and shortcut, "---" for a separator, a submenu's items
// indented below it, a disabled item marked.
QStringList shown(const QMenu* menu, const QString& indent = QString())
{
    QStringList rows;
    for (const QAction* action : menu->actions()) {
        if (action->isSeparator()) {
            rows << indent + QStringLiteral("---");
            continue;
        }
        QString row = indent + action->text();
        if (!action->shortcuts().isEmpty()) {
            QStringList keys;
            for (const QKeySequence& key : action->shortcuts())
                keys << key.toString();
            row += u'|' + keys.join(u' ');
        }
        if (!action->isEnabled())
            row += QStringLiteral(" (disabled)");
        rows << row;
        if (action->menu())
            rows << shown(action->menu(), indent + QStringLiteral("  "));
    }
    return rows;
}

QList<int> values(const Scene& s)
{
    return QList<int>(s.values.begin(), s.values.end());
}

// The colour an area shows for red, green, blue and a temperature.
QColor shown(int r, int g, int b, int kelvin)
{
    const QColor filter = LumivarFenster::FarbtemperaturZuRGB(kelvin);
    return QColor(r * filter.red() / 255, g * filter.green() / 255, b * filter.blue() / 255);
}
} // namespace

class TestScenes : public QObject {
    Q_OBJECT
private slots:
    void namesSurviveTheFile_data();
    void namesSurviveTheFile();
    void damagedLineIsSkipped_data();
    void damagedLineIsSkipped();
    void fixedFileWithEveryEscape();
    void readingForgivesEditors();
    void atMostHundredScenes();
    void builtInScenes();

    void brightness_data();
    void brightness();
    void brightnessWalksDownAndBack();
    void warmth_data();
    void warmth();

    void storeWarnsOncePerSkippedLine();
    void damagedFileIsToldInAFewLines();
    void replacingAndDeletingInTheStore();
    void failedSaveKeepsTheScenesFile_data();
    void failedSaveKeepsTheScenesFile();
    void unreadableFileIsNeverOverwritten();

    void menuListsTheScenes();
    void menuShowsAwkwardNamesAsTheyAre();
    void choosingASceneSetsTheLight();
    void sceneFromTheCommandLine_data();
    void sceneFromTheCommandLine();
    void keysStepTheLight_data();
    void keysStepTheLight();
    void keysChooseTheFirstNineScenes_data();
    void keysChooseTheFirstNineScenes();
    void namesForScripts_data();
    void namesForScripts();
    void savingRefusesBuiltInNamesInEveryForm_data();
    void savingRefusesBuiltInNamesInEveryForm();
    void savingTheCurrentLight();
    void savingAsksBeforeReplacing();
    void savingRefusesBuiltInNamesAndTheHundredFirst();
    void savingKeepsNamesShortAndShown();
    void deletingAScene();
    void savedSceneComesBackAfterARestart();
};

void TestScenes::namesSurviveTheFile_data()
{
    QTest::addColumn<QString>("name");
    const auto row = [](const char* rowName, const QString& name) {
        QTest::newRow(rowName) << name;
    };
    row("plain", QStringLiteral("Lesen"));
    row("equals signs", QStringLiteral("a=b=="));
    row("TAB", QStringLiteral("a\tb\t"));
    row("line feed", QStringLiteral("two\nlines"));
    row("CR LF at the end", QStringLiteral("end\r\n"));
    row("lone CR", QStringLiteral("a\rb"));
    row("backslashes and escape look-alikes", QStringLiteral("C:\\new\\table \\t \\u0041 \\"));
    row("German and beyond", QStringLiteral("Grüße aus Köln – 日本 🙂"));
    row("spaces kept", QStringLiteral("  padded  "));
    row("NUL and other controls", QString::fromUtf16(u"a\u0000b\u0001\u007f", 5));
    row("line and paragraph separators", QStringLiteral("a\u2028b\u2029c\u0085"));
    row("byte order mark first", QStringLiteral("\uFEFFname"));
    row("lone surrogates", QString::fromUtf16(u"x\xD800y\xDC00", 4));
    row("ampersand and hash", QStringLiteral("&Rot & #1"));
    row("bidirectional controls",
        QStringLiteral(
            "\u061C\u200E\u200F\u202A\u202B\u202C\u202D\u202E\u2066\u2067\u2068\u2069x"));
    row("the longest name", QString(scenes::kMaxNameLength, u'n'));
}

void TestScenes::namesSurviveTheFile()
{
    QFETCH(QString, name);
    QTemporaryDir dir;
    const QString path = dir.filePath(scenes::ScenesStore::FileName());
    scenes::ScenesStore written(path);
    // First in the file, where a byte order mark would be taken for the file's.
    QVERIFY(written.put(scene(name, 7)));
    QVERIFY(written.put(scene(QStringLiteral("after"))));
    QString reason;
    QVERIFY2(written.save(&reason), qPrintable(reason));
    QCOMPARE(readFileBytes(path).count('\n'), 2); // one line per scene
    // And the line reads as it is: no bidirectional control reorders it in an editor.
    QVERIFY(!QString::fromUtf8(readFileBytes(path))
                 .contains(QRegularExpression(QStringLiteral(
                     "[\\x{061C}\\x{200E}\\x{200F}\\x{202A}-\\x{202E}\\x{2066}-\\x{2069}]"))));

    QTest::failOnWarning(QRegularExpression(QStringLiteral(".")));
    scenes::ScenesStore read(path);
    read.load();
    QCOMPARE(read.scenes().size(), 2);
    QCOMPARE(read.scenes()[0].name, name);
    QVERIFY(read.scenes() == written.scenes());
}

void TestScenes::damagedLineIsSkipped_data()
{
    QTest::addColumn<QByteArray>("damaged");
    const auto row = [](const char* rowName, const QByteArray& damaged) {
        QTest::newRow(rowName) << damaged;
    };
    row("too few values", line("x", "255\t20\t20\t6600\t20\t20\t255\t6600"));
    row("too many values", line("x", "255\t20\t20\t6600\t20\t20\t255\t6600\t4000\t1"));
    row("no TAB at all", "just some text\n");
    row("channel above 255", line("x", "256\t20\t20\t6600\t20\t20\t255\t6600\t4000"));
    row("temperature below 1000", line("x", "255\t20\t20\t999\t20\t20\t255\t6600\t4000"));
    row("divider above 8000", line("x", "255\t20\t20\t6600\t20\t20\t255\t6600\t8001"));
    row("negative", line("x", "-1\t20\t20\t6600\t20\t20\t255\t6600\t4000"));
    row("not a number", line("x", "25x\t20\t20\t6600\t20\t20\t255\t6600\t4000"));
    row("blank in a value", line("x", " 25\t20\t20\t6600\t20\t20\t255\t6600\t4000"));
    row("empty value", line("x", "\t20\t20\t6600\t20\t20\t255\t6600\t4000"));
    row("huge number", line("x", "99999999999\t20\t20\t6600\t20\t20\t255\t6600\t4000"));
    // As an int it would wrap round to 100.
    row("2^32 + 100", line("x", "4294967396\t20\t20\t6600\t20\t20\t255\t6600\t4000"));
    row("plus sign", line("x", "+25\t20\t20\t6600\t20\t20\t255\t6600\t4000"));
    row("empty name", line(""));
    row("unknown escape", line("a\\qb"));
    row("trailing backslash", line("ab\\"));
    row("short \\u", line("a\\u12"));
    row("\\u with a sign", line("a\\u+123"));
    row("invalid UTF-8", line("a\xff\xfe"));
    row("second scene of a name", line("first"));
    row("name one character too long", line(QByteArray(scenes::kMaxNameLength + 1, 'n')));
    row("name too long once unescaped", line(QByteArray(scenes::kMaxNameLength, 'n') + "\\t"));
}

void TestScenes::damagedLineIsSkipped()
{
    QFETCH(QByteArray, damaged);
    const QByteArray content = line("first") + damaged + line("last");
    const scenes::ParsedScenes read = scenes::ParseScenes(content);
    QCOMPARE(read.scenes.size(), 2);
    QCOMPARE(read.scenes[0], scene(QStringLiteral("first")));
    QCOMPARE(read.scenes[1], scene(QStringLiteral("last")));
    QCOMPARE(read.damaged, 1);
    QCOMPARE(read.problems.size(), 1);
    QVERIFY2(read.problems[0].startsWith(QStringLiteral("line 2: ")), qPrintable(read.problems[0]));
}

void TestScenes::fixedFileWithEveryEscape()
{
    // Written once and kept as it is, so that today's reader still reads what earlier writers
    // wrote: every escape form of the format.
    const scenes::ParsedScenes read =
        scenes::ParseScenes(readFileBytes(QStringLiteral(LUMIVAR_TEST_DATA "/escapes.scenes")));
    QCOMPARE(read.damaged, 0);
    const QStringList expected = {
        QStringLiteral("Back\\slash"),
        QStringLiteral("TAB\there"),
        QStringLiteral("Line\nfeed"),
        QStringLiteral("Carriage\rreturn"),
        QStringLiteral("Ends\r\n"),
        QString::fromUtf16(u"\u0000NUL\u001fUS\u007fDEL", 11),
        QStringLiteral("Upper\u00AD\u0085hex"),
        QStringLiteral("\u2028line \u2029paragraph"),
        QStringLiteral("\uFEFFbyte order mark"),
        QStringLiteral("\u202Eoverride\u202C and \u2067isolate\u2069"),
        QString::fromUtf16(u"\xD83D\xDE42 pair, \xD800 lone"),
        QStringLiteral("Not an escape: \\n \\u0041"),
    };
    QCOMPARE(scenes::NamesOf(read.scenes), expected);
    for (const Scene& s : read.scenes)
        QCOMPARE(values(s), QList<int>({255, 200, 150, 3200, 20, 20, 255, 6600, 4000}));
}

void TestScenes::readingForgivesEditors()
{
    const QByteArray content = "\xEF\xBB\xBF" + line("a").replace('\n', "\r\n") + "\n\r\n" +
                               line("b").chopped(1); // no line end after the last line
    const scenes::ParsedScenes read = scenes::ParseScenes(content);
    QCOMPARE(read.problems, QStringList());
    QCOMPARE(read.scenes.size(), 2);
    QCOMPARE(read.scenes[0].name, QStringLiteral("a"));
    QCOMPARE(read.scenes[1], scene(QStringLiteral("b")));
}

void TestScenes::atMostHundredScenes()
{
    QByteArray content;
    for (int i = 1; i <= 150; ++i)
        content += line(QByteArray::number(i).constData());
    const scenes::ParsedScenes read = scenes::ParseScenes(content);
    QCOMPARE(read.scenes.size(), scenes::kMaxScenes);
    QCOMPARE(read.scenes.last().name, QStringLiteral("100"));
    QCOMPARE(read.overLimit, 50);
    QCOMPARE(read.damaged, 0);
    QCOMPARE(read.problems, QStringList());
}

void TestScenes::builtInScenes()
{
    const QList<Scene> builtIn = scenes::BuiltInScenes();
    const QPair<QString, int> whites[] = {
        {QStringLiteral("Kerzenlicht"), 1900}, {QStringLiteral("Glühlampe"), 2700},
        {QStringLiteral("Halogen"), 3200},     {QStringLiteral("Neutral"), 4000},
        {QStringLiteral("Tageslicht"), 5600},  {QStringLiteral("Bedeckter Himmel"), 6500}};
    QCOMPARE(builtIn.size(), int(std::size(whites)) + 1);
    for (size_t i = 0; i < std::size(whites); ++i) {
        const auto& [name, kelvin] = whites[i];
        QCOMPARE(builtIn[int(i)],
                 (Scene{name, {255, 255, 255, kelvin, 255, 255, 255, kelvin, 4000}}));
    }
    QCOMPARE(shown(255, 255, 255, builtIn[1].values[scenes::Farbtemperatur1]),
             QColor(255, 166, 87));

    // The video-call light: a warm key light on one side, a dimmer neutral fill on the other.
    const Scene& call = builtIn.last();
    QCOMPARE(call.name, QStringLiteral("Videokonferenz"));
    const scenes::Values& v = call.values;
    const QColor key =
        shown(v[scenes::Rot1], v[scenes::Grün1], v[scenes::Blau1], v[scenes::Farbtemperatur1]);
    const QColor fill =
        shown(v[scenes::Rot2], v[scenes::Grün2], v[scenes::Blau2], v[scenes::Farbtemperatur2]);
    QVERIFY(key.blue() < key.red()); // warm
    QVERIFY(fill.value() < key.value());
    QVERIFY(v[scenes::Farbtemperatur2] >= 4000 && v[scenes::Farbtemperatur2] <= 5600);
    for (const Scene& s : builtIn)
        QVERIFY2(scenes::InRange(s.values), qPrintable(s.name));
}

void TestScenes::brightness_data()
{
    QTest::addColumn<QColor>("colour");
    QTest::addColumn<QColor>("brighter");
    QTest::addColumn<QColor>("dimmer");
    const auto row = [](const char* name, QColor colour, QColor brighter, QColor dimmer) {
        QTest::newRow(name) << colour << brighter << dimmer;
    };
    row("the left default light", QColor(255, 20, 20), QColor(255, 20, 20), QColor(230, 18, 18));
    row("one step below the top", QColor(230, 18, 18), QColor(255, 20, 20), QColor(204, 16, 16));
    row("white", QColor(255, 255, 255), QColor(255, 255, 255), QColor(230, 230, 230));
    row("off the grid", QColor(200, 100, 50), QColor(226, 113, 56), QColor(175, 87, 44));
    row("largest channel clips at 255", QColor(240, 120, 0), QColor(255, 128, 0),
        QColor(215, 107, 0));
    row("lowest step: dimming would go dark", QColor(26, 26, 26), QColor(51, 51, 51),
        QColor(26, 26, 26));
    row("small largest channel stays lit", QColor(20, 10, 0), QColor(46, 23, 0), QColor(20, 10, 0));
    row("a small channel would go dark", QColor(40, 1, 0), QColor(66, 2, 0), QColor(40, 1, 0));
    row("black stays black", QColor(0, 0, 0), QColor(0, 0, 0), QColor(0, 0, 0));
    row("blue largest", QColor(20, 20, 255), QColor(20, 20, 255), QColor(18, 18, 230));
}

void TestScenes::brightness()
{
    QFETCH(QColor, colour);
    QFETCH(QColor, brighter);
    QFETCH(QColor, dimmer);
    QCOMPARE(scenes::Brighter(colour), brighter);
    QCOMPARE(scenes::Dimmer(colour), dimmer);
}

void TestScenes::brightnessWalksDownAndBack()
{
    QColor colour(255, 20, 20);
    const QColor expectedDown[] = {{230, 18, 18}, {204, 16, 16}, {179, 14, 14},
                                   {153, 12, 12}, {128, 10, 10}, {102, 8, 8},
                                   {77, 6, 6},    {51, 4, 4},    {26, 2, 2}};
    for (const QColor& expected : expectedDown) {
        colour = scenes::Dimmer(colour);
        QCOMPARE(colour, expected);
    }
    QCOMPARE(scenes::Dimmer(colour), colour); // the last step would put it out
    for (int i = 0; i < 9; ++i)
        colour = scenes::Brighter(colour);
    QCOMPARE(colour, QColor(255, 20, 20));
}

void TestScenes::warmth_data()
{
    QTest::addColumn<int>("kelvin");
    QTest::addColumn<int>("warmer");
    QTest::addColumn<int>("cooler");
    QTest::newRow("neutral") << 6600 << 6500 << 6700;
    QTest::newRow("warm end") << 1000 << 1000 << 1100;
    QTest::newRow("near the warm end") << 1050 << 1000 << 1150;
    QTest::newRow("cool end") << 10000 << 9900 << 10000;
    QTest::newRow("near the cool end") << 9950 << 9850 << 10000;
}

void TestScenes::warmth()
{
    QFETCH(int, kelvin);
    QFETCH(int, warmer);
    QFETCH(int, cooler);
    QCOMPARE(scenes::Warmer(kelvin), warmer);
    QCOMPARE(scenes::Cooler(kelvin), cooler);
}

void TestScenes::storeWarnsOncePerSkippedLine()
{
    QTemporaryDir dir;
    const QString path = dir.filePath(scenes::ScenesStore::FileName());
    QVERIFY(writeFileBytes(path, line("good") + line("bad\\") + line("also good") + "rubbish\n"));
    const TextConstant& skipped = AppText::kMeldungSzeneÜbersprungen;
    QTest::ignoreMessage(
        QtWarningMsg, qPrintable(skipped().arg(path, QStringLiteral("line 2: not a valid name"))));
    QTest::ignoreMessage(
        QtWarningMsg,
        qPrintable(skipped().arg(path, QStringLiteral("line 4: not a name and nine values"))));
    QTest::failOnWarning(QRegularExpression(QStringLiteral(".")));
    scenes::ScenesStore store(path);
    store.load();
    QCOMPARE(store.scenes().size(), 2);
    QCOMPARE(store.scenes()[1].name, QStringLiteral("also good"));
    // The damaged lines are kept nowhere: the next save leaves them out.
    QString reason;
    QVERIFY(store.put(scene(QStringLiteral("new"))));
    QVERIFY(store.save(&reason));
    QCOMPARE(readFileBytes(path), line("good") + line("also good") + line("new"));
}

void TestScenes::damagedFileIsToldInAFewLines()
{
    QTemporaryDir dir;
    const QString path = dir.filePath(scenes::ScenesStore::FileName());
    QByteArray content;
    for (int i = 1; i <= 150; ++i)
        content += line(QByteArray::number(i).constData()) + "rubbish\n";
    QVERIFY(writeFileBytes(path, content));
    // The first few damaged lines with their reasons, then counts: nothing more.
    for (int n : {2, 4, 6}) {
        QTest::ignoreMessage(
            QtWarningMsg, qPrintable(AppText::kMeldungSzeneÜbersprungen().arg(
                              path, QStringLiteral("line %1: not a name and nine values").arg(n))));
    }
    QTest::ignoreMessage(QtWarningMsg,
                         qPrintable(AppText::kMeldungWeitereÜbersprungen().arg(path).arg(147)));
    QTest::ignoreMessage(
        QtWarningMsg, qPrintable(AppText::kMeldungSzenenÜberGrenze().arg(path).arg(50).arg(100)));
    QTest::failOnWarning(QRegularExpression(QStringLiteral(".")));
    scenes::ScenesStore store(path);
    store.load();
    QCOMPARE(store.scenes().size(), scenes::kMaxScenes);
}

void TestScenes::replacingAndDeletingInTheStore()
{
    scenes::ScenesStore store; // in memory
    QVERIFY(store.put(scene(QStringLiteral("a"), 1)));
    QVERIFY(store.put(scene(QStringLiteral("b"), 2)));
    QVERIFY(store.put(scene(QStringLiteral("a"), 3))); // replaced in its place
    QCOMPARE(store.scenes(), (QList<Scene>{scene("a", 3), scene("b", 2)}));
    QVERIFY(!store.remove(QStringLiteral("c")));
    QVERIFY(store.remove(QStringLiteral("a")));
    QCOMPARE(store.scenes(), QList<Scene>{scene("b", 2)});

    for (int i = 1; store.scenes().size() < scenes::kMaxScenes; ++i)
        QVERIFY(store.put(scene(QString::number(i))));
    QVERIFY(store.isFull());
    QVERIFY(!store.put(scene(QStringLiteral("one too many"))));
    QVERIFY(store.put(scene(QStringLiteral("b"), 9))); // a full store still replaces
    QCOMPARE(store.scenes().size(), scenes::kMaxScenes);
    QCOMPARE(store.find(QStringLiteral("b"))->values[scenes::Rot1], 9);
}

void TestScenes::failedSaveKeepsTheScenesFile_data()
{
    QTest::addColumn<bool>("fullDisk"); // else the commit's rename onto the file is refused
    QTest::newRow("full disk") << true;
    QTest::newRow("commit refused") << false;
}

void TestScenes::failedSaveKeepsTheScenesFile()
{
    QFETCH(bool, fullDisk);
    QTemporaryDir dir;
    const QString path = dir.filePath(scenes::ScenesStore::FileName());
    const QByteArray old = line("Lesen") + line("Abends");
    std::optional<FullTmpfs> tmpfs;
    std::optional<RefusedRename> refused;
    if (fullDisk) {
        tmpfs.emplace(dir.path());
        if (!tmpfs->error().isEmpty())
            QSKIP(qPrintable(tmpfs->error()));
        QVERIFY(writeFileBytes(path, old));
        QVERIFY(tmpfs->fill());
    } else {
        QVERIFY(writeFileBytes(path, old));
        refused.emplace(path);
        if (!refused->error().isEmpty())
            QSKIP(qPrintable(refused->error()));
    }

    SceneWindow w(path);
    w.script.answers = {QStringLiteral("Mein Licht")};
    QTest::ignoreMessage(
        QtWarningMsg, QRegularExpression(textPattern(AppText::kMeldungSzenenNichtGespeichert())));
    w.trigger(QStringLiteral("ScenesSave"));
    QCOMPARE(readFileBytes(path), old);
    QCOMPARE(QDir(dir.path()).entryList(QDir::Files | QDir::Hidden),
             fullDisk ? QStringList({QStringLiteral("filler"), scenes::ScenesStore::FileName()})
                      : QStringList{scenes::ScenesStore::FileName()});
    // The user is told, and the scene stays in the menu for this run.
    QCOMPARE(w.script.asked.size(), 2);
    QVERIFY2(w.script.asked[1].startsWith(AppText::kSzenenNichtGespeichert().section(u'(', 0, 0)),
             qPrintable(w.script.asked[1]));
    QVERIFY(w.f->menuBar.sceneItem(QStringLiteral("Mein Licht")));
    QVERIFY(w.store.hasUnsavedChanges());
}

void TestScenes::unreadableFileIsNeverOverwritten()
{
    QTemporaryDir dir;
    const QString path = dir.filePath(scenes::ScenesStore::FileName());
    const QByteArray huge(int(scenes::ScenesStore::kMaxFileBytes) + 1, 'x');
    QVERIFY(writeFileBytes(path, huge));
    QTest::ignoreMessage(QtWarningMsg,
                         QRegularExpression(textPattern(AppText::kMeldungSzenenUnlesbar())));
    scenes::ScenesStore store(path);
    store.load();
    QCOMPARE(store.scenes().size(), 0);
    QVERIFY(store.put(scene(QStringLiteral("new"))));
    QString reason;
    QTest::ignoreMessage(
        QtWarningMsg, QRegularExpression(textPattern(AppText::kMeldungSzenenNichtGespeichert())));
    QVERIFY(!store.save(&reason));
    QVERIFY(reason.contains(QStringLiteral("not overwritten")));
    QCOMPARE(readFileBytes(path), huge);
}

void TestScenes::menuListsTheScenes()
{
    QTemporaryDir dir;
    const QString path = dir.filePath(scenes::ScenesStore::FileName());
    QVERIFY(writeFileBytes(path, line("Lesen")));
    SceneWindow w(path);
    const QMenu* menu = w.f->menuBar.menu(QStringLiteral("ScenesMenu"));
    QCOMPARE(menu->title(), QStringLiteral("Szenen"));
    QCOMPARE(
        shown(menu),
        QStringList({"Kerzenlicht|1", "Glühlampe|2", "Halogen|3", "Neutral|4", "Tageslicht|5",
                     "Bedeckter Himmel|6", "Videokonferenz|7", "---", "Lesen|8", "---",
                     "Aktuelles Licht speichern…", "Szene löschen", "  Lesen", "---", "Heller|+",
                     "Dunkler|-", "Wärmer|[", "Kühler|]", "Echtes Weiß bei dieser Temperatur"}));
    // The adjustments work without the bar too; Tastendruck leaves their keys alone.
    for (const char* name : {"ScenesBrighter", "ScenesDimmer", "ScenesWarmer", "ScenesCooler"})
        QVERIFY(w.f->window->actions().contains(w.f->menuBar.item(QString::fromUtf8(name))));
    for (const char* key : {"+", "-", "[", "]"})
        QVERIFY(!w.f->window->Tastendruck(QString::fromUtf8(key), Qt::NoModifier));

    // Without scenes of the user's own, "Szene löschen" has nothing to offer.
    w.f->window->deleteScene(QStringLiteral("Lesen"));
    QCOMPARE(w.script.asked.size(), 1); // cancelled: no answer scripted
    w.script.answers = {true};
    w.f->window->deleteScene(QStringLiteral("Lesen"));
    QCOMPARE(shown(menu).mid(7, 3),
             QStringList({"---", "Aktuelles Licht speichern…", "Szene löschen (disabled)"}));
}

void TestScenes::menuShowsAwkwardNamesAsTheyAre()
{
    SceneWindow w; // scenes in memory
    const QString awkward = QStringLiteral("Rot & Blau\tmit\nZeilen");
    w.store.put(scene(awkward));
    w.store.put(scene(QStringLiteral("Quit")));
    // A bidirectional override would show the rest of the name backwards, "Licht" as "thciL".
    const QString reversing = QStringLiteral("Mein \u202EthciL");
    w.store.put(scene(reversing));
    w.script.answers = {QStringLiteral("Über")}; // any save refreshes the menu
    w.trigger(QStringLiteral("ScenesSave"));
    QAction* item = w.f->menuBar.sceneItem(awkward);
    QVERIFY(item);
    QCOMPARE(item->text(), QStringLiteral("Rot && Blau mit Zeilen"));
    QCOMPARE(w.f->menuBar.sceneItem(reversing)->text(), QStringLiteral("Mein \\u202ethciL"));
    QCOMPARE(w.f->menuBar.sceneDeletionItem(reversing)->text(),
             QStringLiteral("Mein \\u202ethciL"));
    // The first of the user's scenes takes the key 8; nothing of the name becomes a shortcut.
    QCOMPARE(item->shortcuts(), QList<QKeySequence>{QKeySequence(Qt::Key_8)});
    QCOMPARE(item->menuRole(), QAction::NoRole);
    QCOMPARE(w.f->menuBar.sceneItem(QStringLiteral("Quit"))->menuRole(), QAction::NoRole);
    QCOMPARE(w.f->menuBar.sceneItem(QStringLiteral("Über"))->menuRole(), QAction::NoRole);

    item->trigger();
    QCOMPARE(w.f->window->Rot1Slider()->value(), 255);
    QCOMPARE(w.f->window->Farbtemperatur1Slider()->value(), 6600);
}

void TestScenes::choosingASceneSetsTheLight()
{
    PrivateConfigFolder config;
    SceneWindow w; // scenes in memory
    w.f->open();
    w.f->menuBar.sceneItem(QStringLiteral("Glühlampe"))->trigger();
    QCOMPARE(w.sliders(), QList<int>({255, 255, 255, 2700, 255, 255, 255, 2700, 4000}));
    QCOMPARE(w.f->window->Farbtemperatur2Feld()->text(), QStringLiteral("2700"));
    const QImage light = w.f->light();
    QCOMPARE(pixel(light, 5, 5), QColor(255, 166, 87));
    QCOMPARE(pixel(light, light.width() - 5, 5), QColor(255, 166, 87));

    w.f->menuBar.sceneItem(QStringLiteral("Videokonferenz"))->trigger();
    const scenes::Values call = scenes::BuiltInScenes().last().values;
    QCOMPARE(w.sliders(), QList<int>(call.begin(), call.end()));

    // Saved at quit like any change.
    w.f->window->close();
    QCOMPARE(w.f->prefs.GetPref("LumivarFensterFarbtemperatur1", 0), qint64(3200));
    QCOMPARE(w.f->prefs.GetPref("LumivarFensterRot2", 0), qint64(153));
}

void TestScenes::sceneFromTheCommandLine_data()
{
    QTest::addColumn<CommandLineOptions>("options");
    QTest::addColumn<QList<int>>("expected");

    const QList<int> halogen{255, 255, 255, 3200, 255, 255, 255, 3200, 4000};
    CommandLineOptions options;
    options.scene = QStringLiteral("Halogen");
    QTest::newRow("built in") << options << halogen;
    options.divider = 8000;
    QTest::newRow("the divider after the scene")
        << options << QList<int>({255, 255, 255, 3200, 255, 255, 255, 3200, 8000});
    options.divider.reset();
    options.leftColour = QColor(1, 2, 3);
    options.rightTemperature = 5000;
    QTest::newRow("a colour and a temperature after the scene")
        << options << QList<int>({1, 2, 3, 3200, 255, 255, 255, 5000, 4000});
    options = {};
    options.scene = QStringLiteral("Eigenes Licht");
    QTest::newRow("the user's own") << options << QList<int>({9, 8, 7, 2000, 6, 5, 4, 3000, 100});
    // A later start checked the name against the file; the scene went before it arrived.
    options.scene = QStringLiteral("Gelöscht");
    QTest::newRow("one that is gone leaves the light")
        << options << QList<int>({255, 20, 20, 6600, 20, 20, 255, 6600, 4000});
}

void TestScenes::sceneFromTheCommandLine()
{
    QFETCH(CommandLineOptions, options);
    QFETCH(QList<int>, expected);
    PrivateConfigFolder config;
    const QString path = scenes::ScenesStore::DefaultPath();
    {
        scenes::ScenesStore own(path);
        own.put({QStringLiteral("Eigenes Licht"), {9, 8, 7, 2000, 6, 5, 4, 3000, 100}});
        QString reason;
        QVERIFY2(own.save(&reason), qPrintable(reason));
    }
    SceneWindow w(path);
    w.f->lightSystem->open(options);
    QCOMPARE(w.sliders(), expected);
    QCOMPARE(w.f->window->Farbtemperatur1Feld()->text(), QString::number(expected[3]));
    // Saved at quit like any change.
    w.f->window->close();
    QCOMPARE(w.f->prefs.GetPref("LumivarFensterTrennlinie", 0), qint64(expected[8]));
}

void TestScenes::keysStepTheLight_data()
{
    QTest::addColumn<int>("key");
    QTest::addColumn<Qt::KeyboardModifiers>("modifiers");
    QTest::addColumn<int>("presses");
    QTest::addColumn<bool>("controlsHidden");
    QTest::addColumn<bool>("sliderFocused");
    QTest::addColumn<QList<int>>("expected"); // the nine sliders
    const auto row = [](const char* name, int key, Qt::KeyboardModifiers modifiers, int presses,
                        bool hidden, bool focused, QList<int> expected) {
        QTest::newRow(name) << key << modifiers << presses << hidden << focused << expected;
    };
    const QList<int> dimmedThrice{179, 14, 14, 6600, 14, 14, 179, 6600, 4000};
    row("- three times", Qt::Key_Minus, Qt::NoModifier, 3, false, false, dimmedThrice);
    row("- with the controls hidden", Qt::Key_Minus, Qt::NoModifier, 3, true, false, dimmedThrice);
    row("- in a focused slider", Qt::Key_Minus, Qt::NoModifier, 3, false, true, dimmedThrice);
    row("keypad -", Qt::Key_Minus, Qt::KeypadModifier, 3, false, false, dimmedThrice);
    row("+ at the top", Qt::Key_Plus, Qt::NoModifier, 1, false, false,
        {255, 20, 20, 6600, 20, 20, 255, 6600, 4000});
    row("[ twice", Qt::Key_BracketLeft, Qt::NoModifier, 2, false, false,
        {255, 20, 20, 6400, 20, 20, 255, 6400, 4000});
    row("] with the controls hidden", Qt::Key_BracketRight, Qt::NoModifier, 1, true, false,
        {255, 20, 20, 6700, 20, 20, 255, 6700, 4000});
}

void TestScenes::keysStepTheLight()
{
    QFETCH(int, key);
    QFETCH(Qt::KeyboardModifiers, modifiers);
    QFETCH(int, presses);
    QFETCH(bool, controlsHidden);
    QFETCH(bool, sliderFocused);
    QFETCH(QList<int>, expected);
    PrivateConfigFolder config;
    SceneWindow w; // scenes in memory
    w.f->open();
    LumivarFenster* window = w.f->window.get();
    window->activateWindow();
    QVERIFY(QTest::qWaitForWindowActive(window));
    if (controlsHidden)
        window->BedienelementeEinUndAusblenden();
    if (sliderFocused)
        window->Rot2Slider()->setFocus(Qt::TabFocusReason);
    QWidget* target = QApplication::focusWidget() ? QApplication::focusWidget() : window;
    QCOMPARE(target == window->Rot2Slider(), sliderFocused);
    for (int i = 0; i < presses; ++i)
        QTest::keyClick(target, Qt::Key(key), modifiers);
    QCOMPARE(w.sliders(), expected);
    QCOMPARE(window->Rot1Feld()->text(), QString::number(expected[scenes::Rot1]));
    QCOMPARE(window->GroupBox1()->isVisible(), !controlsHidden);
}

void TestScenes::keysChooseTheFirstNineScenes_data()
{
    QTest::addColumn<int>("key");
    QTest::addColumn<bool>("controlsHidden"); // and with them the menu bar
    QTest::addColumn<QString>("chosen");      // the scene chosen; empty for none
    const QStringList builtIn = scenes::NamesOf(scenes::BuiltInScenes());
    for (int i = 0; i < builtIn.size(); ++i) {
        QTest::addRow("%d", i + 1) << int(Qt::Key_1 + i) << false << builtIn[i];
        QTest::addRow("%d, controls hidden", i + 1) << int(Qt::Key_1 + i) << true << builtIn[i];
    }
    QTest::newRow("8: the user's first") << int(Qt::Key_8) << false << "Erste";
    QTest::newRow("9: the user's second, controls hidden") << int(Qt::Key_9) << true << "Zweite";
    QTest::newRow("0: none (the third has no key)") << int(Qt::Key_0) << false << "";
}

void TestScenes::keysChooseTheFirstNineScenes()
{
    QFETCH(int, key);
    QFETCH(bool, controlsHidden);
    QFETCH(QString, chosen);
    PrivateConfigFolder config;
    SceneWindow w; // scenes in memory
    w.store.put({QStringLiteral("Erste"), {1, 2, 3, 2000, 4, 5, 6, 3000, 100}});
    w.store.put({QStringLiteral("Zweite"), {7, 8, 9, 2100, 10, 11, 12, 3100, 200}});
    w.store.put({QStringLiteral("Dritte"), {13, 14, 15, 2200, 16, 17, 18, 3200, 300}});
    w.script.answers = {QStringLiteral("Vierte")}; // a save lists the scenes anew
    w.trigger(QStringLiteral("ScenesSave"));
    LumivarFenster* window = w.f->window.get();
    if (controlsHidden)
        window->BedienelementeEinUndAusblenden();
    const QList<int> before = w.sliders();
    QTest::keyClick(window, Qt::Key(key));
    if (chosen.isEmpty()) {
        QCOMPARE(w.sliders(), before);
        return;
    }
    const std::optional<Scene> scene = scenes::FindScene(chosen, w.store.scenes());
    QVERIFY(scene);
    QCOMPARE(w.sliders(), values(*scene));
    QCOMPARE(window->GroupBox1()->isVisible(), !controlsHidden); // the key did nothing else
}

void TestScenes::namesForScripts_data()
{
    QTest::addColumn<QString>("language");
    QTest::newRow("German") << "de";
    for (const QString& language : shippedLanguages())
        QTest::newRow(qPrintable(language)) << language;
}

// The names for scripts stay the same in every language and name the scenes of the menu's
// names in that language.
void TestScenes::namesForScripts()
{
    QFETCH(QString, language);
    InstalledLanguage installed(language);
    const QStringList scriptNames = scenes::ScriptNames();
    QCOMPARE(scriptNames, QStringList({"candlelight", "incandescent", "halogen", "neutral",
                                       "daylight", "overcast", "video-call"}));
    const QList<Scene> builtIn = scenes::BuiltInScenes();
    QCOMPARE(builtIn.size(), scriptNames.size());
    // One of the user's own by a menu name of another language is never found instead.
    const QList<Scene> own{scene(QStringLiteral("daylight")), scene(QStringLiteral("Eigenes"))};
    for (int i = 0; i < builtIn.size(); ++i) {
        QCOMPARE(scenes::FindScene(scriptNames[i], own), builtIn[i]);
        QCOMPARE(scenes::FindScene(builtIn[i].name, own), builtIn[i]);
    }
    QCOMPARE(scenes::FindScene(QStringLiteral("Eigenes"), own), own[1]);
    // --scene takes both forms.
    const QStringList accepted = scenes::ListedNames(QString());
    for (int i = 0; i < builtIn.size(); ++i)
        QVERIFY(accepted.contains(builtIn[i].name) && accepted.contains(scriptNames[i]));
}

void TestScenes::savingRefusesBuiltInNamesInEveryForm_data()
{
    QTest::addColumn<QString>("name");
    QTest::addColumn<bool>("refused");
    QTest::newRow("German menu name") << "Tageslicht" << true;
    QTest::newRow("German menu name, other case") << "TAGESLICHT" << true;
    QTest::newRow("name for scripts") << "video-call" << true;
    QTest::newRow("name for scripts, other case") << "Daylight" << true;
    QTest::newRow("English menu name") << "Overcast sky" << true;
    QTest::newRow("French menu name, other case") << "lumière du jour" << true;
    QTest::newRow("Polish menu name") << "Żarówka" << true;
    QTest::newRow("a name of its own") << "Tageslicht am Abend" << false;
}

// In whatever language the user saves, a name that a built-in scene has in any form or language
// would hide it (or be hidden by it) for a script or in another language.
void TestScenes::savingRefusesBuiltInNamesInEveryForm()
{
    QFETCH(QString, name);
    QFETCH(bool, refused);
    SceneWindow w; // scenes in memory
    w.script.answers = {name};
    w.trigger(QStringLiteral("ScenesSave"));
    QCOMPARE(w.store.find(name) == nullptr, refused);
    QCOMPARE(w.script.asked.contains(AppText::kSzeneEingebaut().arg(name)), refused);
}

void TestScenes::savingTheCurrentLight()
{
    PrivateConfigFolder config;
    const QString path = scenes::ScenesStore::DefaultPath();
    SceneWindow w(path);
    w.f->window->Blau1Slider()->setValue(200);
    w.script.answers = {QStringLiteral("  Mein Licht ")};
    w.trigger(QStringLiteral("ScenesSave"));
    QCOMPARE(w.script.asked, QStringList{AppText::kSzeneNameFrage()});
    const Scene* saved = w.store.find(QStringLiteral("Mein Licht")); // trimmed
    QVERIFY(saved);
    QCOMPARE(values(*saved), w.sliders());
    QCOMPARE(readFileBytes(path), "Mein Licht\t255\t20\t200\t6600\t20\t20\t255\t6600\t4000\n");
    QVERIFY(w.f->menuBar.sceneItem(QStringLiteral("Mein Licht")));
    QVERIFY(w.f->menuBar.sceneDeletionItem(QStringLiteral("Mein Licht")));
    QVERIFY(w.f->menuBar.menu(QStringLiteral("ScenesDelete"))->isEnabled());

    // Cancelled, or an empty name: nothing is saved.
    w.script.answers = {QString(), QStringLiteral("   ")};
    w.trigger(QStringLiteral("ScenesSave"));
    w.trigger(QStringLiteral("ScenesSave"));
    QCOMPARE(w.store.scenes().size(), 1);
}

void TestScenes::savingAsksBeforeReplacing()
{
    SceneWindow w; // scenes in memory
    w.store.put(scene(QStringLiteral("Mein Licht"), 1));
    w.f->window->Rot1Slider()->setValue(42);
    const QString question = AppText::kSzeneErsetzenFrage().arg(QStringLiteral("Mein Licht"));

    // No: the name is asked again; a cancel there keeps the old scene.
    w.script.answers = {QStringLiteral("Mein Licht"), false};
    w.trigger(QStringLiteral("ScenesSave"));
    QCOMPARE(w.script.asked,
             QStringList({AppText::kSzeneNameFrage(), question, AppText::kSzeneNameFrage()}));
    QCOMPARE(w.store.find(QStringLiteral("Mein Licht"))->values[scenes::Rot1], 1);

    w.script.asked.clear();
    w.script.answers = {QStringLiteral("Mein Licht"), true};
    w.trigger(QStringLiteral("ScenesSave"));
    QCOMPARE(w.script.asked, QStringList({AppText::kSzeneNameFrage(), question}));
    QCOMPARE(w.store.find(QStringLiteral("Mein Licht"))->values[scenes::Rot1], 42);
    QCOMPARE(w.store.scenes().size(), 1);
}

void TestScenes::savingRefusesBuiltInNamesAndTheHundredFirst()
{
    SceneWindow w; // scenes in memory
    // In any letter case: the menu would show two entries that read the same.
    for (const QString& name : {QStringLiteral("Glühlampe"), QStringLiteral("glühlampe"),
                                QStringLiteral("HALOGEN"), QStringLiteral("bEDECKTER hIMMEL")}) {
        w.script.asked.clear();
        w.script.answers = {name};
        w.trigger(QStringLiteral("ScenesSave"));
        QCOMPARE(w.script.asked,
                 QStringList({AppText::kSzeneNameFrage(), AppText::kSzeneEingebaut().arg(name),
                              AppText::kSzeneNameFrage()}));
        QCOMPARE(w.store.scenes().size(), 0);
    }

    for (int i = 1; i <= scenes::kMaxScenes; ++i)
        w.store.put(scene(QString::number(i)));
    w.script.asked.clear();
    w.script.answers = {QStringLiteral("new")};
    w.trigger(QStringLiteral("ScenesSave"));
    QCOMPARE(w.script.asked,
             QStringList({AppText::kSzeneNameFrage(), AppText::kSzenenVoll().arg(100)}));
    QVERIFY(!w.store.find(QStringLiteral("new")));
    w.script.answers = {QStringLiteral("7"), true};
    w.trigger(QStringLiteral("ScenesSave"));
    QCOMPARE(w.store.find(QStringLiteral("7"))->values[scenes::Farbtemperatur1], 6600);
    QCOMPARE(w.store.scenes().size(), scenes::kMaxScenes);
}

void TestScenes::savingKeepsNamesShortAndShown()
{
    SceneWindow w; // scenes in memory
    // Longer than the dialog's field takes (a script, or any other way in): cut to the longest,
    // never through a character.
    const QString longest(scenes::kMaxNameLength, u'a');
    const QString pairAtTheEnd = QString(scenes::kMaxNameLength - 1, u'b') + QStringLiteral("🙂");
    w.script.answers = {longest + QStringLiteral("zzz"), pairAtTheEnd};
    w.trigger(QStringLiteral("ScenesSave"));
    w.trigger(QStringLiteral("ScenesSave"));
    QCOMPARE(scenes::NamesOf(w.store.scenes()),
             QStringList({longest, pairAtTheEnd.left(scenes::kMaxNameLength - 1)}));

    // The questions show a bidirectional control escaped, as the menu does.
    const QString reversing = QStringLiteral("Mein \u202EthciL");
    w.store.put(scene(reversing));
    w.script.asked.clear();
    w.script.answers = {reversing, false};
    w.trigger(QStringLiteral("ScenesSave"));
    QCOMPARE(w.script.asked.value(1),
             AppText::kSzeneErsetzenFrage().arg(QStringLiteral("Mein \\u202ethciL")));
    w.script.asked.clear();
    w.f->window->deleteScene(reversing);
    QCOMPARE(w.script.asked,
             QStringList{AppText::kSzeneLöschenFrage().arg(QStringLiteral("Mein \\u202ethciL"))});
}

void TestScenes::deletingAScene()
{
    PrivateConfigFolder config;
    const QString path = scenes::ScenesStore::DefaultPath();
    QVERIFY(writeFileBytes(path, line("a") + line("b")));
    SceneWindow w(path);
    w.script.answers = {false};
    w.f->menuBar.sceneDeletionItem(QStringLiteral("a"))->trigger();
    QCOMPARE(w.script.asked, QStringList{AppText::kSzeneLöschenFrage().arg("a")});
    QCOMPARE(w.store.scenes().size(), 2);

    w.script.answers = {true};
    w.f->menuBar.sceneDeletionItem(QStringLiteral("a"))->trigger();
    QCOMPARE(readFileBytes(path), line("b"));
    QVERIFY(!w.f->menuBar.sceneItem(QStringLiteral("a")));
    QVERIFY(!w.f->menuBar.sceneDeletionItem(QStringLiteral("a")));
    QVERIFY(w.f->menuBar.sceneItem(QStringLiteral("b")));
    // Built-in scenes cannot be deleted.
    QVERIFY(!w.f->menuBar.sceneDeletionItem(QStringLiteral("Glühlampe")));
}

void TestScenes::savedSceneComesBackAfterARestart()
{
    PrivateConfigFolder config;
    const QString path = scenes::ScenesStore::DefaultPath();
    const QList<int> light{10, 20, 30, 2000, 40, 50, 60, 9000, 123};
    {
        SceneWindow w(path);
        const QList<LumivarFenster::StoredSlider> sliders = w.f->window->storedSliders();
        for (int i = 0; i < sliders.size(); ++i)
            sliders[i].slider->setValue(light[i]);
        w.script.answers = {QStringLiteral("Mein Licht")};
        w.trigger(QStringLiteral("ScenesSave"));
    }
    SceneWindow again(path);
    QAction* item = again.f->menuBar.sceneItem(QStringLiteral("Mein Licht"));
    QVERIFY(item);
    QVERIFY(again.sliders() != light);
    item->trigger();
    QCOMPARE(again.sliders(), light);
}

QTEST_MAIN(TestScenes)
#include "TestScenes.moc"
