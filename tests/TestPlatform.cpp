// SPDX-License-Identifier: MIT
// The conversions and helpers the program's code relies on.
#include <QTemporaryFile>
#include <QTest>
#include <cstdio>
#include <functional>
#include <unistd.h>

#include "mainwindow/LumivarFenster.h"
#include "platform/Basic.h"
#include "platform/Colour.h"
#include "platform/Contrast.h"
#include "platform/Shortcut.h"
#include "platform/StrictInteger.h"
#include "text/Stderr.h"

#include <limits>

class TestPlatform : public QObject {
    Q_OBJECT
private slots:
    void val_data();
    void val();
    void strictInteger_data();
    void strictInteger();
    void stderrLines();
    void round_data();
    void round();
    void shortcut_data();
    void shortcut();
    void hueColour_data();
    void hueColour();
    void readableInk_data();
    void readableInk();
    void contrastRatio();
};

void TestPlatform::val_data()
{
    QTest::addColumn<QString>("text");
    QTest::addColumn<double>("expected");
    QTest::newRow("plain") << "255" << 255.0;
    QTest::newRow("trailing CR") << "255\r" << 255.0;
    QTest::newRow("letters") << "abc" << 0.0;
    QTest::newRow("empty") << "" << 0.0;
    QTest::newRow("negative") << "-1234" << -1234.0;
    QTest::newRow("leading blanks") << "  \t42" << 42.0;
    QTest::newRow("trailing text") << "12px" << 12.0;
    QTest::newRow("fraction") << "1.5" << 1.5;
    QTest::newRow("exponent") << "1.5e2" << 150.0;
    QTest::newRow("dangling exponent") << "7e" << 7.0;
    QTest::newRow("leading zeros") << "007" << 7.0;
    QTest::newRow("plus sign") << "+17" << 17.0;
    QTest::newRow("15 digits") << "987654321098765" << 987654321098765.0;
    QTest::newRow("19 digits") << "1234567890123456789" << 1234567890123456789.0;
    QTest::newRow("point without fraction") << "12.x" << 12.0;
    QTest::newRow("sign only") << "-" << 0.0;
    QTest::newRow("overflow saturates") << "1e999" << std::numeric_limits<double>::infinity();
    QTest::newRow("negative overflow") << "-1e999" << -std::numeric_limits<double>::infinity();
    QTest::newRow("underflow is zero") << "1e-400" << 0.0;
    QTest::newRow("negative underflow is zero") << "-1e-400" << 0.0;
}

void TestPlatform::val()
{
    QFETCH(QString, text);
    QFETCH(double, expected);
    QCOMPARE(platform::Val(text), expected);
}

void TestPlatform::strictInteger_data()
{
    constexpr qint64 kMax = std::numeric_limits<qint64>::max();
    constexpr qint64 kMin = std::numeric_limits<qint64>::min();
    QTest::addColumn<QString>("text");
    QTest::addColumn<qint64>("minimum");
    QTest::addColumn<qint64>("maximum");
    QTest::addColumn<std::optional<qint64>>("expected");
    const std::optional<qint64> none;
    QTest::newRow("plain") << "255" << 0LL << 255LL << std::optional<qint64>(255);
    QTest::newRow("one above") << "256" << 0LL << 255LL << none;
    QTest::newRow("one below") << "9" << 10LL << 20LL << none;
    QTest::newRow("leading zeros")
        << "0000000000000000000000042" << 0LL << 100LL << std::optional<qint64>(42);
    QTest::newRow("empty") << "" << 0LL << 9LL << none;
    QTest::newRow("blank before") << " 1" << 0LL << 9LL << none;
    QTest::newRow("blank after") << "1 " << 0LL << 9LL << none;
    QTest::newRow("line end after") << "1\n" << 0LL << 9LL << none;
    QTest::newRow("plus") << "+1" << 0LL << 9LL << none;
    QTest::newRow("minus where the range has no negatives") << "-0" << 0LL << 9LL << none;
    QTest::newRow("minus where it has") << "-5" << -9LL << 9LL << std::optional<qint64>(-5);
    QTest::newRow("minus alone") << "-" << -9LL << 9LL << none;
    QTest::newRow("minus twice") << "--1" << -9LL << 9LL << none;
    QTest::newRow("fraction") << "1.0" << 0LL << 9LL << none;
    QTest::newRow("Arabic-Indic digit") << QString(QChar(0x0663)) << 0LL << 9LL << none;
    QTest::newRow("fullwidth digit") << QString(QChar(0xFF13)) << 0LL << 9LL << none;
    QTest::newRow("largest") << "9223372036854775807" << 0LL << kMax << std::optional<qint64>(kMax);
    QTest::newRow("one beyond the largest") << "9223372036854775808" << 0LL << kMax << none;
    QTest::newRow("2^64, 0 as it wraps") << "18446744073709551616" << 0LL << kMax << none;
    QTest::newRow("smallest") << "-9223372036854775808" << kMin << 0LL
                              << std::optional<qint64>(kMin);
    QTest::newRow("one beyond the smallest") << "-9223372036854775809" << kMin << 0LL << none;
    QTest::newRow("2^32 into an int's range") << "4294967296" << 0LL << 2147483647LL << none;
}

