// SPDX-License-Identifier: MIT
// How the light and the controls reach the screen: the frame pacer draws at most once per screen
// refresh and never drops the last change; what the window shows after changes drawn piece by
// piece is pixel for pixel what a full repaint of it shows; the group boxes and labels are the
// style's own painting in their ink, split at the divider where they lie across it; and every
// text reads on every light.
#include <QApplication>
#include <QGroupBox>
#include <QLabel>
#include <QPainter>
#include <QScreen>
#include <QSlider>
#include <QStyleFactory>
#include <QStyleOptionGroupBox>
#include <QTest>
#include <cstdio>
#include <functional>
#include <optional>
#include <vector>

#include "platform/Contrast.h"
#include "platform/Controls.h"
#include "platform/FramePacer.h"
#include "support/Fixtures.h"
#include "support/XServer.h"

namespace {
// A top-level widget that counts its paints and remembers the value it painted last.
class Painted : public QWidget {
    Q_OBJECT

public:
    Painted()
    {
        resize(200, 100);
        m_pacer = new platform::FramePacer(this);
    }
    platform::FramePacer* pacer() const { return m_pacer; }
    int value = 0;
    int paints = 0;
    int paintedValue = -1;

protected:
    void paintEvent(QPaintEvent*) override
    {
        ++paints;
        paintedValue = value;
        QPainter(this).fillRect(rect(), QColor(value % 256, 0, 0));
    }

private:
    platform::FramePacer* m_pacer;
};

// One refresh of the widget's screen in whole milliseconds, rounded up.
int refreshMs(const Painted& w)
{
    return int(w.pacer()->intervalNs() / 1000000) + 1;
}

void showPainted(Painted& w)
{
    w.show();
    QVERIFY(QTest::qWaitForWindowExposed(&w));
    QTRY_VERIFY(w.paints > 0);
}

// What the window shows on screen now, as the platform holds it.
QImage onScreen(QWidget* window)
{
    return window->screen()
        ->grabWindow(window->winId())
        .toImage()
        .convertToFormat(QImage::Format_RGB32);
}

// The whole window painted afresh.
QImage fullRepaint(QWidget* window)
{
    return window->grab().toImage().convertToFormat(QImage::Format_RGB32);
}

// A control painted on its own over a light, without its children.
QImage painted(QWidget* control, const QColor& light)
{
    QImage image(control->size(), QImage::Format_RGB32);
    image.fill(light);
    control->render(&image, QPoint(), QRegion(), QWidget::RenderFlags());
    return image;
}

// Where a group box's style puts one of its parts (its title, the inside of its frame).
QRect partOf(const QGroupBox* box, QStyle::SubControl part)
{
    QStyleOptionGroupBox option;
    option.initFrom(box);
    option.text = box->title();
    option.subControls = QStyle::SC_GroupBoxLabel | QStyle::SC_GroupBoxFrame;
    return box->style()->subControlRect(QStyle::CC_GroupBox, &option, part, box);
}

// The columns [from, to) of image.
QImage columns(const QImage& image, int from, int to)
{
    return image.copy(from, 0, to - from, image.height());
}

// A group box or label of the window's kinds, and the stock Qt widget it is drawn as: a
// QGroupBox or QLabel with the ink as its palette's window text.
struct Twins {
    std::unique_ptr<QWidget> ours;
    std::unique_ptr<QWidget> stock;
};
Twins twins(const QString& kind, const QString& text, const QSize& size, const QColor& ink)
{
    Twins made;
    QPalette inked = QApplication::palette();
    inked.setColor(QPalette::WindowText, ink);
    if (kind == QLatin1String("group box")) {
        auto* ours = new platform::GroupBox(nullptr);
        auto* stock = new QGroupBox;
        ours->setTitle(text);
        stock->setTitle(text);
        ours->setInk(platform::SplitInk::single(ink));
        made.ours.reset(ours);
        made.stock.reset(stock);
    } else {
        auto* ours = new platform::Label(nullptr);
        auto* stock = new QLabel;
        for (QLabel* label : {static_cast<QLabel*>(ours), stock}) {
            label->setText(text);
            label->setTextFormat(Qt::PlainText);
            label->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
        }
        ours->setInk(platform::SplitInk::single(ink));
        made.ours.reset(ours);
        made.stock.reset(stock);
    }
    made.stock->setPalette(inked);
    made.ours->resize(size);
    made.stock->resize(size);
    return made;
}

void setInk(QWidget* control, const platform::SplitInk& ink)
{
    if (auto* box = qobject_cast<platform::GroupBox*>(control))
        box->setInk(ink);
    else
        static_cast<platform::Label*>(control)->setInk(ink);
}

// The contrast of the colour with the light, by the guidelines' formula.
double contrastWith(const QColor& colour, const QColor& light)
{
    return platform::ContrastRatio(colour, light);
}
// Both lights in these colours, at the neutral temperature.
void setLights(LumivarFenster& w, const QColor& left, const QColor& right)
{
    for (int area : {1, 2}) {
        const QColor c = area == 1 ? left : right;
        const ColourGroup& group = w.group(area);
        group.slider[ColourGroup::Temperatur]->setValue(6600);
        group.slider[ColourGroup::Rot]->setValue(c.red());
        group.slider[ColourGroup::Grün]->setValue(c.green());
        group.slider[ColourGroup::Blau]->setValue(c.blue());
    }
}
} // namespace

