// SPDX-License-Identifier: MIT
// The command line: every option's accepted forms and its rejections, help and version, and the
// real program's answers to them with no display at all: the status, the one line, and no
// preferences file touched.
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QProcess>
#include <QTemporaryDir>
#include <QTest>

#include <algorithm>
#include <csignal>
#include <optional>

#include "app/App.h"
#include "app/CommandLine.h"
#include "app/Version.h"
#include "scenes/ScenesStore.h"
#include "support/Fixtures.h"
#include "text/Texts.h"

namespace {
// Parsed as the program does: --scene takes a scene the Szenen menu lists.
ParsedCommandLine parse(const QStringList& arguments)
{
    return ParseCommandLine(QStringList{QStringLiteral("lumivar")} + arguments,
                            scenes::ListedNames());
}

using Environment = EnvironmentChanges;

struct Run {
    int exitCode = -1;
    QProcess::ExitStatus exitStatus = QProcess::CrashExit;
    QByteArray out;
    QByteArray err;
};

// Runs the program (the tests' build unless another is given) with the environment changed as
// given.
Run runProgram(const QStringList& arguments, const Environment& environment,
               const QString& program = QStringLiteral(LUMIVAR_EXECUTABLE))
{
    QProcess process;
    process.setProcessEnvironment(changedEnvironment(environment));
    process.start(program, arguments);
    Run run;
    if (!process.waitForFinished(10000)) {
        process.kill(); // a window opened where none should
        process.waitForFinished();
        return run;
    }
    run.exitCode = process.exitCode();
    run.exitStatus = process.exitStatus();
    run.out = process.readAllStandardOutput();
    run.err = process.readAllStandardError();
    return run;
}

const Environment kNoDisplay = {{"QT_QPA_PLATFORM", ""}, {"DISPLAY", ""}, {"WAYLAND_DISPLAY", ""}};
} // namespace

class TestCommandLine : public QObject {
    Q_OBJECT
private slots:
    void initTestCase();
    void accepted_data();
    void accepted();
    void rejected_data();
    void rejected();
    void helpAndVersion();
    void helpIsTranslated();
    void programWithoutDisplay_data();
    void programWithoutDisplay();
    void statusOfTheStoredLight_data();
    void statusOfTheStoredLight();
    void userLanguage_data();
    void userLanguage();
    void badInputTouchesNothing_data();
    void badInputTouchesNothing();
    void sceneAtStartIsSaved();
    void desktopEntryActions();

private:
    // The user's folder for the parsing tests, with a scenes file of the user's own.
    std::optional<PrivateConfigFolder> m_config;
};

void TestCommandLine::initTestCase()
{
    m_config.emplace();
    scenes::ScenesStore own(scenes::ScenesStore::DefaultPath());
    QVERIFY(own.put({QStringLiteral("Mein Licht"), {1, 2, 3, 2000, 4, 5, 6, 3000, 100}}));
    QString reason;
    QVERIFY2(own.save(&reason), qPrintable(reason));
}

