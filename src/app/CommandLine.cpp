// SPDX-License-Identifier: MIT
#include "app/CommandLine.h"

#include <QCommandLineOption>
#include <QCommandLineParser>
#include <QCoreApplication>
#include <QLocale>
#include <limits>

#include "app/Version.h"
#include "platform/StrictInteger.h"
#include "scenes/ScenesFile.h"
#include "text/Stderr.h"
#include "text/Texts.h"

namespace {

// Qt's own options, which QGuiApplication and QApplication (and the X11 plug-in) read from the
// same arguments later on: accepted here, hidden from the help, and left to Qt.
const char* const kQtOptionsWithValue[] = {"platform",      "platformpluginpath",
                                           "platformtheme", "plugin",
                                           "qmljsdebugger", "qwindowgeometry",
                                           "qwindowicon",   "qwindowtitle",
                                           "session",       "style",
                                           "stylesheet",    "display",
                                           "geometry",      "name",
                                           "visual",        "ncols",
                                           "cmap",          "im",
                                           "inputstyle"};
const char* const kQtFlags[] = {"reverse", "widgetcount", "nograb", "dograb", "sync"};

const QString kLeft = QStringLiteral("left");
const QString kRight = QStringLiteral("right");
const QString kColour = QStringLiteral("colour");
const QString kLeftTemperature = QStringLiteral("left-temperature");
const QString kRightTemperature = QStringLiteral("right-temperature");
const QString kTemperature = QStringLiteral("temperature");
const QString kDivider = QStringLiteral("divider");
const QString kHideControls = QStringLiteral("hide-controls");
const QString kScreen = QStringLiteral("screen");
const QString kScene = QStringLiteral("scene");
const QString kEdgeLight = QStringLiteral("edge-light");
const QString kNoEdgeLight = QStringLiteral("no-edge-light");
const QString kEdgeWidth = QStringLiteral("edge-width");
const QString kEdgeSides = QStringLiteral("edge-sides");
const QString kEdgeKeepClear = QStringLiteral("edge-keep-clear");
const QString kNoEdgeKeepClear = QStringLiteral("no-edge-keep-clear");
const QString kOffAfter = QStringLiteral("off-after");
const QString kEdgeScreens = QStringLiteral("edge-screens");
const QString kStatus = QStringLiteral("status");

// The commands for a key binding, by option name.
struct CommandOption {
    const char* name;
    bool Commands::*flag;
    OptionStep step;
    const TextConstant& help;
};
const CommandOption kCommandOptions[] = {
    {"brighter", &Commands::brighter, OptionStep::Brighter, AppText::kOptionBrighter},
    {"dimmer", &Commands::dimmer, OptionStep::Dimmer, AppText::kOptionDimmer},
    {"warmer", &Commands::warmer, OptionStep::Warmer, AppText::kOptionWarmer},
    {"cooler", &Commands::cooler, OptionStep::Cooler, AppText::kOptionCooler},
    {"true-white", &Commands::trueWhite, OptionStep::TrueWhite, AppText::kOptionTrueWhite},
    {"toggle", &Commands::toggleControls, OptionStep::ToggleControls, AppText::kOptionToggle},
    {"off", &Commands::off, OptionStep::Off, AppText::kOptionOff},
    {"show", &Commands::show, OptionStep::Show, AppText::kOptionShow},
    {"quit", &Commands::quit, OptionStep::Quit, AppText::kOptionQuit},
};

bool allDigits(QStringView text)
{
    if (text.isEmpty())
        return false;
    for (QChar c : text) {
        if (c < u'0' || c > u'9')
            return false;
    }
    return true;
}

// A whole number of plain ASCII digits from minimum to maximum; no sign, no blanks.
std::optional<int> parseNumber(QStringView text, int minimum, int maximum)
{
    if (const std::optional<qint64> value = platform::ParseStrictInteger(text, minimum, maximum))
        return int(*value);
    return std::nullopt;
}

// Minutes as plain decimal digits with an optional fraction after a point ("30", "0.05"), from
// 0 to maximum; no sign, exponent or blanks, whatever the locale.
std::optional<double> parseMinutes(const QString& text, int maximum)
{
    const qsizetype point = text.indexOf(u'.');
    const QStringView whole = QStringView(text).left(point < 0 ? text.size() : point);
    if (!allDigits(whole) || (point >= 0 && !allDigits(QStringView(text).mid(point + 1))))
        return std::nullopt;
    bool ok = false;
    const double minutes = QLocale::c().toDouble(text, &ok);
    if (!ok || minutes > maximum)
        return std::nullopt;
    return minutes;
}

// The shortest text that parses back to the same minutes, without an exponent.
QString minutesText(double minutes)
{
    return QLocale::c().toString(minutes, 'f', QLocale::FloatingPointShortest);
}

QString colourText(const QColor& colour)
{
    return colour.name(QColor::HexRgb);
}

// A value or name as given, quoted, with the scenes file's escapes for line ends and other
// controls, so that the message stays one line whatever was given.
QString quotedValue(const QString& value)
{
    return AppText::Quoted(scenes::EscapeName(value));
}

QString invalidValue(const QString& option, const QString& value, const QString& accepted)
{
    return Stderr::Line(AppText::kOptionInvalid().arg(option, quotedValue(value), accepted));
}

// A mistyped command line: its line, and one that points to the help.
QString usageError(const QString& message)
{
    return Stderr::Line(message) +
           AppText::kOptionHint().arg(AppText::Quoted(QStringLiteral("lumivar --help"))) + u'\n';
}

// The option's name from an argument ("--left=1,2,3" and "-left" name "left").
QString optionName(const QString& argument)
{
    QString name = argument.mid(argument.startsWith(QLatin1String("--")) ? 2 : 1);
    return name.left(name.indexOf(u'='));
}

// What Qt's parser found wrong, in the program's words and quotes rather than Qt's: an unknown
// option, a value missing after the last option, or a value given to an option that takes none.
QString parseError(const QCommandLineParser& parser, const QStringList& arguments,
                   const QStringList& optionsWithValue)
{
    QStringList given = arguments.mid(1);
    given = given.mid(0, given.indexOf(QStringLiteral("--"))); // the rest are no options
    const QStringList unknown = parser.unknownOptionNames();
    if (!unknown.isEmpty()) {
        QString shown = QStringLiteral("--") + unknown.first();
        for (const QString& argument : std::as_const(given)) {
            if (argument.startsWith(u'-') && optionName(argument) == unknown.first()) {
                shown = argument.left(argument.indexOf(u'='));
                break;
            }
        }
        return AppText::kOptionUnknown().arg(quotedValue(shown));
    }
    for (qsizetype i = 0; i < given.size(); ++i) {
        const QString& argument = given[i];
        if (argument.size() < 2 || !argument.startsWith(u'-'))
            continue;
        const bool hasValue = argument.contains(u'=');
        if (optionsWithValue.contains(optionName(argument))) {
            if (!hasValue && ++i == given.size()) // the next argument is its value
                return AppText::kOptionMissingValue().arg(quotedValue(argument));
        } else if (hasValue) {
            return AppText::kOptionTakesNoValue().arg(
                quotedValue(argument.left(argument.indexOf(u'='))));
        }
    }
    return parser.errorText();
}

// The help with the program's name as a user types it, not the path it was started from (Qt
// writes the application's first argument where there is one, else the parsed one).
QString helpText(const QCommandLineParser& parser, const QStringList& arguments)
{
    QString text = parser.helpText();
    const qsizetype lineEnd = text.indexOf(u'\n');
    QStringList started{arguments.value(0)};
    if (QCoreApplication::instance())
        started.prepend(QCoreApplication::arguments().value(0));
    for (const QString& name : std::as_const(started)) {
        const qsizetype at = name.isEmpty() ? -1 : text.left(lineEnd).indexOf(name);
        if (at >= 0) {
            text.replace(at, name.size(), QStringLiteral("lumivar"));
            break;
        }
    }
    return text;
}

QString acceptedNumbers(int minimum, int maximum)
{
    return AppText::kOptionAcceptsNumber().arg(minimum).arg(maximum);
}

QString acceptedScenes(const QStringList& names)
{
    QStringList quoted;
    for (const QString& name : names)
        quoted << quotedValue(name);
    return AppText::kOptionAcceptsScene().arg(quoted.join(QStringLiteral(", ")));
}

} // namespace