class TestPaint : public QObject {
    Q_OBJECT
private slots:
    void singleChangeDrawnAtOnce();
    void burstDrawnOncePerRefresh();
    void idleRunsNoTimer();
    void screenMatchesFullRepaint_data();
    void screenMatchesFullRepaint();
    void controlsAreTheStylesOwn_data();
    void controlsAreTheStylesOwn();
    void lightIsExactWhereNoControlIs_data();
    void lightIsExactWhereNoControlIs();
    void splitInkIsEachSidesOwn_data();
    void splitInkIsEachSidesOwn();
    void textsReadOnEveryLight_data();
    void textsReadOnEveryLight();
    void focusIsSeenOnEveryLight_data();
    void focusIsSeenOnEveryLight();

private:
    PrivateConfigFolder m_config;
};

void TestPaint::singleChangeDrawnAtOnce()
{
    Painted w;
    showPainted(w);
    QTest::qWait(3 * refreshMs(w));
    const int before = w.paints;
    w.value = 7;
    w.update();
    // One pass of the event loop, no waiting: a change after a quiet spell is not held.
    QCoreApplication::processEvents();
    QCOMPARE(w.paints, before + 1);
    QCOMPARE(w.paintedValue, 7);
}

void TestPaint::burstDrawnOncePerRefresh()
{
    Painted w;
    showPainted(w);
    const int interval = refreshMs(w);
    QVERIFY(interval >= 1 && interval <= 1000);
    const int before = w.paints;
    QElapsedTimer clock;
    clock.start();
    // A change every pass of the event loop for a while, as a held key makes them.
    while (clock.elapsed() < 20 * interval) {
        ++w.value;
        w.update();
        QCoreApplication::processEvents();
    }
    const qint64 elapsed = clock.nsecsElapsed();
    const int paints = w.paints - before;
    // A busy machine paints less often, never more.
    QVERIFY2(paints <= elapsed / w.pacer()->intervalNs() + 1,
             qPrintable(QStringLiteral("%1 paints in %2 ms").arg(paints).arg(elapsed / 1000000)));
    QVERIFY(paints >= 2);
    // The last change is drawn, although it came within a refresh of the frame before it.
    QTRY_COMPARE(w.paintedValue, w.value);
}

