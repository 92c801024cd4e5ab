// SPDX-License-Identifier: MIT
// The edge light's paint at 3840 x 2160 beside a floor measured in the same run: a bare widget
// that fills the same band in the same two colours. Run on an X server without a compositor the
// band is cut to its shape and painted in rectangles; run headless (offscreen, which composites)
// its middle is transparent and its edge smoothed, and the floor does the same. Also printed:
// how much a change of light repaints, and what a static band costs while nothing changes.
// Qt Test benchmarks: each row prints its time per iteration; they pass or fail nothing.
#include <QElapsedTimer>
#include <QGuiApplication>
#include <QPaintEvent>
#include <QPainter>
#include <QScreen>
#include <QTest>

#include "edgelight/EdgeLightWindow.h"

namespace {
const QSize kScreen(3840, 2160);
const QColor kLeft(255, 20, 20);
const QColor kRight(20, 20, 255);

// The same band as little as it can be painted.
class FloorBand : public QWidget {
public:
    FloorBand(const edgelight::Band& band, bool translucent) : m_band(band), m_smooth(translucent)
    {
        setAttribute(translucent ? Qt::WA_TranslucentBackground : Qt::WA_OpaquePaintEvent);
    }

protected:
    void paintEvent(QPaintEvent*) override
    {
        QPainter g(this);
        const int half = width() / 2;
        if (m_smooth) {
            g.setRenderHint(QPainter::Antialiasing);
            g.setClipRect(0, 0, half, height());
            g.fillPath(m_band.lit, kLeft);
            g.setClipRect(half, 0, width() - half, height());
            g.fillPath(m_band.lit, kRight);
            return;
        }
        g.setClipRegion(m_band.region);
        g.fillRect(0, 0, half, height(), kLeft);
        g.fillRect(half, 0, width() - half, height(), kRight);
    }

private:
    edgelight::Band m_band;
    bool m_smooth;
};

// Counts the paints a widget gets.
class PaintCounter : public QObject {
public:
    explicit PaintCounter(QWidget* watched) { watched->installEventFilter(this); }
    int paints = 0;
    QRegion painted;

protected:
    bool eventFilter(QObject*, QEvent* event) override
    {
        if (event->type() == QEvent::Paint) {
            ++paints;
            painted += static_cast<QPaintEvent*>(event)->region();
        }
        return false;
    }
};

qint64 pixels(const QRegion& region)
{
    qint64 n = 0;
    for (const QRect& r : region)
        n += qint64(r.width()) * r.height();
    return n;
}
} // namespace

class BenchEdgeLight : public QObject {
    Q_OBJECT
private slots:
    void initTestCase();
    void paint_data();
    void paint();
    void repaintsAndIdle();

private:
    std::unique_ptr<edgelight::EdgeLightWindow> m_band;
};

void BenchEdgeLight::initTestCase()
{
    m_band = std::make_unique<edgelight::EdgeLightWindow>();
    m_band->setLight(kLeft, kRight, 0.5);
    qInfo("%s: the band is %s", qPrintable(QGuiApplication::platformName()),
          m_band->isTranslucent() ? "translucent, with smoothed edges"
                                  : "cut to its shape, in rectangles");
}

void BenchEdgeLight::paint_data()
{
    QTest::addColumn<int>("edges");
    QTest::addColumn<bool>("floor");
    for (const auto& [name, edges] : {std::pair{"all four edges", edgelight::Edges::All},
                                      std::pair{"sides only", edgelight::Edges::Sides}}) {
        QTest::addRow("3840 x 2160, 8 %%, %s: Lumivar", name) << int(edges) << false;
        QTest::addRow("3840 x 2160, 8 %%, %s: floor", name) << int(edges) << true;
    }
}

// One full paint of the band, rendered into an image of the screen's size.
void BenchEdgeLight::paint()
{
    QFETCH(int, edges);
    QFETCH(bool, floor);
    const edgelight::Shape shape{edgelight::Shape::kDefaultPercent, edgelight::Edges(edges)};
    m_band->setShape(shape);
    m_band->resize(kScreen);
    const edgelight::Band band(kScreen, shape);
    FloorBand bare(band, m_band->isTranslucent());
    bare.resize(kScreen);
    QWidget* painted = floor ? static_cast<QWidget*>(&bare) : m_band.get();
    QImage image(kScreen, QImage::Format_ARGB32_Premultiplied);
    image.fill(Qt::transparent);
    QBENCHMARK
    {
        painted->render(&image, QPoint(), band.reach);
    }
}

// Not timed: what the screen is asked to repaint for a change of light, and what a band that
// does not change costs while it is shown.
void BenchEdgeLight::repaintsAndIdle()
{
    m_band->setShape({});
    m_band->placeOn(QGuiApplication::primaryScreen());
    m_band->show();
    QVERIFY(QTest::qWaitForWindowExposed(m_band.get()));
    m_band->resize(kScreen); // as on a screen of that size
    QTest::qWait(200);
    PaintCounter counter(m_band.get());
    const qint64 screen = qint64(m_band->width()) * m_band->height();

    m_band->setLight(QColor(200, 20, 20), kRight, 0.5);
    QTRY_VERIFY(counter.paints > 0);
    qInfo("a change of the left light repaints %lld of %lld pixels (%.1f %%)",
          pixels(counter.painted), screen,
          100.0 * double(pixels(counter.painted)) / double(screen));

    counter.paints = 0;
    QElapsedTimer clock;
    clock.start();
    QTest::qWait(2000);
    qInfo("paints of a static band in %.1f s: %d", double(clock.elapsed()) / 1000, counter.paints);
    m_band->hide();
}

QTEST_MAIN(BenchEdgeLight)
#include "BenchEdgeLight.moc"
