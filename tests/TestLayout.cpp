// SPDX-License-Identifier: MIT
// The main window as built: every control at its place with its settings, the anchoring when the
// window is resized, and the texts with and without a translation.
#include <QAccessible>
#include <QApplication>
#include <QFontMetricsF>
#include <QGroupBox>
#include <QMenu>
#include <QMenuBar>
#include <QSlider>
#include <QTest>
#include <cmath>
#include <optional>

#include "platform/Anchors.h"
#include "platform/Controls.h"
#include "platform/Localization.h"
#include "support/Fixtures.h"
#include "text/Texts.h"

namespace {
constexpr Qt::Edges kAll = Qt::LeftEdge | Qt::TopEdge | Qt::RightEdge | Qt::BottomEdge;
constexpr Qt::Edges kRB = Qt::RightEdge | Qt::BottomEdge;
constexpr Qt::Edges kLT = Qt::LeftEdge | Qt::TopEdge;

QWidget* content(const LumivarFenster& window)
{
    return window.centralWidget();
}

QRect windowRect(const LumivarFenster& window, const QWidget* control)
{
    return QRect(control->mapTo(content(window), QPoint(0, 0)), control->size());
}

QString kindOf(const QWidget* widget)
{
    if (dynamic_cast<const platform::Canvas*>(widget))
        return QStringLiteral("Canvas");
    if (dynamic_cast<const platform::GroupBox*>(widget))
        return QStringLiteral("GroupBox");
    if (dynamic_cast<const QSlider*>(widget))
        return QStringLiteral("Slider");
    if (dynamic_cast<const platform::Label*>(widget))
        return QStringLiteral("Label");
    return QStringLiteral("?");
}

// The text a control shows or offers: a label's text, a group box's caption, otherwise the
// tooltip.
QString textOf(const QWidget* widget)
{
    if (auto* label = dynamic_cast<const QLabel*>(widget))
        return label->text();
    if (auto* box = dynamic_cast<const QGroupBox*>(widget))
        return box->title();
    return widget->toolTip();
}
} // namespace

class TestLayout : public QObject {
    Q_OBJECT
private slots:
    void controls_data();
    void controls();
    void creationOrder();
    void windowProperties();
    void resizing_data();
    void resizing();
    void keyboardFocus();
    void defaultTexts();
    void translatedText();
    void accessibleTree_data();
    void accessibleTree();
    void accessibleRelations();
    void accessibleActions();
    void spokenNamesOfShortCaptions();
    void platformShiftsSliders_data();
    void platformShiftsSliders();
    void followsTheFont_data();
    void followsTheFont();

private:
    PrivateConfigFolder m_config;
};

using Range = QList<int>; // value, minimum, maximum, line step, page step

