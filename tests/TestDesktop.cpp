// SPDX-License-Identifier: MIT
// The main window on a desktop: nothing but light while the controls are hidden (Linux flavour),
// the keys that bring them back, the space bar from every focused control, and texts drawn in
// the ink that reads best on the light behind them.
#include <QKeyEvent>
#include <QMenuBar>
#include <QSlider>
#include <QTest>

#include "platform/Contrast.h"
#include "platform/Controls.h"
#include "support/Fixtures.h"

namespace {
bool controlsShown(const LumivarFenster& w)
{
    return w.GroupBox1()->isVisible();
}

bool press(QWidget* target, int key, const QString& text = QString())
{
    QKeyEvent event(QEvent::KeyPress, key, Qt::NoModifier, text);
    QApplication::sendEvent(target, &event);
    return event.isAccepted();
}

QColor inkOf(const QLabel* label)
{
    return label->palette().color(QPalette::WindowText);
}

// The ink follows the light once per pass of the event loop.
void settle()
{
    QCoreApplication::processEvents();
}

void setArea(LumivarFenster& w, int area, int r, int g, int b)
{
    const ColourGroup& group = w.group(area);
    group.slider[ColourGroup::Rot]->setValue(r);
    group.slider[ColourGroup::Grün]->setValue(g);
    group.slider[ColourGroup::Blau]->setValue(b);
    settle();
}

// How many pixels of the window's rendering inside a control's rectangle are close to colour.
int pixelsNear(LumivarFenster& w, const QWidget* control, const QColor& colour)
{
    const QRect r(control->mapTo(&w, QPoint(0, 0)), control->size());
    const QImage image = w.grab(r).toImage();
    int n = 0;
    for (int y = 0; y < image.height(); ++y) {
        for (int x = 0; x < image.width(); ++x) {
            const QColor c = image.pixelColor(x, y);
            n += qAbs(c.red() - colour.red()) + qAbs(c.green() - colour.green()) +
                             qAbs(c.blue() - colour.blue()) <
                         60
                     ? 1
                     : 0;
        }
    }
    return n;
}

// Counts the palette changes a widget receives.
class PaletteChanges : public QObject {
    Q_OBJECT

public:
    explicit PaletteChanges(QWidget* widget) { widget->installEventFilter(this); }
    int count = 0;

protected:
    bool eventFilter(QObject*, QEvent* event) override
    {
        count += event->type() == QEvent::PaletteChange ? 1 : 0;
        return false;
    }
};
} // namespace

class TestDesktop : public QObject {
    Q_OBJECT
private slots:
    void menuBarWhileHidden_data();
    void menuBarWhileHidden();
    void pointerWhileHidden();
    void escapeAndF11_data();
    void escapeAndF11();
    void spaceFromFocusedControl_data();
    void spaceFromFocusedControl();
    void inkFollowsTheLight();
    void inkChangesOnlyWhenItFlips();

private:
    PrivateConfigFolder m_config;
};

void TestDesktop::menuBarWhileHidden_data()
{
    QTest::addColumn<QString>("platform");
    QTest::addColumn<bool>("barHidden");
    QTest::newRow("Linux") << "Linux" << true;
    QTest::newRow("Windows") << "Windows" << false;
    QTest::newRow("macOS") << "macOS" << false; // the bar is the application's there
}

void TestDesktop::menuBarWhileHidden()
{
    QFETCH(QString, platform);
    QFETCH(bool, barHidden);
    WindowFixture f(*BuildTraits::named(platform));
    f.open();
    QMenuBar* bar = f.window->findChild<QMenuBar*>();
    QVERIFY(bar);
    QVERIFY(bar->isVisible());
    f.window->BedienelementeEinUndAusblenden();
    QCOMPARE(bar->isVisible(), !barHidden);
    // The light then fills the whole window.
    if (barHidden)
        QTRY_COMPARE(f.window->HintergrundCanvas()->mapTo(f.window.get(), QPoint(0, 0)).y(), 0);
    // The menu's shortcuts still work without the bar.
    QVERIFY(QTest::qWaitForWindowActive(f.window.get()));
    QTest::keyClick(f.window.get(), Qt::Key_M, Qt::ControlModifier);
    QVERIFY(f.window->isMinimized());
    f.window->showNormal();
    f.window->BedienelementeEinUndAusblenden();
    QVERIFY(bar->isVisible());
}

