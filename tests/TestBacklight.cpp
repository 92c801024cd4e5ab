// SPDX-License-Identifier: MIT
// The screen's backlight at full brightness while the light is on, against a fake panel and a
// stand-in logind: a tmpfs over /sys/class in a private mount namespace (we run as root) holds
// /sys/class/backlight/lumivar_panel with its brightness and max_brightness, and the stand-in on
// a private system bus writes SetBrightness's level there as logind does. The screens are a
// private Xvfb's, whose one monitor is a laptop's panel (eDP-1), with openbox. Checked: the levels
// set and put back, the file that keeps them for after a crash, a level the user changed, which
// panel lights which screen, the window's light, and the real program quitting, killed and
// started again.
#include <QAction>
#include <QApplication>
#include <QDir>
#include <QFile>
#include <QProcess>
#include <QScreen>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QTest>
#include <csignal>
#include <memory>
#include <optional>

#include <sys/stat.h>

#include "app/App.h"
#include "desktop/Backlight.h"
#include "desktop/DdcMonitors.h"
#include "support/Desktop.h"
#include "support/Fixtures.h"
#include "support/FullTmpfs.h"
#include "support/XServer.h"
#include "text/Texts.h"

namespace {
const QString kPanels = QStringLiteral("/sys/class/backlight");
const QString kPanel = QStringLiteral("lumivar_panel");
constexpr int kMax = 937;
constexpr int kOld = 300;

QString panelFile(const QString& name, const char* attribute)
{
    return kPanels + u'/' + name + u'/' + QLatin1String(attribute);
}

bool makePanel(const QString& name, int brightness, int max, const QString& type = QString())
{
    return QDir().mkpath(kPanels + u'/' + name) &&
           writeFileBytes(panelFile(name, "brightness"), QByteArray::number(brightness) + '\n') &&
           writeFileBytes(panelFile(name, "max_brightness"), QByteArray::number(max) + '\n') &&
           (type.isEmpty() || writeFileBytes(panelFile(name, "type"), type.toLatin1() + '\n'));
}

int brightness(const QString& name = kPanel)
{
    return readFileBytes(panelFile(name, "brightness")).trimmed().toInt();
}

QString setCall(int level, const QString& name = kPanel)
{
    return QStringLiteral("SetBrightness backlight %1 %2").arg(name).arg(level);
}

// Long enough for a call that would come to have come.
constexpr int kQuietMs = 1000;

XServer* g_x = nullptr;
} // namespace

class TestBacklight : public QObject {
    Q_OBJECT
private slots:
    void initTestCase();
    void init();
    void cleanup();
    void raisedAndPutBack();
    void atItsMaximumAlready();
    void userLevelIsTheirs();
    void restoreNowWaits_data();
    void restoreNowWaits();
    void foundAtZero();
    void leftOverFromACrash_data();
    void leftOverFromACrash();
    void levelsFileNotOurs_data();
    void levelsFileNotOurs();
    void levelsFileTooLarge();
    void logindSaysNo_data();
    void logindSaysNo();
    void whichPanel_data();
    void whichPanel();
    void externalScreenIsNotThePanel();
    void monitorRaisedAndPutBack_data();
    void monitorRaisedAndPutBack();
    void everyLitScreen();
    void windowWhileLit();
    void programQuitKilledAndStarted_data();
    void programQuitKilledAndStarted();
    void programLeavesAScreenAlone();

private:
    void startLogind(const QStringList& options)
    {
        m_logind.reset(); // one owner of logind's name at a time
        m_logind = std::make_unique<FakeLogind>(m_bus->address(), options);
        QVERIFY2(m_logind->isRunning(), qPrintable(m_logind->error()));
    }
    // Where the window keeps the levels: beside the preferences, named like them.
    QString windowLevelsFile() const
    {
        return QDir(m_config->path())
            .filePath(App::PrefsFileName().replace(QStringLiteral(".prefs"),
                                                   QStringLiteral(".backlight")));
    }
    QString levelsFile() const { return QDir(m_config->path()).filePath("levels"); }
    QScreen* screen() const { return QGuiApplication::primaryScreen(); }
    // The real program with a stand-in logind on the private bus; it is up once its window is
    // shown (its first SetBrightness, or a line on stderr).
    void startProgram(QProcess& program, const QString& config, const QByteArray& prefs);