void TestCommandLine::accepted_data()
{
    QTest::addColumn<QStringList>("arguments");
    QTest::addColumn<QStringList>("expected"); // the options in their canonical form

    QTest::newRow("nothing") << QStringList{} << QStringList{};
    QTest::newRow("left hex") << QStringList{"--left", "#FF8000"}
                              << QStringList{"--left", "#ff8000"};
    QTest::newRow("right r,g,b") << QStringList{"--right", "255,128,0"}
                                 << QStringList{"--right", "#ff8000"};
    QTest::newRow("r,g,b with blanks and zeros")
        << QStringList{"--left", " 1, 002 ,3"} << QStringList{"--left", "#010203"};
    QTest::newRow("colour limits") << QStringList{"--left", "0,0,0", "--right", "255,255,255"}
                                   << QStringList{"--left", "#000000", "--right", "#ffffff"};
    QTest::newRow("equals form") << QStringList{"--left=#000000"}
                                 << QStringList{"--left", "#000000"};
    QTest::newRow("single dash") << QStringList{"-divider", "5"} << QStringList{"--divider", "5"};
    QTest::newRow("colour for both") << QStringList{"--colour", "1,2,3"}
                                     << QStringList{"--left", "#010203", "--right", "#010203"};
    QTest::newRow("a side wins over both, in any order")
        << QStringList{"--left", "#ffffff", "--colour", "0,0,0"}
        << QStringList{"--left", "#ffffff", "--right", "#000000"};
    QTest::newRow("temperature for both")
        << QStringList{"--temperature", "2700"}
        << QStringList{"--left-temperature", "2700", "--right-temperature", "2700"};
    QTest::newRow("temperature limits, a side wins")
        << QStringList{"--temperature",       "5000", "--left-temperature", "1000",
                       "--right-temperature", "10000"}
        << QStringList{"--left-temperature", "1000", "--right-temperature", "10000"};
    QTest::newRow("divider lowest")
        << QStringList{"--divider", "0"} << QStringList{"--divider", "0"};
    QTest::newRow("divider highest, leading zeros")
        << QStringList{"--divider", "0008000"} << QStringList{"--divider", "8000"};
    QTest::newRow("divider, more leading zeros than an int has digits")
        << QStringList{"--divider", "000000000000000000000000004000"}
        << QStringList{"--divider", "4000"};
    QTest::newRow("the last of a repeated option")
        << QStringList{"--divider", "1", "--divider", "2"} << QStringList{"--divider", "2"};
    QTest::newRow("hide controls")
        << QStringList{"--hide-controls"} << QStringList{"--hide-controls"};
    QTest::newRow("screen by name")
        << QStringList{"--screen", "HDMI-1"} << QStringList{"--screen", "HDMI-1"};
    QTest::newRow("screen by number")
        << QStringList{"--screen", "2"} << QStringList{"--screen", "2"};
    QTest::newRow("scene built in")
        << QStringList{"--scene", "Halogen"} << QStringList{"--scene", "Halogen"};
    QTest::newRow("scene of the user's own, from the scenes file")
        << QStringList{"--scene", "Mein Licht"} << QStringList{"--scene", "Mein Licht"};
    QTest::newRow("scene by its name for scripts")
        << QStringList{"--scene", "video-call"} << QStringList{"--scene", "video-call"};
    QTest::newRow("scene and divider, in either order")
        << QStringList{"--divider", "8000", "--scene", "Halogen"}
        << QStringList{"--divider", "8000", "--scene", "Halogen"};
    QTest::newRow("off after whole minutes")
        << QStringList{"--off-after", "30"} << QStringList{"--off-after", "30"};
    QTest::newRow("off after a fraction, leading zeros")
        << QStringList{"--off-after", "000.050"} << QStringList{"--off-after", "0.05"};
    QTest::newRow("off after: never")
        << QStringList{"--off-after", "0"} << QStringList{"--off-after", "0"};
    QTest::newRow("off after: a day at most")
        << QStringList{"--off-after", "1440.0"} << QStringList{"--off-after", "1440"};
    QTest::newRow("off after: a third of a minute")
        << QStringList{"--off-after", "0.3333333333333333"}
        << QStringList{"--off-after", "0.3333333333333333"};
    QTest::newRow("edge light on, its shape and its band kept clear")
        << QStringList{"--edge-sides", "sides", "--edge-light",
                       "--edge-width", "25",    "--edge-keep-clear"}
        << QStringList{"--edge-light", "--edge-width", "25",
                       "--edge-sides", "sides",        "--edge-keep-clear"};
    QTest::newRow("edge light off, narrowest, all edges, band not kept clear")
        << QStringList{"--no-edge-light", "--edge-width", "02",
                       "--edge-sides",    "all",          "--no-edge-keep-clear"}
        << QStringList{"--no-edge-light", "--edge-width", "2",
                       "--edge-sides",    "all",          "--no-edge-keep-clear"};
    QTest::newRow("edge light: the last of on and off counts")
        << QStringList{"--edge-light", "--no-edge-light", "--edge-keep-clear",
                       "--no-edge-keep-clear", "--edge-keep-clear"}
        << QStringList{"--no-edge-light", "--edge-keep-clear"};
    for (const char* command : {"brighter", "dimmer", "warmer", "cooler", "true-white", "toggle",
                                "show", "off", "quit", "status"}) {
        const QString option = QStringLiteral("--") + QString::fromLatin1(command);
        QTest::newRow(command) << QStringList{option} << QStringList{option};
    }
    QTest::newRow("commands in their order, after the light")
        << QStringList{"--status",   "--quit",  "--true-white", "--cooler",
                       "--brighter", "--scene", "daylight"}
        << QStringList{"--scene",      "daylight", "--brighter", "--cooler",
                       "--true-white", "--quit",   "--status"};
    QTest::newRow("Qt's own options are left to Qt")
        << QStringList{"-platform", "offscreen", "--style", "Fusion", "-reverse", "-display", ":0"}
        << QStringList{};
}

void TestCommandLine::accepted()
{
    QFETCH(QStringList, arguments);
    QFETCH(QStringList, expected);
    const ParsedCommandLine parsed = parse(arguments);
    QCOMPARE(parsed.output, QString());
    QCOMPARE(parsed.action, ParsedCommandLine::Action::Run);
    QCOMPARE(ToArguments(parsed.options), expected);
    QCOMPARE(parsed.options.isEmpty(), expected.isEmpty());
    // What a later start hands over reads back to the same options.
    QCOMPARE(parse(ToArguments(parsed.options)).options, parsed.options);
}

