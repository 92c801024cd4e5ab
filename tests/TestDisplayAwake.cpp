// SPDX-License-Identifier: MIT
// Keeping the display awake through the session bus, against stand-in desktop services on a
// private bus: which service is asked, that every hold is released with its own cookie or handle,
// what happens when the desktop is slow or absent, and when the main window holds and releases.
#include <QAction>
#include <QSignalSpy>
#include <QTest>

#include "desktop/DisplayAwake.h"
#include "support/Desktop.h"
#include "support/Fixtures.h"
#include "text/Texts.h"

namespace {
// The program as snapd starts it, which names the snap's folder in every program of it.
class InSnap {
public:
    explicit InSnap(bool inSnap)
    {
        if (inSnap)
            qputenv("SNAP", "/snap/lumivar/1");
    }
    ~InSnap() { qunsetenv("SNAP"); }
    InSnap(const InSnap&) = delete;
    InSnap& operator=(const InSnap&) = delete;
};
} // namespace

class TestDisplayAwake : public QObject {
    Q_OBJECT
private slots:
    void initTestCase();
    void holdAndRelease_data();
    void holdAndRelease();
    void sessionManagerHolds();
    void sessionManagerDoesNotHold_data();
    void sessionManagerDoesNotHold();
    void releasedBeforeTheAnswer();
    void portalBackEndRefuses_data();
    void portalBackEndRefuses();
    void noServiceCarriesOn();
    void itemShowsWhenNothingHolds();
    void windowHoldsWhileShown();
    void itemOffIsRemembered();

private:
    PrivateConfigFolder m_config;
    std::unique_ptr<PrivateSessionBus> m_bus;
};

void TestDisplayAwake::initTestCase()
{
    m_bus = std::make_unique<PrivateSessionBus>();
    if (!m_bus->isRunning())
        QSKIP(qPrintable(QStringLiteral("no private session bus: ") + m_bus->error()));
    // Before the first use of the session bus in this process.
    qputenv("DBUS_SESSION_BUS_ADDRESS", m_bus->address().toUtf8());
}

void TestDisplayAwake::holdAndRelease_data()
{
    QTest::addColumn<QStringList>("options");
    QTest::addColumn<bool>("sandboxed");
    QTest::addColumn<QString>("holdCall");
    QTest::addColumn<QString>("releaseCall");
    QTest::addColumn<QString>("via");
    QTest::newRow("screen saver only") << QStringList() << false << "Inhibit "
                                       << "UnInhibit "
                                       << "screensaver";
    // The portal does not know a program outside a sandbox.
    QTest::newRow("portal outside a sandbox")
        << QStringList{QStringLiteral("--portal")} << false << "Inhibit "
        << "UnInhibit "
        << "screensaver";
    QTest::newRow("portal in a snap")
        << QStringList{QStringLiteral("--portal")} << true << "PortalInhibit "
        << "PortalClose "
        << "portal";
}