void TestPaint::idleRunsNoTimer()
{
    Painted w;
    showPainted(w);
    EventCounter timers(w.pacer(), QEvent::Timer);
    for (int i = 0; i < 5; ++i) {
        ++w.value;
        w.update();
        QCoreApplication::processEvents();
    }
    QTRY_COMPARE(w.paintedValue, w.value);
    const int afterLastFrame = timers.count;
    QTest::qWait(5 * refreshMs(w));
    QCOMPARE(timers.count, afterLastFrame);
}

// Each row changes the light step by step, letting frames be drawn between the steps.
void TestPaint::screenMatchesFullRepaint_data()
{
    using Steps = std::function<void(LumivarFenster&, int step)>;
    QTest::addColumn<Steps>("steps");
    QTest::addColumn<bool>("controlsShown");
    const auto key = [](const char16_t code) {
        return [code](LumivarFenster& w, int) { w.Tastendruck(QString(QChar(code)), {}); };
    };
    QTest::newRow("divider right by keys") << Steps(key(29)) << true;
    QTest::newRow("divider left by keys") << Steps(key(28)) << true;
    QTest::newRow("divider by keys, controls hidden") << Steps(key(29)) << false;
    QTest::newRow("divider jumps across both groups") << Steps([](LumivarFenster& w, int i) {
        w.TrennSlider()->setValue(i % 2 ? 1300 + 37 * i : 7900 - 41 * i);
    }) << true;
    QTest::newRow("left red") << Steps([](LumivarFenster& w, int i) {
        w.Rot1Slider()->setValue(255 - 3 * i);
    }) << true;
    QTest::newRow("right green") << Steps([](LumivarFenster& w, int i) {
        w.Grün2Slider()->setValue(20 + 5 * i);
    }) << true;
    QTest::newRow("left red and divider") << Steps([](LumivarFenster& w, int i) {
        w.Rot1Slider()->setValue(255 - 3 * i);
        w.TrennSlider()->setValue(4000 + 60 * i);
    }) << true;
    QTest::newRow("right temperature and divider") << Steps([](LumivarFenster& w, int i) {
        w.TrennSlider()->setValue(4000 - 50 * i);
        w.Farbtemperatur2Slider()->setValue(1000 + 150 * i);
    }) << true;
    QTest::newRow("window resized") << Steps([](LumivarFenster& w, int i) {
        w.resize(w.width() + (i % 2 ? 37 : -23), w.height() + (i % 2 ? 11 : -7));
        w.Grün1Slider()->setValue(i);
    }) << true;
    QTest::newRow("divider to the ends")
        << Steps([](LumivarFenster& w, int i) { w.TrennSlider()->setValue(i % 2 ? 0 : 8000); })
        << true;
}

void TestPaint::screenMatchesFullRepaint()
{
    QFETCH(std::function<void(LumivarFenster&, int)>, steps);
    QFETCH(bool, controlsShown);
    WindowFixture f;
    f.open();
    LumivarFenster& w = *f.window;
    if (!controlsShown) {
        w.BedienelementeEinUndAusblenden();
        w.setWindowState(Qt::WindowNoState);
        QTRY_VERIFY(!w.GroupBox1()->isVisible());
    }
    for (int i = 0; i < 40; ++i) {
        steps(w, i);
        // Some steps are drawn each on its own, others together.
        if (i % 3 == 0)
            QTest::qWait(1);
        else
            QCoreApplication::processEvents();
    }
    QTRY_COMPARE(onScreen(&w), fullRepaint(&w));
}