void TestLayout::controls_data()
{
    QTest::addColumn<QString>("kind");
    QTest::addColumn<QString>("parent");
    QTest::addColumn<QRect>("rect");
    QTest::addColumn<int>("locks");
    QTest::addColumn<Range>("range");
    QTest::addColumn<QString>("text");
    QTest::addColumn<int>("alignment");

    const QString links = QStringLiteral("Links"), rechts = QStringLiteral("Rechts");
    const QString spektrum = QStringLiteral("Farbe auswählen"), weiss = QStringLiteral("Weiß");
    const int right = Qt::AlignRight, none = 0;
    const auto row = [](const char* name, const char* kind, const char* parent, QRect rect,
                        Qt::Edges locks, Range range, const QString& text, int alignment) {
        QTest::newRow(name) << QString::fromUtf8(kind) << QString::fromUtf8(parent) << rect
                            << int(locks) << range << text << alignment;
    };
    const Range rgb255{255, 0, 255, 1, 10}, rgb20{20, 0, 255, 1, 10},
        kelvin{6600, 1000, 10000, 100, 1000};

    row("HintergrundCanvas", "Canvas", "LumivarFensterContent", {0, 0, 804, 579}, kAll, {}, {},
        none);
    row("GroupBox1", "GroupBox", "HintergrundCanvas", {105, 268, 331, 225}, kRB, {}, links, none);
    row("Rot1Slider", "Slider", "GroupBox1", {234, 350, 140, 16}, kLT, rgb255, {}, none);
    row("Blau1Slider", "Slider", "GroupBox1", {234, 422, 140, 16}, kLT, rgb20, {}, none);
    row("Rot1Label", "Label", "GroupBox1", {185, 340, 37, 20}, kLT, {}, "Rot", right);
    row("Blau1Label", "Label", "GroupBox1", {185, 412, 37, 20}, kLT, {}, "Blau", right);
    row("Blau1Feld", "Label", "GroupBox1", {388, 412, 30, 20}, kLT, {}, "20", right);
    row("Rot1Feld", "Label", "GroupBox1", {388, 340, 30, 20}, kLT, {}, "255", right);
    row("Grün1Slider", "Slider", "GroupBox1", {234, 386, 140, 16}, kLT, rgb20, {}, none);
    row("Grün1Label", "Label", "GroupBox1", {185, 376, 37, 20}, kLT, {}, "Grün", right);
    row("Grün1Feld", "Label", "GroupBox1", {388, 376, 30, 20}, kLT, {}, "20", right);
    row("Farbspektrum1", "Canvas", "GroupBox1", {130, 457, 263, 20}, kLT, {}, spektrum, none);
    row("Weißfeld1", "Canvas", "GroupBox1", {398, 457, 20, 20}, kLT, {}, weiss, none);
    row("Farbtemperatur1Feld", "Label", "GroupBox1", {377, 300, 41, 20}, kLT, {}, "6600", right);
    row("Farbtemperatur1Slider", "Slider", "GroupBox1", {234, 303, 140, 23}, kLT, kelvin, {}, none);
    row("Farbtemperatur1Label", "Label", "GroupBox1", {105, 300, 117, 20}, kLT, {},
        "Farbtemperatur", right);
    row("GroupBox2", "GroupBox", "HintergrundCanvas", {453, 268, 331, 225}, kRB, {}, rechts, none);
    row("Blau2Feld", "Label", "GroupBox2", {736, 412, 30, 20}, kLT, {}, "255", right);
    row("Blau2Slider", "Slider", "GroupBox2", {582, 422, 140, 16}, kLT, rgb255, {}, none);
    row("Blau2Label", "Label", "GroupBox2", {533, 412, 37, 20}, kLT, {}, "Blau", right);
    row("Grün2Feld", "Label", "GroupBox2", {736, 376, 30, 20}, kLT, {}, "20", right);
    row("Grün2Slider", "Slider", "GroupBox2", {582, 386, 140, 16}, kLT, rgb20, {}, none);
    row("Grün2Label", "Label", "GroupBox2", {533, 376, 37, 20}, kLT, {}, "Grün", right);
    row("Rot2Feld", "Label", "GroupBox2", {736, 341, 30, 20}, kLT, {}, "20", right);
    row("Rot2Slider", "Slider", "GroupBox2", {582, 351, 140, 16}, kLT, rgb20, {}, none);
    row("Rot2Label", "Label", "GroupBox2", {533, 340, 37, 20}, kLT, {}, "Rot", right);
    row("Farbspektrum2", "Canvas", "GroupBox2", {478, 457, 263, 20}, kLT, {}, spektrum, none);
    row("Weißfeld2", "Canvas", "GroupBox2", {746, 457, 20, 20}, kLT, {}, weiss, none);
    row("Farbtemperatur2Label", "Label", "GroupBox2", {453, 300, 117, 20}, kLT, {},
        "Farbtemperatur", right);
    row("Farbtemperatur2Slider", "Slider", "GroupBox2", {582, 303, 140, 23}, kLT, kelvin, {}, none);
    row("Farbtemperatur2Feld", "Label", "GroupBox2", {725, 300, 41, 20}, kLT, {}, "6600", right);
    row("TrennSlider", "Slider", "HintergrundCanvas", {115, 511, 669, 23}, kRB,
        Range{4000, 0, 8000, 1, 500},
        "Mit dem Regler verschieben Sie die Trennlinie zwischen den beiden Flächen.", none);
    row("AusblendenHinweisLabel", "Label", "HintergrundCanvas", {115, 539, 667, 20}, kRB, {},
        "Drücken Sie die Leertaste, um die Bedienelemente ein- oder auszublenden",
        Qt::AlignHCenter);
}

