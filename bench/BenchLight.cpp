// SPDX-License-Identifier: MIT
// Paint and slider figures of the light, headless, each beside the floors measured in the same
// run (floor/FloorWindow.h): the same light and stock controls without anything of Lumivar's,
// and the bare light. Prints a table with every figure as a ratio to each floor; it passes or
// fails nothing.
#include <QApplication>
#include <QImage>
#include <QSlider>
#include <QTemporaryDir>
#include <QTest>
#include <cstdio>
#include <string>

#include "FloorWindow.h"
#include "Timing.h"
#include "app/App.h"
#include "app/BuildTraits.h"
#include "app/LightSystem.h"
#include "mainwindow/LumivarFenster.h"
#include "platform/Controls.h"
#include "prefs/Prefs.h"
#include "ui/MenuBar1.h"
#include "ui/MenuHandlers.h"

namespace {
void row(const std::string& figure, double lumivar, double controls, double bare, const char* unit)
{
    std::printf("| %s | %.3f %s | %.3f %s | %.3f %s | %.2f | %.2f |\n", figure.c_str(), lumivar,
                unit, controls, unit, bare, unit, lumivar / controls, lumivar / bare);
}

// Lets the window lay out and reach the size asked for.
void settle(QWidget* window, QWidget* light, QSize size)
{
    QCoreApplication::sendPostedEvents(nullptr, QEvent::LayoutRequest);
    window->resize(window->size() + size - light->size());
    QTRY_COMPARE(light->size(), size);
}
} // namespace

int main(int argc, char* argv[])
{
    QTemporaryDir config;
    qputenv("XDG_CONFIG_HOME", config.path().toLocal8Bit());
    QApplication app(argc, argv);

    const BuildTraits& traits = BuildTraits::Linux();
    MenuHandlers handlers;
    Prefs prefs(traits.prefsLineEnd);
    MenuBar1 bar(App::MenuShortcuts(traits), &handlers);
    // The window as the program has it: a view of its light system's model and switch.
    LightSystem lights(prefs, bar);
    LumivarFenster window(App::WindowSwitches(traits), prefs, bar, lights.model(),
                          lights.lightSwitch());
    lights.attach(window, nullptr);
    lights.open();
    FloorWindow controls(true);
    FloorWindow bare(false);
    controls.show();
    bare.show();
    if (!QTest::qWaitForWindowExposed(&window) || !QTest::qWaitForWindowExposed(&controls))
        return 1;

    std::printf("| figure | Lumivar | stock controls | bare window | Lumivar / stock controls | "
                "Lumivar / bare window |\n|---|---|---|---|---|---|\n");
    // One full paint of the light, with what lies over it, rendered into an image.
    const struct {
        const char* name;
        QSize size;
        bool shown;
    } paints[] = {{"paint 804 x 578, controls hidden", {804, 578}, false},
                  {"paint 3840 x 2160, controls hidden", {3840, 2160}, false},
                  {"paint 804 x 578, controls shown", {804, 578}, true}};
    for (const auto& p : paints) {
        if (window.GroupBox1()->isVisible() != p.shown) {
            window.BedienelementeEinUndAusblenden();
            window.setWindowState(Qt::WindowNoState);
            QTest::keyClick(&controls, Qt::Key_Space);
        }
        double ms[3] = {};
        int i = 0;
        for (auto [top, light] :
             {std::pair<QWidget*, QWidget*>{&window, window.HintergrundCanvas()},
              {&controls, controls.light()},
              {&bare, bare.light()}}) {
            settle(top, light, p.size);
            QImage image(p.size, QImage::Format_RGB32);
            ms[i++] = nanosPerCall([&] { light->render(&image); }, 20) / 1e6;
        }
        row(p.name, ms[0], ms[1], ms[2], "ms");
    }

    // One slider step: value change, value label, invalidation; the bare floor is a slider that
    // calls nothing.
    QSlider plain(Qt::Horizontal);
    plain.setRange(0, 255);
    double us[3] = {};
    int i = 0;
    for (QSlider* slider : {window.Rot1Slider(), controls.redSlider(), &plain}) {
        int v = 0;
        us[i++] = nanosPerCall([&] { slider->setValue(++v % 256); }, 2000) / 1e3;
        QCoreApplication::processEvents();
    }
    row("slider step", us[0], us[1], us[2], "µs");
    return 0;
}
