// SPDX-License-Identifier: MIT
// Hiding and showing the controls by mouse and keyboard, and the keyboard commands that move
// the dividing line.
#include <QKeyEvent>
#include <QSlider>
#include <QTest>

#include "platform/Controls.h"
#include "support/Fixtures.h"

namespace {
// GroupBox1 stands for the whole set here; verifyConsistent() checks the others against it.
// isVisible() is true only while the window itself is shown too, so the tests call open() on their
// fixture before they ask.
bool controlsShown(const LumivarFenster& w)
{
    return w.GroupBox1()->isVisible();
}

// All four of the toggled controls agree.
void verifyConsistent(const LumivarFenster& w)
{
    // The other controls are compared with GroupBox1's state rather than with a fixed value, so
    // the same helper serves after hiding and after showing. A failing QCOMPARE returns from this
    // helper only: the failure is recorded and the calling test runs on.
    const bool shown = controlsShown(w);
    QCOMPARE(w.GroupBox2()->isVisible(), shown);
    QCOMPARE(w.TrennSlider()->isVisible(), shown);
    QCOMPARE(w.AusblendenHinweisLabel()->isVisible(), shown);
    QCOMPARE(w.Rot1Slider()->isVisible(), shown);
}

// Sends a key press to the window and says whether the window took it.
bool press(LumivarFenster& w, int key, Qt::KeyboardModifiers modifiers, const QString& text)
{
    // A QKeyEvent starts out accepted, so a false result means that the handling explicitly
    // ignored it. sendEvent() delivers before it returns, which lets the event live on the stack,
    // and it goes straight to the window whichever widget has the focus.
    QKeyEvent event(QEvent::KeyPress, key, modifiers, text);
    QApplication::sendEvent(&w, &event);
    return event.isAccepted();
}
} // namespace

// Qt Test runs the private slots in the order of their declaration, and a slot ending in _data
// supplies the rows for the slot of the same name without that ending. Each test builds its own
// WindowFixture, so a position or visibility set on one window does not carry over to the next.
class TestVisibilityKeys : public QObject {
    Q_OBJECT
private slots:
    void pressOnLight_data();
    void pressOnLight();
    void pressesThatChangeNothing_data();
    void pressesThatChangeNothing();
    void pressOnSlider();
    void fullScreenButtonThenSpace();
    void keys_data();
    void keys();
    void largeStep_data();
    void largeStep();
    void spaceToggles_data();
    void spaceToggles();
    void arrowKeysReachWindowAfterClick();

private:
    // Created with the test object and destroyed with it, so this one instance spans all the test
    // functions and their rows.
    PrivateConfigFolder m_config;
};

void TestVisibilityKeys::pressOnLight_data()
{
    QTest::addColumn<QString>("platform");
    QTest::addColumn<bool>("fullScreenWhenHidden");
    QTest::newRow("Windows") << "Windows" << false;
    QTest::newRow("macOS") << "macOS" << true;
    QTest::newRow("Linux") << "Linux" << true;
}

void TestVisibilityKeys::pressOnLight()
{
    QFETCH(QString, platform);
    QFETCH(bool, fullScreenWhenHidden);
    // The platform strings in the rows must be names that BuildTraits::named() knows, since its
    // result is dereferenced at once.
    WindowFixture f(*BuildTraits::named(platform));
    f.open();
    LumivarFenster& w = *f.window;
    // Taken before the first click, as the reference for the size check after the controls have
    // come back.
    const QSize size = w.size();

    // Left of the divider, then right of it.
    QTest::mouseClick(w.HintergrundCanvas(), Qt::LeftButton, {}, QPoint(50, 50));
    QVERIFY(!controlsShown(w));
    verifyConsistent(w);
    QCOMPARE(w.isFullScreen(), fullScreenWhenHidden);

    // With the controls hidden, a press anywhere (where a group box was) brings them back.
    QTest::mouseClick(w.HintergrundCanvas(), Qt::LeftButton, {}, QPoint(600, 300));
    QVERIFY(controlsShown(w));
    verifyConsistent(w);
    QVERIFY(!w.isFullScreen());
    // The size is compared only in the row whose window stayed out of full screen throughout.
    if (!fullScreenWhenHidden)
        QCOMPARE(w.size(), size);

    // A press on the hint label lies on the light too.
    QTest::mouseClick(w.AusblendenHinweisLabel(), Qt::LeftButton, {}, QPoint(5, 5));
    QVERIFY(!controlsShown(w));
    // Only the left button toggles.
    QTest::mouseClick(w.HintergrundCanvas(), Qt::RightButton, {}, QPoint(50, 50));
    // The controls are hidden at this point, so a right click that toggled would show them and
    // fail here.
    QVERIFY(!controlsShown(w));
}