void TestDesktop::pointerWhileHidden()
{
    WindowFixture f;
    f.open();
    QWidget* light = f.window->HintergrundCanvas();
    QCOMPARE(light->cursor().shape(), Qt::ArrowCursor);
    f.window->BedienelementeEinUndAusblenden();
    QTest::qWait(1500);
    QCOMPARE(light->cursor().shape(), Qt::ArrowCursor); // not before 2 s without motion
    QTRY_COMPARE_WITH_TIMEOUT(light->cursor().shape(), Qt::BlankCursor, 1500);
    // Motion brings it back, and the wait starts again; also motion that stays over the light.
    QTest::mouseMove(light, QPoint(300, 200));
    QCOMPARE(light->cursor().shape(), Qt::ArrowCursor);
    QTRY_COMPARE_WITH_TIMEOUT(light->cursor().shape(), Qt::BlankCursor, 3000);
    QTest::mouseMove(light, QPoint(320, 210));
    QCOMPARE(light->cursor().shape(), Qt::ArrowCursor);
    QTRY_COMPARE_WITH_TIMEOUT(light->cursor().shape(), Qt::BlankCursor, 3000);
    // Showing the controls shows the pointer for good.
    f.window->BedienelementeEinUndAusblenden();
    QCOMPARE(light->cursor().shape(), Qt::ArrowCursor);
    QTest::qWait(2300);
    QCOMPARE(light->cursor().shape(), Qt::ArrowCursor);

    // The other flavours keep the pointer.
    WindowFixture windows(BuildTraits::Windows());
    windows.open();
    windows.window->BedienelementeEinUndAusblenden();
    QTest::qWait(2300);
    QCOMPARE(windows.window->HintergrundCanvas()->cursor().shape(), Qt::ArrowCursor);
}

void TestDesktop::escapeAndF11_data()
{
    QTest::addColumn<QString>("platform");
    QTest::addColumn<bool>("hiddenFirst");
    QTest::addColumn<int>("key");
    QTest::addColumn<bool>("handled");
    QTest::addColumn<bool>("shownAfter");
    QTest::addColumn<bool>("fullScreenAfter");
    const int esc = Qt::Key_Escape, f11 = Qt::Key_F11;
    QTest::newRow("Linux, Escape while hidden") << "Linux" << true << esc << true << true << false;
    QTest::newRow("Linux, Escape while shown") << "Linux" << false << esc << false << true << false;
    QTest::newRow("Linux, F11 hides") << "Linux" << false << f11 << true << false << true;
    QTest::newRow("Linux, F11 shows") << "Linux" << true << f11 << true << true << false;
    QTest::newRow("Windows, Escape is not a command")
        << "Windows" << true << esc << false << false << false;
    QTest::newRow("Windows, F11 is not a command")
        << "Windows" << false << f11 << false << true << false;
    QTest::newRow("macOS, Escape is not a command")
        << "macOS" << true << esc << false << false << true;
}

void TestDesktop::escapeAndF11()
{
    QFETCH(QString, platform);
    QFETCH(bool, hiddenFirst);
    QFETCH(int, key);
    QFETCH(bool, handled);
    QFETCH(bool, shownAfter);
    QFETCH(bool, fullScreenAfter);
    WindowFixture f(*BuildTraits::named(platform));
    f.open();
    LumivarFenster& w = *f.window;
    if (hiddenFirst)
        w.BedienelementeEinUndAusblenden();
    // The keyboard handler's table is unchanged: it declines both keys.
    QVERIFY(!w.Tastendruck(key == Qt::Key_Escape ? QStringLiteral("\x1b") : QString(), {}));
    QCOMPARE(press(&w, key), handled);
    QCOMPARE(controlsShown(w), shownAfter);
    QCOMPARE(w.isFullScreen(), fullScreenAfter);
    QCOMPARE(w.TrennSlider()->value(), 4000);
}

void TestDesktop::spaceFromFocusedControl_data()
{
    QTest::addColumn<QString>("control");
    QTest::newRow("colour slider in a group") << "Rot1Slider";
    QTest::newRow("temperature slider") << "Farbtemperatur2Slider";
    QTest::newRow("divider slider") << "TrennSlider";
    QTest::newRow("nothing but the window") << "LumivarFenster";
}

void TestDesktop::spaceFromFocusedControl()
{
    QFETCH(QString, control);
    WindowFixture f(BuildTraits::Windows());
    f.open();
    QVERIFY(QTest::qWaitForWindowActive(f.window.get()));
    QWidget* target =
        control == u"LumivarFenster" ? f.window.get() : f.window->findChild<QWidget*>(control);
    QVERIFY(target);
    target->setFocus(Qt::TabFocusReason);
    QCOMPARE(QApplication::focusWidget(), target);
    QTest::keyClick(target, Qt::Key_Space);
    QVERIFY(!controlsShown(*f.window));
    QTest::keyClick(QApplication::focusWidget() ? QApplication::focusWidget() : f.window.get(),
                    Qt::Key_Space);
    QVERIFY(controlsShown(*f.window));
    // The arrow keys stay the focused slider's.
    if (auto* slider = qobject_cast<QSlider*>(target)) {
        slider->setFocus(Qt::TabFocusReason);
        const int before = slider->value();
        QTest::keyClick(slider, slider->value() > slider->minimum() ? Qt::Key_Left : Qt::Key_Right);
        QVERIFY(slider->value() != before);
        QCOMPARE(f.window->TrennSlider()->value(),
                 slider == f.window->TrennSlider() ? slider->value() : 4000);
    }
}