    std::unique_ptr<FullTmpfs> m_sysfs;
    std::unique_ptr<PrivateSystemBus> m_bus;
    std::unique_ptr<FakeLogind> m_logind;
    std::optional<PrivateConfigFolder> m_config;
};

void TestBacklight::initTestCase()
{
    if (!g_x->isRunning())
        QSKIP(qPrintable(QStringLiteral("no X server: ") + g_x->error()));
    // The fake panels hide the machine's own from this process and what it starts.
    m_sysfs = std::make_unique<FullTmpfs>(QStringLiteral("/sys/class"));
    if (!m_sysfs->error().isEmpty())
        QSKIP(qPrintable(m_sysfs->error()));
    QVERIFY(QDir().mkpath(kPanels));
    m_bus = std::make_unique<PrivateSystemBus>();
    if (!m_bus->isRunning())
        QSKIP(qPrintable(QStringLiteral("no private system bus: ") + m_bus->error()));
    // Before the first use of the system bus in this process.
    qputenv("DBUS_SYSTEM_BUS_ADDRESS", m_bus->address().toUtf8());
}

void TestBacklight::init()
{
    QVERIFY(QDir(kPanels).removeRecursively() && QDir().mkpath(kPanels));
    QVERIFY(makePanel(kPanel, kOld, kMax));
    m_config.emplace();
    startLogind({});
}

void TestBacklight::cleanup()
{
    m_logind.reset();
    m_config.reset();
}

void TestBacklight::raisedAndPutBack()
{
    desktop::Backlight backlight(levelsFile());
    backlight.setFullFor(screen());
    QVERIFY(m_logind->waitForCount(setCall(kMax), 1));
    QCOMPARE(brightness(), kMax);
    // Kept for after a crash while raised.
    QCOMPARE(readFileBytes(levelsFile()), QByteArray("backlight\tlumivar_panel\t300\t937\n"));
    backlight.setFullFor(screen()); // asked again: nothing more
    backlight.setFullFor(nullptr);
    QVERIFY(m_logind->waitForCount(setCall(kOld), 1));
    QTRY_VERIFY(!QFile::exists(levelsFile()));
    QCOMPARE(brightness(), kOld);
    // Raised again from the level it has now.
    backlight.setFullFor(screen());
    QVERIFY(m_logind->waitForCount(setCall(kMax), 2));
    backlight.setFullFor(nullptr);
    QVERIFY(m_logind->waitForCount(setCall(kOld), 2));
    QTest::qWait(kQuietMs);
    QCOMPARE(m_logind->calls(), QStringList({"GetSession auto", setCall(kMax), setCall(kOld),
                                             setCall(kMax), setCall(kOld)}));
}

void TestBacklight::atItsMaximumAlready()
{
    QVERIFY(writeFileBytes(panelFile(kPanel, "brightness"), "937\n"));
    {
        desktop::Backlight backlight(levelsFile());
        backlight.setFullFor(screen());
        QTest::qWait(kQuietMs);
        QVERIFY(!QFile::exists(levelsFile()));
        backlight.setFullFor(nullptr);
    }
    QTest::qWait(kQuietMs);
    QCOMPARE(m_logind->calls(), QStringList());
}