void TestLayout::controls()
{
    QFETCH(QString, kind);
    QFETCH(QString, parent);
    QFETCH(QRect, rect);
    QFETCH(int, locks);
    QFETCH(Range, range);
    QFETCH(QString, text);
    QFETCH(int, alignment);

    WindowFixture f;
    f.open();
    const QString name = QString::fromUtf8(QTest::currentDataTag());
    auto* control = f.window->findChild<QWidget*>(name);
    QVERIFY2(control, qPrintable(name));
    QCOMPARE(kindOf(control), kind);
    QCOMPARE(control->parentWidget()->objectName(), parent);
    QCOMPARE(windowRect(*f.window, control), rect);
    QCOMPARE(int(platform::Anchors::edgesOf(control)), locks);
    QCOMPARE(textOf(control), text);
    QVERIFY(control->isVisible());
    QVERIFY(control->isEnabled());

    if (auto* slider = qobject_cast<QSlider*>(control)) {
        QCOMPARE(Range({slider->value(), slider->minimum(), slider->maximum(), slider->singleStep(),
                        slider->pageStep()}),
                 range);
        QCOMPARE(slider->tickPosition(), QSlider::NoTicks);
        QVERIFY(slider->hasTracking());
        QCOMPARE(slider->focusPolicy(), Qt::TabFocus);
        QCOMPARE(slider->orientation(), Qt::Horizontal);
    } else {
        QVERIFY(range.isEmpty());
        QCOMPARE(control->focusPolicy(), Qt::NoFocus);
    }
    if (auto* label = qobject_cast<QLabel*>(control)) {
        QCOMPARE(int(label->alignment() & Qt::AlignHorizontal_Mask), alignment);
        QVERIFY(!label->wordWrap());
        QCOMPARE(label->textInteractionFlags(), Qt::NoTextInteraction);
        // Black or white, whichever reads better on the light behind it.
        const QColor ink = label->palette().color(QPalette::WindowText);
        QVERIFY2(ink == QColor(Qt::black) || ink == QColor(Qt::white), qPrintable(ink.name()));
    }
    // Only the light canvas is opaque; everything else lets the light show through.
    QCOMPARE(control->testAttribute(Qt::WA_OpaquePaintEvent), name == u"HintergrundCanvas");
    QVERIFY(!control->autoFillBackground());
}

void TestLayout::creationOrder()
{
    WindowFixture f;
    QStringList names;
    for (QObject* child : content(*f.window)->findChildren<QWidget*>()) {
        if (!child->objectName().isEmpty() && !child->objectName().startsWith(u"qt_"))
            names << child->objectName();
    }
    QCOMPARE(names.size(), 33);
    QCOMPARE(names.first(), QStringLiteral("HintergrundCanvas"));
    QCOMPARE(names.indexOf(u"GroupBox2"), 16);
    QCOMPARE(names.last(), QStringLiteral("AusblendenHinweisLabel"));
}

