// SPDX-License-Identifier: MIT
// How the light reaches the screen: the frame pacer draws at most once per screen refresh and
// never drops the last change, and what the window shows after changes drawn piece by piece is
// pixel for pixel what a full repaint of it shows.
#include <QApplication>
#include <QDir>
#include <QFile>
#include <QPainter>
#include <QScreen>
#include <QSlider>
#include <QTest>
#include <cstdio>
#include <functional>
#include <optional>
#include <vector>

#include "platform/Controls.h"
#include "platform/FramePacer.h"
#include "support/Fixtures.h"
#include "support/XServer.h"

namespace {
// A top-level widget that counts its paints and remembers the value it painted last.
class Painted : public QWidget {
    Q_OBJECT

public:
    Painted()
    {
        resize(200, 100);
        m_pacer = new platform::FramePacer(this);
    }
    platform::FramePacer* pacer() const { return m_pacer; }
    int value = 0;
    int paints = 0;
    int paintedValue = -1;

protected:
    void paintEvent(QPaintEvent*) override
    {
        ++paints;
        paintedValue = value;
        QPainter(this).fillRect(rect(), QColor(value % 256, 0, 0));
    }

private:
    platform::FramePacer* m_pacer;
};

// One refresh of the widget's screen in whole milliseconds, rounded up.
int refreshMs(const Painted& w)
{
    return int(w.pacer()->intervalNs() / 1000000) + 1;
}

void showPainted(Painted& w)
{
    w.show();
    QVERIFY(QTest::qWaitForWindowExposed(&w));
    QTRY_VERIFY(w.paints > 0);
}

// What the window shows on screen now, as the platform holds it.
QImage onScreen(QWidget* window)
{
    return window->screen()
        ->grabWindow(window->winId())
        .toImage()
        .convertToFormat(QImage::Format_RGB32);
}

// The whole window painted afresh, every part of it as Qt paints it.
QImage fullRepaint(QWidget* window)
{
    platform::setStaticPartsKept(false);
    const QImage image = window->grab().toImage().convertToFormat(QImage::Format_RGB32);
    platform::setStaticPartsKept(true);
    return image;
}

// The threads of this process that Qt's GUI thread pool started. Qt hands large drawings to
// that pool; starting it costs a start of the program time and memory that the light does not
// need.
QStringList pooledThreads()
{
    QStringList pooled;
    const QDir tasks(QStringLiteral("/proc/self/task"));
    for (const QString& task : tasks.entryList(QDir::Dirs | QDir::NoDotAndDotDot)) {
        QFile comm(tasks.filePath(task + QStringLiteral("/comm")));
        if (comm.open(QIODevice::ReadOnly) && comm.readAll().startsWith("Thread (pooled)"))
            pooled << task;
    }
    return pooled;
}
} // namespace

class TestPaint : public QObject {
    Q_OBJECT
private slots:
    void framesStartNoThreadPool(); // first: no other painting may have run before it
    void singleChangeDrawnAtOnce();
    void burstDrawnOncePerRefresh();
    void idleRunsNoTimer();
    void screenMatchesFullRepaint_data();
    void screenMatchesFullRepaint();

private:
    PrivateConfigFolder m_config;
};

void TestPaint::framesStartNoThreadPool()
{
    if (!QDir(QStringLiteral("/proc/self/task")).exists())
        QSKIP("no /proc/self/task to list the threads in");
    QVERIFY2(pooledThreads().isEmpty(), "the pool was started before the window was opened");
    WindowFixture f;
    f.open();
    LumivarFenster& w = *f.window;
    // The first frame, then frames of colour and divider changes, each drawn on its own.
    for (int i = 0; i < 12; ++i) {
        w.Rot1Slider()->setValue(255 - 7 * i);
        w.TrennSlider()->setValue(4000 + 90 * i);
        QTest::qWait(20);
    }
    QCOMPARE(pooledThreads(), QStringList());
}

void TestPaint::singleChangeDrawnAtOnce()
{
    Painted w;
    showPainted(w);
    QTest::qWait(3 * refreshMs(w));
    const int before = w.paints;
    w.value = 7;
    w.update();
    // One pass of the event loop, no waiting: a change after a quiet spell is not held.
    QCoreApplication::processEvents();
    QCOMPARE(w.paints, before + 1);
    QCOMPARE(w.paintedValue, 7);
}

void TestPaint::burstDrawnOncePerRefresh()
{
    Painted w;
    showPainted(w);
    const int interval = refreshMs(w);
    QVERIFY(interval >= 1 && interval <= 1000);
    const int before = w.paints;
    QElapsedTimer clock;
    clock.start();
    // A change every pass of the event loop for a while, as a held key makes them.
    while (clock.elapsed() < 20 * interval) {
        ++w.value;
        w.update();
        QCoreApplication::processEvents();
    }
    const qint64 elapsed = clock.nsecsElapsed();
    const int paints = w.paints - before;
    // A busy machine paints less often, never more.
    QVERIFY2(paints <= elapsed / w.pacer()->intervalNs() + 1,
             qPrintable(QStringLiteral("%1 paints in %2 ms").arg(paints).arg(elapsed / 1000000)));
    QVERIFY(paints >= 2);
    // The last change is drawn, although it came within a refresh of the frame before it.
    QTRY_COMPARE(w.paintedValue, w.value);
}