void TestDesktop::inkFollowsTheLight()
{
    WindowFixture f;
    f.open();
    LumivarFenster& w = *f.window;
    const QColor black(Qt::black), white(Qt::white);
    // The defaults: black on the red left area, white on the blue right one.
    QCOMPARE(inkOf(w.Rot1Label()), black);
    QCOMPARE(inkOf(w.Rot2Label()), white);
    QCOMPARE(w.GroupBox2()->ink(), platform::SplitInk::single(white));

    // With the right area black, its captions are drawn light, on screen too.
    setArea(w, 2, 0, 0, 0);
    for (const QLabel* label :
         {w.Rot2Label(), w.Grün2Label(), w.Blau2Label(), w.Farbtemperatur2Label(), w.Blau2Feld()})
        QCOMPARE(inkOf(label), white);
    QVERIFY(pixelsNear(w, w.Farbtemperatur2Label(), white) > 20);
    QVERIFY(pixelsNear(w, w.GroupBox2(), white) > 100); // its title and frame

    // A white light on the left takes black; the hint line lies across the divider and takes
    // black left of it and white right of it.
    setArea(w, 1, 255, 255, 255);
    QCOMPARE(inkOf(w.Farbtemperatur1Label()), black);
    platform::Label* hint = w.AusblendenHinweisLabel();
    QVERIFY(hint->ink().isSplit(hint->width()));
    QCOMPARE(hint->ink().left, black);
    QCOMPARE(hint->ink().right, white);
    QCOMPARE(hint->mapTo(w.HintergrundCanvas(), QPoint(hint->ink().split, 0)).x(),
             w.splitPosition(w.HintergrundCanvas()->width()));
    const QRect hintRect(hint->mapTo(&w, QPoint(0, 0)), hint->size());
    const QImage hintShot = w.grab(hintRect).toImage();
    int darkOnLeft = 0, lightOnRight = 0;
    for (int y = 0; y < hintShot.height(); ++y) {
        for (int x = 0; x < hintShot.width(); ++x) {
            const int grey = qGray(hintShot.pixel(x, y));
            darkOnLeft += x < hint->ink().split && grey < 100 ? 1 : 0;
            lightOnRight += x >= hint->ink().split && grey > 155 ? 1 : 0;
        }
    }
    QVERIFY2(darkOnLeft > 50 && lightOnRight > 50,
             qPrintable(QStringLiteral("%1 %2").arg(darkOnLeft).arg(lightOnRight)));
    // A warm dim light at 2700 K on the left takes white.
    setArea(w, 1, 60, 60, 60);
    w.Farbtemperatur1Slider()->setValue(2700);
    settle();
    QCOMPARE(inkOf(w.Rot1Label()), white);
    QCOMPARE(hint->ink(), platform::SplitInk::single(white));

    // Moving the divider to the far left puts every control over the right area.
    setArea(w, 1, 255, 255, 255);
    setArea(w, 2, 20, 20, 255);
    w.TrennSlider()->setValue(0);
    settle();
    QCOMPARE(inkOf(w.Rot1Label()), white);
    QCOMPARE(w.GroupBox1()->ink(), platform::SplitInk::single(white));
    w.TrennSlider()->setValue(8000);
    settle();
    QCOMPARE(inkOf(w.Rot2Label()), black);
    // The sliders keep their style's look.
    QCOMPARE(w.Rot2Slider()->palette(), QApplication::palette(w.Rot2Slider()));
}

void TestDesktop::inkChangesOnlyWhenItFlips()
{
    WindowFixture f;
    f.open();
    LumivarFenster& w = *f.window;
    PaletteChanges changes(w.Rot2Label());
    for (int blue = 255; blue >= 100; --blue) {
        w.Blau2Slider()->setValue(blue); // blue stays dark enough for white
        settle();
    }
    QCOMPARE(changes.count, 0);
    setArea(w, 2, 255, 255, 255);
    QCOMPARE(changes.count, 1);
    // Many changes in one pass of the event loop (a drag) are followed once, at its end.
    const ColourGroup& right = w.group(2);
    for (int i = 0; i < 50; ++i) {
        for (QSlider* slider : {right.slider[ColourGroup::Rot], right.slider[ColourGroup::Grün],
                                right.slider[ColourGroup::Blau]})
            slider->setValue(i % 2 ? 0 : 255); // white, black, white, ... ending black
    }
    QCOMPARE(changes.count, 1);
    settle();
    QCOMPARE(changes.count, 2);
    QCOMPARE(inkOf(w.Rot2Label()), QColor(Qt::white));
}

QTEST_MAIN(TestDesktop)
#include "TestDesktop.moc"
