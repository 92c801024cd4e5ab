// SPDX-License-Identifier: MIT
// The edge light as layer surfaces on real compositors: a private headless sway (wlroots), and
// with --kwin a headless KWin. On both: what the compositor configures the band's surfaces with,
// and that "keep clear" keeps a maximised window inside the band. On sway also what it shows on
// the screen (its own screenshot through grim) and that the band takes no click from the window
// under it (a virtual pointer of the test's own).
#include <QApplication>
#include <QImage>
#include <QSignalSpy>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QTest>

#include <cstring>
#include <linux/input-event-codes.h>
#include <wayland-client.h>

#include "edgelight/EdgeLight.h"
#include "edgelight/LayerShellBand.h"
#include "support/Desktop.h"
#include "support/Fixtures.h"
#include "wlr-virtual-pointer-unstable-v1-client-protocol.h"

namespace {
const QColor kLeft(250, 190, 90);
const QColor kRight(80, 170, 250);

// A pointer device of the test's own on the compositor (on a connection of its own, as a
// device is no client of Qt's): sway's headless outputs have none.
class VirtualPointer {
public:
    VirtualPointer() : m_display(wl_display_connect(nullptr))
    {
        if (!m_display)
            return;
        wl_registry* registry = wl_display_get_registry(m_display);
        wl_registry_add_listener(registry, &kListener, this);
        wl_display_roundtrip(m_display);
        wl_registry_destroy(registry);
        if (m_manager)
            m_pointer = zwlr_virtual_pointer_manager_v1_create_virtual_pointer(m_manager, nullptr);
        wl_display_roundtrip(m_display);
    }
    ~VirtualPointer()
    {
        if (m_pointer)
            zwlr_virtual_pointer_v1_destroy(m_pointer);
        if (m_manager)
            zwlr_virtual_pointer_manager_v1_destroy(m_manager);
        if (m_display)
            wl_display_disconnect(m_display);
    }
    VirtualPointer(const VirtualPointer&) = delete;
    VirtualPointer& operator=(const VirtualPointer&) = delete;

    bool isReady() const { return m_pointer != nullptr; }

    // Moves to at on a screen of the given size and clicks the left button there.
    void click(QPoint at, QSize screen)
    {
        zwlr_virtual_pointer_v1_motion_absolute(m_pointer, ++m_time, uint32_t(at.x()),
                                                uint32_t(at.y()), uint32_t(screen.width()),
                                                uint32_t(screen.height()));
        zwlr_virtual_pointer_v1_frame(m_pointer);
        zwlr_virtual_pointer_v1_button(m_pointer, ++m_time, BTN_LEFT, 1);
        zwlr_virtual_pointer_v1_frame(m_pointer);
        zwlr_virtual_pointer_v1_button(m_pointer, ++m_time, BTN_LEFT, 0);
        zwlr_virtual_pointer_v1_frame(m_pointer);
        wl_display_roundtrip(m_display);
    }

private:
    static void announced(void* data, wl_registry* registry, uint32_t name, const char* interface,
                          uint32_t /*version*/)
    {
        auto* self = static_cast<VirtualPointer*>(data);
        if (!self->m_manager &&
            std::strcmp(interface, zwlr_virtual_pointer_manager_v1_interface.name) == 0) {
            self->m_manager = static_cast<zwlr_virtual_pointer_manager_v1*>(
                wl_registry_bind(registry, name, &zwlr_virtual_pointer_manager_v1_interface, 1));
        }
    }
    static void withdrawn(void* /*data*/, wl_registry* /*registry*/, uint32_t /*name*/) {}
    static constexpr wl_registry_listener kListener = {announced, withdrawn};

    wl_display* m_display;
    zwlr_virtual_pointer_manager_v1* m_manager = nullptr;
    zwlr_virtual_pointer_v1* m_pointer = nullptr;
    uint32_t m_time = 0;
};

// Counts the mouse presses a widget gets.
struct PressCounter : QObject {
    int count = 0;
    bool eventFilter(QObject* watched, QEvent* event) override
    {
        if (event->type() == QEvent::MouseButtonPress)
            ++count;
        return QObject::eventFilter(watched, event);
    }
};

bool near(QRgb pixel, const QColor& colour)
{
    return std::abs(qRed(pixel) - colour.red()) <= 2 &&
           std::abs(qGreen(pixel) - colour.green()) <= 2 &&
           std::abs(qBlue(pixel) - colour.blue()) <= 2;
}
} // namespace

