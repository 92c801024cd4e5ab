// SPDX-License-Identifier: MIT
// Another program's window for the tests on the real desktops (TestWindow drives it): one
// colour over its work area, maximised, reporting on stdout its window id once it is on the
// screen, every click it gets (on the screen), every key typed into it and every change of its
// keyboard focus. An argument names the screen it is on (the main screen without one).
#include <QApplication>
#include <QEvent>
#include <QKeyEvent>
#include <QMouseEvent>
#include <QPainter>
#include <QScreen>
#include <QTest>
#include <QWidget>
#include <cstdio>

namespace {
void report(const QString& line)
{
    std::printf("%s\n", line.toUtf8().constData());
    std::fflush(stdout);
}

class CallWindow : public QWidget {
public:
    // Without a frame, so that its work area is all of it.
    CallWindow() { setWindowFlag(Qt::FramelessWindowHint); }

protected:
    void paintEvent(QPaintEvent*) override { QPainter(this).fillRect(rect(), QColor(0, 160, 0)); }
    void mousePressEvent(QMouseEvent* event) override
    {
        const QPoint at = event->globalPosition().toPoint();
        report(QStringLiteral("press %1 %2").arg(at.x()).arg(at.y()));
    }
    void keyPressEvent(QKeyEvent* event) override
    {
        report(QStringLiteral("key ") + event->text());
    }
    void changeEvent(QEvent* event) override
    {
        if (event->type() == QEvent::ActivationChange)
            report(isActiveWindow() ? QStringLiteral("focus in") : QStringLiteral("focus out"));
        QWidget::changeEvent(event);
    }
};
} // namespace

int main(int argc, char* argv[])
{
    QApplication app(argc, argv);
    CallWindow window;
    window.setWindowTitle(QStringLiteral("call"));
    for (QScreen* screen : QGuiApplication::screens()) {
        if (argc > 1 && screen->name() == QString::fromLocal8Bit(argv[1])) {
            window.setScreen(screen);
            window.move(screen->geometry().topLeft());
        }
    }
    window.showMaximized();
    if (!QTest::qWaitForWindowExposed(&window))
        return 1;
    report(QStringLiteral("ready ") + QString::number(window.winId()));
    return app.exec();
}