void TestLayout::windowProperties()
{
    WindowFixture f;
    f.open();
    LumivarFenster& w = *f.window;
    QCOMPARE(w.windowTitle(), QStringLiteral("Lumivar"));
    QCOMPARE(content(w)->size(), QSize(804, 578));
    QCOMPARE(content(w)->minimumSize(), QSize(564, 300));
    QCOMPARE(w.maximumSize(), QSize(32000, 32000));
    const Qt::WindowFlags flags = w.windowFlags();
    QVERIFY(flags & Qt::WindowMinimizeButtonHint);
    QVERIFY(flags & Qt::WindowMaximizeButtonHint);
    QVERIFY(!w.isFullScreen());
    QVERIFY(w.menuBar()->isVisible());
    QCOMPARE(w.Farbtemperatur1Farbe(), QColor(255, 255, 255));
    QCOMPARE(w.Farbtemperatur2Farbe(), QColor(255, 255, 255));

    // A close button only in the Linux flavour, as every Linux window has one.
    for (const BuildTraits* traits :
         {&BuildTraits::MacOS(), &BuildTraits::Windows(), &BuildTraits::Linux()}) {
        WindowFixture flavour(*traits);
        QCOMPARE(bool(flavour.window->windowFlags() & Qt::WindowCloseButtonHint),
                 traits->platform == BuildTraits::Platform::Linux);
    }
}

void TestLayout::resizing_data()
{
    QTest::addColumn<QSize>("contentSize");
    QTest::addColumn<QPoint>("groupBox1");
    QTest::addColumn<QPoint>("trennSlider");
    // The light canvas is one unit taller than the content area.
    QTest::newRow("grown") << QSize(1004, 678) << QPoint(305, 368) << QPoint(315, 611);
    QTest::newRow("minimum width") << QSize(564, 578) << QPoint(-135, 268) << QPoint(-125, 511);
    QTest::newRow("minimum height") << QSize(804, 300) << QPoint(105, -10) << QPoint(115, 233);
}

void TestLayout::resizing()
{
    QFETCH(QSize, contentSize);
    QFETCH(QPoint, groupBox1);
    QFETCH(QPoint, trennSlider);

    WindowFixture f;
    f.open();
    LumivarFenster& w = *f.window;
    w.resize(w.size() + contentSize - content(w)->size());
    QTRY_COMPARE(content(w)->size(), contentSize);

    QCOMPARE(w.HintergrundCanvas()->geometry(),
             QRect(0, 0, contentSize.width(), contentSize.height() + 1));
    QCOMPARE(windowRect(w, w.GroupBox1()), QRect(groupBox1, QSize(331, 225)));
    QCOMPARE(windowRect(w, w.GroupBox2()), QRect(groupBox1 + QPoint(348, 0), QSize(331, 225)));
    QCOMPARE(windowRect(w, w.TrennSlider()), QRect(trennSlider, QSize(669, 23)));
    QCOMPARE(windowRect(w, w.AusblendenHinweisLabel()),
             QRect(trennSlider + QPoint(0, 28), QSize(667, 20)));
    // Controls inside the group boxes move with them.
    QCOMPARE(windowRect(w, w.Rot1Slider()).topLeft(), groupBox1 + QPoint(129, 82));
}

void TestLayout::keyboardFocus()
{
    WindowFixture f;
    f.open();
    QVERIFY(QTest::qWaitForWindowActive(f.window.get()));
    // No control has focus at start, so the keys reach the window.
    QCOMPARE(QApplication::focusWidget(), f.window.get());
    // Tab walks into the sliders in their tab order.
    QTest::keyClick(f.window.get(), Qt::Key_Tab);
    QCOMPARE(QApplication::focusWidget(), f.window->Rot1Slider());
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
    QCOMPARE(QApplication::focusWidget(), f.window->Blau1Slider());
}

void TestLayout::defaultTexts()
{
    // With no translation every text is its default, in every flavour.
    for (const BuildTraits* traits : {&BuildTraits::MacOS(), &BuildTraits::Windows()}) {
        WindowFixture f(*traits);
        QCOMPARE(f.window->Rot2Label()->text(), QStringLiteral("Rot"));
        QCOMPARE(f.window->Grün2Label()->text(), QStringLiteral("Grün"));
        QCOMPARE(f.window->GroupBox2()->title(), QStringLiteral("Rechts"));
        QCOMPARE(f.window->Weißfeld2()->toolTip(), QStringLiteral("Weiß"));
    }
    QCOMPARE(AppText::kLabelAusblenden.key(), QStringLiteral("App.kLabelAusblenden"));
    QCOMPARE(AppText::kLabelGrün.key(), QStringLiteral("App.kLabelGrün"));
}

