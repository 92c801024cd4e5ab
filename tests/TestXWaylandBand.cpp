// SPDX-License-Identifier: MIT
// The edge light's helper for a Wayland desktop that only has XWayland, on a private Xvfb: the
// program started as the helper shows, changes and hides the bands its input describes, says so
// on its output, passes over lines that are not a band's, and ends with its input.
#include <QGuiApplication>
#include <QImage>
#include <QProcess>
#include <QScreen>
#include <QTest>

#include "edgelight/XWaylandBand.h"
#include "support/Desktop.h"
#include "support/XServer.h"

namespace {
const QSize kScreen(1280, 1024);

XServer* g_x = nullptr;

QColor pixel(QPoint at)
{
    return QGuiApplication::primaryScreen()->grabWindow(0).toImage().pixelColor(at);
}

QByteArray bandLine(int id, const char* left, const char* right)
{
    return QStringLiteral(R"({"band":%1,"show":true,"screen":[0,0,%2,%3],"percent":10,)"
                          R"("edges":"all","keepClear":false,"left":"%4","right":"%5",)"
                          R"("split":0.5})")
               .arg(id)
               .arg(kScreen.width())
               .arg(kScreen.height())
               .arg(QLatin1String(left), QLatin1String(right))
               .toUtf8() +
           '\n';
}

// The helper, as the program on Wayland starts it.
class Helper {
public:
    Helper()
    {
        m_process.setProcessEnvironment(g_x->environment());
        m_process.start(QStringLiteral(LUMIVAR_EXECUTABLE),
                        {QString::fromLatin1(edgelight::XWaylandBand::kHelperArgument)});
    }
    ~Helper() { endProcess(m_process); }
    bool isRunning() { return m_process.waitForStarted(5000); }
    void send(const QByteArray& line) { m_process.write(line); }
    // Waits for the next line it answers, and gives it.
    QByteArray answer()
    {
        if (!QTest::qWaitFor([this] { return m_process.canReadLine(); }, 10000))
            return {};
        return m_process.readLine().trimmed();
    }
    QProcess& process() { return m_process; }

private:
    QProcess m_process;
};
} // namespace

class TestXWaylandBand : public QObject {
    Q_OBJECT
private slots:
    void initTestCase();
    void bandsFollowTheirState();
    void endsWithItsInput();
};

void TestXWaylandBand::initTestCase()
{
    if (!g_x->isRunning())
        QSKIP(qPrintable(QStringLiteral("no X server: ") + g_x->error()));
}

void TestXWaylandBand::bandsFollowTheirState()
{
    Helper helper;
    QVERIFY(helper.isRunning());
    const QPoint topLeft(0, 0), topRight(kScreen.width() - 1, 0);
    const QPoint middle(kScreen.width() / 2, kScreen.height() / 2);
    const QColor root = pixel(middle);

    helper.send(bandLine(1, "#ff0000", "#0000ff"));
    QCOMPARE(helper.answer(), QByteArray(R"({"band":1,"shown":true})"));
    QTRY_COMPARE(pixel(topLeft), QColor(Qt::red));
    QCOMPARE(pixel(topRight), QColor(Qt::blue));
    QCOMPARE(pixel(middle), root);

    // Lines that are no band's, one of them longer than any band's, change nothing.
    helper.send("not a band\n{\"band\":-4,\"show\":true}\n" + QByteArray(20000, 'x') + '\n');
    // The light changes: the band follows.
    helper.send(bandLine(1, "#00ff00", "#0000ff"));
    QTRY_COMPARE(pixel(topLeft), QColor(Qt::green));
    QCOMPARE(helper.process().state(), QProcess::Running);

    helper.send(R"({"band":1,"show":false})" "\n");
    QCOMPARE(helper.answer(), QByteArray(R"({"band":1,"shown":false})"));
    QTRY_COMPARE(pixel(topLeft), root);
}

void TestXWaylandBand::endsWithItsInput()
{
    Helper helper;
    QVERIFY(helper.isRunning());
    helper.send(bandLine(1, "#ff0000", "#0000ff"));
    QCOMPARE(helper.answer(), QByteArray(R"({"band":1,"shown":true})"));
    // The program ends: the helper and its band with it.
    helper.process().closeWriteChannel();
    QVERIFY(helper.process().waitForFinished(5000));
    QCOMPARE(helper.process().exitCode(), 0);
    QTRY_VERIFY(pixel({0, 0}) != QColor(Qt::red));
}

int main(int argc, char* argv[])
{
    XServer::Setup setup;
    setup.size = kScreen;
    setup.windowManager = false;
    XServer x(setup);
    g_x = &x;
    x.useInThisProcess();
    QGuiApplication app(argc, argv);
    TestXWaylandBand test;
    return QTest::qExec(&test, argc, argv);
}

#include "TestXWaylandBand.moc"
