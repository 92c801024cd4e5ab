// Opening and closing the main window against the store, and the real program's start and quit:
// quitting by signal saves like quitting from the menu, and a broken preferences file never
// stops the start.
#include <QDir>
#include <QFile>
#include <QProcess>
#include <QScreen>
#include <QSignalSpy>
#include <QSlider>
#include <QTest>

#include <csignal>

#include "app/App.h"
#include "platform/Controls.h"
#include "support/Fixtures.h"

namespace {
QSize available()
{
    return QGuiApplication::primaryScreen()->availableGeometry().size();
}

// A store holding every key the window reads, with the size given.
void storeAll(Prefs& prefs, QSize size)
{
    prefs.SetPref("LumivarFensterLeft", "40");
    prefs.SetPref("LumivarFensterTop", "30");
    prefs.SetPref("LumivarFensterWidth", QString::number(size.width()));
    prefs.SetPref("LumivarFensterHeight", QString::number(size.height()));
    prefs.SetPref("LumivarFensterRot1", "1");
    prefs.SetPref("LumivarFensterGrün1", "2");
    prefs.SetPref("LumivarFensterBlau1", "3");
    prefs.SetPref("LumivarFensterFarbtemperatur1", "2700");
    prefs.SetPref("LumivarFensterRot2", "4");
    prefs.SetPref("LumivarFensterGrün2", "5");
    prefs.SetPref("LumivarFensterBlau2", "6");
    prefs.SetPref("LumivarFensterFarbtemperatur2", "10000");
    prefs.SetPref("LumivarFensterTrennlinie", "1234");
    prefs.SetPref("LumivarErsterAufruf", "False");
}

struct RunResult {
    int exitCode = -1;
    QProcess::ExitStatus exitStatus = QProcess::CrashExit;
    QByteArray stderrText;
};

// Starts the program with its preferences in configHome, waits until it can take signals, sends
// the signal and waits for the end.
RunResult runAndSignal(const QString& configHome, int signal)
{
    QProcess process;
    QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
    env.insert("XDG_CONFIG_HOME", configHome);
    env.insert("QT_QPA_PLATFORM", "offscreen");
    process.setProcessEnvironment(env);
    process.start(QStringLiteral(LUMIVAR_EXECUTABLE), {});
    RunResult result;
    if (!process.waitForStarted(10000))
        return result;
    if (!QTest::qWaitFor([&] { return catchesSignal(process.processId(), signal); }, 20000))
        return result;
    QTest::qWait(300); // let the window open
    ::kill(pid_t(process.processId()), signal);
    if (!process.waitForFinished(20000))
        process.kill();
    result.exitCode = process.exitCode();
    result.exitStatus = process.exitStatus();
    result.stderrText = process.readAllStandardError();
    return result;
}

QByteArray readFile(const QString& path)
{
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}
} // namespace

class TestLifecycle : public QObject {
    Q_OBJECT
private slots:
    void firstStart();
    void restoresEverything();
    void startOptionsSetTheLight();
    void sizeTest_data();
    void sizeTest();
    void closingInFullScreenKeepsBounds();
    void firstFrameIsReportedOnce();
    void hiddenControlsComeBackShown();
    void editedValuesOutOfRange();
    void signalSavesSettings_data();
    void signalSavesSettings();
    void ignoredHangUpStaysIgnored();
    void secondRunRestores();
    void unreadablePreferencesStillStart();
};

void TestLifecycle::firstStart()
{
    PrivateConfigFolder config;
    WindowFixture f;
    f.prefs.ReadPrefs(App::PrefsFileName());
    f.open();
    QCOMPARE(f.aboutShown, 1);
    QCOMPARE(f.window->centralWidget()->size(), QSize(804, 578));
    QCOMPARE(f.window->TrennSlider()->value(), 4000);
    QCOMPARE(f.window->Rot1Feld()->text(), QStringLiteral("255"));
    QCOMPARE(f.window->Blau2Feld()->text(), QStringLiteral("255"));
    QCOMPARE(f.window->Farbtemperatur2Feld()->text(), QStringLiteral("6600"));
    f.window->close();
    QCOMPARE(f.prefs.PrefsDict().size(), 15); // the fourteen and the screen
    QCOMPARE(f.prefs.PrefsDict().keyAt(14), QStringLiteral("LumivarFensterBildschirm"));
    QCOMPARE(f.prefs.GetPref("LumivarErsterAufruf", true), false);
}

