// SPDX-License-Identifier: MIT
// Paint and slider figures of the light, each beside a floor measured in the same run: a bare
// widget that fills the same two rectangles, and a bare slider whose value changes call nothing.
// Qt Test benchmarks: each row prints its time per iteration; they pass or fail nothing.
#include <QPainter>
#include <QSlider>
#include <QTest>

#include "app/App.h"
#include "app/BuildTraits.h"
#include "mainwindow/LumivarFenster.h"
#include "platform/Controls.h"
#include "prefs/Prefs.h"
#include "ui/MenuBar1.h"
#include "ui/MenuHandlers.h"

namespace {
// Two fills, as little as a light can be.
class FloorLight : public QWidget {
    Q_OBJECT

public:
    FloorLight() { setAttribute(Qt::WA_OpaquePaintEvent); }

protected:
    void paintEvent(QPaintEvent*) override
    {
        QPainter g(this);
        g.fillRect(QRect(0, 0, width() / 2, height()), QColor(255, 20, 20));
        g.fillRect(QRect(width() / 2, 0, width() - width() / 2, height()), QColor(20, 20, 255));
    }
};
} // namespace

class BenchLight : public QObject {
    Q_OBJECT
private slots:
    void initTestCase();
    void paint_data();
    void paint();
    void sliderStep_data();
    void sliderStep();

private:
    void showControls(bool shown);
    void resizeLight(QSize size);

    QTemporaryDir m_config;
    MenuHandlers m_handlers;
    std::unique_ptr<Prefs> m_prefs;
    std::unique_ptr<MenuBar1> m_bar;
    std::unique_ptr<LumivarFenster> m_window;
    FloorLight m_floor;
    QSlider m_bareSlider{Qt::Horizontal};
};

void BenchLight::initTestCase()
{
    qputenv("XDG_CONFIG_HOME", m_config.path().toLocal8Bit());
    const BuildTraits& traits = BuildTraits::Linux();
    m_prefs = std::make_unique<Prefs>(traits.prefsLineEnd);
    m_bar = std::make_unique<MenuBar1>(App::MenuShortcuts(traits), &m_handlers);
    m_window = std::make_unique<LumivarFenster>(App::WindowSwitches(traits), *m_prefs, *m_bar);
    m_window->open();
    QVERIFY(QTest::qWaitForWindowExposed(m_window.get()));
    m_floor.show();
    m_bareSlider.setRange(0, 255);
}

void BenchLight::showControls(bool shown)
{
    if (m_window->GroupBox1()->isVisible() != shown)
        m_window->BedienelementeEinUndAusblenden();
    m_window->setWindowState(Qt::WindowNoState);
}

void BenchLight::resizeLight(QSize size)
{
    // Hiding the controls hides the menu bar too (Linux flavour): let the window lay out first.
    QCoreApplication::sendPostedEvents(nullptr, QEvent::LayoutRequest);
    m_window->resize(m_window->size() + size - m_window->centralWidget()->size());
    QTRY_COMPARE(m_window->centralWidget()->size(), size);
    m_floor.resize(m_window->HintergrundCanvas()->size());
}

// One full paint of the light, with its controls when they are shown, rendered into an image.
void BenchLight::paint_data()
{
    QTest::addColumn<QSize>("size");
    QTest::addColumn<bool>("controls");
    QTest::addColumn<bool>("floor");
    const struct {
        const char* name;
        QSize size;
        bool controls;
    } cases[] = {{"804 x 578, controls hidden", {804, 578}, false},
                 {"3840 x 2160, controls hidden", {3840, 2160}, false},
                 {"804 x 578, controls shown", {804, 578}, true}};
    for (const auto& c : cases) {
        QTest::addRow("%s: Lumivar", c.name) << c.size << c.controls << false;
        QTest::addRow("%s: floor", c.name) << c.size << c.controls << true;
    }
}

void BenchLight::paint()
{
    QFETCH(QSize, size);
    QFETCH(bool, controls);
    QFETCH(bool, floor);
    showControls(controls);
    resizeLight(size);
    QWidget* light = floor ? static_cast<QWidget*>(&m_floor) : m_window->HintergrundCanvas();
    QImage image(light->size(), QImage::Format_RGB32);
    QBENCHMARK
    {
        light->render(&image);
    }
}

// One slider step: value change, value label, invalidation; the floor is a bare slider.
void BenchLight::sliderStep_data()
{
    QTest::addColumn<bool>("floor");
    QTest::newRow("Lumivar's Rot1Slider") << false;
    QTest::newRow("bare slider") << true;
}

void BenchLight::sliderStep()
{
    QFETCH(bool, floor);
    QSlider* slider = floor ? &m_bareSlider : m_window->Rot1Slider();
    int v = 0;
    QBENCHMARK
    {
        slider->setValue(++v % 256);
    }
    QCoreApplication::processEvents();
}

QTEST_MAIN(BenchLight)
#include "BenchLight.moc"
