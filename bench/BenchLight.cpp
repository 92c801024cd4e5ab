// Paint and drag figures of the light, each beside a floor measured in the same run: a bare
// widget that fills the same two rectangles, and a bare slider whose value changes call nothing.
// Prints a table; it passes or fails nothing.
#include <QApplication>
#include <QElapsedTimer>
#include <QPainter>
#include <QSlider>
#include <QTemporaryDir>
#include <algorithm>
#include <cstdio>
#include <functional>
#include <vector>

#include "Timing.h"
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

class PaintCounter : public QObject {
public:
    explicit PaintCounter(QWidget* w) { w->installEventFilter(this); }
    int paints = 0;

protected:
    bool eventFilter(QObject*, QEvent* e) override
    {
        if (e->type() == QEvent::Paint)
            ++paints;
        return false;
    }
};

void row(const char* figure, double lumivar, double floor, const char* unit)
{
    std::printf("%-44s %12.1f %12.1f %8.2f  %s\n", figure, lumivar, floor,
                floor > 0 ? lumivar / floor : 0.0, unit);
}

void resizeContent(QMainWindow& w, QSize size)
{
    w.resize(w.size() + size - w.centralWidget()->size());
    QApplication::processEvents();
}
} // namespace

int main(int argc, char* argv[])
{
    QApplication app(argc, argv);
    QTemporaryDir config;
    qputenv("XDG_CONFIG_HOME", config.path().toLocal8Bit());

    const BuildTraits& traits = BuildTraits::Linux();
    MenuHandlers handlers;
    Prefs prefs(traits.prefsLineEnd);
    MenuBar1 bar(App::MenuShortcuts(traits), &handlers);
    LumivarFenster window(App::WindowSwitches(traits), prefs, bar);
    window.open();
    FloorLight floor;
    floor.show();
    QApplication::processEvents();

    std::printf("%-44s %12s %12s %8s\n", "figure", "Lumivar", "floor", "ratio");

    // One full paint of the light, controls hidden as in use, at two window sizes.
    window.BedienelementeEinUndAusblenden();
    window.setWindowState(Qt::WindowNoState);
    for (const QSize size : {QSize(804, 578), QSize(3840, 2160)}) {
        resizeContent(window, size);
        floor.resize(size.width(), size.height() + 1);
        QApplication::processEvents();
        const double light = nanosPerCall([&] { window.HintergrundCanvas()->repaint(); }, 20);
        const double bare = nanosPerCall([&] { floor.repaint(); }, 20);
        const QByteArray name = QStringLiteral("paint %1 x %2, controls hidden (us)")
                                    .arg(size.width())
                                    .arg(size.height())
                                    .toUtf8();
        row(name.constData(), light / 1000, bare / 1000, "per paint");
    }
    window.BedienelementeEinUndAusblenden();
    resizeContent(window, QSize(804, 578));
    const double shown = nanosPerCall([&] { window.HintergrundCanvas()->repaint(); }, 20);
    floor.resize(804, 579);
    const double bare = nanosPerCall([&] { floor.repaint(); }, 20);
    row("paint 804 x 578, controls shown (us)", shown / 1000, bare / 1000, "per paint");
    if (qEnvironmentVariableIsSet("LUMIVAR_BENCH_EXPLAIN")) {
        window.Farbspektrum1()->hide();
        window.Farbspektrum2()->hide();
        const double noStrips = nanosPerCall([&] { window.HintergrundCanvas()->repaint(); }, 20);
        row("  of which without the strips (us)", noStrips / 1000, bare / 1000, "per paint");
        window.GroupBox1()->hide();
        window.GroupBox2()->hide();
        const double noGroups = nanosPerCall([&] { window.HintergrundCanvas()->repaint(); }, 20);
        row("  of which without the groups (us)", noGroups / 1000, bare / 1000, "per paint");
        window.Farbspektrum1()->show();
        window.Farbspektrum2()->show();
        window.GroupBox1()->show();
        window.GroupBox2()->show();
    }

    // One slider step: value change, value label, invalidation.
    QSlider bareSlider(Qt::Horizontal);
    bareSlider.setRange(0, 255);
    int v = 0;
    const double step = nanosPerCall([&] { window.Rot1Slider()->setValue(++v % 256); }, 2000);
    const double bareStep = nanosPerCall([&] { bareSlider.setValue(++v % 256); }, 2000);
    row("slider step (ns)", step, bareStep, "per step");
    QApplication::processEvents();

    // A thousand steps of a drag in one pass of the event loop: one paint.
    PaintCounter counter(window.HintergrundCanvas());
    QElapsedTimer clock;
    clock.start();
    for (int i = 0; i < 1000; ++i)
        window.Rot1Slider()->setValue(i % 256);
    const double onePassNs = double(clock.nsecsElapsed()) / 1000;
    QApplication::processEvents();
    row("1000 steps in one pass: paints", counter.paints, 1, "paints per pass");
    row("1000 steps in one pass: time per step (ns)", onePassNs, bareStep, "per step");

    // The same drag over a thousand passes: at most one paint each.
    counter.paints = 0;
    clock.restart();
    for (int i = 0; i < 1000; ++i) {
        window.TrennSlider()->setValue(i * 8);
        QApplication::processEvents();
    }
    const double passNs = double(clock.nsecsElapsed()) / 1000;
    row("1000 steps over 1000 passes: paints per pass", counter.paints / 1000.0, 1,
        "paints per pass");
    row("1000 steps over 1000 passes: time per step (us)", passNs / 1000, bare / 1000,
        "per step; floor: one bare paint");
    return 0;
}