void TestBacklight::userLevelIsTheirs()
{
    desktop::Backlight backlight(levelsFile());
    backlight.setFullFor(screen());
    QVERIFY(m_logind->waitForCount(setCall(kMax), 1));
    QTest::qWait(100);                                                 // the answer is in
    QVERIFY(writeFileBytes(panelFile(kPanel, "brightness"), "500\n")); // their brightness keys
    backlight.setFullFor(nullptr);
    QTest::qWait(kQuietMs);
    QCOMPARE(m_logind->count(QStringLiteral("SetBrightness")), 1);
    QCOMPARE(brightness(), 500);
    QVERIFY(!QFile::exists(levelsFile()));
}

void TestBacklight::restoreNowWaits_data()
{
    QTest::addColumn<bool>("destroyed"); // gone without restoreNow(), as at a shutdown
    QTest::newRow("restoreNow") << false;
    QTest::newRow("destroyed") << true;
}

void TestBacklight::restoreNowWaits()
{
    QFETCH(bool, destroyed);
    auto backlight = std::make_unique<desktop::Backlight>(levelsFile());
    backlight->setFullFor(screen());
    if (destroyed) {
        // Lit, and gone without the window's closing steps.
        QVERIFY(m_logind->waitForCount(setCall(kMax), 1));
        QTest::qWait(100);
        QCOMPARE(brightness(), kMax);
        backlight.reset();
    } else {
        // Put back at once, before the answer to raising it has come.
        backlight->restoreNow();
    }
    QCOMPARE(brightness(), kOld);
    QVERIFY(!QFile::exists(levelsFile()));
    // Nothing raised on its way comes after it.
    QTest::qWait(kQuietMs);
    QCOMPARE(brightness(), kOld);
    QVERIFY(m_logind->calls().last() == setCall(kOld));
}

void TestBacklight::foundAtZero()
{
    // A panel the user had turned all the way down: 0 is a level of theirs like any other.
    QVERIFY(writeFileBytes(panelFile(kPanel, "brightness"), "0\n"));
    desktop::Backlight backlight(levelsFile());
    backlight.setFullFor(screen());
    QVERIFY(m_logind->waitForCount(setCall(kMax), 1));
    QTest::qWait(100);
    backlight.setFullFor(nullptr);
    QVERIFY(m_logind->waitForCount(setCall(0), 1));
    QTRY_VERIFY(!QFile::exists(levelsFile()));
    QCOMPARE(brightness(), 0);
}

void TestBacklight::leftOverFromACrash_data()
{
    QTest::addColumn<int>("now");   // the panel's level at the next start
    QTest::addColumn<bool>("full"); // full brightness wanted at that start
    QTest::addColumn<QStringList>("calls");
    QTest::addColumn<int>("after");       // the level once full brightness is no longer wanted
    QTest::addColumn<QByteArray>("kept"); // the file while it is raised
    QTest::newRow("put back") << kMax << false << QStringList{setCall(kOld)} << kOld
                              << QByteArray();
    QTest::newRow("still wanted: raised, and later put back to the level before the crash")
        << kMax << true << QStringList{setCall(kMax), setCall(kOld)} << kOld
        << QByteArray("backlight\tlumivar_panel\t300\t937\n");
    QTest::newRow("the user's level since") << 500 << false << QStringList() << 500 << QByteArray();
    QTest::newRow("the user's level since, then raised: theirs comes back, not the crash's")
        << 500 << true << QStringList{setCall(kMax), setCall(500)} << 500
        << QByteArray("backlight\tlumivar_panel\t500\t937\n");
}

void TestBacklight::leftOverFromACrash()
{
    QFETCH(int, now);
    QFETCH(bool, full);
    QFETCH(QStringList, calls);
    QFETCH(int, after);
    QFETCH(QByteArray, kept);
    QVERIFY(writeFileBytes(levelsFile(), "backlight\tlumivar_panel\t300\t937\n"));
    QVERIFY(writeFileBytes(panelFile(kPanel, "brightness"), QByteArray::number(now) + '\n'));
    desktop::Backlight backlight(levelsFile());
    if (full) {
        backlight.setFullFor(screen());
        QVERIFY(m_logind->waitForCount(setCall(kMax), 1));
        QTest::qWait(100);
        QCOMPARE(readFileBytes(levelsFile()), kept);
    }
    backlight.setFullFor(nullptr);
    QTRY_COMPARE(brightness(), after);
    QTRY_VERIFY(!QFile::exists(levelsFile()));
    QTest::qWait(kQuietMs);
    QStringList made = m_logind->calls();
    made.removeAll(QStringLiteral("GetSession auto"));
    QCOMPARE(made, calls);
}