void TestPaint::idleRunsNoTimer()
{
    Painted w;
    showPainted(w);
    EventCounter timers(w.pacer(), QEvent::Timer);
    for (int i = 0; i < 5; ++i) {
        ++w.value;
        w.update();
        QCoreApplication::processEvents();
    }
    QTRY_COMPARE(w.paintedValue, w.value);
    const int afterLastFrame = timers.count;
    QTest::qWait(5 * refreshMs(w));
    QCOMPARE(timers.count, afterLastFrame);
}

// Each row changes the light step by step, letting frames be drawn between the steps.
void TestPaint::screenMatchesFullRepaint_data()
{
    using Steps = std::function<void(LumivarFenster&, int step)>;
    QTest::addColumn<Steps>("steps");
    QTest::addColumn<bool>("controlsShown");
    const auto key = [](const char16_t code) {
        return [code](LumivarFenster& w, int) { w.Tastendruck(QString(QChar(code)), {}); };
    };
    QTest::newRow("divider right by keys") << Steps(key(29)) << true;
    QTest::newRow("divider left by keys") << Steps(key(28)) << true;
    QTest::newRow("divider by keys, controls hidden") << Steps(key(29)) << false;
    QTest::newRow("divider jumps across both groups") << Steps([](LumivarFenster& w, int i) {
        w.TrennSlider()->setValue(i % 2 ? 1300 + 37 * i : 7900 - 41 * i);
    }) << true;
    QTest::newRow("left red") << Steps([](LumivarFenster& w, int i) {
        w.Rot1Slider()->setValue(255 - 3 * i);
    }) << true;
    QTest::newRow("right green") << Steps([](LumivarFenster& w, int i) {
        w.Grün2Slider()->setValue(20 + 5 * i);
    }) << true;
    QTest::newRow("left red and divider") << Steps([](LumivarFenster& w, int i) {
        w.Rot1Slider()->setValue(255 - 3 * i);
        w.TrennSlider()->setValue(4000 + 60 * i);
    }) << true;
    QTest::newRow("right temperature and divider") << Steps([](LumivarFenster& w, int i) {
        w.TrennSlider()->setValue(4000 - 50 * i);
        w.Farbtemperatur2Slider()->setValue(1000 + 150 * i);
    }) << true;
    QTest::newRow("window resized") << Steps([](LumivarFenster& w, int i) {
        w.resize(w.width() + (i % 2 ? 37 : -23), w.height() + (i % 2 ? 11 : -7));
        w.Grün1Slider()->setValue(i);
    }) << true;
    QTest::newRow("divider to the ends")
        << Steps([](LumivarFenster& w, int i) { w.TrennSlider()->setValue(i % 2 ? 0 : 8000); })
        << true;
}

void TestPaint::screenMatchesFullRepaint()
{
    QFETCH(std::function<void(LumivarFenster&, int)>, steps);
    QFETCH(bool, controlsShown);
    WindowFixture f;
    f.open();
    LumivarFenster& w = *f.window;
    if (!controlsShown) {
        w.BedienelementeEinUndAusblenden();
        w.setWindowState(Qt::WindowNoState);
        QTRY_VERIFY(!w.GroupBox1()->isVisible());
    }
    for (int i = 0; i < 40; ++i) {
        steps(w, i);
        // Some steps are drawn each on its own, others together.
        if (i % 3 == 0)
            QTest::qWait(1);
        else
            QCoreApplication::processEvents();
    }
    QTRY_COMPARE(onScreen(&w), fullRepaint(&w));
}

// With --xvfb the test runs on an X server of its own (Xvfb, no window manager), so that what
// it reads back is what the X server holds; without Xvfb it skips.
int main(int argc, char* argv[])
{
    QStringList args;
    for (int i = 0; i < argc; ++i)
        args << QString::fromLocal8Bit(argv[i]);
    // The server outlives the application, which must be gone before its X server is.
    std::optional<XServer> x;
    if (args.removeAll(QStringLiteral("--xvfb")) > 0) {
        x.emplace(XServer::Setup{QSize(1280, 1024), {}, false, {}});
        if (!x->isRunning()) {
            std::printf("SKIP   : TestPaint: Xvfb could not be started: %s\n",
                        qPrintable(x->error()));
            return 0;
        }
        x->useInThisProcess();
    }
    std::vector<QByteArray> kept;
    std::vector<char*> rest;
    for (const QString& arg : args) {
        kept.push_back(arg.toLocal8Bit());
    }
    for (QByteArray& arg : kept)
        rest.push_back(arg.data());
    int count = int(rest.size());
    int status = 0;
    {
        QApplication app(count, rest.data());
        TestPaint test;
        status = QTest::qExec(&test, count, rest.data());
    }
    return status;
}

#include "TestPaint.moc"