void TestVisibilityKeys::pressesThatChangeNothing_data()
{
    QTest::addColumn<QString>("platform");
    QTest::addColumn<QString>("control");
    QTest::addColumn<QPoint>("position");
    for (const char* platform : {"Windows", "macOS"}) {
        const QString p = QString::fromUtf8(platform);
        // addRow() formats the name, so the platform becomes part of it and the two passes of the
        // loop give eight distinct rows.
        QTest::addRow("%s, empty part of a group box", platform)
            << p << "GroupBox1" << QPoint(10, 200);
        QTest::addRow("%s, other group box", platform) << p << "GroupBox2" << QPoint(300, 20);
        QTest::addRow("%s, caption label", platform) << p << "Rot1Label" << QPoint(5, 5);
        QTest::addRow("%s, value label", platform) << p << "Blau2Feld" << QPoint(5, 5);
    }
}

void TestVisibilityKeys::pressesThatChangeNothing()
{
    QFETCH(QString, platform);
    QFETCH(QString, control);
    QFETCH(QPoint, position);
    WindowFixture f(*BuildTraits::named(platform));
    f.open();
    // The lookup goes by object name, so the strings in the rows must match the names set on the
    // widgets. The position counts from the target's own top left corner, not the window's.
    auto* target = f.window->findChild<QWidget*>(control);
    QVERIFY(target);
    QTest::mouseClick(target, Qt::LeftButton, {}, position);
    // Qt hands a mouse press that a widget ignores on to its parent, so a press on a label can
    // travel up through the group box. This checks that it does not end up toggling the controls.
    QVERIFY(controlsShown(*f.window));
    verifyConsistent(*f.window);
    QVERIFY(!f.window->isFullScreen());
}

void TestVisibilityKeys::pressOnSlider()
{
    for (const BuildTraits* traits : {&BuildTraits::Windows(), &BuildTraits::MacOS()}) {
        WindowFixture f(*traits);
        f.open();
        QSlider* slider = f.window->Grün1Slider();
        // Three pixels inside the right edge, worked out from the real width so that the click
        // lands near the end of the slider whatever the layout.
        QTest::mouseClick(slider, Qt::LeftButton, {}, QPoint(slider->width() - 3, 8));
        // How far a click moves the handle depends on the widget style, so only a lower bound is
        // tested.
        QVERIFY(slider->value() > 20);
        QVERIFY(controlsShown(*f.window));
        QVERIFY(!f.window->isFullScreen());
        // The slider does not keep keyboard focus from a click.
        QVERIFY(!slider->hasFocus());
    }
}

void TestVisibilityKeys::fullScreenButtonThenSpace()
{
    WindowFixture f(BuildTraits::MacOS());
    f.open();
    LumivarFenster& w = *f.window;
    // Or-ing the flag in keeps the other window state bits as they are.
    w.setWindowState(w.windowState() | Qt::WindowFullScreen); // the window's own button
    QVERIFY(w.isFullScreen());
    QVERIFY(controlsShown(w));
    QVERIFY(press(w, Qt::Key_Space, {}, QStringLiteral(" ")));
    QVERIFY(!controlsShown(w));
    // Hiding must leave a window that is already full screen as it is. The second space then shows
    // the controls and leaves full screen, even though hiding them was not what started it.
    QVERIFY(w.isFullScreen());
    QVERIFY(press(w, Qt::Key_Space, {}, QStringLiteral(" ")));
    QVERIFY(controlsShown(w));
    QVERIFY(!w.isFullScreen());
}

