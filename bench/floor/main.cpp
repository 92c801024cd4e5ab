// SPDX-License-Identifier: MIT
// The floor of the start-up benchmark: the least a Qt Widgets program can do to show what
// Lumivar's first frame shows, a red and a blue light area, 804 x 578, and a line of text.
// Anything Lumivar takes beyond this window is the program's own cost.
//
// With --slider it also has one slider, moved by the arrow keys, and every move repaints the
// whole window: the floor of Lumivar's key figures.
#include <QApplication>
#include <QKeyEvent>
#include <QPainter>
#include <QSlider>
#include <QWidget>

namespace {

class FloorWindow : public QWidget {
    Q_OBJECT

public:
    explicit FloorWindow(bool withSlider)
    {
        setWindowTitle(QStringLiteral("Lumivar floor"));
        resize(804, 578);
        if (withSlider) {
            m_slider = new QSlider(Qt::Horizontal, this);
            m_slider->setRange(0, 8000);
            m_slider->setValue(4000);
            m_slider->setFocusPolicy(Qt::NoFocus);
            m_slider->setGeometry(115, 511, 669, 23);
        }
    }

protected:
    void paintEvent(QPaintEvent*) override
    {
        QPainter painter(this);
        const int split = m_slider ? width() * m_slider->value() / 8000 : width() / 2;
        painter.fillRect(QRect(0, 0, split, height()), QColor(255, 20, 20));
        painter.fillRect(QRect(split, 0, width() - split, height()), QColor(20, 20, 255));
        // One line of text, so that the font machinery is part of the floor as it is of the
        // program's first frame.
        painter.setPen(Qt::white);
        painter.drawText(QPoint(12, 24), QStringLiteral("Lumivar floor"));
    }

    void keyPressEvent(QKeyEvent* event) override
    {
        const int step = event->key() == Qt::Key_Right  ? 10
                         : event->key() == Qt::Key_Left ? -10
                                                        : 0;
        if (!m_slider || step == 0)
            return QWidget::keyPressEvent(event);
        m_slider->setValue(m_slider->value() + step);
        update();
    }

private:
    QSlider* m_slider = nullptr;
};

} // namespace

int main(int argc, char* argv[])
{
    QApplication app(argc, argv);
    FloorWindow window(app.arguments().contains(QStringLiteral("--slider")));
    window.show();
    return app.exec();
}

#include "main.moc"