void TestPlatform::strictInteger()
{
    QFETCH(QString, text);
    QFETCH(qint64, minimum);
    QFETCH(qint64, maximum);
    QFETCH(std::optional<qint64>, expected);
    QCOMPARE(platform::ParseStrictInteger(QStringView(text), minimum, maximum), expected);
    QCOMPARE(platform::ParseStrictInteger(QByteArrayView(text.toUtf8()), minimum, maximum),
             expected);
}

namespace {
// What code writes on this process's stderr (file descriptor 2) while it runs.
QByteArray stderrOf(const std::function<void()>& code)
{
    QTemporaryFile file;
    if (!file.open())
        return "no temporary file";
    std::fflush(stderr);
    const int saved = ::dup(2);
    ::dup2(file.handle(), 2);
    code();
    std::fflush(stderr);
    ::dup2(saved, 2);
    ::close(saved);
    file.seek(0);
    return file.readAll();
}
} // namespace

void TestPlatform::stderrLines()
{
    QCOMPARE(stderrOf([] { Stderr::Say(QStringLiteral("Grün")); }), QByteArray("lumivar: Grün\n"));
    QCOMPARE(stderrOf([] { Stderr::Write(QString()); }), QByteArray());
    // Once for each tag, for as long as the holder lives.
    Stderr::Once once;
    const QByteArray said = stderrOf([&] {
        QVERIFY(once.Say(QStringLiteral("HDMI-1"), QStringLiteral("eins")));
        QVERIFY(!once.Say(QStringLiteral("HDMI-1"), QStringLiteral("eins wieder")));
        QVERIFY(once.Say(QStringLiteral("DP-2"), QStringLiteral("zwei")));
        QVERIFY(!once.Say(QStringLiteral("DP-2"), QStringLiteral("zwei wieder")));
    });
    QCOMPARE(said, QByteArray("lumivar: eins\nlumivar: zwei\n"));
    Stderr::Once another;
    QCOMPARE(stderrOf([&] { another.Say(QStringLiteral("HDMI-1"), QStringLiteral("eins")); }),
             QByteArray("lumivar: eins\n"));
}

void TestPlatform::round_data()
{
    QTest::addColumn<double>("value");
    QTest::addColumn<qint64>("expected");
    QTest::newRow("half up") << 402.5 << qint64(403);
    QTest::newRow("half away from zero") << -2.5 << qint64(-3);
    QTest::newRow("below half") << 1.005 << qint64(1);
    QTest::newRow("almost whole") << 999.875 << qint64(1000);
    QTest::newRow("huge saturates") << 1e300 << std::numeric_limits<qint64>::max();
    QTest::newRow("nan gives 0") << std::nan("") << qint64(0);
}

void TestPlatform::round()
{
    QFETCH(double, value);
    QFETCH(qint64, expected);
    QCOMPARE(platform::Round(value), expected);
}

