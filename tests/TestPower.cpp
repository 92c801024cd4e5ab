// SPDX-License-Identifier: MIT
// The light off by itself after a time: when the countdown starts (the light coming on, a choice
// in "Ausschalten nach", the command line's option), when it stops, what the store keeps.
#include <QAction>
#include <QApplication>
#include <QMenu>
#include <QTest>
#include <optional>

#include "app/CommandLine.h"
#include "support/Fixtures.h"

namespace {
QAction* offAfterItem(WindowFixture& f, const char* name)
{
    return f.menuBar.menu(QStringLiteral("WindowOffAfter"))->findChild<QAction*>(name);
}

// Whether the countdown runs with about ms left (what the test's own steps took may be gone).
bool countsDown(const light::LightSwitch& lights, int ms)
{
    const int left = lights.offTimerRemainingMs();
    return lights.offTimerRunning() && left <= ms && left > ms - 2000;
}

void minimise(WindowFixture& f)
{
    f.lightSystem->lightOff();
    QTRY_VERIFY(!f.lightSystem->lightIsOn());
}

void restore(WindowFixture& f)
{
    f.lightSystem->lightOn();
    QTRY_VERIFY(f.lightSystem->lightIsOn());
}
} // namespace

class TestPower : public QObject {
    Q_OBJECT
private slots:
    void init();
    void cleanup();
    void countdownFromTheLightComingOn();
    void choiceCountsFromNow();
    void optionForTheLightNowOn_data();
    void optionForTheLightNowOn();
    void optionFromALaterStart();
    void timeUpTurnsTheLightOff();
    void edgeLightIsLightToo();
    void offAfterWhatTurnsLightOn_data();
    void offAfterWhatTurnsLightOn();
    void storedChoice_data();
    void storedChoice();

private:
    std::optional<PrivateConfigFolder> m_config;
};

void TestPower::init()
{
    m_config.emplace();
}

void TestPower::cleanup()
{
    m_config.reset();
}

void TestPower::countdownFromTheLightComingOn()
{
    WindowFixture f;
    f.open();
    QVERIFY(!f.lightSystem->lightSwitch().offTimerRunning()); // "Nie" by default
    offAfterItem(f, "WindowOffAfter30")->trigger();
    QVERIFY(countsDown(f.lightSystem->lightSwitch(), 30 * 60000));
    minimise(f);
    QVERIFY(!f.lightSystem->lightSwitch().offTimerRunning()); // off: nothing to count
    restore(f);
    QVERIFY(countsDown(f.lightSystem->lightSwitch(), 30 * 60000));
    offAfterItem(f, "WindowOffAfterNever")->trigger();
    QVERIFY(!f.lightSystem->lightSwitch().offTimerRunning());
}

void TestPower::choiceCountsFromNow()
{
    WindowFixture f;
    f.open();
    offAfterItem(f, "WindowOffAfter120")->trigger();
    QVERIFY(countsDown(f.lightSystem->lightSwitch(), 120 * 60000));
    offAfterItem(f, "WindowOffAfter15")->trigger();
    QVERIFY(countsDown(f.lightSystem->lightSwitch(), 15 * 60000));
    QVERIFY(offAfterItem(f, "WindowOffAfter15")->isChecked());
    QVERIFY(!offAfterItem(f, "WindowOffAfter120")->isChecked());
    // Chosen while the light is off: counted when it comes on.
    minimise(f);
    offAfterItem(f, "WindowOffAfter60")->trigger();
    QVERIFY(!f.lightSystem->lightSwitch().offTimerRunning());
    restore(f);
    QVERIFY(countsDown(f.lightSystem->lightSwitch(), 60 * 60000));
}

void TestPower::optionForTheLightNowOn_data()
{
    QTest::addColumn<double>("option");
    QTest::addColumn<int>("stored");
    QTest::addColumn<int>("thisLightMs"); // 0: it stays on
    QTest::newRow("a fraction of minutes") << 2.5 << 60 << 150000;
    QTest::newRow("zero keeps this light on") << 0.0 << 15 << 0;
}

void TestPower::optionForTheLightNowOn()
{
    QFETCH(double, option);
    QFETCH(int, stored);
    QFETCH(int, thisLightMs);
    WindowFixture f;
    f.prefs.SetPref(QStringLiteral("LumivarAusschaltenNach"), stored);
    CommandLineOptions options;
    options.offAfterMinutes = option;
    f.lightSystem->open(options);
    QVERIFY(QTest::qWaitForWindowExposed(f.window.get()));
    if (thisLightMs > 0)
        QVERIFY(countsDown(f.lightSystem->lightSwitch(), thisLightMs));
    else
        QVERIFY(!f.lightSystem->lightSwitch().offTimerRunning());
    // The menu's choice stays, and the next light counts its time.
    QVERIFY(f.menuBar.menu(QStringLiteral("WindowOffAfter"))
                ->findChild<QAction*>(QStringLiteral("WindowOffAfter%1").arg(stored))
                ->isChecked());
    minimise(f);
    restore(f);
    QVERIFY(countsDown(f.lightSystem->lightSwitch(), stored * 60000));
    f.window->close();
    QCOMPARE(f.prefs.GetPref(QStringLiteral("LumivarAusschaltenNach"), 0), qint64(stored));
}

