// SPDX-License-Identifier: MIT
// The conversions and helpers the program's code relies on.
#include <QTest>

#include "mainwindow/LumivarFenster.h"
#include "platform/Basic.h"
#include "platform/Colour.h"
#include "platform/Contrast.h"
#include "platform/Shortcut.h"

class TestPlatform : public QObject {
    Q_OBJECT
private slots:
    void val_data();
    void val();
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