void TestDisplayAwake::holdAndRelease()
{
    QFETCH(QStringList, options);
    QFETCH(QString, holdCall);
    QFETCH(QString, releaseCall);
    QFETCH(QString, via);
    QFETCH(bool, sandboxed);
    FakeDesktopServices desktop(m_bus->address(), options);
    QVERIFY2(desktop.isRunning(), qPrintable(desktop.error()));
    const InSnap snap(sandboxed);

    desktop::DisplayAwake awake(QStringLiteral("Lumivar"), QStringLiteral("Licht an"));
    QSignalSpy taken(&awake, &desktop::DisplayAwake::holdTaken);
    awake.setHeld(true);
    awake.setHeld(true); // holding twice is holding once
    QVERIFY(desktop.waitForCount(holdCall, 1));
    QTRY_COMPARE(taken.count(), 1);
    QCOMPARE(taken.at(0).at(0).toString(), via);
    QVERIFY(awake.isHeld());

    awake.setHeld(false);
    QVERIFY(desktop.waitForCount(releaseCall, 1));
    // A second hold is a new request, released with its own cookie or handle.
    awake.setHeld(true);
    QVERIFY(desktop.waitForCount(holdCall, 2));
    QTRY_COMPARE(taken.count(), 2);
    awake.setHeld(false);
    QVERIFY(desktop.waitForCount(releaseCall, 2));

    const QStringList calls = desktop.calls();
    QCOMPARE(calls.size(), 4);
    const auto idOf = [](const QString& call) { return call.section(u' ', 1, 1); };
    QCOMPARE(idOf(calls[1]), idOf(calls[0]));
    QCOMPARE(idOf(calls[3]), idOf(calls[2]));
    QVERIFY(idOf(calls[0]) != idOf(calls[2]));
    if (via == QLatin1String("portal"))
        QCOMPARE(calls[0].section(u' ', 2), QStringLiteral("8|Licht an")); // the idle flag
    else
        QCOMPARE(calls[0].section(u' ', 2), QStringLiteral("Lumivar|Licht an"));
}

void TestDisplayAwake::sessionManagerHolds()
{
    PrivateGnomeSession gnome(m_bus->address());
    if (!gnome.isRunning())
        QSKIP(qPrintable(gnome.error()));
    // A screen saver on the bus too, as GNOME has one: the session manager comes first.
    FakeDesktopServices desktop(m_bus->address(), {QStringLiteral("--portal")});
    QVERIFY2(desktop.isRunning(), qPrintable(desktop.error()));
    QVERIFY(!gnome.isInhibited(8));

    desktop::DisplayAwake awake(QStringLiteral("Lumivar"), QStringLiteral("Licht an"));
    QSignalSpy taken(&awake, &desktop::DisplayAwake::holdTaken);
    for (int round = 1; round <= 2; ++round) {
        awake.setHeld(true);
        QTRY_COMPARE(taken.count(), round);
        QCOMPARE(taken.at(round - 1).at(0).toString(), QStringLiteral("session"));
        QVERIFY(gnome.isInhibited(8));
        QCOMPARE(gnome.inhibitors(), QStringList{QStringLiteral("org.lumivar.Lumivar|8|Licht an")});
        awake.setHeld(false);
        QTRY_VERIFY(!gnome.isInhibited(8));
        QCOMPARE(gnome.inhibitors(), QStringList());
    }
    QCOMPARE(desktop.calls(), QStringList());
}

void TestDisplayAwake::sessionManagerDoesNotHold_data()
{
    QTest::addColumn<QString>("option");
    QTest::addColumn<QString>("release");
    QTest::newRow("answers an error") << "--session-manager-refuses" << QString();
    QTest::newRow("does not inhibit") << "--session-manager-idle"
                                      << "SessionUninhibit 1";
}

void TestDisplayAwake::sessionManagerDoesNotHold()
{
    QFETCH(QString, option);
    QFETCH(QString, release);
    FakeDesktopServices desktop(m_bus->address(), {option});
    QVERIFY2(desktop.isRunning(), qPrintable(desktop.error()));
    desktop::DisplayAwake awake(QStringLiteral("Lumivar"), QStringLiteral("Licht an"));
    QSignalSpy taken(&awake, &desktop::DisplayAwake::holdTaken);
    awake.setHeld(true);
    QTRY_COMPARE(taken.count(), 1);
    QCOMPARE(taken.at(0).at(0).toString(), QStringLiteral("screensaver"));
    awake.setHeld(false);
    QVERIFY(desktop.waitForCount(QStringLiteral("UnInhibit "), 1));
    const QStringList calls = desktop.calls();
    QCOMPARE(calls.value(0).section(u' ', 2),
             QStringLiteral("org.lumivar.Lumivar|0|8|Licht an")); // the idle flag, no window
    // A cookie that does not hold is given back before the next way is asked.
    const QStringList expected =
        release.isEmpty() ? QStringList{QStringLiteral("Inhibit 1 Lumivar|Licht an")}
                          : QStringList{release, QStringLiteral("Inhibit 1 Lumivar|Licht an")};
    QCOMPARE(calls.mid(1, expected.size()), expected);
}

