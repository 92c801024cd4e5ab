// SPDX-License-Identifier: MIT
#include "FloorWindow.h"

#include <QGroupBox>
#include <QKeyEvent>
#include <QLabel>
#include <QMenuBar>
#include <QPainter>
#include <algorithm>
#include <cstdlib>

#include "platform/FramePacer.h"

class FloorLight : public QWidget {
public:
    explicit FloorLight(QWidget* parent) : QWidget(parent)
    {
        setAttribute(Qt::WA_OpaquePaintEvent);
    }

    int divider = 4000; // of 8000
    QColor left{255, 20, 20};
    QColor right{20, 20, 255};

    int split() const { return int(qint64(width()) * divider / 8000); }

protected:
    void paintEvent(QPaintEvent*) override
    {
        QPainter painter(this);
        const int s = split();
        painter.fillRect(QRect(0, 0, s, height()), left);
        painter.fillRect(QRect(s, 0, width() - s, height()), right);
    }
};

namespace {
// One colour group's rows: captions, sliders and values at Lumivar's places, in the group's own
// coordinates (the left group's box is at 105, 268 in the window), in the order Tab visits them.
struct Row {
    const char* caption;
    int y;
    int value;
    int minimum;
    int maximum;
};
constexpr Row kRows[] = {{"Rot", 72, 255, 0, 255},
                         {"Grün", 108, 20, 0, 255},
                         {"Blau", 144, 20, 0, 255},
                         {"Farbtemperatur", 32, 6600, 1000, 10000}};

QLabel* label(QWidget* parent, const QString& text, QRect at, const QColor& ink)
{
    auto* made = new QLabel(text, parent);
    made->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
    made->setGeometry(at);
    QPalette inked = made->palette();
    inked.setColor(QPalette::WindowText, ink);
    made->setPalette(inked);
    return made;
}
} // namespace

FloorWindow::FloorWindow(bool withControls)
{
    setWindowTitle(QStringLiteral("Lumivar floor"));
    setFocusPolicy(Qt::StrongFocus);
    new platform::FramePacer(this);
    m_light = new FloorLight(this);
    setCentralWidget(m_light);
    resize(804, 578);
    if (!withControls)
        return;

    for (const char* title : {"Datei", "Fenster", "Szenen", "Hilfe"}) {
        QMenu* menu = menuBar()->addMenu(QString::fromUtf8(title));
        for (const char* item : {"Eins", "Zwei", "Drei"})
            menu->addAction(QString::fromUtf8(item));
    }
    resize(804, 578 + menuBar()->sizeHint().height());
    for (int group = 0; group < 2; ++group) {
        const QColor ink = group == 0 ? Qt::black : Qt::white;
        auto* box =
            new QGroupBox(group == 0 ? QStringLiteral("Links") : QStringLiteral("Rechts"), m_light);
        box->setGeometry(105 + 348 * group, 268, 331, 225);
        QPalette inked = box->palette();
        inked.setColor(QPalette::WindowText, ink);
        box->setPalette(inked);
        for (const Row& row : kRows) {
            const bool temperature = row.maximum > 255;
            label(box, QString::fromUtf8(row.caption),
                  temperature ? QRect(0, row.y, 117, 20) : QRect(80, row.y, 37, 20), ink);
            auto* slider = new QSlider(Qt::Horizontal, box);
            slider->setRange(row.minimum, row.maximum);
            slider->setValue(row.value);
            slider->setFocusPolicy(Qt::TabFocus);
            slider->setGeometry(129, row.y + (temperature ? 3 : 10), 140, temperature ? 23 : 16);
            QLabel* value =
                label(box, QString::number(row.value),
                      temperature ? QRect(272, row.y, 41, 20) : QRect(283, row.y, 30, 20), ink);
            connect(slider, &QSlider::valueChanged, value,
                    [value](int v) { value->setText(QString::number(v)); });
            if (group == 0 && !temperature && !m_red)
                m_red = slider;
        }
        m_controls << box;
    }
    connect(m_red, &QSlider::valueChanged, this, &FloorWindow::setRed);
    m_divider = new QSlider(Qt::Horizontal, m_light);
    m_divider->setRange(0, 8000);
    m_divider->setValue(4000);
    m_divider->setFocusPolicy(Qt::TabFocus);
    m_divider->setGeometry(115, 511, 669, 23);
    m_controls << m_divider
               << label(m_light,
                        QStringLiteral("Drücken Sie die Leertaste, um die Bedienelemente ein- "
                                       "oder auszublenden"),
                        QRect(115, 539, 667, 20), Qt::white);
    connect(m_divider, &QSlider::valueChanged, this,
            [this](int v) { moveDivider(v - m_light->divider); });
}

QWidget* FloorWindow::light() const
{
    return m_light;
}

void FloorWindow::keyPressEvent(QKeyEvent* event)
{
    const int step = event->key() == Qt::Key_Right || event->key() == Qt::Key_Down ? 1
                     : event->key() == Qt::Key_Left || event->key() == Qt::Key_Up  ? -1
                                                                                   : 0;
    if (step != 0 && m_colourKeys) {
        setRed(m_light->left.red() + step);
    } else if (step != 0) {
        if (m_divider)
            m_divider->setValue(m_divider->value() + 10 * step);
        else
            moveDivider(10 * step);
    } else if (event->key() == Qt::Key_Tab && !m_red) {
        m_colourKeys = true;
    } else if (event->key() == Qt::Key_Space && !m_controls.isEmpty()) {
        const bool shown = !m_controls.first()->isVisible();
        for (QWidget* control : m_controls)
            control->setVisible(shown);
        menuBar()->setVisible(shown);
    } else {
        QMainWindow::keyPressEvent(event);
    }
}

void FloorWindow::moveDivider(int by)
{
    const int before = m_light->split();
    m_light->divider = qBound(0, m_light->divider + by, 8000);
    const int after = m_light->split();
    m_light->update(QRect(std::min(before, after), 0, std::abs(after - before), m_light->height()));
}

void FloorWindow::setRed(int red)
{
    m_light->left.setRed(qBound(0, red, 255));
    m_light->update(QRect(0, 0, m_light->split(), m_light->height()));
}