void TestLayout::translatedText()
{
    // A compiled test translation: kLabelRot translated, kTooltipWeißfeld translated as empty,
    // kWindowMenu left unfinished.
    std::optional<InstalledLanguage> esperanto;
    esperanto.emplace(QStringLiteral("eo"), QStringLiteral(LUMIVAR_TEST_TRANSLATIONS));
    QCOMPARE(esperanto->translations.language, QStringLiteral("eo"));
    WindowFixture f;
    esperanto.reset();

    QCOMPARE(f.window->Rot1Label()->text(), QStringLiteral("Ruĝa"));
    QCOMPARE(f.window->Rot2Label()->text(), QStringLiteral("Ruĝa"));
    // A text translated as empty is empty; nothing else changes.
    QCOMPARE(f.window->Weißfeld1()->toolTip(), QString());
    QCOMPARE(f.window->Weißfeld2()->toolTip(), QString());
    QCOMPARE(f.window->Farbspektrum1()->toolTip(), QStringLiteral("Farbe auswählen"));
    QCOMPARE(f.window->Grün1Label()->text(), QStringLiteral("Grün"));
    QCOMPARE(f.window->Blau2Label()->text(), QStringLiteral("Blau"));
    QCOMPARE(f.window->GroupBox1()->title(), QStringLiteral("Links"));
    QCOMPARE(f.window->Farbtemperatur1Label()->text(), QStringLiteral("Farbtemperatur"));
    QCOMPARE(f.menuBar.menu(QStringLiteral("FileMenu"))->title(), QStringLiteral("Datei"));
    QCOMPARE(f.menuBar.menu(QStringLiteral("WindowMenu"))->title(), QStringLiteral("Fenster"));

    // An explicit language reads the translations folder; an unknown one gives the default.
    const auto inLanguage = [](const char* key, const char* defaultText, const char* language) {
        return platform::GetLocalizedString(QString::fromUtf8(key), QString::fromUtf8(defaultText),
                                            QString::fromUtf8(language));
    };
    QCOMPARE(inLanguage("App.kLabelRot", "Rot", "eo"), QStringLiteral("Ruĝa"));
    QCOMPARE(inLanguage("App.kTooltipWeißfeld", "Weiß", "eo"), QString());
    QCOMPARE(inLanguage("App.kWindowMenu", "Fenster", "eo"), QStringLiteral("Fenster"));
    QCOMPARE(inLanguage("App.kLabelRot", "Rot", "de"), QStringLiteral("Rot"));
    QCOMPARE(AppText::kLabelRot(), QStringLiteral("Rot"));
}

void TestLayout::accessibleTree_data()
{
    QTest::addColumn<QString>("control");
    QTest::addColumn<QAccessible::Role>("role");
    QTest::addColumn<QString>("name");
    QTest::addColumn<QString>("description");
    const auto row = [](const char* control, QAccessible::Role role, const char* name,
                        const char* description) {
        QTest::newRow(control) << QString::fromUtf8(control) << role << QString::fromUtf8(name)
                               << QString::fromUtf8(description);
    };
    row("Rot1Slider", QAccessible::Slider, "Links, Rot", "");
    row("Grün1Slider", QAccessible::Slider, "Links, Grün", "");
    row("Blau1Slider", QAccessible::Slider, "Links, Blau", "");
    row("Farbtemperatur1Slider", QAccessible::Slider, "Links, Farbtemperatur", "");
    row("Rot2Slider", QAccessible::Slider, "Rechts, Rot", "");
    row("Farbtemperatur2Slider", QAccessible::Slider, "Rechts, Farbtemperatur", "");
    row("TrennSlider", QAccessible::Slider, "Trennlinie",
        "Mit dem Regler verschieben Sie die Trennlinie zwischen den beiden Flächen.");
    row("Farbspektrum1", QAccessible::Slider, "Links, Farbspektrum", "Farbe auswählen");
    row("Farbspektrum2", QAccessible::Slider, "Rechts, Farbspektrum", "Farbe auswählen");
    row("Weißfeld1", QAccessible::Button, "Links, Weiß", "Stellt Rot, Grün und Blau auf 255.");
    row("Weißfeld2", QAccessible::Button, "Rechts, Weiß", "Stellt Rot, Grün und Blau auf 255.");
    row("HintergrundCanvas", QAccessible::Client, "Lumivar",
        "Zwei Lichtflächen nebeneinander. Ein Klick blendet die Bedienelemente ein oder aus.");
}