void TestCommandLine::rejected_data()
{
    QTest::addColumn<QStringList>("arguments");
    QTest::addColumn<QStringList>("named"); // what the one line must name

    const QString colours = QStringLiteral("#rrggbb oder r,g,b mit Werten von 0 bis 255");
    const auto colour = [&](const char* row, const QString& option, const QString& value) {
        QTest::newRow(row) << QStringList{option, value}
                           << QStringList{option, u'„' + value + u'“', colours};
    };
    colour("colour: short hex", "--left", "#fff");
    colour("colour: not hex", "--right", "#gg0000");
    colour("colour: sign inside hex", "--left", "#+12345");
    colour("colour: channel above 255", "--colour", "256,0,0");
    colour("colour: negative channel", "--left", "-1,0,0");
    colour("colour: two channels", "--left", "1,2");
    colour("colour: four channels", "--left", "1,2,3,4");
    colour("colour: empty channel", "--left", "1,,3");
    colour("colour: fraction", "--left", "1.5,2,3");
    colour("colour: a name", "--right", "red");
    colour("colour: empty", "--left", "");

    const auto number = [](const char* row, const QString& option, const QString& value,
                           const QString& range) {
        QTest::newRow(row) << QStringList{option, value}
                           << QStringList{option, u'„' + value + u'“',
                                          QStringLiteral("eine ganze Zahl von ") + range};
    };
    number("divider: above 8000", "--divider", "9000", "0 bis 8000");
    number("divider: negative", "--divider", "-1", "0 bis 8000");
    number("divider: fraction", "--divider", "4000.5", "0 bis 8000");
    number("divider: letters", "--divider", "abc", "0 bis 8000");
    QTest::newRow("divider: a line end in the value stays on the line")
        << QStringList{"--divider", "1\n2"} << QStringList{"--divider", "„1\\n2“"};
    number("divider: blank", "--divider", " 40", "0 bis 8000");
    number("divider: too many digits", "--divider", "99999999999999999999", "0 bis 8000");
    // Ten digits: as an int they would wrap round (to 0, to a value in range).
    number("divider: ten nines", "--divider", "9999999999", "0 bis 8000");
    number("divider: 2^32", "--divider", "4294967296", "0 bis 8000");
    number("divider: 2^32 + 4000", "--divider", "4294971296", "0 bis 8000");
    number("divider: 2^64 + 1", "--divider", "18446744073709551617", "0 bis 8000");
    number("divider: leading zeros before a value too high", "--divider",
           "000000000000000000008001", "0 bis 8000");
    number("divider: a plus sign", "--divider", "+5", "0 bis 8000");
    number("temperature: below 1000", "--temperature", "999", "1000 bis 10000");
    number("temperature: above 10000", "--left-temperature", "10001", "1000 bis 10000");
    number("temperature: with unit", "--right-temperature", "2700K", "1000 bis 10000");

    const auto minutes = [](const char* row, const QString& value) {
        QTest::newRow(row) << QStringList{"--off-after", value}
                           << QStringList{"--off-after", u'„' + value + u'“',
                                          "eine Zahl von 0 bis 1440, auch mit Dezimalpunkt"};
    };
    minutes("off after: above a day", "1440.001");
    minutes("off after: negative", "-1");
    minutes("off after: decimal comma", "0,5");
    minutes("off after: no digit before the point", ".5");
    minutes("off after: no digit after the point", "5.");
    minutes("off after: exponent", "1e2");
    minutes("off after: with unit", "15min");
    minutes("off after: blank", " 15");
    minutes("off after: empty", "");
    minutes("off after: not a number", "nan");
    number("edge width: below 2", "--edge-width", "1", "2 bis 25");
    number("edge width: above 25", "--edge-width", "26", "2 bis 25");
    number("edge width: percent sign", "--edge-width", "8%", "2 bis 25");
    for (const char* sides : {"both", "All", ""}) {
        QTest::addRow("edge sides: \"%s\"", sides)
            << QStringList{"--edge-sides", sides}
            << QStringList{"--edge-sides", u'„' + QString::fromUtf8(sides) + u'“',
                           "all oder sides"};
    }

    const QString screens = QStringLiteral("ein Bildschirmname oder eine Nummer ab 1");
    QTest::newRow("screen: a number beyond an int")
        << QStringList{"--screen", "4294967297"}
        << QStringList{"--screen", "„4294967297“", screens};
    QTest::newRow("screen: zero") << QStringList{"--screen", "0"}
                                  << QStringList{"--screen", "„0“", screens};
    QTest::newRow("screen: empty")
        << QStringList{"--screen", ""} << QStringList{"--screen", "„“", screens};

    // Every scene the menu lists is named, the user's own too.
    const QStringList scenes{"„Kerzenlicht“", "„Bedeckter Himmel“", "„Mein Licht“"};
    QTest::newRow("scene: unknown")
        << QStringList{"--scene", "Nope"} << QStringList{"--scene", "„Nope“"} + scenes;
    QTest::newRow("scene: case differs") << QStringList{"--scene", "tageslicht"}
                                         << QStringList{"--scene", "„tageslicht“", "„Tageslicht“"};
    QTest::newRow("scene: case of a name for scripts differs")
        << QStringList{"--scene", "Daylight"} << QStringList{"--scene", "„Daylight“", "„daylight“"};
    QTest::newRow("scene: empty") << QStringList{"--scene", ""} << QStringList{"--scene", "„“"};
    QTest::newRow("scene: a line end in the name stays on the line")
        << QStringList{"--scene", "Mein\nLicht"} << QStringList{"--scene", "„Mein\\nLicht“"};

    // A mistyped command line in the program's words and quotes, then the line to the help.
    const QString hint = QStringLiteral("\n„lumivar --help“ zeigt die Optionen.");
    QTest::newRow("unknown option") << QStringList{"--brightness", "3"}
                                    << QStringList{"Unbekannte Option „--brightness“.", hint};
    QTest::newRow("unknown option, one dash")
        << QStringList{"-brightness=3"} << QStringList{"Unbekannte Option „-brightness“.", hint};
    QTest::newRow("missing value")
        << QStringList{"--left"} << QStringList{"Nach „--left“ fehlt ein Wert.", hint};
    QTest::newRow("missing value after a value")
        << QStringList{"--left", "#ffffff", "--screen"}
        << QStringList{"Nach „--screen“ fehlt ein Wert.", hint};
    // Every option that takes a value, alone at the end and before another option.
    for (const char* option :
         {"--left", "--right", "--colour", "--left-temperature", "--right-temperature",
          "--temperature", "--divider", "--screen", "--scene", "--edge-width", "--edge-sides",
          "--off-after", "-platform"}) {
        const QString name = QString::fromLatin1(option);
        QTest::addRow("missing value after %s", option)
            << QStringList{name}
            << QStringList{QStringLiteral("Nach „%1“ fehlt ein Wert.").arg(name), hint};
    }
    QTest::newRow("missing value after the option that follows a value")
        << QStringList{"--edge-width=5", "--scene"}
        << QStringList{"Nach „--scene“ fehlt ein Wert.", hint};
    QTest::newRow("missing value after the option that follows a value, separately given")
        << QStringList{"--edge-sides", "all", "--edge-width"}
        << QStringList{"Nach „--edge-width“ fehlt ein Wert.", hint};
    QTest::newRow("value to a switch") << QStringList{"--hide-controls=yes"}
                                       << QStringList{"„--hide-controls“ nimmt keinen Wert.", hint};
    QTest::newRow("value to a command")
        << QStringList{"--brighter=2"} << QStringList{"„--brighter“ nimmt keinen Wert.", hint};
    QTest::newRow("an argument that is no option")
        << QStringList{"white"} << QStringList{"Unerwartetes Argument „white“.", hint};
}

