// SPDX-License-Identifier: MIT
// Opening and closing the main window against the store, and the real program's start and quit:
// quitting by signal saves like quitting from the menu, and a broken preferences file never
// stops the start.
#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QProcess>
#include <QRegularExpression>
#include <QScreen>
#include <QSignalSpy>
#include <QSlider>
#include <QTemporaryDir>
#include <QTest>
#include <QTimer>

#include <csignal>
#include <optional>
#include <sys/stat.h>
#include <unistd.h>

#include "app/App.h"
#include "platform/Controls.h"
#include "support/Desktop.h"
#include "support/Fixtures.h"
#include "support/FullTmpfs.h"
#include "support/XServer.h"
#include "text/Texts.h"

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

// A copy of file that every user can reach, in a folder of its own: the checkout may lie in a
// folder that only its owner can enter (a home folder of mode 0700, the suite run as root), and
// another user cannot run the build's program there. Empty when it cannot be made.
QString reachableCopy(const QTemporaryDir& folder, const QString& file)
{
    const QString copy = folder.filePath(QFileInfo(file).fileName());
    const QFileDevice::Permissions everyone = QFileDevice::ReadOwner | QFileDevice::WriteOwner |
                                              QFileDevice::ExeOwner | QFileDevice::ReadGroup |
                                              QFileDevice::ExeGroup | QFileDevice::ReadOther |
                                              QFileDevice::ExeOther;
    if (!folder.isValid() || !QFile::setPermissions(folder.path(), everyone) ||
        !QFile::copy(file, copy) || !QFile::setPermissions(copy, everyone))
        return QString();
    return copy;
}

