// SPDX-License-Identifier: MIT
// lumivar_bench_floor: a floor window of the start-up benchmark (FloorWindow.h says what it
// does); --controls gives it the stock controls.
#include <QApplication>

#include "FloorWindow.h"

int main(int argc, char* argv[])
{
    QApplication app(argc, argv);
    FloorWindow window(app.arguments().contains(QStringLiteral("--controls")));
    window.show();
    // As in Lumivar, nothing has the keyboard focus but the window, so the arrow keys move the
    // divider (a window that is shown gives it to its first slider).
    window.setFocus(Qt::OtherFocusReason);
    return app.exec();
}
