// SPDX-License-Identifier: MIT
// Scenes and the quick adjustments: the scenes file's format (awkward names, damaged lines, the
// limit), the built-in scenes, and the brightness and warmth steps.
#include <QTest>

#include "mainwindow/LumivarFenster.h"
#include "scenes/LightSteps.h"
#include "scenes/Scene.h"
#include "scenes/ScenesFile.h"

using scenes::Scene;

namespace {
Scene scene(const QString& name, int red = 255)
{
    return {name, {red, 20, 20, 6600, 20, 20, 255, 6600, 4000}};
}

QByteArray line(const char* name, const char* values = "255\t20\t20\t6600\t20\t20\t255\t6600\t4000")
{
    return QByteArray(name) + '\t' + values + '\n';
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
    void readingForgivesEditors();
    void atMostHundredScenes();
    void builtInScenes();

    void brightness_data();
    void brightness();
    void brightnessWalksDownAndBack();
    void warmth_data();
    void warmth();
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
}

void TestScenes::namesSurviveTheFile()
{
    QFETCH(QString, name);
    // First in the file, where a byte order mark would be taken for the file's.
    const QList<Scene> written{scene(name, 7), scene(QStringLiteral("after"))};
    const QByteArray bytes = scenes::FormatScenes(written);
    QCOMPARE(bytes.count('\n'), 2); // one line per scene
    const scenes::ParsedScenes read = scenes::ParseScenes(bytes);
    QCOMPARE(read.problems, QStringList());
    QCOMPARE(read.scenes.size(), 2);
    QCOMPARE(read.scenes[0].name, name);
    QVERIFY(read.scenes == written);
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
    row("empty name", line(""));
    row("unknown escape", line("a\\qb"));
    row("trailing backslash", line("ab\\"));
    row("short \\u", line("a\\u12"));
    row("\\u with a sign", line("a\\u+123"));
    row("invalid UTF-8", line("a\xff\xfe"));
    row("second scene of a name", line("first"));
}

void TestScenes::damagedLineIsSkipped()
{
    QFETCH(QByteArray, damaged);
    const QByteArray content = line("first") + damaged + line("last");
    const scenes::ParsedScenes read = scenes::ParseScenes(content);
    QCOMPARE(read.scenes.size(), 2);
    QCOMPARE(read.scenes[0], scene(QStringLiteral("first")));
    QCOMPARE(read.scenes[1], scene(QStringLiteral("last")));
    QCOMPARE(read.problems.size(), 1);
    QVERIFY2(read.problems[0].startsWith(QStringLiteral("line 2: ")), qPrintable(read.problems[0]));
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
    QCOMPARE(read.problems, QStringList{QStringLiteral("50 scenes after the first 100 skipped")});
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

QTEST_MAIN(TestScenes)
#include "TestScenes.moc"