// What the accessibility tree tells a screen reader: a short name, a longer description where
// one helps, and a role that says what the control does.
void TestLayout::accessibleTree()
{
    QFETCH(QString, control);
    QFETCH(QAccessible::Role, role);
    QFETCH(QString, name);
    QFETCH(QString, description);
    WindowFixture f;
    f.open();
    auto* widget = f.window->findChild<QWidget*>(control);
    QVERIFY(widget);
    QAccessibleInterface* node = QAccessible::queryAccessibleInterface(widget);
    QVERIFY(node);
    QCOMPARE(node->role(), role);
    QCOMPARE(node->text(QAccessible::Name), name);
    QCOMPARE(node->text(QAccessible::Description), description);
    // The visible texts stay as they are.
    QCOMPARE(
        f.window->AusblendenHinweisLabel()->text(),
        QStringLiteral("Drücken Sie die Leertaste, um die Bedienelemente ein- oder auszublenden"));
}

// Each slider is read with its caption and its value label, which say whom they label.
void TestLayout::accessibleRelations()
{
    WindowFixture f;
    f.open();
    const auto related = [](QWidget* widget, QAccessible::Relation relation) {
        QList<QObject*> objects;
        for (const auto& [node, kind] :
             QAccessible::queryAccessibleInterface(widget)->relations(relation))
            objects << node->object();
        return objects;
    };
    for (int area : {1, 2}) {
        const ColourGroup& group = f.window->group(area);
        for (int c = 0; c < ColourGroup::kChannels; ++c) {
            const QList<QObject*> labels = related(group.slider[c], QAccessible::Label);
            QVERIFY2(labels.contains(group.caption[c]), qPrintable(group.slider[c]->objectName()));
            QVERIFY2(labels.contains(group.feld[c]), qPrintable(group.slider[c]->objectName()));
            QCOMPARE(related(group.feld[c], QAccessible::Labelled),
                     QList<QObject*>{group.slider[c]});
        }
    }
}

// Without a mouse: a white square is pressed, a spectrum strip's hue is read and set.
void TestLayout::accessibleActions()
{
    WindowFixture f;
    f.open();
    QAccessibleInterface* white = QAccessible::queryAccessibleInterface(f.window->Weißfeld1());
    QVERIFY(white->actionInterface());
    QCOMPARE(white->actionInterface()->actionNames(),
             QStringList{QAccessibleActionInterface::pressAction()});
    white->actionInterface()->doAction(QAccessibleActionInterface::pressAction());
    QCOMPARE(f.window->Blau1Slider()->value(), 255);
    QCOMPARE(f.window->Grün1Slider()->value(), 255);
    QCOMPARE(f.window->Blau2Slider()->value(), 255); // the other group as it was
    QCOMPARE(f.window->Grün2Slider()->value(), 20);

    QAccessibleValueInterface* hue =
        QAccessible::queryAccessibleInterface(f.window->Farbspektrum2())->valueInterface();
    QVERIFY(hue);
    QCOMPARE(hue->minimumValue().toInt(), 0);
    QCOMPARE(hue->maximumValue().toInt(), 360);
    QCOMPARE(hue->currentValue().toInt(), 240); // 20, 20, 255
    hue->setCurrentValue(120);
    QCOMPARE(f.window->Rot2Slider()->value(), 0);
    QCOMPARE(f.window->Grün2Slider()->value(), 255);
    QCOMPARE(f.window->Blau2Slider()->value(), 0);
    QCOMPARE(hue->currentValue().toInt(), 120);
    hue->setCurrentValue(720); // held at the end: red again
    QCOMPARE(f.window->Rot2Slider()->value(), 255);
    QCOMPARE(f.window->Grün2Slider()->value(), 0);
    QCOMPARE(f.window->Rot1Slider()->value(), 255); // the other group as it was
}

