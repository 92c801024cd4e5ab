// SPDX-License-Identifier: MIT
// What the edge light tells the X server beside Qt, on a private Xvfb with two monitors one above
// the other (no window manager, which would only read it): the reserved edges a window's
// _NET_WM_STRUT_PARTIAL holds, as xprop reads them back, and whether a compositing manager runs,
// with and without xcompmgr.
#include <QGuiApplication>
#include <QProcess>
#include <QRegularExpression>
#include <QStandardPaths>
#include <QTest>
#include <QWindow>

#include "desktop/X11Hints.h"
#include "support/Desktop.h"
#include "support/XServer.h"

namespace {
const QRect kUpper(0, 0, 1280, 1024);
const QRect kLower(0, 1024, 1280, 1024);
const QRect kDesktop(0, 0, 1280, 2048);

XServer* g_x = nullptr;

// The twelve numbers of the window's _NET_WM_STRUT_PARTIAL, or none.
QList<int> strutOf(const QWindow& window)
{
    QByteArray output;
    if (!g_x->client(QStringLiteral("xprop"),
                     {QStringLiteral("-id"), QString::number(window.winId()),
                      QStringLiteral("_NET_WM_STRUT_PARTIAL")},
                     &output))
        return {};
    const QRegularExpressionMatch values =
        QRegularExpression(QStringLiteral("= ([0-9, ]+)")).match(QString::fromLatin1(output));
    QList<int> numbers;
    if (values.hasMatch()) {
        for (const QString& number : values.captured(1).split(QStringLiteral(", ")))
            numbers << number.toInt();
    }
    return numbers;
}
} // namespace

class TestX11Hints : public QObject {
    Q_OBJECT
private slots:
    void initTestCase();
    void reservedEdges_data();
    void reservedEdges();
    void compositorRunning();
};

void TestX11Hints::initTestCase()
{
    if (!g_x->isRunning())
        QSKIP(qPrintable(QStringLiteral("no X server: ") + g_x->error()));
    QVERIFY(desktop::x11::available());
}

void TestX11Hints::reservedEdges_data()
{
    // The window's strut as _NET_WM_STRUT_PARTIAL orders it: left, right, top, bottom, then the
    // start and end (the last pixel, inclusive) along each edge in the same order.
    QTest::addColumn<QRect>("screen");
    QTest::addColumn<bool>("topAndBottom");
    QTest::addColumn<QList<int>>("strut");
    // The upper monitor's sides end at its last row: the lower one keeps all of its own.
    QTest::newRow("the upper monitor's sides")
        << kUpper << false << QList<int>{10, 10, 0, 0, 0, 1023, 0, 1023, 0, 0, 0, 0};
    QTest::newRow("the lower monitor's sides")
        << kLower << false << QList<int>{10, 10, 0, 0, 1024, 2047, 1024, 2047, 0, 0, 0, 0};
    // Their shared edge lies inside the desktop: neither reserves it.
    QTest::newRow("the upper monitor, all round")
        << kUpper << true << QList<int>{10, 10, 10, 0, 0, 1023, 0, 1023, 0, 1279, 0, 0};
    QTest::newRow("the lower monitor, all round")
        << kLower << true << QList<int>{10, 10, 0, 10, 1024, 2047, 1024, 2047, 0, 0, 0, 1279};
}

void TestX11Hints::reservedEdges()
{
    QFETCH(QRect, screen);
    QFETCH(bool, topAndBottom);
    QFETCH(QList<int>, strut);
    QWindow window;
    window.setGeometry(screen);
    window.create();
    desktop::x11::reserve(window.winId(),
                            desktop::x11::reservationFor(screen, kDesktop, 10, topAndBottom));
    QCOMPARE(strutOf(window), strut);
    // Taken back: no property left.
    desktop::x11::reserve(window.winId(), {});
    QCOMPARE(strutOf(window), QList<int>());
}

void TestX11Hints::compositorRunning()
{
    // An answer to the question comes also without one: it names no owner.
    QVERIFY(!desktop::x11::compositorRunning());
    if (QStandardPaths::findExecutable(QStringLiteral("xcompmgr")).isEmpty())
        QSKIP("xcompmgr is not installed");
    QProcess compositor;
    compositor.setProcessEnvironment(g_x->environment());
    compositor.start(QStringLiteral("xcompmgr"), {});
    QVERIFY(compositor.waitForStarted(5000));
    QVERIFY(QTest::qWaitFor([] { return desktop::x11::compositorRunning(); }, 10000));
    endProcess(compositor);
    QTRY_VERIFY(!desktop::x11::compositorRunning());
}

int main(int argc, char* argv[])
{
    XServer::Setup setup;
    setup.size = kDesktop.size();
    setup.monitors = {{QStringLiteral("UPPER"), kUpper}, {QStringLiteral("LOWER"), kLower}};
    setup.windowManager = false;
    setup.clients = {QStringLiteral("xprop")};
    XServer x(setup);
    g_x = &x;
    x.useInThisProcess();
    QGuiApplication app(argc, argv);
    TestX11Hints test;
    return QTest::qExec(&test, argc, argv);
}

#include "TestX11Hints.moc"