class TestLayerShell : public QObject {
    Q_OBJECT
public:
    // One of the two compositors runs (or was tried).
    TestLayerShell(const PrivateSway* sway, const PrivateKWin* kwin) : m_sway(sway), m_kwin(kwin) {}

private slots:
    void initTestCase();
    void bandCoversItsEdges_data();
    void bandCoversItsEdges();
    void keepClearReservesTheBand();
    void clicksReachTheWindowBelow();
    void theProgramsEdgeLight();

private:
    // The compositor's screen as grim captures it; a null image when it cannot.
    QImage screenshot();
    // Whether the screen shows band's light exactly: lit pixels in the light of their side of the
    // divider, the rest not (the smoothed pixels along the inner edge aside).
    QString mismatch(const edgelight::LayerShellBand& band, const QColor& left,
                     const QColor& right);

    const PrivateSway* m_sway;
    const PrivateKWin* m_kwin;
    QTemporaryDir m_dir;
};

void TestLayerShell::initTestCase()
{
    if (m_kwin && !m_kwin->isRunning())
        QSKIP(qPrintable(QStringLiteral("no headless KWin: ") + m_kwin->error()));
    const QString problem = m_sway ? swayClientProblem(*m_sway) : QString();
    if (!problem.isEmpty())
        QSKIP(qPrintable(problem));
    if (!QGuiApplication::platformName().startsWith(QLatin1String("wayland")))
        QSKIP("Qt's wayland platform did not load");
    if (m_sway && QStandardPaths::findExecutable(QStringLiteral("grim")).isEmpty())
        QSKIP("grim is not installed");
    QVERIFY(edgelight::LayerShellBand::available());
}

QImage TestLayerShell::screenshot()
{
    const QString file = m_dir.filePath(QStringLiteral("screen.png"));
    QFile::remove(file);
    QProcess grim;
    grim.setProcessEnvironment(m_sway->clientEnvironment());
    grim.setProcessChannelMode(QProcess::ForwardedChannels);
    grim.start(QStringLiteral("grim"), {file});
    if (!grim.waitForFinished(10000) || grim.exitCode() != 0)
        return QImage();
    return QImage(file);
}

QString TestLayerShell::mismatch(const edgelight::LayerShellBand& band, const QColor& left,
                                 const QColor& right)
{
    const QImage screen = screenshot();
    if (screen.size() != band.band().outer.size())
        return QStringLiteral("a screenshot of %1 x %2").arg(screen.width()).arg(screen.height());
    const QRegion& region = band.band().region;
    const QRegion smoothed = band.band().reach - region;
    // A smoothed paint covers the pixels along the inner edge in part, on either side of it.
    const auto alongTheEdge = [&](QPoint p) {
        const bool lit = region.contains(p);
        for (const QPoint step : {QPoint(1, 0), QPoint(-1, 0), QPoint(0, 1), QPoint(0, -1)}) {
            if (region.contains(p + step) != lit && band.band().outer.contains(p + step))
                return true;
        }
        return smoothed.contains(p);
    };
    const int split = band.splitColumn();
    // Every pixel of the band's edges, and a grid over the rest.
    for (int y = 0; y < screen.height(); ++y) {
        for (int x = 0; x < screen.width(); ++x) {
            const bool edge = x < 3 || y < 3 || x >= screen.width() - 3 || y >= screen.height() - 3;
            if ((!edge && (x % 5 != 0 || y % 5 != 0)) || alongTheEdge(QPoint(x, y)))
                continue;
            const QRgb pixel = screen.pixel(x, y);
            const QColor& light = x < split ? left : right;
            const bool lit = region.contains(QPoint(x, y));
            if (lit != near(pixel, light))
                return QStringLiteral("pixel %1,%2 is %3, the band %4 it")
                    .arg(x)
                    .arg(y)
                    .arg(QColor(pixel).name(),
                         lit ? QStringLiteral("lights") : QStringLiteral("leaves"));
        }
    }
    return QString();
}