// Where a translation shortens a caption to a letter, the slider is still spoken in full.
void TestLayout::spokenNamesOfShortCaptions()
{
    std::optional<InstalledLanguage> french;
    french.emplace(QStringLiteral("fr"));
    WindowFixture f;
    french.reset();
    QCOMPARE(f.window->Rot1Label()->text(), QStringLiteral("R"));
    QCOMPARE(f.window->Rot1Slider()->accessibleName(), QStringLiteral("Gauche, Rouge"));
    QCOMPARE(f.window->Farbtemperatur2Slider()->accessibleName(),
             QStringLiteral("Droite, Température de couleur"));
    QCOMPARE(f.window->TrennSlider()->accessibleName(), QStringLiteral("Ligne de séparation"));
}

void TestLayout::platformShiftsSliders_data()
{
    QTest::addColumn<QString>("platform");
    QTest::addColumn<int>("shift");
    QTest::newRow("Windows") << "Windows" << 10;
    QTest::newRow("macOS") << "macOS" << 0;
    QTest::newRow("Linux") << "Linux" << 0;
}

void TestLayout::platformShiftsSliders()
{
    QFETCH(QString, platform);
    QFETCH(int, shift);
    WindowFixture f(*BuildTraits::named(platform));
    f.open();
    QCOMPARE(windowRect(*f.window, f.window->Rot1Slider()).top(), 350 - shift);
    QCOMPARE(windowRect(*f.window, f.window->Farbtemperatur2Slider()).top(), 303 - shift);
    QCOMPARE(windowRect(*f.window, f.window->TrennSlider()).top(), 511 - shift);
    // The labels stay where they are.
    QCOMPARE(windowRect(*f.window, f.window->Rot1Label()).top(), 340);
    // A resize afterwards keeps the shifted divider slider's place relative to the corner.
    f.window->resize(f.window->size() + QSize(0, 40));
    QTRY_COMPARE(windowRect(*f.window, f.window->TrennSlider()).top(), 551 - shift);
}

namespace {
// The application's font for the object's lifetime.
class ApplicationFont {
public:
    explicit ApplicationFont(const QFont& font) : m_previous(QApplication::font())
    {
        QApplication::setFont(font);
    }
    ~ApplicationFont() { QApplication::setFont(m_previous); }

private:
    QFont m_previous;
};

// Every control of the window by name, with its place in window coordinates.
QMap<QString, QRect> placesOf(const LumivarFenster& window)
{
    QMap<QString, QRect> places;
    for (const QWidget* control : content(window)->findChildren<QWidget*>()) {
        if (!control->objectName().isEmpty() && !control->objectName().startsWith(u"qt_"))
            places.insert(control->objectName(), windowRect(window, control));
    }
    return places;
}

// The pairs of controls within one parent that overlap.
QStringList overlaps(const LumivarFenster& window)
{
    QStringList pairs;
    for (const QWidget* a : content(window)->findChildren<QWidget*>()) {
        for (const QWidget* b : content(window)->findChildren<QWidget*>()) {
            if (a->objectName() < b->objectName() && a->parentWidget() == b->parentWidget() &&
                !a->objectName().isEmpty() && a->geometry().intersects(b->geometry()))
                pairs << a->objectName() + u'/' + b->objectName();
        }
    }
    pairs.sort();
    return pairs;
}
} // namespace

void TestLayout::followsTheFont_data()
{
    QTest::addColumn<qreal>("points");
    QTest::newRow("7 pt") << 7.0;
    QTest::newRow("9 pt") << 9.0;
    QTest::newRow("13 pt") << 13.0;
    // A line of 18 pixels: the factor is about 1.5, and many places fall on a half unit.
    QTest::newRow("13.5 pt") << 13.5;
    QTest::newRow("16 pt") << 16.0;
}

