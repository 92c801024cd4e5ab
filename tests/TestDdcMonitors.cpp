// SPDX-License-Identifier: MIT
// The brightness of external monitors over DDC/CI, against the stand-in libddcutil
// (tests/fakes/FakeDdcutil.cpp), which the program loads in place of the library: which monitor
// shows a screen, its level read and set, with levels that take both bytes of the protocol, and
// what a monitor that is gone or refuses gives.
#include <QDir>
#include <QTemporaryDir>
#include <QTest>

#include "desktop/DdcMonitors.h"
#include "support/Fixtures.h"

namespace dm = desktop::DdcMonitors;

class TestDdcMonitors : public QObject {
    Q_OBJECT
private slots:
    void initTestCase();
    void init();
    void findsTheScreensMonitor_data();
    void findsTheScreensMonitor();
    void readAndSet_data();
    void readAndSet();
    void goneOrRefusing();

private:
    QString monitorsFile() const { return m_dir.filePath(QStringLiteral("monitors")); }
    QString logFile() const { return m_dir.filePath(QStringLiteral("log")); }
    bool setMonitors(const QByteArray& lines) { return writeFileBytes(monitorsFile(), lines); }

    QTemporaryDir m_dir;
};

void TestDdcMonitors::initTestCase()
{
    QVERIFY(m_dir.isValid());
    qputenv("LUMIVAR_FAKE_DDC", QFile::encodeName(monitorsFile()));
    qputenv("LUMIVAR_FAKE_DDC_LOG", QFile::encodeName(logFile()));
}

void TestDdcMonitors::init()
{
    QFile::remove(logFile());
}

void TestDdcMonitors::findsTheScreensMonitor_data()
{
    QTest::addColumn<QByteArray>("monitors");
    QTest::addColumn<QString>("model");  // the screen's, as Qt reads its EDID
    QTest::addColumn<QString>("serial"); // the same
    QTest::addColumn<bool>("onlyOne");   // it is the one screen that is not the panel
    QTest::addColumn<int>("found");      // the current level of the monitor found; -1: none
    QTest::addColumn<QString>("why");
    const QByteArray two = "LV27\tA1\t10\t100\nLV27\tB2\t20\t100\n";
    QTest::newRow("by its model") << QByteArray("LV27\tA1\t10\t100\nLV24\tC3\t30\t100\n") << "LV24"
                                  << "" << false << 30 << "";
    QTest::newRow("by its serial among two of a model") << two << "LV27"
                                                        << "B2" << false << 20 << "";
    QTest::newRow("two of a model, no serial")
        << two << "LV27"
        << "" << false << -1 << "2 monitors of its model answer on DDC/CI";
    QTest::newRow("the only one, whatever its model") << QByteArray("LV27\tA1\t10\t100\n") << ""
                                                      << "" << true << 10 << "";
    QTest::newRow("another model, and not the only screen")
        << QByteArray("LV27\tA1\t10\t100\n") << "Other"
        << "" << false << -1 << "no monitor on DDC/CI is the screen's model";
    QTest::newRow("none answers") << QByteArray() << "LV27"
                                  << "" << true << -1 << "no monitor answers on DDC/CI";
}

void TestDdcMonitors::findsTheScreensMonitor()
{
    QFETCH(QByteArray, monitors);
    QFETCH(QString, model);
    QFETCH(QString, serial);
    QFETCH(bool, onlyOne);
    QFETCH(int, found);
    QFETCH(QString, why);
    QVERIFY(setMonitors(monitors));
    QString said;
    const QString edid = dm::Find(model, serial, onlyOne, &said);
    QCOMPARE(said, why);
    if (found < 0) {
        QVERIFY(edid.isEmpty());
        return;
    }
    QCOMPARE(edid.size(), 256); // the EDID's 128 bytes, in hex
    const std::optional<dm::Brightness> level = dm::Read(edid, &said);
    QVERIFY(level);
    QCOMPARE(level->current, found);
}

void TestDdcMonitors::readAndSet_data()
{
    // Levels beyond one byte take the high one too, as monitors with a maximum above 255 send.
    QTest::addColumn<int>("current");
    QTest::addColumn<int>("max");
    QTest::addColumn<int>("set");
    QTest::newRow("within a byte") << 30 << 100 << 100;
    QTest::newRow("both bytes") << 300 << 1000 << 772;
    QTest::newRow("to 0") << 0x0102 << 0x0403 << 0;
}

void TestDdcMonitors::readAndSet()
{
    QFETCH(int, current);
    QFETCH(int, max);
    QFETCH(int, set);
    QVERIFY(setMonitors("LV27\tA1\t" + QByteArray::number(current) + '\t' +
                        QByteArray::number(max) + '\n'));
    QString why;
    const QString edid = dm::Find(QStringLiteral("LV27"), QStringLiteral("A1"), false, &why);
    QVERIFY2(!edid.isEmpty(), qPrintable(why));
    std::optional<dm::Brightness> level = dm::Read(edid, &why);
    QVERIFY2(level, qPrintable(why));
    QCOMPARE(level->current, current);
    QCOMPARE(level->max, max);
    QVERIFY2(dm::Write(edid, set, &why), qPrintable(why));
    QCOMPARE(readFileBytes(logFile()), "set LV27 " + QByteArray::number(set) + '\n');
    level = dm::Read(edid, &why);
    QVERIFY(level);
    QCOMPARE(level->current, set);
}

void TestDdcMonitors::goneOrRefusing()
{
    QVERIFY(setMonitors("LV27\tA1\t30\t100\trefuses\n"));
    QString why;
    const QString edid = dm::Find(QStringLiteral("LV27"), QString(), false, &why);
    QVERIFY(!edid.isEmpty());
    QVERIFY(!dm::Write(edid, 100, &why));
    QCOMPARE(why, QStringLiteral("the monitor refuses (DDCRC_VERIFY)"));
    QCOMPARE(dm::Read(edid, &why)->current, 30);
    // Unplugged: its EDID names no monitor any more.
    QVERIFY(setMonitors("LV24\tC3\t30\t100\n"));
    QVERIFY(!dm::Read(edid, &why));
    QCOMPARE(why, QStringLiteral("the monitor is gone"));
    QVERIFY(!dm::Write(edid, 100, &why));
    QCOMPARE(why, QStringLiteral("the monitor is gone"));
}

QTEST_GUILESS_MAIN(TestDdcMonitors)
#include "TestDdcMonitors.moc"