void TestLayerShell::bandCoversItsEdges_data()
{
    QTest::addColumn<edgelight::Edges>("edges");
    QTest::addColumn<int>("percent");
    QTest::newRow("all edges") << edgelight::Edges::All << 8;
    QTest::newRow("the sides, wide") << edgelight::Edges::Sides << 25;
}

void TestLayerShell::bandCoversItsEdges()
{
    QFETCH(edgelight::Edges, edges);
    QFETCH(int, percent);
    edgelight::LayerShellBand band;
    band.setShape({percent, edges});
    band.setLight(kLeft, kRight, 0.3);
    QSignalSpy shown(&band, &edgelight::LayerShellBand::shown);
    band.show();
    QVERIFY(band.isVisible());
    QVERIFY(shown.wait(10000));
    QVERIFY(band.isShown());

    // The compositor took the strips' sizes as asked: the top and bottom ones as wide as the
    // screen and as deep as the rounded corners, the sides between them.
    const edgelight::Band& geometry = band.band();
    const QSize screen = geometry.outer.size();
    QCOMPARE(screen, band.targetScreen()->geometry().size());
    const int reach = edges == edgelight::Edges::All ? geometry.width + geometry.radius : 0;
    QList<QSize> expected;
    if (edges == edgelight::Edges::All)
        expected << QSize(screen.width(), reach) << QSize(screen.width(), reach);
    expected << QSize(geometry.width, screen.height() - 2 * reach)
             << QSize(geometry.width, screen.height() - 2 * reach);
    QCOMPARE(band.configuredSizes(), expected);
    if (!m_sway)
        return; // KWin's screenshots hang here: the pixels are sway's part

    QTRY_COMPARE_WITH_TIMEOUT(mismatch(band, kLeft, kRight), QString(), 10000);
    // A new light is drawn at once, the divider moved with it.
    band.setLight(kRight, kLeft, 0.8);
    QTRY_COMPARE_WITH_TIMEOUT(mismatch(band, kRight, kLeft), QString(), 10000);

    band.hide();
    QVERIFY(!band.isVisible());
    QTRY_VERIFY_WITH_TIMEOUT(!near(screenshot().pixel(0, 0), kRight), 10000);
}

void TestLayerShell::keepClearReservesTheBand()
{
    // Maximised (on sway: tiled), the window fills what the compositor keeps for windows, its
    // frame aside.
    QWidget window;
    window.resize(200, 100);
    window.showMaximized();
    QVERIFY(QTest::qWaitForWindowExposed(&window));
    QTRY_VERIFY(window.width() > 200 && window.height() > 100); // the compositor's size for it
    const QSize whole = window.size();
    edgelight::LayerShellBand band;
    QSignalSpy shown(&band, &edgelight::LayerShellBand::shown);
    band.show();
    QVERIFY(shown.wait(10000));
    QTest::qWait(500);
    QCOMPARE(window.size(), whole); // over the windows, not beside them

    band.setKeepClear(true);
    QVERIFY(shown.wait(10000));
    const int width = band.band().width;
    QTRY_COMPARE_WITH_TIMEOUT(window.size(), whole - QSize(2 * width, 2 * width), 10000);
    if (m_sway)
        QTRY_COMPARE_WITH_TIMEOUT(mismatch(band, Qt::white, Qt::white), QString(), 10000);
    band.setKeepClear(false);
    QTRY_COMPARE_WITH_TIMEOUT(window.size(), whole, 10000);
    band.setKeepClear(true);
    QVERIFY(shown.wait(10000));
    QTRY_VERIFY_WITH_TIMEOUT(window.size() != whole, 10000);
    band.hide();
    QTRY_COMPARE_WITH_TIMEOUT(window.size(), whole, 10000);
}