// With a larger font every place and size grows by the font's height over the height of the
// font the layout was drawn for, so that every text fits its control and the controls keep their
// arrangement inside the window; a smaller font keeps the layout as drawn.
void TestLayout::followsTheFont()
{
    QFETCH(qreal, points);
    WindowFixture drawn;
    drawn.open();
    const QMap<QString, QRect> table = placesOf(*drawn.window);
    const QStringList drawnOverlaps = overlaps(*drawn.window);

    QFont font = QApplication::font();
    font.setPointSizeF(points);
    QFont drawnFor = font;
    drawnFor.setPixelSize(12); // 9 pt at 96 dpi
    const qreal scale =
        std::max(1.0, QFontMetricsF(font).height() / QFontMetricsF(drawnFor).height());
    const ApplicationFont applied(font);
    WindowFixture f;
    f.open();
    LumivarFenster& w = *f.window;
    if (scale == 1.0)
        QCOMPARE(placesOf(w), table);
    const QSize initial(int(std::lround(804 * scale)), int(std::lround(578 * scale)));
    const QSize room = QGuiApplication::primaryScreen()->availableGeometry().size();
    QVERIFY(w.frameGeometry().width() <= room.width());
    QVERIFY(w.frameGeometry().height() <= room.height());
    // The light's initial size, unless the screen's area bounded it.
    if (w.frameGeometry().width() < room.width())
        QCOMPARE(content(w)->width(), initial.width());
    if (w.frameGeometry().height() < room.height())
        QCOMPARE(content(w)->height(), initial.height());
    QCOMPARE(overlaps(w), drawnOverlaps);

    const QRect inside(QPoint(), content(w)->size());
    const QMap<QString, QRect> places = placesOf(w);
    QCOMPARE(places.keys(), table.keys());
    // At the first size each place and size is the table's times the factor, rounded to the
    // nearest unit on its own.
    if (content(w)->size() == initial) {
        const auto times = [&](int units) { return int(std::lround(units * w.layoutScale())); };
        for (auto place = table.cbegin(); place != table.cend(); ++place) {
            const QRect r = place.value();
            if (place.key() != u"HintergrundCanvas")
                QCOMPARE(places.value(place.key()),
                         QRect(times(r.x()), times(r.y()), times(r.width()), times(r.height())));
        }
    }
    for (auto place = places.cbegin(); place != places.cend(); ++place) {
        if (place.key() != u"HintergrundCanvas")
            QVERIFY2(inside.contains(place.value()), qPrintable(place.key()));
    }
    for (const platform::Label* label : w.findChildren<platform::Label*>()) {
        const QFontMetrics metrics(label->font());
        const QRect box = label->contentsRect();
        QVERIFY2(metrics.horizontalAdvance(label->text()) <= box.width() &&
                     metrics.height() <= box.height(),
                 qPrintable(label->objectName()));
    }
    for (const platform::GroupBox* box : w.findChildren<platform::GroupBox*>()) {
        // The title above the box's contents, and every control of the box inside the box below
        // the title (the left group's temperature caption starts at the box's left edge).
        const QFontMetrics metrics(box->font());
        const QRect contents = box->contentsRect();
        QVERIFY2(metrics.height() <= contents.top(), qPrintable(box->objectName()));
        QVERIFY2(metrics.horizontalAdvance(box->title()) <= contents.width(),
                 qPrintable(box->objectName()));
        for (const QWidget* control : box->findChildren<QWidget*>(Qt::FindDirectChildrenOnly)) {
            if (!control->objectName().isEmpty())
                QVERIFY2(box->rect().contains(control->geometry()) &&
                             control->y() >= contents.top(),
                         qPrintable(control->objectName()));
        }
    }
    QCOMPARE(w.layoutScale(), scale);
}

QTEST_MAIN(TestLayout)
#include "TestLayout.moc"