// The command line's options win over the stored values, reach the light through the sliders
// (labels, temperature colour, paint) and are saved at closing like any change.
void TestLifecycle::startOptionsSetTheLight()
{
    WindowFixture f;
    storeAll(f.prefs, QSize(700, 500));
    CommandLineOptions options;
    options.leftColour = QColor(16, 32, 48);
    options.rightColour = QColor(0, 0, 255);
    options.leftTemperature = 6600;
    options.rightTemperature = 2700;
    options.divider = 8000;
    f.window->open(options);
    QVERIFY(QTest::qWaitForWindowExposed(f.window.get()));
    LumivarFenster& w = *f.window;
    QCOMPARE(w.Rot1Feld()->text(), QStringLiteral("16"));
    QCOMPARE(w.Blau1Feld()->text(), QStringLiteral("48"));
    QCOMPARE(w.Farbtemperatur2Feld()->text(), QStringLiteral("2700"));
    QCOMPARE(w.Farbtemperatur2Farbe(), LumivarFenster::FarbtemperaturZuRGB(2700));
    QCOMPARE(w.Grün2Slider()->value(), 0);
    QVERIFY(!w.GroupBox1()->isHidden());
    // The divider at its right end: all the window is the left colour.
    const QImage light = f.light();
    QCOMPARE(pixel(light, 0, 0), QColor(16, 32, 48));
    QCOMPARE(pixel(light, light.width() - 1, light.height() - 1), QColor(16, 32, 48));
    w.close();
    QCOMPARE(f.prefs.GetPref("LumivarFensterRot1", 0), 16);
    QCOMPARE(f.prefs.GetPref("LumivarFensterBlau2", 0), 255);
    QCOMPARE(f.prefs.GetPref("LumivarFensterFarbtemperatur2", 0), 2700);
    QCOMPARE(f.prefs.GetPref("LumivarFensterTrennlinie", 0), 8000);
}

void TestLifecycle::restoresEverything()
{
    WindowFixture f;
    const QSize size(700, 500);
    storeAll(f.prefs, size);
    f.open();
    LumivarFenster& w = *f.window;
    QCOMPARE(f.aboutShown, 0);
    QCOMPARE(w.geometry(), QRect(40, 30, 700, 500));
    QCOMPARE(w.Rot1Slider()->value(), 1);
    QCOMPARE(w.Grün1Feld()->text(), QStringLiteral("2"));
    QCOMPARE(w.Blau1Feld()->text(), QStringLiteral("3"));
    QCOMPARE(w.Farbtemperatur1Feld()->text(), QStringLiteral("2700"));
    QCOMPARE(w.Farbtemperatur1Farbe(), QColor(255, 166, 87));
    QCOMPARE(w.Rot2Feld()->text(), QStringLiteral("4"));
    QCOMPARE(w.Grün2Slider()->value(), 5);
    QCOMPARE(w.Blau2Slider()->value(), 6);
    QCOMPARE(w.Farbtemperatur2Farbe(), QColor(201, 218, 255));
    QCOMPARE(w.TrennSlider()->value(), 1234);

    // What was restored is what is stored again.
    w.close();
    QCOMPARE(f.prefs.GetPref("LumivarFensterLeft", 0), qint64(40));
    QCOMPARE(f.prefs.GetPref("LumivarFensterHeight", 0), qint64(500));
    QCOMPARE(f.prefs.GetPref("LumivarFensterFarbtemperatur2", 0), qint64(10000));
}