QStringList ToArguments(const CommandLineOptions& options)
{
    const auto& [leftColour, rightColour, leftTemperature, rightTemperature, divider, hideControls,
                 screen, scene, edgeLight, edgeWidth, edgeSides, edgeKeepClear, edgeScreens,
                 offAfterMinutes, commands, status] = options;
    QStringList arguments;
    const auto add = [&](const QString& name, const QString& value) {
        arguments << QStringLiteral("--") + name << value;
    };
    if (leftColour)
        add(kLeft, colourText(*leftColour));
    if (rightColour)
        add(kRight, colourText(*rightColour));
    if (leftTemperature)
        add(kLeftTemperature, QString::number(*leftTemperature));
    if (rightTemperature)
        add(kRightTemperature, QString::number(*rightTemperature));
    if (divider)
        add(kDivider, QString::number(*divider));
    if (hideControls)
        arguments << QStringLiteral("--") + kHideControls;
    if (!screen.isEmpty())
        add(kScreen, screen);
    if (!scene.isEmpty())
        add(kScene, scene);
    if (edgeLight)
        arguments << QStringLiteral("--") + (*edgeLight ? kEdgeLight : kNoEdgeLight);
    if (edgeWidth)
        add(kEdgeWidth, QString::number(*edgeWidth));
    if (edgeSides)
        add(kEdgeSides, edgelight::EdgesName(*edgeSides));
    if (edgeKeepClear)
        arguments << QStringLiteral("--") + (*edgeKeepClear ? kEdgeKeepClear : kNoEdgeKeepClear);
    if (!edgeScreens.isEmpty())
        add(kEdgeScreens, edgeScreens);
    if (offAfterMinutes)
        add(kOffAfter, minutesText(*offAfterMinutes));
    for (const CommandOption& command : kCommandOptions) {
        if (commands.*command.flag)
            arguments << QStringLiteral("--") + QString::fromLatin1(command.name);
    }
    if (status)
        arguments << QStringLiteral("--") + kStatus;
    return arguments;
}