void TestBacklight::levelsFileNotOurs_data()
{
    QTest::addColumn<QByteArray>("content");
    QTest::newRow("text") << QByteArray("the backlight was at 300\n");
    QTest::newRow("a path for a name") << QByteArray("backlight\t../../power\t300\t937\n");
    QTest::newRow("another subsystem") << QByteArray("leds\tlumivar_panel\t300\t937\n");
    QTest::newRow("a negative level") << QByteArray("backlight\tlumivar_panel\t-1\t937\n");
    QTest::newRow("binary") << QByteArray("\x00\xff\t\t\t\n", 7);
    // Levels the panel cannot be at, or one that would leave it dark.
    QTest::newRow("0") << QByteArray("backlight\tlumivar_panel\t0\t937\n");
    QTest::newRow("one above the maximum") << QByteArray("backlight\tlumivar_panel\t938\t937\n");
    QTest::newRow("the largest int") << QByteArray("backlight\tlumivar_panel\t2147483647\t937\n");
    QTest::newRow("beyond an int") << QByteArray("backlight\tlumivar_panel\t4294967596\t937\n");
    // Not the file's own format.
    QTest::newRow("spaces") << QByteArray("backlight\tlumivar_panel\t 300 \t937\n");
    QTest::newRow("a CR") << QByteArray("backlight\tlumivar_panel\t300\t937\r\n");
    QTest::newRow("a sign") << QByteArray("backlight\tlumivar_panel\t+300\t937\n");
    QTest::newRow("a space in the name") << QByteArray("backlight\tlumivar_panel \t300\t937\n");
    QTest::newRow("no LF at its end") << QByteArray("backlight\tlumivar_panel\t300\t937");
}

void TestBacklight::levelsFileNotOurs()
{
    QFETCH(QByteArray, content);
    QVERIFY(writeFileBytes(panelFile(kPanel, "brightness"), "937\n"));
    QVERIFY(writeFileBytes(levelsFile(), content));
    desktop::Backlight backlight(levelsFile());
    backlight.setFullFor(nullptr);
    QTest::qWait(kQuietMs);
    QCOMPARE(m_logind->calls(), QStringList());
    QCOMPARE(brightness(), kMax);
    QVERIFY(!QFile::exists(levelsFile()));
}

void TestBacklight::levelsFileTooLarge()
{
    // Refused for its size, and said to be kept as it is: raising and putting back leave it so.
    QByteArray content = "backlight\tlumivar_panel\t300\t937\n";
    content += QByteArray(64 * 1024 + 1 - content.size(), '\n');
    QVERIFY(writeFileBytes(levelsFile(), content));
    {
        desktop::Backlight backlight(levelsFile());
        backlight.setFullFor(screen());
        QVERIFY(m_logind->waitForCount(setCall(kMax), 1));
        QTest::qWait(100);
        QCOMPARE(readFileBytes(levelsFile()), content);
        backlight.setFullFor(nullptr);
        QVERIFY(m_logind->waitForCount(setCall(kOld), 1));
        QTest::qWait(100);
    }
    QCOMPARE(readFileBytes(levelsFile()), content);
    QCOMPARE(brightness(), kOld);
}

void TestBacklight::logindSaysNo_data()
{
    QTest::addColumn<QString>("option");
    QTest::addColumn<QString>("call"); // the last call logind was asked
    QTest::newRow("refused") << "--refuse" << setCall(kMax);
    QTest::newRow("no session") << "--no-session"
                                << "GetSession auto";
}