// A group box or label in one ink is what the style paints for a QGroupBox or QLabel with that
// ink in its palette, in every style Qt has here: its frame, title and text where the style puts
// them. Inside a group box's frame the light shows as it is, where a style (Fusion) fills it
// with a faint panel.
void TestPaint::controlsAreTheStylesOwn_data()
{
    QTest::addColumn<QString>("style");
    QTest::addColumn<QString>("kind");
    QTest::addColumn<QString>("text");
    QTest::addColumn<QSize>("size");
    QTest::addColumn<QColor>("ink");
    QTest::addColumn<QColor>("light");
    const struct {
        const char* name;
        const char* kind;
        const char* text;
        QSize size;
    } controls[] = {{"group box", "group box", "Links", {331, 225}},
                    {"group box without a title", "group box", "", {331, 225}},
                    {"caption", "label", "Farbtemperatur", {117, 20}},
                    {"value cut by its box", "label", "100000", {30, 20}}};
    for (const QString& style : QStyleFactory::keys()) {
        for (const QColor& ink : {QColor(Qt::black), QColor(Qt::white)}) {
            const QColor light =
                ink == QColor(Qt::black) ? QColor(255, 20, 20) : QColor(20, 20, 255);
            for (const auto& c : controls) {
                QTest::addRow("%s, %s: %s", qPrintable(style), qPrintable(ink.name()), c.name)
                    << style << QString::fromUtf8(c.kind) << QString::fromUtf8(c.text) << c.size
                    << ink << light;
            }
        }
    }
}

void TestPaint::controlsAreTheStylesOwn()
{
    QFETCH(QString, style);
    QFETCH(QString, kind);
    QFETCH(QString, text);
    QFETCH(QSize, size);
    QFETCH(QColor, ink);
    QFETCH(QColor, light);
    const std::unique_ptr<QStyle> drawing(QStyleFactory::create(style));
    QVERIFY(drawing);
    Twins t = twins(kind, text, size, ink);
    t.ours->setStyle(drawing.get());
    t.stock->setStyle(drawing.get());
    const QImage ours = painted(t.ours.get(), light);
    const QImage stock = painted(t.stock.get(), light);
    auto* box = qobject_cast<QGroupBox*>(t.stock.get());
    if (!box) {
        QCOMPARE(ours, stock);
        return;
    }
    const QRect inside = partOf(box, QStyle::SC_GroupBoxContents);
    QCOMPARE(pixel(ours, inside.center().x(), inside.center().y()), light);
    // Where the two differ, ours is the light, inside the frame.
    int differ = 0;
    for (int y = 0; y < ours.height(); ++y) {
        for (int x = 0; x < ours.width(); ++x) {
            if (ours.pixel(x, y) == stock.pixel(x, y))
                continue;
            ++differ;
            QVERIFY2(pixel(ours, x, y) == light && inside.adjusted(-2, -2, 2, 2).contains(x, y),
                     qPrintable(QStringLiteral("%1,%2").arg(x).arg(y)));
        }
    }
    // The stock one's panel, if its style has one, is all that is gone.
    if (differ > 0)
        QVERIFY(differ >= inside.width() * inside.height());
}

// With the controls shown, every pixel of the light that no control covers, the inside of the
// group boxes' frames included, is the colour of its side.
void TestPaint::lightIsExactWhereNoControlIs_data()
{
    QTest::addColumn<int>("divider");
    QTest::newRow("the divider between the groups") << 4000;
    QTest::newRow("the divider through the left group") << 2200;
}

void TestPaint::lightIsExactWhereNoControlIs()
{
    QFETCH(int, divider);
    WindowFixture f;
    f.open();
    LumivarFenster& w = *f.window;
    setLights(w, QColor(255, 20, 20), QColor(20, 20, 255));
    w.TrennSlider()->setValue(divider);
    QCoreApplication::processEvents();
    const QWidget* canvas = w.HintergrundCanvas();
    const QImage shot = f.light().convertToFormat(QImage::Format_RGB32);
    const int split = w.splitPosition(canvas->width());
    const QColor lights[2] = {w.displayedColour(1), w.displayedColour(2)};
    // The light: the canvas less its controls; of a group box only its frame and title cover it.
    QRegion light(canvas->rect());
    const QList<QWidget*> controls = canvas->findChildren<QWidget*>();
    for (const QWidget* control : controls) {
        if (!control->isVisible())
            continue;
        const QRect r(control->mapTo(canvas, QPoint()), control->size());
        light -= r;
        if (auto* box = qobject_cast<const QGroupBox*>(control))
            light += partOf(box, QStyle::SC_GroupBoxContents).translated(r.topLeft());
    }
    for (const QWidget* control : controls) {
        if (control->isVisible() && !qobject_cast<const QGroupBox*>(control))
            light -= QRect(control->mapTo(canvas, QPoint()), control->size());
    }
    qsizetype checked = 0;
    for (const QRect& r : light) {
        for (int y = r.top(); y <= r.bottom(); ++y) {
            for (int x = r.left(); x <= r.right(); ++x) {
                const QColor expected = lights[x < split ? 0 : 1];
                if (pixel(shot, x, y) != expected) {
                    QFAIL(qPrintable(QStringLiteral("%1,%2 is %3, not %4")
                                         .arg(x)
                                         .arg(y)
                                         .arg(pixel(shot, x, y).name(), expected.name())));
                }
                ++checked;
            }
        }
    }
    QVERIFY(checked > shot.width() * shot.height() / 2);
}