void TestPower::optionFromALaterStart()
{
    // A later start hands the option to a minimised window, which then comes to the front: the
    // option's time counts for that light.
    WindowFixture f;
    f.open();
    minimise(f);
    CommandLineOptions options;
    options.offAfterMinutes = 5;
    f.lightSystem->ApplyOptions(options);
    QVERIFY(!f.lightSystem->lightSwitch().offTimerRunning());
    restore(f);
    QVERIFY(countsDown(f.lightSystem->lightSwitch(), 5 * 60000));
}

void TestPower::timeUpTurnsTheLightOff()
{
    WindowFixture f;
    CommandLineOptions options;
    options.offAfterMinutes = 0.01; // 600 ms
    f.lightSystem->open(options);
    QVERIFY(QTest::qWaitForWindowExposed(f.window.get()));
    QVERIFY(f.lightSystem->lightIsOn());
    QTRY_VERIFY_WITH_TIMEOUT(f.window->isMinimized(), 3000);
    QVERIFY(!f.lightSystem->lightIsOn());
    QVERIFY(!f.lightSystem->lightSwitch().offTimerRunning());
}

void TestPower::edgeLightIsLightToo()
{
    WindowFixture f;
    f.open();
    offAfterItem(f, "WindowOffAfter30")->trigger();
    minimise(f);
    QVERIFY(!f.lightSystem->lightSwitch().offTimerRunning());
    // The edge light alone is the light: it counts, and the time up turns it off.
    f.lightSystem->setEdgeLightOn(true);
    QVERIFY(f.lightSystem->lightIsOn());
    QVERIFY(countsDown(f.lightSystem->lightSwitch(), 30 * 60000));
    CommandLineOptions options;
    options.offAfterMinutes = 0.01;
    f.lightSystem->ApplyOptions(options);
    QTRY_VERIFY_WITH_TIMEOUT(!f.lightSystem->edgeLightOn(), 3000);
    QVERIFY(f.window->isMinimized());
    QVERIFY(!f.lightSystem->lightIsOn());
    QVERIFY(!f.lightSystem->lightSwitch().offTimerRunning());
}

void TestPower::offAfterWhatTurnsLightOn_data()
{
    QTest::addColumn<QStringList>("arguments");
    QTest::newRow("the edge light on, then off") << QStringList{"--edge-light", "--off"};
    QTest::newRow("off, then the edge light on") << QStringList{"--off", "--edge-light"};
    QTest::newRow("a time, then off") << QStringList{"--off-after", "5", "--off"};
    QTest::newRow("off, then a time and the edge light")
        << QStringList{"--off", "--off-after", "5", "--edge-light", "--brighter", "--toggle"};
}

void TestPower::offAfterWhatTurnsLightOn()
{
    // However a later start orders its options, --off leaves no light on and nothing counting.
    QFETCH(QStringList, arguments);
    WindowFixture f;
    f.open();
    const ParsedCommandLine parsed = ParseCommandLine(QStringList{"lumivar"} + arguments);
    QCOMPARE(parsed.action, ParsedCommandLine::Action::Run);
    QCOMPARE(f.lightSystem->ApplyOptions(parsed.options), QString());
    QTRY_VERIFY(!f.lightSystem->lightIsOn());
    QVERIFY(!f.lightSystem->edgeLightOn());
    QVERIFY(f.window->isMinimized());
    QVERIFY(!f.lightSystem->lightSwitch().offTimerRunning());
}

void TestPower::storedChoice_data()
{
    QTest::addColumn<QString>("stored");
    QTest::addColumn<QString>("checked"); // the item checked; none for a time of no item
    QTest::addColumn<int>("minutes");     // what the light counts; 0 for nothing
    QTest::addColumn<QString>("saved");
    QTest::newRow("an item") << "30"
                             << "WindowOffAfter30" << 30 << "30";
    QTest::newRow("never") << "0"
                           << "WindowOffAfterNever" << 0 << "0";
    QTest::newRow("a time of no item, kept") << "45" << QString() << 45 << "45";
    QTest::newRow("a day at most") << "1440" << QString() << 1440 << "1440";
    QTest::newRow("beyond a day") << "1441"
                                  << "WindowOffAfterNever" << 0 << "0";
    QTest::newRow("negative") << "-5"
                              << "WindowOffAfterNever" << 0 << "0";
    QTest::newRow("not a number") << "bald"
                                  << "WindowOffAfterNever" << 0 << "0";
}

void TestPower::storedChoice()
{
    QFETCH(QString, stored);
    QFETCH(QString, checked);
    QFETCH(int, minutes);
    QFETCH(QString, saved);
    WindowFixture f;
    f.prefs.SetPref(QStringLiteral("LumivarAusschaltenNach"), stored);
    f.open();
    for (QAction* item : f.menuBar.menu(QStringLiteral("WindowOffAfter"))->actions())
        QCOMPARE(item->isChecked(), item->objectName() == checked);
    if (minutes > 0)
        QVERIFY(countsDown(f.lightSystem->lightSwitch(), minutes * 60000));
    else
        QVERIFY(!f.lightSystem->lightSwitch().offTimerRunning());
    f.window->close();
    QCOMPARE(f.prefs.PrefsDict().value(QStringLiteral("LumivarAusschaltenNach")).toString(), saved);
}

QTEST_MAIN(TestPower)
#include "TestPower.moc"