// A plain arrow moves the divider by 10 and one with Control by 100, and the result is held within
// 0 to 8000. So 5 - 10 gives 0, 50 - 100 gives 0 and 7995 + 10 gives 8000.
void TestVisibilityKeys::keys_data()
{
    QTest::addColumn<int>("start");
    QTest::addColumn<int>("key");
    QTest::addColumn<int>("modifiers");
    QTest::addColumn<QString>("text");
    QTest::addColumn<int>("expected");
    QTest::addColumn<bool>("handled");

    // Plain ints, because the column is declared as int; keys() turns them back into
    // Qt::KeyboardModifiers.
    const int none = Qt::NoModifier, ctrl = Qt::ControlModifier, meta = Qt::MetaModifier;
    QTest::newRow("left") << 4000 << int(Qt::Key_Left) << none << "" << 3990 << true;
    QTest::newRow("Control+left") << 4000 << int(Qt::Key_Left) << ctrl << "" << 3900 << true;
    QTest::newRow("Super (Meta)+left is small")
        << 4000 << int(Qt::Key_Left) << meta << "" << 3990 << true;
    QTest::newRow("up") << 4000 << int(Qt::Key_Up) << none << "" << 3990 << true;
    QTest::newRow("Control+up") << 4000 << int(Qt::Key_Up) << ctrl << "" << 3900 << true;
    QTest::newRow("right") << 4000 << int(Qt::Key_Right) << none << "" << 4010 << true;
    QTest::newRow("Control+right") << 4000 << int(Qt::Key_Right) << ctrl << "" << 4100 << true;
    QTest::newRow("down") << 4000 << int(Qt::Key_Down) << none << "" << 4010 << true;
    QTest::newRow("Super (Meta)+down is small")
        << 4000 << int(Qt::Key_Down) << meta << "" << 4010 << true;
    QTest::newRow("Shift+left acts plain")
        << 4000 << int(Qt::Key_Left) << int(Qt::ShiftModifier) << "" << 3990 << true;
    QTest::newRow("Alt+right acts plain")
        << 4000 << int(Qt::Key_Right) << int(Qt::AltModifier) << "" << 4010 << true;
    QTest::newRow("left at 5") << 5 << int(Qt::Key_Left) << none << "" << 0 << true;
    // At the end of the range the value stays put, yet the key still counts as handled.
    QTest::newRow("left at 0") << 0 << int(Qt::Key_Left) << none << "" << 0 << true;
    QTest::newRow("Control+up at 50") << 50 << int(Qt::Key_Up) << ctrl << "" << 0 << true;
    QTest::newRow("right at 7995") << 7995 << int(Qt::Key_Right) << none << "" << 8000 << true;
    QTest::newRow("Control+right at 8000")
        << 8000 << int(Qt::Key_Right) << ctrl << "" << 8000 << true;
    // From here on the rows expect the window to ignore the key and the divider to stay at 4000.
    QTest::newRow("letter") << 4000 << int(Qt::Key_A) << none << "a" << 4000 << false;
    QTest::newRow("digit") << 4000 << int(Qt::Key_5) << none << "5" << 4000 << false;
    QTest::newRow("Return") << 4000 << int(Qt::Key_Return) << none << "\r" << 4000 << false;
    QTest::newRow("Escape") << 4000 << int(Qt::Key_Escape) << none << "\x1b" << 4000 << false;
    QTest::newRow("Shift alone") << 4000 << int(Qt::Key_Shift) << int(Qt::ShiftModifier) << ""
                                 << 4000 << false;
    // Control with these four keys gives the arrows' control characters as the key's text.
    QTest::newRow("Control+backslash")
        << 4000 << int(Qt::Key_Backslash) << ctrl << "\x1c" << 4000 << false;
    // These rows fail if the window chooses its command by the key's text instead of its key code.
    QTest::newRow("Control+]") << 4000 << int(Qt::Key_BracketRight) << ctrl << "\x1d" << 4000
                               << false;
    QTest::newRow("Control+^") << 4000 << int(Qt::Key_AsciiCircum) << ctrl << "\x1e" << 4000
                               << false;
    QTest::newRow("Control+_") << 4000 << int(Qt::Key_Underscore) << ctrl << "\x1f" << 4000
                               << false;
}

void TestVisibilityKeys::keys()
{
    QFETCH(int, start);
    QFETCH(int, key);
    QFETCH(int, modifiers);
    QFETCH(QString, text);
    QFETCH(int, expected);
    QFETCH(bool, handled);

    WindowFixture f;
    f.open();
    f.window->TrennSlider()->setValue(start);
    // The key is sent while this comparison is evaluated, so the slider must be read after it.
    QCOMPARE(press(*f.window, key, Qt::KeyboardModifiers(modifiers), text), handled);
    QCOMPARE(f.window->TrennSlider()->value(), expected);
    // No key in the table may toggle the controls; space has its own test.
    QVERIFY(controlsShown(*f.window));
}