void TestBacklight::logindSaysNo()
{
    QFETCH(QString, option);
    QFETCH(QString, call);
    startLogind({option});
    desktop::Backlight backlight(levelsFile());
    backlight.setFullFor(screen());
    QVERIFY(m_logind->waitForCount(call, 1));
    // Left alone: nothing to put back, neither now nor after a crash.
    QTRY_VERIFY(!QFile::exists(levelsFile()));
    backlight.setFullFor(nullptr);
    backlight.restoreNow();
    QTest::qWait(kQuietMs);
    QCOMPARE(m_logind->calls().last(), call);
    QCOMPARE(brightness(), kOld);
}

void TestBacklight::whichPanel_data()
{
    // Panels besides lumivar_panel (which has no connector and no type): name, connector, type.
    QTest::addColumn<QStringList>("others");
    QTest::addColumn<QString>("chosen"); // empty: none lights the screen
    QTest::newRow("the only one") << QStringList() << kPanel;
    QTest::newRow("the platform's before a raw one")
        << QStringList{"thinkpad_screen||platform"} << QStringLiteral("thinkpad_screen");
    QTest::newRow("the firmware's before the platform's")
        << QStringList{"thinkpad_screen||platform", "video_fw||firmware"}
        << QStringLiteral("video_fw");
    QTest::newRow("the one on the screen's connector")
        << QStringList{"acpi_video0||firmware", "card_panel|SCREEN|raw"}
        << QStringLiteral("card_panel");
    QTest::newRow("a panel on another connector is not the screen's")
        << QStringList{"other_panel|HDMI-A-1|raw"} << kPanel;
}

void TestBacklight::whichPanel()
{
    QFETCH(QStringList, others);
    QFETCH(QString, chosen);
    for (const QString& other : others) {
        const QStringList parts = other.split(u'|');
        QVERIFY(makePanel(parts[0], kOld, kMax, parts[2]));
        if (!parts[1].isEmpty()) {
            // As the kernel links a panel to its DRM connector: device -> .../card0-<connector>.
            const QString connector =
                parts[1] == QLatin1String("SCREEN") ? screen()->name() : parts[1];
            const QString device = QStringLiteral("/sys/class/drm/card0-") + connector;
            QVERIFY(QDir().mkpath(device));
            QVERIFY(QFile::link(device, kPanels + u'/' + parts[0] + QStringLiteral("/device")));
        }
    }
    desktop::Backlight backlight(levelsFile());
    backlight.setFullFor(screen());
    QVERIFY(m_logind->waitForCount(setCall(kMax, chosen), 1));
    backlight.restoreNow();
    QVERIFY(m_logind->waitForCount(setCall(kOld, chosen), 1));
    QTest::qWait(100);
    QCOMPARE(m_logind->count(QStringLiteral("SetBrightness")), 2);
    QDir(QStringLiteral("/sys/class/drm")).removeRecursively();
}

void TestBacklight::externalScreenIsNotThePanel()
{
    // A monitor beside the laptop's panel: the panel's backlight is not the monitor's, and no
    // monitor answers on DDC/CI here.
    QVERIFY(g_x->addMonitor({QStringLiteral("HDMI-1"), QRect(1280, 0, 1024, 768)}));
    QTRY_COMPARE(QGuiApplication::screens().size(), 2);
    QScreen* monitor = QGuiApplication::screens().at(1);
    QCOMPARE(monitor->name(), QStringLiteral("HDMI-1"));
    {
        desktop::Backlight backlight(levelsFile());
        backlight.setFullFor(monitor);
        QTest::qWait(kQuietMs);
        // The panel's own screen still has it.
        backlight.setFullFor(screen());
        QVERIFY(m_logind->waitForCount(setCall(kMax), 1));
        backlight.setFullFor(monitor);
        QVERIFY(m_logind->waitForCount(setCall(kOld), 1));
    }
    QVERIFY(g_x->removeMonitor(QStringLiteral("HDMI-1")));
    QTRY_COMPARE(QGuiApplication::screens().size(), 1);
    QCOMPARE(m_logind->count(QStringLiteral("SetBrightness")), 2);
}