void TestPlatform::shortcut_data()
{
    QTest::addColumn<QString>("text");
    QTest::addColumn<QKeySequence>("expected");
    QTest::newRow("Cmd+Q") << "Cmd+Q" << QKeySequence(Qt::CTRL | Qt::Key_Q);
    QTest::newRow("Strg+Q") << "Strg+Q" << QKeySequence(Qt::CTRL | Qt::Key_Q);
    QTest::newRow("Ctrl+M") << "Ctrl+M" << QKeySequence(Qt::CTRL | Qt::Key_M);
    QTest::newRow("Cmd+M") << "Cmd+M" << QKeySequence(Qt::CTRL | Qt::Key_M);
    QTest::newRow("empty") << "" << QKeySequence();
    QTest::newRow("no key") << "Ctrl+" << QKeySequence();
    QTest::newRow("unknown modifier") << "Hyper+Q" << QKeySequence();
}

void TestPlatform::shortcut()
{
    QFETCH(QString, text);
    QFETCH(QKeySequence, expected);
    QCOMPARE(platform::ParseShortcut(text), expected);
}

void TestPlatform::hueColour_data()
{
    QTest::addColumn<double>("hue");
    QTest::addColumn<QColor>("expected");
    QTest::newRow("0 red") << 0.0 << QColor(255, 0, 0);
    QTest::newRow("1/3 green") << 1.0 / 3 << QColor(0, 255, 0);
    QTest::newRow("1/2 cyan") << 0.5 << QColor(0, 255, 255);
    QTest::newRow("2/3 blue") << 2.0 / 3 << QColor(0, 0, 255);
    QTest::newRow("1 red again") << 1.0 << QColor(255, 0, 0);
    QTest::newRow("below 0 held at red") << -0.4 << QColor(255, 0, 0);
    QTest::newRow("above 1 held at red") << 1.7 << QColor(255, 0, 0);
}

void TestPlatform::hueColour()
{
    QFETCH(double, hue);
    QFETCH(QColor, expected);
    QCOMPARE(platform::HueColour(hue), expected);
}

void TestPlatform::readableInk_data()
{
    QTest::addColumn<QColor>("light");
    QTest::addColumn<QColor>("ink");
    const QColor black(Qt::black), white(Qt::white);
    QTest::newRow("black") << black << white;
    QTest::newRow("white") << white << black;
    QTest::newRow("default left red") << QColor(255, 20, 20) << black;
    QTest::newRow("default right blue") << QColor(20, 20, 255) << white;
    QTest::newRow("mid grey") << QColor(128, 128, 128) << black;
    QTest::newRow("2700 K white") << LumivarFenster::FarbtemperaturZuRGB(2700) << black;
    QTest::newRow("dim 2700 K, a night light") << QColor(40, 26, 13) << white;
    // Either side of where black and white contrast equally (relative luminance 0.179).
    QTest::newRow("grey 117, just dark enough for white") << QColor(117, 117, 117) << white;
    QTest::newRow("grey 119, just light enough for black") << QColor(119, 119, 119) << black;
}

void TestPlatform::readableInk()
{
    QFETCH(QColor, light);
    QFETCH(QColor, ink);
    QCOMPARE(platform::ReadableInk(light), ink);
    const QColor other = ink == QColor(Qt::black) ? QColor(Qt::white) : QColor(Qt::black);
    QVERIFY(platform::ContrastRatio(ink, light) >= platform::ContrastRatio(other, light));
}

void TestPlatform::contrastRatio()
{
    // The figures the guidelines publish, and the one that made black text unreadable.
    QCOMPARE(platform::ContrastRatio(Qt::black, Qt::white), 21.0);
    QCOMPARE(platform::ContrastRatio(Qt::white, Qt::black), 21.0);
    QCOMPARE(platform::ContrastRatio(QColor(20, 20, 255), QColor(20, 20, 255)), 1.0);
    QVERIFY(qAbs(platform::ContrastRatio(Qt::black, QColor(20, 20, 255)) - 2.57) < 0.01);
    // Text over both areas takes the ink whose weaker contrast is the stronger.
    QCOMPARE(platform::ReadableInk({QColor(Qt::white), QColor(20, 20, 255)}), QColor(Qt::black));
    QCOMPARE(platform::ReadableInk({QColor(Qt::black), QColor(20, 20, 255)}), QColor(Qt::white));
    QCOMPARE(platform::ReadableInk({QColor(Qt::black), QColor(Qt::white)}), QColor(Qt::black));
}

QTEST_GUILESS_MAIN(TestPlatform)
#include "TestPlatform.moc"