void TestCommandLine::rejected()
{
    QFETCH(QStringList, arguments);
    QFETCH(QStringList, named);
    const ParsedCommandLine parsed = parse(arguments);
    QCOMPARE(parsed.action, ParsedCommandLine::Action::Error);
    QCOMPARE(parsed.exitStatus(), 2);
    QVERIFY(parsed.output.startsWith(QStringLiteral("lumivar: ")));
    QVERIFY(parsed.output.endsWith(u'\n'));
    // One line, and one more to the help where the mistake is in the command line's form.
    const bool mistyped = named.last().startsWith(u'\n');
    QCOMPARE(parsed.output.count(u'\n'), mistyped ? 2 : 1);
    for (const QString& part : named)
        QVERIFY2(parsed.output.contains(part), qPrintable(parsed.output + u'|' + part));
}

void TestCommandLine::helpAndVersion()
{
    for (const char* option : {"--help", "-h", "-?"}) {
        const ParsedCommandLine help = parse({QString::fromLatin1(option)});
        QCOMPARE(help.action, ParsedCommandLine::Action::Help);
        QCOMPARE(help.exitStatus(), 0);
        for (const char* listed :
             {"--left <FARBE>", "--right <FARBE>", "--colour <FARBE>", "--left-temperature <K>",
              "--right-temperature <K>", "--temperature <K>", "--divider <N>", "--hide-controls",
              "--screen <NAME|N>", "--scene <NAME>", "--brighter", "--dimmer", "--warmer",
              "--cooler", "--toggle", "--show", "--off", "--quit", "--version"})
            QVERIFY2(help.output.contains(QString::fromUtf8(listed)), listed);
        QVERIFY(help.output.contains(QStringLiteral("--true-white")) &&
                help.output.contains(QStringLiteral("--status")));
        QVERIFY(!help.output.contains(QStringLiteral("platform"))); // Qt's own stay hidden
        // The usage names the program as a user types it, not the path it started from.
        const QString usage = help.output.section(u'\n', 0, 0);
        QVERIFY2(usage.contains(QStringLiteral(" lumivar [")) &&
                     !usage.contains(QCoreApplication::applicationFilePath()),
                 qPrintable(usage));
    }
    // Help wins over bad values given beside it.
    QCOMPARE(parse({"--divider", "9000", "--help"}).action, ParsedCommandLine::Action::Help);

    const ParsedCommandLine version = parse({"--version"});
    QCOMPARE(version.action, ParsedCommandLine::Action::Version);
    QCOMPARE(version.output, QStringLiteral("Lumivar ") + Version::ShortVersion + u'\n');
    QCOMPARE(version.exitStatus(), 0);
}