void TestBacklight::monitorRaisedAndPutBack_data()
{
    // The monitor of the stand-in libddcutil's beside the laptop's panel, at its maximum of 1000.
    QTest::addColumn<QByteArray>("levels"); // left by a crash: "old set", for the monitor
    QTest::addColumn<int>("now");           // the monitor's level at the start
    QTest::addColumn<bool>("full");         // full brightness wanted for its screen
    QTest::addColumn<QList<int>>("set");    // the levels set, in order
    QTest::newRow("raised and put back") << QByteArray() << 300 << true << QList<int>{1000, 300};
    QTest::newRow("a crash's level, the monitor still at the raised one")
        << QByteArray("300\t1000") << 1000 << false << QList<int>{300};
    QTest::newRow("a crash's level, the user's since, raised again: theirs comes back")
        << QByteArray("100\t1000") << 400 << true << QList<int>{1000, 400};
    QTest::newRow("a crash's 0 is not put back")
        << QByteArray("0\t1000") << 1000 << false << QList<int>();
    QTest::newRow("a crash's level beyond the maximum is not put back")
        << QByteArray("70000\t1000") << 1000 << false << QList<int>();
}

void TestBacklight::monitorRaisedAndPutBack()
{
    QFETCH(QByteArray, levels);
    QFETCH(int, now);
    QFETCH(bool, full);
    QFETCH(QList<int>, set);
    const QString monitors = QDir(m_config->path()).filePath("monitors");
    const QString log = QDir(m_config->path()).filePath("ddc.log");
    QVERIFY(writeFileBytes(monitors, "LV27\tA1\t" + QByteArray::number(now) + "\t1000\n"));
    qputenv("LUMIVAR_FAKE_DDC", QFile::encodeName(monitors));
    qputenv("LUMIVAR_FAKE_DDC_LOG", QFile::encodeName(log));
    const struct Unset {
        ~Unset()
        {
            qunsetenv("LUMIVAR_FAKE_DDC");
            qunsetenv("LUMIVAR_FAKE_DDC_LOG");
        }
    } unset;
    QString why;
    const QString edid = desktop::DdcMonitors::Find(QString(), QString(), true, &why);
    QVERIFY2(!edid.isEmpty(), qPrintable(why));
    if (!levels.isEmpty())
        QVERIFY(writeFileBytes(levelsFile(), "ddc\t" + edid.toLatin1() + '\t' + levels + '\n'));
    const auto level = [&] { return readFileBytes(monitors).split('\t').value(2).toInt(); };

    QVERIFY(g_x->addMonitor({QStringLiteral("HDMI-1"), QRect(1280, 0, 1024, 768)}));
    QTRY_COMPARE(QGuiApplication::screens().size(), 2);
    {
        desktop::Backlight backlight(levelsFile());
        if (full) {
            backlight.setFullFor(QGuiApplication::screens().at(1));
            QTRY_COMPARE(level(), 1000);
            QTRY_VERIFY(QFile::exists(levelsFile()));
        }
        backlight.setFullFor(nullptr);
        QTRY_VERIFY(!QFile::exists(levelsFile()));
    }
    QVERIFY(g_x->removeMonitor(QStringLiteral("HDMI-1")));
    QTRY_COMPARE(QGuiApplication::screens().size(), 1);
    QList<int> made;
    const QByteArray calls = QFile::exists(log) ? readFileBytes(log) : QByteArray();
    for (const QByteArray& line : calls.split('\n')) {
        if (!line.isEmpty())
            made << line.split(' ').value(2).toInt();
    }
    QCOMPARE(made, set);
    QCOMPARE(level(), set.isEmpty() ? now : set.last());
}