const QList<OptionStep>& OptionSteps()
{
    static const QList<OptionStep> steps{
        OptionStep::Scene,     OptionStep::Colours,
        OptionStep::Divider,   OptionStep::HideControls,
        OptionStep::Brighter,  OptionStep::Dimmer,
        OptionStep::Warmer,    OptionStep::Cooler,
        OptionStep::TrueWhite, OptionStep::ToggleControls,
        OptionStep::EdgeLight, OptionStep::OffAfter,
        OptionStep::Off,       OptionStep::Show,
        OptionStep::Quit,
    };
    return steps;
}

QStringList CommandNames()
{
    QStringList names;
    for (OptionStep step : OptionSteps()) {
        for (const CommandOption& command : kCommandOptions) {
            if (command.step == step)
                names << QString::fromLatin1(command.name);
        }
    }
    return names;
}

bool SetCommand(const QString& name, Commands* commands)
{
    for (const CommandOption& command : kCommandOptions) {
        if (name == QLatin1String(command.name)) {
            commands->*command.flag = true;
            return true;
        }
    }
    return false;
}

std::optional<QColor> ParseColourOption(const QString& text)
{
    using CommandLineRange::kColourMax;
    if (text.size() == 7 && text.front() == u'#') {
        // toUInt would take a sign or blanks too; only six hex digits are a colour.
        const QStringView digits = QStringView(text).mid(1);
        for (QChar c : digits) {
            const bool hex =
                (c >= u'0' && c <= u'9') || (c >= u'a' && c <= u'f') || (c >= u'A' && c <= u'F');
            if (!hex)
                return std::nullopt;
        }
        return QColor::fromRgb(QRgb(digits.toUInt(nullptr, 16)));
    }
    const QStringList parts = text.split(u',');
    if (parts.size() != 3)
        return std::nullopt;
    int channels[3] = {};
    for (int i = 0; i < 3; ++i) {
        const std::optional<int> channel =
            parseNumber(QStringView(parts[i]).trimmed(), 0, kColourMax);
        if (!channel)
            return std::nullopt;
        channels[i] = *channel;
    }
    return QColor(channels[0], channels[1], channels[2]);
}