// Across the divider each side of a control is what the style paints for the whole control in
// that side's ink, up to the column of the divider.
void TestPaint::splitInkIsEachSidesOwn_data()
{
    QTest::addColumn<QString>("kind");
    QTest::addColumn<QString>("text");
    QTest::addColumn<QSize>("size");
    QTest::addColumn<int>("split");
    QTest::newRow("group box, through its title") << "group box"
                                                  << "Links" << QSize(331, 225) << 15;
    QTest::newRow("group box, in the middle") << "group box"
                                              << "Rechts" << QSize(331, 225) << 166;
    QTest::newRow("group box, first column") << "group box"
                                             << "Links" << QSize(331, 225) << 1;
    QTest::newRow("group box, last column") << "group box"
                                            << "Links" << QSize(331, 225) << 330;
    QTest::newRow("caption, through its text") << "label"
                                               << "Farbtemperatur" << QSize(117, 20) << 70;
    QTest::newRow("hint, through its text")
        << "label"
        << "Klicken oder Leertaste: Bedienelemente ein- und ausblenden" << QSize(667, 20) << 300;
}

void TestPaint::splitInkIsEachSidesOwn()
{
    QFETCH(QString, kind);
    QFETCH(QString, text);
    QFETCH(QSize, size);
    QFETCH(int, split);
    const QColor left(Qt::black), right(Qt::white), light(128, 128, 128);
    Twins t = twins(kind, text, size, left);
    const QImage allLeft = painted(t.ours.get(), light);
    setInk(t.ours.get(), platform::SplitInk::single(right));
    const QImage allRight = painted(t.ours.get(), light);
    setInk(t.ours.get(), platform::SplitInk{left, right, split});
    const QImage both = painted(t.ours.get(), light);
    QVERIFY(allLeft != allRight); // the inks show
    QCOMPARE(columns(both, 0, split), columns(allLeft, 0, split));
    QCOMPARE(columns(both, split, size.width()), columns(allRight, split, size.width()));
}

// Every caption, value, hint and group title is drawn over the light in an ink that reads on it
// (a contrast of at least 4.5, the guidelines' figure for text), on each side of the divider
// where it lies across it.
void TestPaint::textsReadOnEveryLight_data()
{
    QTest::addColumn<QColor>("left");
    QTest::addColumn<QColor>("right");
    QTest::addColumn<int>("divider");
    QTest::newRow("the defaults") << QColor(255, 20, 20) << QColor(20, 20, 255) << 4000;
    QTest::newRow("black and white") << QColor(0, 0, 0) << QColor(255, 255, 255) << 4000;
    QTest::newRow("white and black") << QColor(255, 255, 255) << QColor(0, 0, 0) << 4000;
    QTest::newRow("greys either side of the turn")
        << QColor(117, 117, 117) << QColor(119, 119, 119) << 4000;
    QTest::newRow("green and dim yellow") << QColor(0, 255, 0) << QColor(60, 60, 0) << 4000;
    QTest::newRow("divider through the left group")
        << QColor(255, 255, 255) << QColor(0, 0, 20) << 2200;
    QTest::newRow("divider through the right group")
        << QColor(0, 0, 0) << QColor(255, 255, 200) << 6000;
}