// The light on two screens (the window on the panel's, a band on the monitor's): both go to
// their maximum, and each goes back when the light leaves its screen.
void TestBacklight::everyLitScreen()
{
    const QString monitors = QDir(m_config->path()).filePath("monitors");
    QVERIFY(writeFileBytes(monitors, "LV27\tA1\t300\t1000\n"));
    qputenv("LUMIVAR_FAKE_DDC", QFile::encodeName(monitors));
    const struct Unset {
        ~Unset() { qunsetenv("LUMIVAR_FAKE_DDC"); }
    } unset;
    const auto level = [&] { return readFileBytes(monitors).split('\t').value(2).toInt(); };
    QVERIFY(g_x->addMonitor({QStringLiteral("HDMI-1"), QRect(1280, 0, 1024, 768)}));
    QTRY_COMPARE(QGuiApplication::screens().size(), 2);
    QScreen* monitor = QGuiApplication::screens().at(1);
    {
        desktop::Backlight backlight(levelsFile());
        backlight.setFullFor({screen(), monitor});
        QVERIFY(m_logind->waitForCount(setCall(kMax), 1));
        QTRY_COMPARE(level(), 1000);
        // The light leaves the panel's screen: the panel goes back, the monitor stays.
        backlight.setFullFor({monitor});
        QVERIFY(m_logind->waitForCount(setCall(kOld), 1));
        QTest::qWait(kQuietMs);
        QCOMPARE(level(), 1000);
        // Both again, then the light off.
        backlight.setFullFor(QList<QScreen*>{monitor, screen()});
        QVERIFY(m_logind->waitForCount(setCall(kMax), 2));
        backlight.setFullFor(nullptr);
        QVERIFY(m_logind->waitForCount(setCall(kOld), 2));
        QTRY_COMPARE(level(), 300);
        QTRY_VERIFY(!QFile::exists(levelsFile()));
    }
    QVERIFY(g_x->removeMonitor(QStringLiteral("HDMI-1")));
    QTRY_COMPARE(QGuiApplication::screens().size(), 1);
}

void TestBacklight::windowWhileLit()
{
    WindowFixture f;
    f.prefs.SetPref(QStringLiteral("LumivarVolleHelligkeit"), true);
    f.open();
    QVERIFY(m_logind->waitForCount(setCall(kMax), 1));
    // Minimised: the light is off.
    f.lightSystem->lightOff();
    QVERIFY(m_logind->waitForCount(setCall(kOld), 1));
    f.lightSystem->lightOn();
    QVERIFY(m_logind->waitForCount(setCall(kMax), 2));
    // The item unchecked while it is lit.
    QAction* item = f.menuBar.item(QStringLiteral("WindowFullBrightness"));
    item->setChecked(false);
    QVERIFY(m_logind->waitForCount(setCall(kOld), 2));
    item->setChecked(true);
    QVERIFY(m_logind->waitForCount(setCall(kMax), 3));
    QTRY_VERIFY(QFile::exists(windowLevelsFile()));
    // Closed: back before the window is gone.
    f.window->close();
    QCOMPARE(brightness(), kOld);
    QVERIFY(!QFile::exists(windowLevelsFile()));
    QCOMPARE(f.prefs.GetPref(QStringLiteral("LumivarVolleHelligkeit"), false), true);
}

void TestBacklight::startProgram(QProcess& program, const QString& config, const QByteArray& prefs)
{
    QVERIFY(writeFileBytes(QDir(config).filePath(App::PrefsFileName()),
                           "LumivarErsterAufruf=False\n" + prefs));
    QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
    env.insert(QStringLiteral("XDG_CONFIG_HOME"), config);
    env.insert(QStringLiteral("QT_QPA_PLATFORM"), QStringLiteral("offscreen"));
    env.insert(QStringLiteral("DBUS_SYSTEM_BUS_ADDRESS"), m_bus->address());
    env.remove(QStringLiteral("DBUS_SESSION_BUS_ADDRESS"));
    program.setProcessEnvironment(env);
    program.start(QStringLiteral(LUMIVAR_EXECUTABLE), {});
    QVERIFY(program.waitForStarted(10000));
    QVERIFY(QTest::qWaitFor([&] { return catchesSignal(program.processId(), SIGTERM); }, 10000));
}

