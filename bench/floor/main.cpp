// The floor of the start-up benchmark: the least a Qt Widgets program can do to show what
// Lumivar's first frame shows, a red and a blue light area, 804 x 578. Anything Lumivar takes
// beyond this window's start-up is the program's own cost.
#include <QApplication>
#include <QPainter>
#include <QWidget>

namespace {

class FloorWindow : public QWidget {
public:
    FloorWindow()
    {
        setWindowTitle(QStringLiteral("Lumivar floor"));
        resize(804, 578);
    }

protected:
    void paintEvent(QPaintEvent*) override
    {
        QPainter painter(this);
        const int half = width() / 2;
        painter.fillRect(QRect(0, 0, half, height()), QColor(255, 20, 20));
        painter.fillRect(QRect(half, 0, width() - half, height()), QColor(20, 20, 255));
        // One line of text, so that the font machinery is part of the floor as it is of the
        // program's first frame.
        painter.setPen(Qt::white);
        painter.drawText(QPoint(12, 24), QStringLiteral("Lumivar floor"));
    }
};

} // namespace

int main(int argc, char* argv[])
{
    QApplication app(argc, argv);
    FloorWindow window;
    window.show();
    return app.exec();
}