void TestPaint::textsReadOnEveryLight()
{
    QFETCH(QColor, left);
    QFETCH(QColor, right);
    QFETCH(int, divider);
    WindowFixture f;
    f.open();
    LumivarFenster& w = *f.window;
    setLights(w, left, right);
    w.TrennSlider()->setValue(divider);
    QCoreApplication::processEvents();
    const QImage shot = w.grab().toImage().convertToFormat(QImage::Format_RGB32);
    const int split = w.HintergrundCanvas()
                          ->mapTo(&w, QPoint(w.splitPosition(w.HintergrundCanvas()->width()), 0))
                          .x();
    const QColor lights[2] = {w.displayedColour(1), w.displayedColour(2)};

    // The texts' rectangles in the window, with what they say.
    QList<QPair<QString, QRect>> texts;
    const auto add = [&](const QWidget* control, QRect r, const QString& what) {
        texts.append({what, QRect(control->mapTo(&w, r.topLeft()), r.size())});
    };
    QList<platform::Label*> labels{w.AusblendenHinweisLabel()};
    for (int area : {1, 2}) {
        const ColourGroup& group = w.group(area);
        labels << QList<platform::Label*>(group.caption.begin(), group.caption.end())
               << QList<platform::Label*>(group.feld.begin(), group.feld.end());
        add(group.box, partOf(group.box, QStyle::SC_GroupBoxLabel), group.box->objectName());
    }
    for (const platform::Label* label : labels) {
        const auto [from, to] = label->textColumns();
        add(label, QRect(from, 0, to - from, label->height()), label->objectName());
    }
    for (const auto& [what, r] : texts) {
        // Each side of the divider on its own: its pixels that read on its light.
        for (int side = 0; side < 2; ++side) {
            const QRect part = side == 0
                                   ? r.intersected(QRect(0, 0, split, shot.height()))
                                   : r.intersected(QRect(split, 0, shot.width(), shot.height()));
            if (part.width() < 12)
                continue; // a letter or a space at most
            int readable = 0;
            for (int y = part.top(); y <= part.bottom(); ++y) {
                for (int x = part.left(); x <= part.right(); ++x)
                    readable += contrastWith(pixel(shot, x, y), lights[side]) >= 4.5 ? 1 : 0;
            }
            QVERIFY2(readable >= 3, qPrintable(QStringLiteral("%1, %2 side: %3 readable pixels")
                                                   .arg(what, side ? "right" : "left")
                                                   .arg(readable)));
        }
    }
}

// The slider with the keyboard focus has a frame two pixels wide in the ink round it, which
// stands out from the light behind each part of it (a contrast of at least 3, the guidelines'
// figure for a focus indicator); without the focus nothing stands out from the light there.
void TestPaint::focusIsSeenOnEveryLight_data()
{
    QTest::addColumn<QColor>("left");
    QTest::addColumn<QColor>("right");
    QTest::addColumn<QString>("slider");
    QTest::addColumn<int>("tabs"); // from the window to the slider
    QTest::newRow("white light, the left red slider")
        << QColor(Qt::white) << QColor(Qt::white) << "Rot1Slider" << 1;
    QTest::newRow("black light, the left red slider")
        << QColor(Qt::black) << QColor(Qt::black) << "Rot1Slider" << 1;
    QTest::newRow("white light, the right temperature slider")
        << QColor(Qt::white) << QColor(Qt::white) << "Farbtemperatur2Slider" << 8;
    QTest::newRow("the divider across white and black")
        << QColor(Qt::white) << QColor(Qt::black) << "TrennSlider" << 9;
    QTest::newRow("the divider across black and white")
        << QColor(Qt::black) << QColor(Qt::white) << "TrennSlider" << 9;
}