void TestLifecycle::sizeTest_data()
{
    QTest::addColumn<QSize>("stored");
    QTest::addColumn<bool>("applied");
    const QSize a = available();
    QTest::newRow("equal to the available area") << a << true;
    QTest::newRow("one wider") << a + QSize(1, 0) << false;
    QTest::newRow("height one more") << QSize(600, a.height() + 1) << false;
}

void TestLifecycle::sizeTest()
{
    QFETCH(QSize, stored);
    QFETCH(bool, applied);
    WindowFixture f;
    const QSize initial = f.window->size();
    storeAll(f.prefs, stored);
    f.open();
    QCOMPARE(f.window->size(), applied ? stored : initial);
    // Left and top are applied anyway, without a check against the screens.
    QCOMPARE(f.window->geometry().topLeft(), QPoint(40, 30));
}

void TestLifecycle::closingInFullScreenKeepsBounds()
{
    WindowFixture f(BuildTraits::MacOS());
    storeAll(f.prefs, QSize(640, 480));
    f.open();
    f.window->Rot1Slider()->setValue(200);
    // Hiding the controls enters full screen in this flavour.
    QTest::mouseClick(f.window->HintergrundCanvas(), Qt::LeftButton, {}, QPoint(10, 10));
    QVERIFY(f.window->isFullScreen());
    // The platform applies the full-screen bounds later; close only once they are in place, so
    // that closing with the full-screen bounds would be seen.
    const QRect screen = f.window->screen()->geometry();
    QTRY_COMPARE(f.window->geometry().size(), screen.size());
    f.window->close();
    QCOMPARE(f.prefs.PrefsDict().value("LumivarFensterWidth").toString(), QStringLiteral("640"));
    QCOMPARE(f.prefs.PrefsDict().value("LumivarFensterLeft").toString(), QStringLiteral("40"));
    QCOMPARE(f.prefs.GetPref("LumivarFensterRot1", 0), qint64(200));
}

void TestLifecycle::firstFrameIsReportedOnce()
{
    WindowFixture f;
    QSignalSpy firstFrames(f.window.get(), &LumivarFenster::firstFramePainted);
    f.open();
    QTRY_COMPARE(firstFrames.count(), 1);
    // Later paints, whatever causes them, are not first frames.
    for (int value : {100, 200, 300}) {
        f.window->TrennSlider()->setValue(value);
        QVERIFY(f.window->grab().size().isValid());
        QTest::qWait(20);
    }
    f.window->resize(f.window->size() + QSize(10, 10));
    QTest::qWait(20);
    QCOMPARE(firstFrames.count(), 1);
}

void TestLifecycle::hiddenControlsComeBackShown()
{
    WindowFixture f(BuildTraits::Windows());
    f.open();
    QTest::keyClick(f.window.get(), Qt::Key_Space);
    QVERIFY(!f.window->GroupBox1()->isVisible());
    f.window->close();

    LumivarFenster again(App::WindowSwitches(f.traits), f.prefs, f.menuBar);
    again.open();
    QVERIFY(again.GroupBox1()->isVisible());
    QVERIFY(again.TrennSlider()->isVisible());
    QVERIFY(!again.isFullScreen());
}

void TestLifecycle::editedValuesOutOfRange()
{
    WindowFixture f;
    f.prefs.SetPref("LumivarFensterRot1", "999");
    f.prefs.SetPref("LumivarFensterFarbtemperatur1", "-5");
    f.prefs.SetPref("LumivarFensterTrennlinie", "99999999999999999999");
    f.prefs.SetPref("LumivarFensterWidth", "10");
    f.prefs.SetPref("LumivarFensterHeight", "abc");
    f.open();
    // The sliders hold them at their ranges, the window at its minimum size.
    QCOMPARE(f.window->Rot1Feld()->text(), QStringLiteral("255"));
    QCOMPARE(f.window->Farbtemperatur1Feld()->text(), QStringLiteral("1000"));
    QCOMPARE(f.window->TrennSlider()->value(), 8000);
    QVERIFY(f.window->centralWidget()->width() >= 564);
    QVERIFY(f.window->centralWidget()->height() >= 300);
}