void TestCommandLine::helpIsTranslated()
{
    // The shipped English translation, compiled as the program loads it.
    InstalledLanguage english(QStringLiteral("en"));
    QVERIFY(english.translations.program);
    // The help wraps its lines; the words are the translation's.
    QVERIFY(parse({"--help"}).output.simplified().contains(AppText::kOptionDivider()));
    QVERIFY(AppText::kOptionDivider() != AppText::kOptionDivider.defaultString());
    const QString line = parse({"--divider", "9000"}).output;
    QVERIFY2(line.startsWith(QStringLiteral("lumivar: ")) &&
                 line.contains(QStringLiteral("9000")) &&
                 line.contains(QStringLiteral("--divider")),
             qPrintable(line));
    QVERIFY(!line.contains(QStringLiteral("Ungültiger")));
}

void TestCommandLine::programWithoutDisplay_data()
{
    QTest::addColumn<QStringList>("arguments");
    QTest::addColumn<Environment>("environment");
    QTest::addColumn<int>("status");
    QTest::addColumn<QString>("out");
    QTest::addColumn<QString>("err");

    const QString version = QStringLiteral("Lumivar ") + Version::ShortVersion + u'\n';
    QTest::newRow("--version") << QStringList{"--version"} << kNoDisplay << 0 << version << "";
    QTest::newRow("-v") << QStringList{"-v"} << kNoDisplay << 0 << version << "";
    QTest::newRow("nothing set") << QStringList{} << kNoDisplay << 1 << ""
                                 << "lumivar: Kein Bildschirm lässt sich öffnen: weder DISPLAY "
                                    "noch WAYLAND_DISPLAY ist gesetzt\n";
    // A display number nobody serves.
    auto silentX = kNoDisplay;
    silentX.append(qMakePair(QStringLiteral("DISPLAY"), QStringLiteral(":4711")));
    QTest::newRow("X display that does not answer")
        << QStringList{} << silentX << 1 << ""
        << "lumivar: Kein Bildschirm lässt sich öffnen: keine Anzeige antwortet (DISPLAY=:4711, "
           "WAYLAND_DISPLAY ist nicht gesetzt)\n";
    // Without a runtime folder Qt warns each time one is looked for: not before this line.
    const auto noRuntimeFolder = [](Environment environment) {
        environment.append(qMakePair(QStringLiteral("XDG_RUNTIME_DIR"), QString()));
        return environment;
    };
    QTest::newRow("nothing set, no runtime folder")
        << QStringList{} << noRuntimeFolder(kNoDisplay) << 1 << ""
        << "lumivar: Kein Bildschirm lässt sich öffnen: weder DISPLAY noch WAYLAND_DISPLAY ist "
           "gesetzt\n";
    QTest::newRow("X display that does not answer, no runtime folder")
        << QStringList{} << noRuntimeFolder(silentX) << 1 << ""
        << "lumivar: Kein Bildschirm lässt sich öffnen: keine Anzeige antwortet (DISPLAY=:4711, "
           "WAYLAND_DISPLAY ist nicht gesetzt)\n";
    // A scene is checked before any display is needed; the folder holds only the built-in ones.
    QTest::newRow("unknown scene")
        << QStringList{"--scene", "Mein Licht"} << kNoDisplay << 2 << ""
        << "lumivar: Ungültiger Wert „Mein Licht“ für --scene; erlaubt: der Name einer Szene im "
           "Menü „Szenen“ oder ein Name für Skripte: „Kerzenlicht“, „Glühlampe“, „Halogen“, "
           "„Neutral“, „Tageslicht“, „Bedeckter Himmel“, „Videokonferenz“, „candlelight“, "
           "„incandescent“, „halogen“, „neutral“, „daylight“, „overcast“, „video-call“\n";
    QTest::newRow("known scene, then no display")
        << QStringList{"--scene", "Halogen"} << kNoDisplay << 1 << ""
        << "lumivar: Kein Bildschirm lässt sich öffnen: weder DISPLAY noch WAYLAND_DISPLAY ist "
           "gesetzt\n";
    // Turning off a light that is not on starts nothing; the other commands start Lumivar.
    QTest::newRow("--quit with none running") << QStringList{"--quit"} << kNoDisplay << 0 << ""
                                              << "";
    QTest::newRow("--off with none running, beside a step")
        << QStringList{"--brighter", "--off"} << kNoDisplay << 0 << ""
        << "";
    QTest::newRow("--brighter with none running starts it")
        << QStringList{"--brighter"} << kNoDisplay << 1 << ""
        << "lumivar: Kein Bildschirm lässt sich öffnen: weder DISPLAY noch WAYLAND_DISPLAY ist "
           "gesetzt\n";
    auto silentWayland = kNoDisplay;
    silentWayland.append(
        qMakePair(QStringLiteral("WAYLAND_DISPLAY"), QStringLiteral("lumivar-test-none")));
    silentWayland.append(qMakePair(QStringLiteral("QT_QPA_PLATFORM"), QStringLiteral("wayland")));
    QTest::newRow("Wayland display that does not answer")
        << QStringList{} << silentWayland << 1 << ""
        << "lumivar: Kein Bildschirm lässt sich öffnen: keine Anzeige antwortet (DISPLAY ist nicht "
           "gesetzt, WAYLAND_DISPLAY=lumivar-test-none) mit QT_QPA_PLATFORM=wayland\n";
}