void TestBacklight::programQuitKilledAndStarted_data()
{
    QTest::addColumn<bool>("killed");
    QTest::addColumn<bool>("fullAtNextStart");
    QTest::newRow("quit by a signal") << false << false;
    QTest::newRow("killed, started with the item off") << true << false;
    QTest::newRow("killed, started with the item on") << true << true;
}

void TestBacklight::programQuitKilledAndStarted()
{
    QFETCH(bool, killed);
    QFETCH(bool, fullAtNextStart);
    const QString config = m_config->path();
    const QString levels = windowLevelsFile();
    QProcess program;
    startProgram(program, config, "LumivarVolleHelligkeit=True\n");
    QVERIFY(m_logind->waitForCount(setCall(kMax), 1));
    QTRY_VERIFY(QFile::exists(levels));
    if (!killed) {
        program.terminate();
        QVERIFY(program.waitForFinished(10000));
        QCOMPARE(program.exitCode(), 0);
        QCOMPARE(brightness(), kOld);
        QVERIFY(!QFile::exists(levels));
        return;
    }
    program.kill();
    QVERIFY(program.waitForFinished(10000));
    QCOMPARE(brightness(), kMax);
    QCOMPARE(readFileBytes(levels), QByteArray("backlight\tlumivar_panel\t300\t937\n"));

    QProcess next;
    startProgram(next, config,
                 fullAtNextStart ? "LumivarVolleHelligkeit=True\n"
                                 : "LumivarVolleHelligkeit=False\n");
    if (fullAtNextStart) {
        QVERIFY(m_logind->waitForCount(setCall(kMax), 2));
        QCOMPARE(brightness(), kMax);
        next.terminate();
        QVERIFY(next.waitForFinished(10000));
    }
    QVERIFY(m_logind->waitForCount(setCall(kOld), 1));
    QTRY_COMPARE(brightness(), kOld);
    QTRY_VERIFY(!QFile::exists(levels));
    endProcess(next);
}

void TestBacklight::programLeavesAScreenAlone()
{
    // No panel lights the screen, and no monitor answers on DDC/CI here.
    QVERIFY(QDir(kPanels).removeRecursively() && QDir().mkpath(kPanels));
    QProcess program;
    program.setProcessChannelMode(QProcess::SeparateChannels);
    startProgram(program, m_config->path(), "LumivarVolleHelligkeit=True\n");
    QTest::qWait(2000);
    program.terminate();
    QVERIFY(program.waitForFinished(10000));
    QCOMPARE(program.exitCode(), 0);
    const QList<QByteArray> lines = program.readAllStandardError().split('\n');
    int said = 0;
    for (const QByteArray& line : lines)
        said +=
            line.contains(AppText::kMeldungHelligkeit().section(u'%', 0, 0).toLocal8Bit()) ? 1 : 0;
    QCOMPARE(said, 1);
    QCOMPARE(m_logind->count(QStringLiteral("SetBrightness")), 0);
}

int main(int argc, char* argv[])
{
    // The server and its window manager start before the application object connects to them.
    XServer::Setup setup;
    setup.monitors = {{QStringLiteral("eDP-1"), QRect(0, 0, 1280, 1024)}};
    XServer x(setup);
    g_x = &x;
    x.useInThisProcess();
    QApplication app(argc, argv);
    TestBacklight test;
    return QTest::qExec(&test, argc, argv);
}
#include "TestBacklight.moc"