void TestLifecycle::signalSavesSettings_data()
{
    QTest::addColumn<int>("signal");
    QTest::newRow("SIGTERM") << int(SIGTERM);
    QTest::newRow("SIGINT") << int(SIGINT);
    QTest::newRow("SIGHUP") << int(SIGHUP);
}

void TestLifecycle::signalSavesSettings()
{
    QFETCH(int, signal);
    QTemporaryDir config;
    const RunResult run = runAndSignal(config.path(), signal);
    QCOMPARE(run.exitStatus, QProcess::NormalExit);
    QCOMPARE(run.exitCode, 0);
    const QByteArray saved = readFile(QDir(config.path()).filePath(App::PrefsFileName()));
    QCOMPARE(saved.count('\n'), 15); // the fourteen and the screen
    QVERIFY(saved.contains("LumivarErsterAufruf=False\n"));
    QVERIFY(saved.contains("LumivarFensterRot1=255\n"));
}

void TestLifecycle::ignoredHangUpStaysIgnored()
{
    // Started under nohup: the terminal closing (SIGHUP) must not end the program.
    QTemporaryDir config;
    QProcess process;
    QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
    env.insert("XDG_CONFIG_HOME", config.path());
    env.insert("QT_QPA_PLATFORM", "offscreen");
    process.setProcessEnvironment(env);
    process.setChildProcessModifier([] { ::signal(SIGHUP, SIG_IGN); });
    process.start(QStringLiteral(LUMIVAR_EXECUTABLE), {});
    QVERIFY(process.waitForStarted(10000));
    QVERIFY(QTest::qWaitFor([&] { return catchesSignal(process.processId(), SIGTERM); }, 20000));
    QVERIFY(!catchesSignal(process.processId(), SIGHUP));
    ::kill(pid_t(process.processId()), SIGHUP);
    QVERIFY(!process.waitForFinished(500));
    ::kill(pid_t(process.processId()), SIGTERM);
    QVERIFY(process.waitForFinished(20000));
    QCOMPARE(process.exitStatus(), QProcess::NormalExit);
    QCOMPARE(process.exitCode(), 0);
    QVERIFY(QFile::exists(QDir(config.path()).filePath(App::PrefsFileName())));
}

void TestLifecycle::secondRunRestores()
{
    QTemporaryDir config;
    const QString path = QDir(config.path()).filePath(App::PrefsFileName());
    QCOMPARE(runAndSignal(config.path(), SIGTERM).exitCode, 0);
    QByteArray saved = readFile(path);
    saved.replace("LumivarFensterRot1=255", "LumivarFensterRot1=17");
    saved.replace("LumivarFensterTrennlinie=4000", "LumivarFensterTrennlinie=6000");
    {
        QFile file(path);
        QVERIFY(file.open(QIODevice::WriteOnly));
        file.write(saved);
    }
    QCOMPARE(runAndSignal(config.path(), SIGTERM).exitCode, 0);
    const QByteArray again = readFile(path);
    QVERIFY(again.contains("LumivarFensterRot1=17\n"));
    QVERIFY(again.contains("LumivarFensterTrennlinie=6000\n"));
    QCOMPARE(again, saved); // the line order survives too
}

void TestLifecycle::unreadablePreferencesStillStart()
{
    QTemporaryDir config;
    QVERIFY(QDir().mkpath(QDir(config.path()).filePath(App::PrefsFileName())));
    const RunResult run = runAndSignal(config.path(), SIGTERM);
    QCOMPARE(run.exitStatus, QProcess::NormalExit);
    QCOMPARE(run.exitCode, 0);
    QVERIFY2(run.stderrText.contains("cannot read the preferences"), run.stderrText);
    QVERIFY2(run.stderrText.contains("cannot save the preferences"), run.stderrText);
}

QTEST_MAIN(TestLifecycle)
#include "TestLifecycle.moc"