void TestCommandLine::programWithoutDisplay()
{
    QFETCH(QStringList, arguments);
    QFETCH(Environment, environment);
    QFETCH(int, status);
    QFETCH(QString, out);
    QFETCH(QString, err);
    PrivateConfigFolder config;
    QTemporaryDir runtime;
    environment.append(qMakePair(QStringLiteral("XDG_CONFIG_HOME"), config.path()));
    const bool rowSetsRuntime =
        std::any_of(environment.begin(), environment.end(),
                    [](const auto& variable) { return variable.first == "XDG_RUNTIME_DIR"; });
    if (!rowSetsRuntime)
        environment.append(qMakePair(QStringLiteral("XDG_RUNTIME_DIR"), runtime.path()));
    const Run run = runProgram(arguments, environment);
    QCOMPARE(run.exitStatus, QProcess::NormalExit);
    QCOMPARE(QString::fromLocal8Bit(run.err), err);
    QCOMPARE(QString::fromLocal8Bit(run.out), out);
    QCOMPARE(run.exitCode, status);
    QVERIFY(!QFile::exists(config.prefsPath()));
}

void TestCommandLine::statusOfTheStoredLight_data()
{
    QTest::addColumn<QByteArray>("prefs"); // none: no preferences file
    QTest::addColumn<QString>("french");   // a --status line in French as well
    QTest::addColumn<QString>("out");
    // The light a new window shows: red on the left, blue on the right.
    QTest::newRow("no preferences file")
        << QByteArray() << "Droite : pas un blanc"
        << "Links: 1024 K, Duv -0.008, 22 %\nRechts: kein Weiß\nLicht: aus\nRandlicht: aus\n"
           "Szene: keine\n";
    // A built-in scene's values are that scene, whoever set them; the edge light as chosen.
    QTest::newRow("Tageslicht, edge light chosen")
        << QByteArray("LumivarFensterRot1=255\nLumivarFensterGrün1=255\nLumivarFensterBlau1=255\n"
                      "LumivarFensterFarbtemperatur1=5600\nLumivarFensterRot2=255\n"
                      "LumivarFensterGrün2=255\nLumivarFensterBlau2=255\n"
                      "LumivarFensterFarbtemperatur2=5600\nLumivarFensterTrennlinie=4000\n"
                      "LumivarRandlicht=True\n")
        << "Lumière de bord : allumée"
        << "Links: 5508 K, Duv +0.001, 88 %\nRechts: 5508 K, Duv +0.001, 88 %\nLicht: aus\n"
           "Randlicht: an\nSzene: Tageslicht\n";
    // Full white without a filter, and a temperature beyond the slider held to its end.
    QTest::newRow("by hand")
        << QByteArray("LumivarFensterGrün1=255\nLumivarFensterBlau1=255\n"
                      "LumivarFensterRot2=255\nLumivarFensterGrün2=255\n"
                      "LumivarFensterFarbtemperatur2=99999\nLumivarRandlicht=False\n")
        << "Scène : aucune"
        << "Links: 6504 K, Duv +0.003, 100 %\nRechts: 10232 K, Duv +0.002, 70 %\nLicht: aus\n"
           "Randlicht: aus\nSzene: keine\n";
}