void TestDisplayAwake::releasedBeforeTheAnswer()
{
    // The screen saver answers the first request only after 3 s; the light was minimised at once.
    FakeDesktopServices desktop(m_bus->address(), {QStringLiteral("--hang-first")});
    QVERIFY2(desktop.isRunning(), qPrintable(desktop.error()));
    desktop::DisplayAwake awake(QStringLiteral("Lumivar"), QStringLiteral("Licht an"));
    awake.setHeld(true);
    QTest::qWait(100);
    awake.setHeld(false);
    awake.setHeld(true); // and shown again while the first answer is still to come
    awake.setHeld(false);
    QVERIFY(desktop.waitForCount(QStringLiteral("UnInhibit 1"), 1, 8000));
    QTest::qWait(200);
    QCOMPARE(desktop.calls(), QStringList({QStringLiteral("Inhibit 1 Lumivar|Licht an"),
                                           QStringLiteral("UnInhibit 1")}));
}

void TestDisplayAwake::portalBackEndRefuses_data()
{
    QTest::addColumn<bool>("screenSaver");
    QTest::newRow("the screen saver takes it") << true;
    QTest::newRow("nothing else holds") << false;
}

void TestDisplayAwake::portalBackEndRefuses()
{
    QFETCH(bool, screenSaver);
    QStringList options{QStringLiteral("--portal"), QStringLiteral("--portal-refuses")};
    if (!screenSaver)
        options << QStringLiteral("--no-screensaver");
    FakeDesktopServices desktop(m_bus->address(), options);
    QVERIFY2(desktop.isRunning(), qPrintable(desktop.error()));
    const InSnap snap(true);
    desktop::DisplayAwake awake(QStringLiteral("Lumivar"), QStringLiteral("Licht an"));
    QSignalSpy taken(&awake, &desktop::DisplayAwake::holdTaken);
    QSignalSpy failed(&awake, &desktop::DisplayAwake::holdFailed);
    awake.setHeld(true);
    QVERIFY(desktop.waitForCount(QStringLiteral("PortalRefused "), 1));
    if (screenSaver) {
        QVERIFY(desktop.waitForCount(QStringLiteral("Inhibit "), 1));
        QTRY_COMPARE(taken.count(), 2);
        QCOMPARE(taken.at(1).at(0).toString(), QStringLiteral("screensaver"));
        awake.setHeld(false);
        QVERIFY(desktop.waitForCount(QStringLiteral("UnInhibit "), 1));
    } else {
        QTRY_COMPARE(failed.count(), 1);
        QVERIFY2(failed.at(0).at(0).toString().contains(QLatin1String("refused (response 2)")),
                 qPrintable(failed.at(0).at(0).toString()));
        awake.setHeld(false);
    }
    QTest::qWait(200);
    QCOMPARE(desktop.count(QStringLiteral("PortalClose ")), 0); // the request is gone already
}

void TestDisplayAwake::noServiceCarriesOn()
{
    desktop::DisplayAwake awake(QStringLiteral("Lumivar"), QStringLiteral("Licht an"));
    QSignalSpy failed(&awake, &desktop::DisplayAwake::holdFailed);
    QSignalSpy taken(&awake, &desktop::DisplayAwake::holdTaken);
    awake.setHeld(true);
    QTRY_COMPARE(failed.count(), 1);
    awake.setHeld(false);
    awake.setHeld(true);
    QTRY_COMPARE(failed.count(), 2);
    QCOMPARE(taken.count(), 0);
    QVERIFY(awake.isHeld()); // still wanted: nothing broke
}

