// SPDX-License-Identifier: MIT
#include "app/CommandLine.h"

#include <QCommandLineOption>
#include <QCommandLineParser>
#include <QLocale>

#include "app/Version.h"
#include "scenes/ScenesFile.h"
#include "ui/Texts.h"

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
const QString kOffAfter = QStringLiteral("off-after");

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
    if (!allDigits(text))
        return std::nullopt;
    // Leading zeros are harmless, but a long run of digits must not overflow.
    while (text.size() > 1 && text.front() == u'0')
        text = text.mid(1);
    if (text.size() > 9)
        return std::nullopt;
    const int value = text.toInt();
    if (value < minimum || value > maximum)
        return std::nullopt;
    return value;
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

QString errorLine(const QString& message)
{
    return QStringLiteral("lumivar: ") + message + u'\n';
}

// The value is shown with the scenes file's escapes for line ends and other controls, so that the
// message stays one line whatever was given.
QString invalidValue(const QString& option, const QString& value, const QString& accepted)
{
    return errorLine(AppText::kOptionInvalid().arg(option, scenes::EscapeName(value), accepted));
}

QString acceptedNumbers(int minimum, int maximum)
{
    return AppText::kOptionAcceptsNumber().arg(minimum).arg(maximum);
}

// A scene's name as one piece of the error line: in double quotes, with a backslash before a
// quote and the escapes of the scenes file for line ends and other controls, so that any name
// stays on the one line and reads unambiguously.
QString quotedName(const QString& name)
{
    QString escaped = scenes::EscapeName(name);
    escaped.replace(u'"', QStringLiteral("\\\""));
    return u'"' + escaped + u'"';
}

QString acceptedScenes(const QStringList& names)
{
    QStringList quoted;
    for (const QString& name : names)
        quoted << quotedName(name);
    return AppText::kOptionAcceptsScene().arg(quoted.join(QStringLiteral(", ")));
}

} // namespace

QStringList ToArguments(const CommandLineOptions& options)
{
    const auto& [leftColour, rightColour, leftTemperature, rightTemperature, divider, hideControls,
                 screen, scene, offAfterMinutes] = options;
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
    if (offAfterMinutes)
        add(kOffAfter, minutesText(*offAfterMinutes));
    return arguments;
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
    parser.addOptions({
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
        {kOffAfter, AppText::kOptionOffAfter(), AppText::kOptionValueMinutes()},
    });
    for (const char* name : kQtOptionsWithValue) {
        QCommandLineOption option(QString::fromLatin1(name), QString(), QStringLiteral("value"));
        option.setFlags(QCommandLineOption::HiddenFromHelp);
        parser.addOption(option);
    }
    for (const char* name : kQtFlags) {
        QCommandLineOption option(QString::fromLatin1(name));
        option.setFlags(QCommandLineOption::HiddenFromHelp);
        parser.addOption(option);
    }

    ParsedCommandLine result;
    const auto fail = [&result](const QString& line) {
        result.action = ParsedCommandLine::Action::Error;
        result.output = line;
        return result;
    };

    if (!parser.parse(arguments))
        return fail(errorLine(parser.errorText()));
    if (parser.isSet(help)) {
        result.action = ParsedCommandLine::Action::Help;
        result.output = parser.helpText();
        return result;
    }
    if (parser.isSet(version)) {
        result.action = ParsedCommandLine::Action::Version;
        result.output = QStringLiteral("Lumivar ") + Version::ShortVersion + u'\n';
        return result;
    }
    if (!parser.positionalArguments().isEmpty())
        return fail(errorLine(AppText::kOptionUnexpected().arg(
            scenes::EscapeName(parser.positionalArguments().first()))));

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
        if (value.isEmpty() || (allDigits(value) && !parseNumber(value, 1, 999999999)))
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
    if (parser.isSet(kOffAfter)) {
        const QString value = parser.value(kOffAfter);
        options.offAfterMinutes = parseMinutes(value, kOffAfterMaxMinutes);
        if (!options.offAfterMinutes) {
            return fail(
                invalidValue(kOffAfter, value,
                             AppText::kOptionAcceptsMinutes().arg(0).arg(kOffAfterMaxMinutes)));
        }
    }
    return result;
}