ParsedCommandLine ParseCommandLine(const QStringList& arguments,
                                   const std::optional<QStringList>& sceneNames)
{
    using namespace CommandLineRange;
    QCommandLineParser parser;
    // "-platform xcb" as Qt writes its own options, and "--left" alike.
    parser.setSingleDashWordOptionMode(QCommandLineParser::ParseAsLongOptions);
    parser.setApplicationDescription(AppText::kCommandLineDescription());

    const QCommandLineOption help(
        {QStringLiteral("h"), QStringLiteral("help"), QStringLiteral("?")}, AppText::kOptionHelp());
    const QCommandLineOption version({QStringLiteral("v"), QStringLiteral("version")},
                                     AppText::kOptionVersion());
    const QString colourValue = AppText::kOptionValueColour();
    const QString kelvinValue = AppText::kOptionValueKelvin();
    QList<QCommandLineOption> definitions{
        help,
        version,
        {kLeft, AppText::kOptionLeft(), colourValue},
        {kRight, AppText::kOptionRight(), colourValue},
        {kColour, AppText::kOptionColour(), colourValue},
        {kLeftTemperature, AppText::kOptionLeftTemperature(), kelvinValue},
        {kRightTemperature, AppText::kOptionRightTemperature(), kelvinValue},
        {kTemperature, AppText::kOptionTemperature(), kelvinValue},
        {kDivider, AppText::kOptionDivider(), AppText::kOptionValueNumber()},
        {kHideControls, AppText::kOptionHideControls()},
        {kScreen, AppText::kOptionScreen(), AppText::kOptionValueScreen()},
        {kScene, AppText::kOptionScene(), AppText::kOptionValueScene()},
        {kEdgeLight, AppText::kOptionEdgeLight()},
        {kNoEdgeLight, AppText::kOptionNoEdgeLight()},
        {kEdgeWidth, AppText::kOptionEdgeWidth(), AppText::kOptionValuePercent()},
        {kEdgeSides, AppText::kOptionEdgeSides(), QStringLiteral("all|sides")},
        {kEdgeKeepClear, AppText::kOptionEdgeKeepClear()},
        {kNoEdgeKeepClear, AppText::kOptionNoEdgeKeepClear()},
        {kEdgeScreens, AppText::kOptionEdgeScreens(), QStringLiteral("window|all|NAME,...")},
        {kOffAfter, AppText::kOptionOffAfter(), AppText::kOptionValueMinutes()},
        {kStatus, AppText::kOptionStatus()},
    };
    for (const CommandOption& command : kCommandOptions)
        definitions.append({QString::fromLatin1(command.name), command.help()});
    const auto qtOption = [&definitions](const char* name, const QString& valueName) {
        QCommandLineOption option(QString::fromLatin1(name), QString(), valueName);
        option.setFlags(QCommandLineOption::HiddenFromHelp);
        definitions.append(option);
    };
    for (const char* name : kQtOptionsWithValue)
        qtOption(name, QStringLiteral("value"));
    for (const char* name : kQtFlags)
        qtOption(name, QString());
    parser.addOptions(definitions);
    // Which options take a value, from their own definitions: the check of a mistyped command
    // line must not take one option's value for the next option.
    QStringList optionsWithValue;
    for (const QCommandLineOption& option : std::as_const(definitions)) {
        if (!option.valueName().isEmpty())
            optionsWithValue << option.names();
    }

    ParsedCommandLine result;
    const auto fail = [&result](const QString& line) {
        result.action = ParsedCommandLine::Action::Error;
        result.output = line;
        return result;
    };

    if (!parser.parse(arguments))
        return fail(usageError(parseError(parser, arguments, optionsWithValue)));
    if (parser.isSet(help)) {
        result.action = ParsedCommandLine::Action::Help;
        result.output = helpText(parser, arguments);
        return result;
    }
    if (parser.isSet(version)) {
        result.action = ParsedCommandLine::Action::Version;
        result.output = QStringLiteral("Lumivar ") + Version::ShortVersion + u'\n';
        return result;
    }
    if (!parser.positionalArguments().isEmpty())
        return fail(usageError(
            AppText::kOptionUnexpected().arg(quotedValue(parser.positionalArguments().first()))));

    CommandLineOptions& options = result.options;
    // A side's own option wins over the one for both, whatever their order.
    const auto colour = [&](const QString& name, std::optional<QColor>& target) {
        if (!parser.isSet(name))
            return true;
        const QString value = parser.value(name);
        target = ParseColourOption(value);
        if (!target)
            fail(invalidValue(name, value, AppText::kOptionAcceptsColour()));
        return bool(target);
    };
    const auto number = [&](const QString& name, int minimum, int maximum,
                            std::optional<int>& target) {
        if (!parser.isSet(name))
            return true;
        const QString value = parser.value(name);
        target = parseNumber(value, minimum, maximum);
        if (!target)
            fail(invalidValue(name, value, acceptedNumbers(minimum, maximum)));
        return bool(target);
    };

    std::optional<QColor> both;
    std::optional<int> bothTemperature;
    if (!colour(kColour, both) || !colour(kLeft, options.leftColour) ||
        !colour(kRight, options.rightColour) ||
        !number(kTemperature, kTemperatureMin, kTemperatureMax, bothTemperature) ||
        !number(kLeftTemperature, kTemperatureMin, kTemperatureMax, options.leftTemperature) ||
        !number(kRightTemperature, kTemperatureMin, kTemperatureMax, options.rightTemperature) ||
        !number(kDivider, 0, kDividerMax, options.divider))
        return result;
    if (!options.leftColour)
        options.leftColour = both;
    if (!options.rightColour)
        options.rightColour = both;
    if (!options.leftTemperature)
        options.leftTemperature = bothTemperature;
    if (!options.rightTemperature)
        options.rightTemperature = bothTemperature;

    options.hideControls = parser.isSet(kHideControls);
    if (parser.isSet(kScreen)) {
        const QString value = parser.value(kScreen);
        // A number counts from 1, as the Bildschirm menu does; any other text is a name.
        if (value.isEmpty() ||
            (allDigits(value) && !parseNumber(value, 1, std::numeric_limits<int>::max())))
            return fail(invalidValue(kScreen, value, AppText::kOptionAcceptsScreen()));
        options.screen = value;
    }
    if (parser.isSet(kScene)) {
        const QString value = parser.value(kScene);
        if (value.isEmpty() || (sceneNames && !sceneNames->contains(value))) {
            return fail(
                invalidValue(kScene, value, acceptedScenes(sceneNames.value_or(QStringList()))));
        }
        options.scene = value;
    }

    // Of an option and its "--no-" form, the one given last counts.
    const auto onOrOff = [&parser](const QString& on, const QString& off) {
        std::optional<bool> state;
        for (const QString& name : parser.optionNames()) {
            if (name == on || name == off)
                state = name == on;
        }
        return state;
    };
    options.edgeLight = onOrOff(kEdgeLight, kNoEdgeLight);
    options.edgeKeepClear = onOrOff(kEdgeKeepClear, kNoEdgeKeepClear);
    using edgelight::Shape;
    if (!number(kEdgeWidth, Shape::kMinPercent, Shape::kMaxPercent, options.edgeWidth))
        return result;
    if (parser.isSet(kEdgeSides)) {
        const QString value = parser.value(kEdgeSides);
        options.edgeSides = edgelight::EdgesFromName(value);
        if (!options.edgeSides)
            return fail(invalidValue(kEdgeSides, value, AppText::kOptionAcceptsEdges()));
    }
    if (parser.isSet(kEdgeScreens)) {
        // Which screens there are, the running program knows: it checks the names.
        const QString value = parser.value(kEdgeScreens);
        if (value.trimmed().isEmpty())
            return fail(invalidValue(kEdgeScreens, value, AppText::kOptionEdgeScreens()));
        options.edgeScreens = value;
    }
    if (parser.isSet(kOffAfter)) {
        const QString value = parser.value(kOffAfter);
        options.offAfterMinutes = parseMinutes(value, kOffAfterMaxMinutes);
        if (!options.offAfterMinutes) {
            return fail(
                invalidValue(kOffAfter, value,
                             AppText::kOptionAcceptsMinutes().arg(0).arg(kOffAfterMaxMinutes)));
        }
    }
    for (const CommandOption& command : kCommandOptions)
        options.commands.*command.flag = parser.isSet(QString::fromLatin1(command.name));
    options.status = parser.isSet(kStatus);
    return result;
}