void TestLayerShell::clicksReachTheWindowBelow()
{
    if (!m_sway)
        QSKIP("KWin offers no virtual pointer to any client");
    VirtualPointer pointer;
    QVERIFY2(pointer.isReady(), "sway offers no virtual pointer");
    QWidget window; // sway tiles it over the whole screen, under the band
    PressCounter presses;
    window.installEventFilter(&presses);
    window.show();
    QVERIFY(QTest::qWaitForWindowExposed(&window));
    edgelight::LayerShellBand band;
    band.setLight(kLeft, kRight, 0.3);
    QSignalSpy shown(&band, &edgelight::LayerShellBand::shown);
    band.show();
    QVERIFY(shown.wait(10000));
    const edgelight::Band& geometry = band.band();
    // The middle first, where nothing lies over the window; then the band's sides and corners.
    const QList<QPoint> points{geometry.outer.center(),
                               QPoint(geometry.width / 2, geometry.outer.height() / 2),
                               QPoint(geometry.outer.width() / 2, geometry.width / 2),
                               QPoint(geometry.outer.width() - geometry.width / 2,
                                      geometry.outer.height() - geometry.width / 2),
                               QPoint(geometry.width + 2, geometry.width + 2)};
    for (const QPoint& point : points) {
        const int before = presses.count;
        pointer.click(point, geometry.outer.size());
        QTRY_COMPARE_WITH_TIMEOUT(presses.count, before + 1, 10000);
    }
    // The window clicked into (focused and raised by that) and a window opened after the band
    // lie under it. The pointer goes back to the middle, where its image covers no band.
    const int before = presses.count;
    pointer.click(geometry.outer.center(), geometry.outer.size());
    QTRY_COMPARE_WITH_TIMEOUT(presses.count, before + 1, 10000);
    QTRY_COMPARE_WITH_TIMEOUT(mismatch(band, kLeft, kRight), QString(), 10000);
    QWidget later;
    later.show();
    QVERIFY(QTest::qWaitForWindowExposed(&later));
    QTRY_COMPARE_WITH_TIMEOUT(mismatch(band, kLeft, kRight), QString(), 10000);
}

// The program's own edge light, as its menu item and its light system turn it on: layer surfaces
// that take the light as the model changes and go with the light.
void TestLayerShell::theProgramsEdgeLight()
{
    PrivateConfigFolder config;
    WindowFixture f;
    f.prefs.parse("LumivarErsterAufruf=False\n");
    f.open();
    f.window->hide(); // out of the way of the screenshots: the band alone lights
    QAction* item = f.menuBar.item(QStringLiteral("WindowEdgeLight"));
    item->trigger();
    QVERIFY(item->isChecked());
    QCOMPARE(f.lightSystem->edgeLight().layerBands().size(), 1);
    QVERIFY(f.lightSystem->edgeLightOn());
    edgelight::LayerShellBand* band = f.lightSystem->edgeLight().layerBands().front();
    QTRY_VERIFY_WITH_TIMEOUT(band->isShown(), 10000);
    f.lightSystem->model().setValue(scenes::Rot1, 7);
    QCOMPARE(band->leftColour(), f.window->displayedColour(1));
    if (m_sway) {
        QTRY_COMPARE_WITH_TIMEOUT(
            mismatch(*band, f.window->displayedColour(1), f.window->displayedColour(2)), QString(),
            10000);
    }
    f.lightSystem->lightOff();
    QVERIFY(f.lightSystem->edgeLight().layerBands().isEmpty());
    QVERIFY(!item->isChecked());
}

int main(int argc, char* argv[])
{
    const bool kwin = argc > 1 && qstrcmp(argv[1], "--kwin") == 0;
    if (kwin) {
        argv[1] = argv[0]; // the option is not Qt Test's
        ++argv;
        --argc;
    }
    // The compositor starts before the application object connects to it.
    std::unique_ptr<PrivateSway> sway;
    std::unique_ptr<PrivateKWin> kde;
    if (kwin) {
        kde = std::make_unique<PrivateKWin>();
        if (kde->isRunning())
            useWaylandCompositor(kde->runtimeDir(), kde->socket());
    } else {
        sway = std::make_unique<PrivateSway>();
        if (sway->isRunning())
            useWaylandCompositor(sway->runtimeDir(), sway->socket());
    }
    const NoSessionBus noBus;
    QApplication app(argc, argv);
    TestLayerShell test(sway.get(), kde.get());
    return QTest::qExec(&test, argc, argv);
}

#include "TestLayerShell.moc"