// Starts the program with its preferences in configHome (as the user uid, when given, from a
// copy that user can reach), waits until it can take signals, sends the signal and waits for the
// end.
RunResult runAndSignal(const QString& configHome, int signal, std::optional<uid_t> uid = {})
{
    QProcess process;
    QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
    env.insert("XDG_CONFIG_HOME", configHome);
    env.insert("QT_QPA_PLATFORM", "offscreen");
    QString program = QStringLiteral(LUMIVAR_EXECUTABLE);
    QTemporaryDir reachable(QDir::temp().filePath(QStringLiteral("lumivar-program-XXXXXX")));
    RunResult result;
    if (uid) {
        process.setChildProcessModifier([uid] {
            if (::setgid(*uid) != 0 || ::setuid(*uid) != 0)
                ::_exit(99);
        });
        program = reachableCopy(reachable, program);
        // The sanitizers' suppressions, which a sanitizer build reads at its start, likewise.
        const QString leaks = env.value(QStringLiteral("LSAN_OPTIONS"));
        static const QRegularExpression suppressions(QStringLiteral("suppressions=([^:]+)"));
        const QRegularExpressionMatch named = suppressions.match(leaks);
        if (named.hasMatch()) {
            const QString copy = reachableCopy(reachable, named.captured(1));
            env.insert(
                QStringLiteral("LSAN_OPTIONS"),
                QString(leaks).replace(named.capturedStart(1), named.capturedLength(1), copy));
        }
        if (program.isEmpty()) {
            result.stderrText = "no copy of the program in " + reachable.path().toLocal8Bit();
            return result;
        }
    }
    process.setProcessEnvironment(env);
    process.start(program, {});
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

// Starts the program on the X server with its preferences in configHome (and the environment's
// variables given); the id of its window, or
// an empty text (after a warning with the program's stderr) when none appears.
QString startOnServer(const XServer& x, const QString& configHome, QProcess& program,
                      const QList<QPair<QString, QString>>& variables = {})
{
    QProcessEnvironment env = x.environment();
    env.insert("XDG_CONFIG_HOME", configHome);
    for (const auto& [name, value] : variables)
        env.insert(name, value);
    program.setProcessEnvironment(env);
    program.start(QStringLiteral(LUMIVAR_EXECUTABLE), {});
    if (!program.waitForStarted(10000))
        return QString();
    const QString window =
        x.waitForWindow(QFileInfo(QStringLiteral(LUMIVAR_EXECUTABLE)).fileName(), 20000);
    if (window.isEmpty())
        qWarning("no window: %s", program.readAllStandardError().constData());
    return window;
}

QByteArray readFile(const QString& path)
{
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

QRect availableArea()
{
    return QGuiApplication::primaryScreen()->availableGeometry();
}

// The timers of the window that are running.
int activeTimers(const QObject& window)
{
    const QList<QTimer*> timers = window.findChildren<QTimer*>();
    return int(std::count_if(timers.begin(), timers.end(),
                             [](const QTimer* timer) { return timer->isActive(); }));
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
    void refusedPreferencesAreNeverWritten_data();
    void refusedPreferencesAreNeverWritten();
    void hostileFiles_data();
    void hostileFiles();
    void placement_data();
    void placement();
    void changeIsStoredAfterDelay_data();
    void changeIsStoredAfterDelay();
    void burstOfChangesStoresOnce();
    void storedInFullScreenKeepsBounds();
    void changeSurvivesAbruptEnd_data();
    void changeSurvivesAbruptEnd();
    void placementAtFirstRunIsNoChange();
    void fitsTheScreenAtScaleFactor2();
    void fullDiskAtQuitKeepsFile();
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
    QCOMPARE(f.prefs.PrefsDict().size(), kStoredKeys);
    QCOMPARE(f.prefs.PrefsDict().keyAt(14), QStringLiteral("LumivarFensterBildschirm"));
    QCOMPARE(f.prefs.PrefsDict().keyAt(15), QStringLiteral("LumivarBildschirmWachHalten"));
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
    f.lightSystem->open(options);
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
    QTest::addColumn<bool>("fits");
    const QSize a = available();
    // A size within the main screen's available area, equality allowed, is applied as it is
    // (the frame does not count), and left and top without a check against the screens.
    QTest::newRow("smaller") << QSize(700, 500) << true;
    QTest::newRow("the available area less 100") << a - QSize(100, 100) << true;
    QTest::newRow("equal to the available area") << a << true;
    QTest::newRow("the available width, lower") << QSize(a.width(), 500) << true;
    // A larger one is ignored as a whole: the window keeps its first size, and left and top.
    QTest::newRow("one wider") << QSize(a.width() + 1, 500) << false;
    QTest::newRow("height one more") << QSize(600, a.height() + 1) << false;
    QTest::newRow("from a far larger screen") << QSize(7680, 4320) << false;
}

void TestLifecycle::sizeTest()
{
    QFETCH(QSize, stored);
    QFETCH(bool, fits);
    WindowFixture f;
    storeAll(f.prefs, stored);
    // Where the platform knows the frame before the window is shown (as here), the first frame
    // is drawn at the fitted size already.
    QRect atFirstFrame;
    connect(f.window.get(), &LumivarFenster::firstFramePainted, f.window.get(),
            [&] { atFirstFrame = f.window->geometry(); });
    const QSize first = f.window->size(); // the light's 804 x 578 and the menu bar
    f.open();
    QTRY_VERIFY(atFirstFrame.isValid());
    LumivarFenster& w = *f.window;
    QCOMPARE(atFirstFrame, w.geometry());
    QCOMPARE(w.geometry(), QRect(QPoint(40, 30), fits ? stored : first));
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

    light::LightModel model;
    light::LightSwitch lightSwitch;
    LumivarFenster again(App::WindowSwitches(f.traits), f.prefs, f.menuBar, model, lightSwitch);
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
    QCOMPARE(saved.count('\n'), kStoredKeys);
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

void TestLifecycle::refusedPreferencesAreNeverWritten_data()
{
    QTest::addColumn<QString>("kind");
    QTest::newRow("folder") << "folder";
    QTest::newRow("over 1 MiB") << "over 1 MiB";
    QTest::newRow("unreadable to the user") << "unreadable";
}

void TestLifecycle::refusedPreferencesAreNeverWritten()
{
    QFETCH(QString, kind);
    QTemporaryDir config;
    const QString path = QDir(config.path()).filePath(App::PrefsFileName());
    // Settings and keys of another program that a file of defaults would lose.
    const QByteArray content = "LumivarFensterRot1=7\nLumivarErsterAufruf=False\nMine=1\n" +
                               QByteArray(kind == "over 1 MiB" ? 1024 * 1024 : 0, '\n');
    std::optional<uid_t> user;
    if (kind == "folder") {
        QVERIFY(QDir().mkpath(path + "/inside"));
    } else {
        QFile file(path);
        QVERIFY(file.open(QIODevice::WriteOnly) && file.write(content) == content.size());
    }
    if (kind == "unreadable") {
        // Root reads any file: the program runs as an unprivileged user who owns the folder
        // and the file, but may not read the file.
        if (::geteuid() != 0)
            QSKIP("needs root to run the program as another user");
        user = 65534; // nobody
        const QByteArray folder = QFile::encodeName(config.path());
        const QByteArray file = QFile::encodeName(path);
        QVERIFY(::chown(folder.constData(), *user, *user) == 0 &&
                ::chown(file.constData(), *user, *user) == 0 && ::chmod(file.constData(), 0) == 0);
    }

    const RunResult run = runAndSignal(config.path(), SIGTERM, user);
    QCOMPARE(run.exitStatus, QProcess::NormalExit);
    QCOMPARE(run.exitCode, 0);
    // One line says it all; no save is tried.
    const QString errors = QString::fromLocal8Bit(run.stderrText);
    QCOMPARE(
        errors.count(QRegularExpression(textPattern(AppText::kMeldungEinstellungenUnlesbar()))), 1);
    QVERIFY2(!errors.contains(
                 QRegularExpression(textPattern(AppText::kMeldungEinstellungenNichtGespeichert()))),
             run.stderrText);
    if (kind == "folder") {
        QVERIFY(QFileInfo::exists(path + "/inside"));
    } else {
        QFile::setPermissions(path, QFileDevice::ReadOwner | QFileDevice::WriteOwner);
        QCOMPARE(readFile(path), content);
    }
    QCOMPARE(QDir(config.path()).entryList(QDir::AllEntries | QDir::Hidden | QDir::NoDotAndDotDot),
             QStringList{App::PrefsFileName()});
}

void TestLifecycle::hostileFiles_data()
{
    QTest::addColumn<QString>("kind");
    QTest::addColumn<QByteArray>("content");
    QTest::addColumn<bool>("unreadable"); // defaults and one line on stderr
    QTest::addColumn<int>("rot1");
    QTest::addColumn<int>("trennlinie");

    const QByteArray overOneMiB = "LumivarFensterRot1=7\n" + QByteArray(1024 * 1024, '\n');
    QByteArray binary;
    for (int i = 0; i < 4096; ++i)
        binary += char((i * 37) % 256);
    const QByteArray huge = "LumivarFensterLeft=2147483647\nLumivarFensterTop=9223372036854775807\n"
                            "LumivarFensterWidth=2147483647\nLumivarFensterHeight=2147483647\n"
                            "LumivarFensterRot1=99999999999999999999\n"
                            "LumivarFensterTrennlinie=2147483648\n";
    const QByteArray negative =
        "LumivarFensterLeft=-2147483648\nLumivarFensterTop=-1e300\n"
        "LumivarFensterWidth=-2147483648\nLumivarFensterHeight=-5\n"
        "LumivarFensterRot1=-5\nLumivarFensterTrennlinie=-9223372036854775808\n";
    QTest::newRow("FIFO") << "FIFO" << QByteArray() << true << 255 << 4000;
    QTest::newRow("link to a device") << "link to /dev/zero" << QByteArray() << true << 255 << 4000;
    QTest::newRow("link to a folder") << "link to a folder" << QByteArray() << true << 255 << 4000;
    QTest::newRow("over 1 MiB") << "file" << overOneMiB << true << 255 << 4000;
    QTest::newRow("binary") << "file" << binary << false << 255 << 4000;
    QTest::newRow("huge numbers") << "file" << huge << false << 255 << 8000;
    QTest::newRow("negative numbers") << "file" << negative << false << 0 << 0;
}

void TestLifecycle::hostileFiles()
{
    QFETCH(QString, kind);
    QFETCH(QByteArray, content);
    QFETCH(bool, unreadable);
    QFETCH(int, rot1);
    QFETCH(int, trennlinie);
    PrivateConfigFolder config;
    const QString path = config.prefsPath();
    const QByteArray native = QFile::encodeName(path);
    if (kind == "FIFO")
        QCOMPARE(mkfifo(native.constData(), 0600), 0);
    else if (kind == "link to /dev/zero")
        QVERIFY(QFile::link("/dev/zero", path));
    else if (kind == "link to a folder")
        QVERIFY(QFile::link(config.path(), path));
    else {
        QFile file(path);
        QVERIFY(file.open(QIODevice::WriteOnly) && file.write(content) == content.size());
    }

    const QRegularExpression said(u'^' + textPattern(AppText::kMeldungEinstellungenUnlesbar()) +
                                  u'$');
    if (unreadable)
        QTest::ignoreMessage(QtWarningMsg, said);
    else
        QTest::failOnWarning(said);
    WindowFixture f;
    {
        const Watchdog watchdog(10);
        f.prefs.ReadPrefs(App::PrefsFileName());
    }
    f.open();
    QCOMPARE(f.window->Rot1Slider()->value(), rot1);
    QCOMPARE(f.window->TrennSlider()->value(), trennlinie);
    // Whatever the file said, the window is where it can be seen.
    QVERIFY2(availableArea().contains(f.window->geometry().topLeft()),
             qPrintable(QStringLiteral("window at %1, %2").arg(f.window->x()).arg(f.window->y())));
}

void TestLifecycle::placement_data()
{
    QTest::addColumn<QPoint>("stored");
    QTest::addColumn<bool>("exact"); // false: centred on the main screen
    const QRect a = availableArea();
    const int w = 600;
    QTest::newRow("inside") << a.topLeft() + QPoint(40, 30) << true;
    QTest::newRow("100 wide on the right edge")
        << QPoint(a.right() + 1 - 100, a.top() + 10) << true;
    QTest::newRow("99 wide on the right edge") << QPoint(a.right() + 1 - 99, a.top() + 10) << false;
    QTest::newRow("100 wide on the left edge") << QPoint(a.left() + 100 - w, a.top() + 10) << true;
    QTest::newRow("99 wide on the left edge") << QPoint(a.left() + 99 - w, a.top() + 10) << false;
    QTest::newRow("50 high at the bottom") << QPoint(a.left() + 10, a.bottom() + 1 - 50) << true;
    QTest::newRow("49 high at the bottom") << QPoint(a.left() + 10, a.bottom() + 1 - 49) << false;
    QTest::newRow("top one above the area") << QPoint(a.left(), a.top() - 1) << false;
    QTest::newRow("left of 5000") << QPoint(5000, a.top()) << false;
    QTest::newRow("top of -5000") << QPoint(a.left(), -5000) << false;
}

void TestLifecycle::placement()
{
    QFETCH(QPoint, stored);
    QFETCH(bool, exact);
    WindowFixture f;
    const QSize size(600, 400);
    storeAll(f.prefs, size);
    f.prefs.SetPref("LumivarFensterLeft", qint64(stored.x()));
    f.prefs.SetPref("LumivarFensterTop", qint64(stored.y()));
    f.open();
    const QRect bounds = f.window->geometry();
    QCOMPARE(bounds.size(), size);
    if (exact && stored.x() > 0 && stored.y() > 0) {
        QCOMPARE(bounds.topLeft(), stored);
    } else if (exact) {
        // The offscreen platform itself nudges a window left of or above its screen by its frame
        // margin (a few pixels); centring would move it hundreds.
        const QPoint nudge = bounds.topLeft() - stored;
        QVERIFY2(nudge.manhattanLength() <= 4,
                 qPrintable(QStringLiteral("moved by %1, %2").arg(nudge.x()).arg(nudge.y())));
    } else {
        const QPoint offset = bounds.center() - availableArea().center();
        QVERIFY2(
            offset.manhattanLength() <= 2,
            qPrintable(QStringLiteral("centre off by %1, %2").arg(offset.x()).arg(offset.y())));
    }
}

void TestLifecycle::changeIsStoredAfterDelay_data()
{
    QTest::addColumn<QString>("change");
    QTest::newRow("colour") << "colour";
    QTest::newRow("temperature") << "temperature";
    QTest::newRow("divider") << "divider";
    QTest::newRow("position") << "position";
    QTest::newRow("size") << "size";
}

void TestLifecycle::changeIsStoredAfterDelay()
{
    QFETCH(QString, change);
    WindowFixture f;
    storeAll(f.prefs, QSize(600, 400));
    f.open();
    LumivarFenster& w = *f.window;
    QSignalSpy stored(&w, &LumivarFenster::stateStored);
    QTest::qWait(50);
    QCOMPARE(activeTimers(w), 0); // nothing changed: nothing runs

    if (change == "colour")
        w.Grün2Slider()->setValue(77);
    else if (change == "temperature")
        w.Farbtemperatur1Slider()->setValue(3000);
    else if (change == "divider")
        w.TrennSlider()->setValue(10);
    else if (change == "position")
        w.move(w.pos() + QPoint(20, 10));
    else
        w.resize(w.size() + QSize(30, 20));
    QCOMPARE(stored.count(), 0); // not at once, but once the change has settled
    QTRY_COMPARE_WITH_TIMEOUT(stored.count(), 1, 5 * LumivarFenster::kSaveDelayMs);
    QCOMPARE(activeTimers(w), 0);

    // What was stored is what the closing step stores.
    const QStringList afterChange = storeEntries(f.prefs);
    w.close();
    QCOMPARE(afterChange, storeEntries(f.prefs));
}

void TestLifecycle::burstOfChangesStoresOnce()
{
    WindowFixture f;
    f.open();
    QSignalSpy stored(f.window.get(), &LumivarFenster::stateStored);
    QSlider* slider = f.window->Rot1Slider();
    // A drag of 1,000 steps over longer than the delay: each step restarts the wait.
    QElapsedTimer clock;
    clock.start();
    for (int i = 0; i < 1000; ++i) {
        slider->setValue(i % 256);
        if (i % 10 == 0)
            QTest::qWait(LumivarFenster::kSaveDelayMs / 60);
    }
    QVERIFY2(clock.elapsed() > LumivarFenster::kSaveDelayMs, "the burst outlasts the delay");
    QCOMPARE(stored.count(), 0);
    QTRY_COMPARE_WITH_TIMEOUT(stored.count(), 1, 5 * LumivarFenster::kSaveDelayMs);
    QCOMPARE(f.prefs.GetPref("LumivarFensterRot1", 0), qint64(999 % 256));

    // A change undone before the delay is over leaves nothing to store.
    slider->setValue(3);
    slider->setValue(999 % 256);
    QCOMPARE(activeTimers(*f.window), 0);
    QTest::qWait(LumivarFenster::kSaveDelayMs + 200);
    QCOMPARE(stored.count(), 1);
}

void TestLifecycle::storedInFullScreenKeepsBounds()
{
    WindowFixture f(BuildTraits::MacOS());
    storeAll(f.prefs, QSize(640, 480));
    f.open();
    QSignalSpy stored(f.window.get(), &LumivarFenster::stateStored);
    // Hiding the controls enters full screen in this flavour; wait for its bounds.
    QTest::mouseClick(f.window->HintergrundCanvas(), Qt::LeftButton, {}, QPoint(10, 10));
    QTRY_COMPARE(f.window->geometry().size(), f.window->screen()->geometry().size());
    f.window->Blau1Slider()->setValue(9);
    QTRY_COMPARE_WITH_TIMEOUT(stored.count(), 1, 5 * LumivarFenster::kSaveDelayMs);
    QCOMPARE(f.prefs.PrefsDict().value("LumivarFensterWidth").toString(), QStringLiteral("640"));
    QCOMPARE(f.prefs.PrefsDict().value("LumivarFensterTop").toString(), QStringLiteral("30"));
    QCOMPARE(f.prefs.GetPref("LumivarFensterBlau1", 0), qint64(9));
}

void TestLifecycle::changeSurvivesAbruptEnd_data()
{
    QTest::addColumn<bool>("killServer");
    QTest::newRow("kill -9") << false;
    QTest::newRow("X server killed") << true;
}

void TestLifecycle::changeSurvivesAbruptEnd()
{
    QFETCH(bool, killServer);
    XServer x({QSize(1280, 800), {}, true, {"xdotool"}}); // with openbox, for xdotool
    if (!x.isRunning())
        QSKIP(qPrintable(x.error()));
    QTemporaryDir config;
    const QString path = QDir(config.path()).filePath(App::PrefsFileName());
    {
        // Not a first run, so no About window takes the keys.
        QFile file(path);
        QVERIFY(file.open(QIODevice::WriteOnly));
        file.write("LumivarErsterAufruf=False\n");
    }
    QProcess program;
    const QString window = startOnServer(x, config.path(), program);
    QVERIFY(!window.isEmpty());

    // The divider one step right; then Tab into the first slider (left red) and one down.
    x.xdotool({"windowactivate", "--sync", window});
    x.xdotool({"key", "--window", window, "Right", "Tab", "Left"});
    // Written while the program runs on, about a second after the last key.
    QVERIFY2(
        QTest::qWaitFor([&] { return readFile(path).contains("LumivarFensterRot1=254\n"); }, 20000),
        readFile(path).constData());
    if (killServer)
        x.kill();
    else
        ::kill(pid_t(program.processId()), SIGKILL);
    QVERIFY(program.waitForFinished(20000));
    if (killServer)
        QCOMPARE(program.exitStatus(), QProcess::NormalExit); // Qt ends it when the display goes

    const QByteArray saved = readFile(path);
    QCOMPARE(saved.count('\n'), kStoredKeys);
    QVERIFY(saved.contains("LumivarFensterTrennlinie=4010\n"));
    QVERIFY(saved.contains("LumivarFensterRot1=254\n"));
}

void TestLifecycle::placementAtFirstRunIsNoChange()
{
    // openbox places a new window when it maps it: a move before the first frame.
    XServer x({QSize(1280, 800), {}, true, {}});
    if (!x.isRunning())
        QSKIP(qPrintable(x.error()));
    QTemporaryDir config;
    const QString path = QDir(config.path()).filePath(App::PrefsFileName());
    QProcess program;
    QVERIFY(!startOnServer(x, config.path(), program).isEmpty());
    // Nothing to save however long it runs; killed now, the next start is a first run again.
    QTest::qWait(3 * LumivarFenster::kSaveDelayMs);
    const bool written = QFileInfo::exists(path);
    ::kill(pid_t(program.processId()), SIGKILL);
    QVERIFY(program.waitForFinished(20000));
    QVERIFY2(!written, readFile(path).constData());
}

// At a scale factor of 2 on a screen of 1080 lines the initial size (604 x 1194 device pixels
// with the menu bar) is taller than the screen: the window opens within it, frame and all.
void TestLifecycle::fitsTheScreenAtScaleFactor2()
{
    XServer x({QSize(1920, 1080), {}, true, {"xwininfo", "xprop"}});
    if (!x.isRunning())
        QSKIP(qPrintable(x.error()));
    QTemporaryDir config;
    QVERIFY(writeFileBytes(QDir(config.path()).filePath(App::PrefsFileName()),
                           "LumivarErsterAufruf=False\n"));
    QProcess program;
    const QString window = startOnServer(x, config.path(), program, {{"QT_SCALE_FACTOR", "2"}});
    QVERIFY(!window.isEmpty());
    // The window in device pixels, with the frame the window manager gives it.
    const auto number = [](const QByteArray& text, const char* pattern) {
        const QRegularExpressionMatch match =
            QRegularExpression(QString::fromLatin1(pattern)).match(QString::fromLatin1(text));
        return match.hasMatch() ? match.captured(1).toInt() : -1;
    };
    QRect inFrame;
    const auto framedOnScreen = [&] {
        QByteArray geometry, extents;
        if (!x.client("xwininfo", {"-id", window}, &geometry) ||
            !x.client("xprop", {"-id", window, "_NET_FRAME_EXTENTS"}, &extents))
            return false;
        const QRegularExpressionMatch frame =
            QRegularExpression(QStringLiteral("= (\\d+), (\\d+), (\\d+), (\\d+)"))
                .match(QString::fromLatin1(extents));
        if (!frame.hasMatch())
            return false; // not framed yet
        const QRect client(number(geometry, "Absolute upper-left X: +(-?\\d+)"),
                           number(geometry, "Absolute upper-left Y: +(-?\\d+)"),
                           number(geometry, "Width: +(\\d+)"), number(geometry, "Height: +(\\d+)"));
        inFrame =
            client.marginsAdded(QMargins(frame.captured(1).toInt(), frame.captured(3).toInt(),
                                         frame.captured(2).toInt(), frame.captured(4).toInt()));
        return QRect(0, 0, 1920, 1080).contains(inFrame);
    };
    QTRY_VERIFY_WITH_TIMEOUT(framedOnScreen(), 10000);
    // Reduced to the screen's height (to a logical unit, two pixels: the frame's margins are
    // rounded to whole units).
    QVERIFY2(inFrame.height() > 1080 - 2 * 2, qPrintable(QString::number(inFrame.height())));
    endProcess(program);
}

void TestLifecycle::fullDiskAtQuitKeepsFile()
{
    QTemporaryDir dir;
    const QString config = dir.filePath("config");
    QVERIFY(QDir().mkpath(config));
    FullTmpfs tmpfs(config);
    if (!tmpfs.error().isEmpty())
        QSKIP(qPrintable(tmpfs.error()));
    // A normal-size store, as a run leaves it, on a file system without a byte to spare.
    const QString path = QDir(config).filePath(App::PrefsFileName());
    const QByteArray old = "LumivarFensterTrennlinie=1234\nLumivarFensterFarbtemperatur2=6600\n"
                           "LumivarFensterBlau2=255\nLumivarFensterGrün2=20\n"
                           "LumivarFensterRot2=20\nLumivarFensterFarbtemperatur1=2700\n"
                           "LumivarFensterBlau1=20\nLumivarFensterGrün1=20\n"
                           "LumivarFensterRot1=99\nLumivarFensterHeight=500\n"
                           "LumivarFensterWidth=700\nLumivarFensterTop=30\n"
                           "LumivarFensterLeft=40\nLumivarErsterAufruf=True\n";
    {
        QFile file(path);
        QVERIFY(file.open(QIODevice::WriteOnly) && file.write(old) == old.size());
    }
    QVERIFY(tmpfs.fill());

    // The program started from this thread shares its mount namespace, so it sees the tmpfs.
    const RunResult run = runAndSignal(config, SIGTERM);
    QCOMPARE(run.exitStatus, QProcess::NormalExit);
    // One line that names the file and why (the reason comes in the user's language).
    const QRegularExpression said(textPattern(AppText::kMeldungEinstellungenNichtGespeichert()) +
                                  u'\n');
    QVERIFY2(said.match(QString::fromLocal8Bit(run.stderrText)).hasMatch(), run.stderrText);
    QCOMPARE(readFile(path), old);
    QCOMPARE(QDir(config).entryList(QDir::Files | QDir::Hidden),
             QStringList({"filler", App::PrefsFileName()}));
}

QTEST_MAIN(TestLifecycle)
#include "TestLifecycle.moc"