void TestPaint::focusIsSeenOnEveryLight()
{
    QFETCH(QColor, left);
    QFETCH(QColor, right);
    QFETCH(QString, slider);
    QFETCH(int, tabs);
    WindowFixture f;
    f.open();
    LumivarFenster& w = *f.window;
    w.activateWindow(); // the X server may run without a window manager to activate it
    QVERIFY(QTest::qWaitForWindowActive(&w));
    setLights(w, left, right);
    QCoreApplication::processEvents();
    auto* focused = w.findChild<QSlider*>(slider);
    QVERIFY(focused);
    const QRect r(focused->mapTo(&w, QPoint(0, 0)), focused->size());
    const int split = w.HintergrundCanvas()
                          ->mapTo(&w, QPoint(w.splitPosition(w.HintergrundCanvas()->width()), 0))
                          .x();
    const auto lightAt = [&](int x) { return x < split ? left : right; };
    // A column in the middle of each light's part of the slider (its handle is at an end or in
    // the middle of the whole) and a row through its middle.
    QList<int> columns;
    if (r.left() < split)
        columns << (r.left() + std::min(r.right(), split - 1) + 1) / 2;
    if (r.right() >= split)
        columns << (std::max(r.left(), split) + r.right() + 1) / 2;
    const int middle = r.center().y();
    const int d = platform::Slider::kFocusWidth;
    const QList<int> rows{r.top(), r.top() + d - 1, r.bottom() - d + 1, r.bottom()};

    const QImage before = fullRepaint(&w);
    for (int x : columns) {
        for (int y : rows)
            QVERIFY2(contrastWith(pixel(before, x, y), lightAt(x)) < 1.5,
                     qPrintable(pixel(before, x, y).name()));
    }
    for (int i = 0; i < tabs; ++i)
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
    QCOMPARE(QApplication::focusWidget(), focused);
    QCoreApplication::processEvents();
    const QImage after = fullRepaint(&w);
    QList<QPoint> frame;
    for (int x : columns) {
        for (int y : rows)
            frame << QPoint(x, y);
    }
    for (int x : {r.left(), r.left() + d - 1, r.right() - d + 1, r.right()})
        frame << QPoint(x, middle);
    for (const QPoint& p : frame) {
        const QColor seen = pixel(after, p.x(), p.y());
        QVERIFY2(contrastWith(seen, lightAt(p.x())) >= 3.0,
                 qPrintable(QStringLiteral("%1,%2: %3 on %4")
                                .arg(p.x())
                                .arg(p.y())
                                .arg(seen.name(), lightAt(p.x()).name())));
    }
}

// With --xvfb the test runs on an X server of its own (Xvfb, no window manager), so that what
// it reads back is what the X server holds; without Xvfb it skips.
int main(int argc, char* argv[])
{
    QStringList args;
    for (int i = 0; i < argc; ++i)
        args << QString::fromLocal8Bit(argv[i]);
    // The server outlives the application, which must be gone before its X server is.
    std::optional<XServer> x;
    if (args.removeAll(QStringLiteral("--xvfb")) > 0) {
        x.emplace(XServer::Setup{QSize(1280, 1024), {}, false, {}});
        if (!x->isRunning()) {
            std::printf("SKIP   : TestPaint: Xvfb could not be started: %s\n",
                        qPrintable(x->error()));
            return 0;
        }
        x->useInThisProcess();
    }
    std::vector<QByteArray> kept;
    std::vector<char*> rest;
    for (const QString& arg : args) {
        kept.push_back(arg.toLocal8Bit());
    }
    for (QByteArray& arg : kept)
        rest.push_back(arg.data());
    int count = int(rest.size());
    int status = 0;
    {
        QApplication app(count, rest.data());
        TestPaint test;
        status = QTest::qExec(&test, count, rest.data());
    }
    return status;
}

#include "TestPaint.moc"