void TestVisibilityKeys::largeStep_data()
{
    QTest::addColumn<QString>("platform");
    QTest::addColumn<int>("modifiers");
    QTest::addColumn<int>("expected");
    const int ctrl = Qt::ControlModifier, meta = Qt::MetaModifier;
    // On macOS Qt names Command Control and the Control key Meta: both select the large step.
    QTest::newRow("macOS, Command") << "macOS" << ctrl << 3900;
    QTest::newRow("macOS, Control (Meta)") << "macOS" << meta << 3900;
    // Elsewhere Meta is the Super (Windows) key.
    QTest::newRow("Windows, Control") << "Windows" << ctrl << 3900;
    QTest::newRow("Windows, Super") << "Windows" << meta << 3990;
    QTest::newRow("Linux, Control") << "Linux" << ctrl << 3900;
    QTest::newRow("Linux, Super") << "Linux" << meta << 3990;
    // Control decides: holding Super as well does not bring back the small step.
    QTest::newRow("Linux, Super and Control") << "Linux" << (ctrl | meta) << 3900;
}

void TestVisibilityKeys::largeStep()
{
    QFETCH(QString, platform);
    QFETCH(int, modifiers);
    QFETCH(int, expected);
    WindowFixture f(*BuildTraits::named(platform));
    f.open();
    // No start value is set, so the expected numbers rest on the divider opening at 4000: 4000 -
    // 100 = 3900 and 4000 - 10 = 3990.
    QVERIFY(press(*f.window, Qt::Key_Left, Qt::KeyboardModifiers(modifiers), QString()));
    QCOMPARE(f.window->TrennSlider()->value(), expected);
}

void TestVisibilityKeys::spaceToggles_data()
{
    QTest::addColumn<int>("modifiers");
    QTest::newRow("space") << int(Qt::NoModifier);
    QTest::newRow("Control+space") << int(Qt::ControlModifier);
    QTest::newRow("Command (Meta)+space") << int(Qt::MetaModifier);
}

void TestVisibilityKeys::spaceToggles()
{
    QFETCH(int, modifiers);
    // pressOnLight() expects no full screen with these traits, so the size can be compared exactly
    // after hiding and showing.
    WindowFixture f(BuildTraits::Windows());
    f.open();
    const QSize size = f.window->size();
    const auto mods = Qt::KeyboardModifiers(modifiers);
    QVERIFY(press(*f.window, Qt::Key_Space, mods, QStringLiteral(" ")));
    QVERIFY(!controlsShown(*f.window));
    verifyConsistent(*f.window);
    QVERIFY(press(*f.window, Qt::Key_Space, mods, QStringLiteral(" ")));
    QVERIFY(controlsShown(*f.window));
    verifyConsistent(*f.window);
    QVERIFY(!f.window->isFullScreen());
    QCOMPARE(f.window->size(), size);
    // Space must not move the divider from its opening position.
    QCOMPARE(f.window->TrennSlider()->value(), 4000);
}

void TestVisibilityKeys::arrowKeysReachWindowAfterClick()
{
    WindowFixture f;
    f.open();
    // Keyboard focus exists only in an active window; without this wait focusWidget() could return
    // null below.
    QVERIFY(QTest::qWaitForWindowActive(f.window.get()));
    // Tab into a slider: the arrows are the slider's.
    QTest::keyClick(f.window.get(), Qt::Key_Tab);
    // The cast gives null both when nothing has the focus and when the focused widget is not a
    // slider.
    QSlider* focused = qobject_cast<QSlider*>(QApplication::focusWidget());
    QVERIFY(focused);
    QTest::keyClick(focused, Qt::Key_Right);
    // The unchanged divider shows that the arrow did not act as a window command.
    QCOMPARE(f.window->TrennSlider()->value(), 4000);
    // A click on the light gives the keys back to the window.
    QTest::mouseClick(f.window->HintergrundCanvas(), Qt::LeftButton, {}, QPoint(20, 20));
    // The first click hides the controls and this one shows them again, so the key is tried with
    // the sliders back on screen.
    QTest::mouseClick(f.window->HintergrundCanvas(), Qt::LeftButton, {}, QPoint(20, 20));
    // Sent to whatever holds the focus now. If that were still the slider, the divider would stay
    // at 4000 instead of reaching 4010.
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Right);
    QCOMPARE(f.window->TrennSlider()->value(), 4010);
}

// QTEST_MAIN creates the QApplication before the test object. The .moc include that follows is
// needed because the Q_OBJECT class is defined in a source file, not in a header.
QTEST_MAIN(TestVisibilityKeys)
#include "TestVisibilityKeys.moc"