// Without a running instance, --status tells the light the preferences file keeps, and needs
// neither a display nor a window; the file stays as it is.
void TestCommandLine::statusOfTheStoredLight()
{
    QFETCH(QByteArray, prefs);
    QFETCH(QString, french);
    QFETCH(QString, out);
    PrivateConfigFolder config;
    QTemporaryDir runtime;
    if (!prefs.isEmpty())
        QVERIFY(writeFileBytes(config.prefsPath(), prefs));
    const Environment environment = kNoDisplay + Environment{{"XDG_CONFIG_HOME", config.path()},
                                                             {"XDG_RUNTIME_DIR", runtime.path()}};
    const Run run = runProgram({"--status"}, environment);
    QCOMPARE(run.exitStatus, QProcess::NormalExit);
    QCOMPARE(QString::fromLocal8Bit(run.err), QString());
    QCOMPARE(QString::fromLocal8Bit(run.out), out);
    QCOMPARE(run.exitCode, 0);
    if (prefs.isEmpty())
        QVERIFY(!QFile::exists(config.prefsPath()));
    else
        QCOMPARE(readFileBytes(config.prefsPath()), prefs);

    const Run inFrench =
        runProgram({"--status"},
                   environment + Environment{{"LC_ALL", "fr_FR.UTF-8"}, {"LANG", "fr_FR.UTF-8"}});
    QCOMPARE(inFrench.exitCode, 0);
    QVERIFY2(QString::fromLocal8Bit(inFrench.out).contains(french + u'\n'),
             inFrench.out.constData());
}

void TestCommandLine::userLanguage_data()
{
    QTest::addColumn<QStringList>("arguments");
    QTest::addColumn<QString>("lang");
    QTest::addColumn<int>("status");
    QTest::addColumn<QString>("err");
    QTest::newRow("French") << QStringList{"--divider", "9000"} << "fr_FR.UTF-8" << 2
                            << "lumivar: Valeur « 9000 » non valable pour --divider ; accepté : un "
                               "nombre entier de 0 à 8000\n";
    QTest::newRow("French, no display")
        << QStringList{} << "fr_FR.UTF-8" << 1
        << "lumivar: Impossible d’ouvrir un affichage : ni DISPLAY ni WAYLAND_DISPLAY n’est "
           "défini\n";
    QTest::newRow("English, unknown option")
        << QStringList{"--bogus"} << "en_GB.UTF-8" << 2
        << "lumivar: Unknown option '--bogus'.\nTry 'lumivar --help'.\n";
    QTest::newRow("Polish, missing value") << QStringList{"--scene"} << "pl_PL.UTF-8" << 2
                                           << "lumivar: Brak wartości po „--scene”.\n„lumivar "
                                              "--help” wyświetla opcje.\n";
}

void TestCommandLine::userLanguage()
{
    QFETCH(QStringList, arguments);
    QFETCH(QString, lang);
    QFETCH(int, status);
    QFETCH(QString, err);
    // The language as the locale's variables give it (no locale needs to be generated for that);
    // the program as built, beside the shipped translations.
    Environment environment = kNoDisplay;
    environment << qMakePair(QStringLiteral("LC_ALL"), QString())
                << qMakePair(QStringLiteral("LANGUAGE"), QString())
                << qMakePair(QStringLiteral("LANG"), lang);
    PrivateConfigFolder config;
    QTemporaryDir runtime;
    environment.append(qMakePair(QStringLiteral("XDG_CONFIG_HOME"), config.path()));
    environment.append(qMakePair(QStringLiteral("XDG_RUNTIME_DIR"), runtime.path()));
    const Run run = runProgram(arguments, environment, QStringLiteral(LUMIVAR_PROGRAM));
    QCOMPARE(QString::fromLocal8Bit(run.err), err);
    QCOMPARE(run.exitCode, status);
}

void TestCommandLine::badInputTouchesNothing_data()
{
    QTest::addColumn<QStringList>("arguments");
    QTest::addColumn<int>("lines"); // a mistyped command line has one more, to the help
    QTest::newRow("divider 9000") << QStringList{"--divider", "9000"} << 1;
    QTest::newRow("bad colour after a good one")
        << QStringList{"--left", "#000000", "--right", "x"} << 1;
    QTest::newRow("unknown option") << QStringList{"--brightness", "3"} << 2;
    QTest::newRow("unknown scene") << QStringList{"--scene", "Nope", "--divider", "5"} << 1;
}

void TestCommandLine::badInputTouchesNothing()
{
    QFETCH(QStringList, arguments);
    QFETCH(int, lines);
    // A display the program could open, a preferences file, and a running-instance folder: bad
    // input must reach none of them.
    PrivateConfigFolder config;
    QTemporaryDir runtime;
    const QByteArray stored = "LumivarFensterTrennlinie=1234\nLumivarErsterAufruf=False\n";
    {
        QFile file(config.prefsPath());
        QVERIFY(file.open(QIODevice::WriteOnly));
        file.write(stored);
    }
    const QDateTime modified = QFileInfo(config.prefsPath()).lastModified();
    const Run run = runProgram(arguments, {{"QT_QPA_PLATFORM", "offscreen"},
                                           {"XDG_CONFIG_HOME", config.path()},
                                           {"XDG_RUNTIME_DIR", runtime.path()}});
    QCOMPARE(run.exitStatus, QProcess::NormalExit);
    QCOMPARE(run.exitCode, 2);
    QVERIFY2(run.err.startsWith("lumivar: ") && run.err.count('\n') == lines, run.err);
    QCOMPARE(run.out, QByteArray());
    QFile file(config.prefsPath());
    QVERIFY(file.open(QIODevice::ReadOnly));
    QCOMPARE(file.readAll(), stored);
    QCOMPARE(QFileInfo(config.prefsPath()).lastModified(), modified);
    QCOMPARE(QDir(config.path()).entryList(QDir::NoDotAndDotDot | QDir::AllEntries),
             QStringList{App::PrefsFileName()});
    QCOMPARE(QDir(runtime.path()).entryList(QDir::NoDotAndDotDot | QDir::AllEntries),
             QStringList{});
}