void TestDisplayAwake::windowHoldsWhileShown()
{
    FakeDesktopServices desktop(m_bus->address());
    QVERIFY2(desktop.isRunning(), qPrintable(desktop.error()));
    const QString hold = QStringLiteral("Inhibit ");
    const QString release = QStringLiteral("UnInhibit ");
    WindowFixture f;
    LumivarFenster& w = *f.window;
    QCOMPARE(desktop.count(hold), 0); // nothing before the window shows
    f.open();
    QVERIFY(desktop.waitForCount(hold, 1));

    w.showMinimized();
    QVERIFY(desktop.waitForCount(release, 1));
    QVERIFY(!w.holdsDisplayAwake());
    w.showNormal();
    QVERIFY(desktop.waitForCount(hold, 2));

    // The light alone still needs the screen.
    w.BedienelementeEinUndAusblenden();
    QVERIFY(w.holdsDisplayAwake());
    w.BedienelementeEinUndAusblenden();

    // The Window menu's item turns it off and on.
    QAction* item = f.menuBar.item(QStringLiteral("WindowKeepAwake"));
    item->trigger();
    QVERIFY(!item->isChecked());
    QVERIFY(desktop.waitForCount(release, 2));
    w.showMinimized();
    w.showNormal();
    item->trigger();
    QVERIFY(desktop.waitForCount(hold, 3));

    // Closing releases it before the program could end.
    w.close();
    QVERIFY(desktop.waitForCount(release, 3, 1000));
    QTest::qWait(200);
    QCOMPARE(desktop.count(hold), 3);
    QCOMPARE(desktop.count(release), 3);
    QCOMPARE(f.prefs.GetPref(QStringLiteral("LumivarBildschirmWachHalten"), false), true);
}

void TestDisplayAwake::itemOffIsRemembered()
{
    FakeDesktopServices desktop(m_bus->address());
    QVERIFY2(desktop.isRunning(), qPrintable(desktop.error()));
    WindowFixture f;
    f.prefs.parse("LumivarBildschirmWachHalten=False\n");
    f.open();
    QAction* item = f.menuBar.item(QStringLiteral("WindowKeepAwake"));
    QVERIFY(!item->isChecked());
    QTest::qWait(500);
    QCOMPARE(desktop.calls(), QStringList());
    // Choosing it again is kept at once, as a moved slider is.
    QSignalSpy stored(f.window.get(), &LumivarFenster::stateStored);
    item->trigger();
    QCOMPARE(stored.count(), 1);
    QCOMPARE(f.prefs.GetPref(QStringLiteral("LumivarBildschirmWachHalten"), false), true);
    QVERIFY(desktop.waitForCount(QStringLiteral("Inhibit "), 1));
    item->trigger();
    f.window->close();
    QCOMPARE(f.prefs.GetPref(QStringLiteral("LumivarBildschirmWachHalten"), true), false);
}

void TestDisplayAwake::itemShowsWhenNothingHolds()
{
    WindowFixture f;
    f.open();
    QAction* item = f.menuBar.item(QStringLiteral("WindowKeepAwake"));
    QTRY_VERIFY(!item->isEnabled());
    QVERIFY(!item->isChecked());
    QCOMPARE(item->toolTip(), AppText::kWachHaltenNichtMöglich());

    // A desktop service that comes later is asked at the next showing.
    FakeDesktopServices desktop(m_bus->address());
    QVERIFY2(desktop.isRunning(), qPrintable(desktop.error()));
    f.window->showMinimized();
    f.window->showNormal();
    QVERIFY(desktop.waitForCount(QStringLiteral("Inhibit "), 1));
    QTRY_VERIFY(item->isEnabled());
    QVERIFY(item->isChecked());
    QVERIFY(item->toolTip() != AppText::kWachHaltenNichtMöglich());
    f.window->close();
    QCOMPARE(f.prefs.GetPref(QStringLiteral("LumivarBildschirmWachHalten"), false), true);
}

QTEST_MAIN(TestDisplayAwake)
#include "TestDisplayAwake.moc"