// The real program, started with a scene (the check of its name runs before the application
// object exists) and the divider after it, keeps both and saves them at its end.
void TestCommandLine::sceneAtStartIsSaved()
{
    PrivateConfigFolder config;
    QTemporaryDir runtime;
    QProcess process;
    QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
    env.insert("QT_QPA_PLATFORM", "offscreen");
    env.insert("XDG_CONFIG_HOME", config.path());
    env.insert("XDG_RUNTIME_DIR", runtime.path());
    process.setProcessEnvironment(env);
    process.start(QStringLiteral(LUMIVAR_EXECUTABLE), {"--scene", "Glühlampe", "--divider", "100"});
    QVERIFY(process.waitForStarted(10000));
    QVERIFY(QTest::qWaitFor([&] { return catchesSignal(process.processId(), SIGTERM); }, 20000));
    ::kill(pid_t(process.processId()), SIGTERM);
    QVERIFY(process.waitForFinished(20000));
    QCOMPARE(process.exitCode(), 0);
    const QByteArray saved = readFileBytes(config.prefsPath());
    for (const char* entry : {"LumivarFensterFarbtemperatur1=2700\n", "LumivarFensterBlau2=255\n",
                              "LumivarFensterTrennlinie=100\n"})
        QVERIFY2(saved.contains(entry), saved.constData());
}

// The desktop entry's actions: each runs an option of the program's, in the groups its Actions
// key lists, under the name the program's own menu gives it in each language.
void TestCommandLine::desktopEntryActions()
{
    QFile file(QStringLiteral(LUMIVAR_DESKTOP_ENTRY));
    QVERIFY(file.open(QIODevice::ReadOnly | QIODevice::Text));
    QMap<QString, QMap<QString, QString>> groups; // group, key, value
    QString group;
    for (const QString& line : QString::fromUtf8(file.readAll()).split(u'\n')) {
        if (line.startsWith(u'[') && line.endsWith(u']'))
            group = line.mid(1, line.size() - 2);
        else if (line.contains(u'=') && !line.startsWith(u'#'))
            groups[group].insert(line.section(u'=', 0, 0), line.section(u'=', 1));
    }
    const QStringList scriptNames = scenes::ScriptNames();
    QCOMPARE(groups.value("Desktop Entry").value("Actions"),
             scriptNames.join(u';') + QStringLiteral(";edge-light;off;"));
    // A launcher that starts programs over D-Bus asks the running one for them by name.
    for (const QString& action : scriptNames + QStringList{"edge-light", "off"})
        QVERIFY2(App::ActionNames().contains(action), qPrintable(action));

    QStringList languages{QStringLiteral("de")};
    languages << shippedLanguages();
    for (const QString& language : std::as_const(languages)) {
        InstalledLanguage installed(language);
        const QList<scenes::Scene> builtIn = scenes::BuiltInScenes();
        // English is the entry's untranslated name.
        const QString key =
            language == u"en" ? QStringLiteral("Name") : QStringLiteral("Name[%1]").arg(language);
        for (int i = 0; i < scriptNames.size(); ++i) {
            const QMap<QString, QString> action =
                groups.value(QStringLiteral("Desktop Action ") + scriptNames[i]);
            QCOMPARE(action.value(key), builtIn[i].name);
            const ParsedCommandLine parsed =
                parse(action.value("Exec").split(u' ').mid(1)); // after "lumivar"
            QCOMPARE(parsed.action, ParsedCommandLine::Action::Run);
            QCOMPARE(scenes::FindScene(parsed.options.scene, {}), builtIn[i]);
        }
        const QMap<QString, QString> edge = groups.value("Desktop Action edge-light");
        QCOMPARE(edge.value(key), AppText::kWindowEdgeLight());
        QCOMPARE(parse(edge.value("Exec").split(u' ').mid(1)).options.edgeLight, true);
        const QMap<QString, QString> off = groups.value("Desktop Action off");
        QCOMPARE(off.value(key), AppText::kLichtAus());
        QCOMPARE(parse(off.value("Exec").split(u' ').mid(1)).options.commands.off, true);
    }
}

QTEST_GUILESS_MAIN(TestCommandLine)
#include "TestCommandLine.moc"
