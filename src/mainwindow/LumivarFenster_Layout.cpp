// Building the main window: its properties, its thirty-three controls and their wiring.
#include "mainwindow/LumivarFenster.h"

#include <QGroupBox>
#include <QLabel>
#include <QMenuBar>
#include <QSlider>
#include <algorithm>

#include "platform/Anchors.h"
#include "platform/Controls.h"
#include "ui/MenuBar1.h"
#include "ui/Texts.h"

namespace {

constexpr QSize kInitialSize(804, 578);
constexpr QSize kMinimumSize(564, 300);
constexpr QSize kMaximumSize(32000, 32000);

constexpr Qt::Edges kAllEdges = Qt::LeftEdge | Qt::TopEdge | Qt::RightEdge | Qt::BottomEdge;
constexpr Qt::Edges kRightBottom = Qt::RightEdge | Qt::BottomEdge;
constexpr Qt::Edges kLeftTop = Qt::LeftEdge | Qt::TopEdge;

const char* const kTabIndex = "lumivarTabIndex";

// Places a new control. The rectangle is in window coordinates (from the top left of the
// content area), also for controls inside a group box.
template <typename Control>
Control* place(Control* control, QWidget* content, const char* name, QRect windowRect,
               Qt::Edges locks, int tabIndex)
{
    QWidget* parent = control->parentWidget();
    control->setObjectName(QString::fromUtf8(name));
    control->setGeometry(windowRect.translated(-parent->mapTo(content, QPoint(0, 0))));
    platform::Anchors::lock(control, locks);
    control->setProperty(kTabIndex, tabIndex);
    return control;
}

platform::Canvas* makeCanvas(QWidget* parent, QWidget* content, const char* name, QRect rect,
                             Qt::Edges locks, int tabIndex, const QString& toolTip = QString())
{
    auto* canvas = place(new platform::Canvas(parent), content, name, rect, locks, tabIndex);
    canvas->setToolTip(toolTip);
    return canvas;
}

platform::GroupBox* makeGroupBox(QWidget* parent, QWidget* content, const char* name, QRect rect,
                                 Qt::Edges locks, int tabIndex, const QString& caption)
{
    auto* box = new platform::GroupBox(parent);
    box->setTitle(caption);
    return place(box, content, name, rect, locks, tabIndex);
}

QSlider* makeSlider(QWidget* parent, QWidget* content, const char* name, QRect rect,
                    Qt::Edges locks, int tabIndex, int value, int minimum, int maximum,
                    int lineStep, int pageStep, const QString& toolTip = QString())
{
    auto* slider = new QSlider(Qt::Horizontal, parent);
    slider->setRange(minimum, maximum);
    slider->setValue(value);
    slider->setSingleStep(lineStep);
    slider->setPageStep(pageStep);
    slider->setTickPosition(QSlider::NoTicks);
    slider->setTracking(true);
    // Sliders take focus by Tab only, so that the arrow keys reach the window.
    slider->setFocusPolicy(Qt::TabFocus);
    slider->setToolTip(toolTip);
    return place(slider, content, name, rect, locks, tabIndex);
}

platform::Label* makeLabel(QWidget* parent, QWidget* content, const char* name, QRect rect,
                           Qt::Edges locks, int tabIndex, const QString& text,
                           Qt::Alignment alignment)
{
    auto* label = new platform::Label(parent);
    label->setText(text);
    label->setTextFormat(Qt::PlainText);
    label->setWordWrap(false);
    label->setTextInteractionFlags(Qt::NoTextInteraction);
    label->setAlignment(alignment | Qt::AlignVCenter);
    QPalette palette = label->palette();
    palette.setColor(QPalette::WindowText, Qt::black);
    label->setPalette(palette);
    return place(label, content, name, rect, locks, tabIndex);
}

} // namespace

LumivarFenster::LumivarFenster(Context context) : m_context(std::move(context))
{
    setObjectName(QStringLiteral("LumivarFenster"));
    m_context.menuBar.installOn(this);

    setWindowTitle(QStringLiteral("Lumivar"));
    Qt::WindowFlags flags = Qt::Window | Qt::CustomizeWindowHint | Qt::WindowTitleHint |
                            Qt::WindowMinimizeButtonHint | Qt::WindowMaximizeButtonHint;
#ifdef Q_OS_MACOS
    flags |= Qt::WindowFullscreenButtonHint;
#endif
    setWindowFlags(flags); // no close button
    // The window itself takes the keys while no slider has been tabbed into.
    setFocusPolicy(Qt::StrongFocus);

    m_content = new QWidget(this);
    m_content->setObjectName(QStringLiteral("LumivarFensterContent"));
    m_content->setMinimumSize(kMinimumSize);
    m_content->setMaximumSize(kMaximumSize);
    m_content->resize(kInitialSize);
    setCentralWidget(m_content);
    const int menuHeight = menuBar()->isNativeMenuBar() ? 0 : menuBar()->sizeHint().height();
    setMaximumSize(kMaximumSize);
    resize(kInitialSize + QSize(0, menuHeight));

    buildControls();
    nameForScreenReaders();
    wireControls();
    applyTabOrder();
    AddMenuHandlers();
    runOpeningHandlers();
}

LumivarFenster::~LumivarFenster() = default;

void LumivarFenster::buildControls()
{
    using namespace AppText;
    QWidget* w = m_content;
    const Qt::Alignment right = Qt::AlignRight;

    m_HintergrundCanvas = makeCanvas(w, w, "HintergrundCanvas", {0, 0, 804, 579}, kAllEdges, 5);
    m_HintergrundCanvas->setAttribute(Qt::WA_OpaquePaintEvent);
    QWidget* c = m_HintergrundCanvas;

    m_GroupBox1 =
        makeGroupBox(c, w, "GroupBox1", {105, 268, 331, 225}, kRightBottom, 0, kLabelLinks());
    QWidget* g1 = m_GroupBox1;
    m_Rot1Slider =
        makeSlider(g1, w, "Rot1Slider", {234, 350, 140, 16}, kLeftTop, 0, 255, 0, 255, 1, 10);
    m_Blau1Slider =
        makeSlider(g1, w, "Blau1Slider", {234, 422, 140, 16}, kLeftTop, 1, 20, 0, 255, 1, 10);
    m_Rot1Label =
        makeLabel(g1, w, "Rot1Label", {185, 340, 37, 20}, kLeftTop, 2, kLabelRot(), right);
    m_Blau1Label =
        makeLabel(g1, w, "Blau1Label", {185, 412, 37, 20}, kLeftTop, 3, kLabelBlau(), right);
    m_Blau1Feld =
        makeLabel(g1, w, "Blau1Feld", {388, 412, 30, 20}, kLeftTop, 4, QStringLiteral("20"), right);
    m_Rot1Feld =
        makeLabel(g1, w, "Rot1Feld", {388, 340, 30, 20}, kLeftTop, 5, QStringLiteral("255"), right);
    m_Grün1Slider =
        makeSlider(g1, w, "Grün1Slider", {234, 386, 140, 16}, kLeftTop, 6, 20, 0, 255, 1, 10);
    m_Grün1Label =
        makeLabel(g1, w, "Grün1Label", {185, 376, 37, 20}, kLeftTop, 7, kLabelGrün(), right);
    m_Grün1Feld =
        makeLabel(g1, w, "Grün1Feld", {388, 376, 30, 20}, kLeftTop, 8, QStringLiteral("20"), right);
    m_Farbspektrum1 =
        makeCanvas(g1, w, "Farbspektrum1", {130, 457, 263, 20}, kLeftTop, 9, kTooltipSpektrum());
    m_Weißfeld1 =
        makeCanvas(g1, w, "Weißfeld1", {398, 457, 20, 20}, kLeftTop, 11, kTooltipWeißfeld());
    m_Farbtemperatur1Feld = makeLabel(g1, w, "Farbtemperatur1Feld", {377, 300, 41, 20}, kLeftTop,
                                      12, QStringLiteral("6600"), right);
    m_Farbtemperatur1Slider = makeSlider(g1, w, "Farbtemperatur1Slider", {234, 303, 140, 23},
                                         kLeftTop, 13, 6600, 1000, 10000, 100, 1000);
    m_Farbtemperatur1Label = makeLabel(g1, w, "Farbtemperatur1Label", {105, 300, 117, 20}, kLeftTop,
                                       14, kLabelFarbtemperatur(), right);

    m_GroupBox2 =
        makeGroupBox(c, w, "GroupBox2", {453, 268, 331, 225}, kRightBottom, 1, kLabelRechts());
    QWidget* g2 = m_GroupBox2;
    m_Blau2Feld = makeLabel(g2, w, "Blau2Feld", {736, 412, 30, 20}, kLeftTop, 0,
                            QStringLiteral("255"), right);
    m_Blau2Slider =
        makeSlider(g2, w, "Blau2Slider", {582, 422, 140, 16}, kLeftTop, 1, 255, 0, 255, 1, 10);
    m_Blau2Label =
        makeLabel(g2, w, "Blau2Label", {533, 412, 37, 20}, kLeftTop, 2, kLabelBlau(), right);
    m_Grün2Feld =
        makeLabel(g2, w, "Grün2Feld", {736, 376, 30, 20}, kLeftTop, 3, QStringLiteral("20"), right);
    m_Grün2Slider =
        makeSlider(g2, w, "Grün2Slider", {582, 386, 140, 16}, kLeftTop, 4, 20, 0, 255, 1, 10);
    m_Grün2Label =
        makeLabel(g2, w, "Grün2Label", {533, 376, 37, 20}, kLeftTop, 5, kLabelGrün(), right);
    m_Rot2Feld =
        makeLabel(g2, w, "Rot2Feld", {736, 341, 30, 20}, kLeftTop, 6, QStringLiteral("20"), right);
    m_Rot2Slider =
        makeSlider(g2, w, "Rot2Slider", {582, 351, 140, 16}, kLeftTop, 7, 20, 0, 255, 1, 10);
    m_Rot2Label =
        makeLabel(g2, w, "Rot2Label", {533, 340, 37, 20}, kLeftTop, 8, kLabelRot(), right);
    m_Farbspektrum2 =
        makeCanvas(g2, w, "Farbspektrum2", {478, 457, 263, 20}, kLeftTop, 9, kTooltipSpektrum());
    m_Weißfeld2 =
        makeCanvas(g2, w, "Weißfeld2", {746, 457, 20, 20}, kLeftTop, 10, kTooltipWeißfeld());
    m_Farbtemperatur2Label = makeLabel(g2, w, "Farbtemperatur2Label", {453, 300, 117, 20}, kLeftTop,
                                       11, kLabelFarbtemperatur(), right);
    m_Farbtemperatur2Slider = makeSlider(g2, w, "Farbtemperatur2Slider", {582, 303, 140, 23},
                                         kLeftTop, 12, 6600, 1000, 10000, 100, 1000);
    m_Farbtemperatur2Feld = makeLabel(g2, w, "Farbtemperatur2Feld", {725, 300, 41, 20}, kLeftTop,
                                      13, QStringLiteral("6600"), right);

    m_TrennSlider = makeSlider(c, w, "TrennSlider", {115, 511, 669, 23}, kRightBottom, 2, 4000, 0,
                               8000, 1, 500, kTooltipSpacer());
    m_AusblendenHinweisLabel = makeLabel(c, w, "AusblendenHinweisLabel", {115, 539, 667, 20},
                                         kRightBottom, 3, kLabelAusblenden(), Qt::AlignHCenter);
}

// What a screen reader speaks: each slider by its group and caption ("Links, Rot"), the pickers
// by their tooltips, the light by a description. The visible texts stay as they are.
void LumivarFenster::nameForScreenReaders()
{
    const auto name = [](QWidget* control, const QGroupBox* group, const QLabel* caption) {
        control->setAccessibleName(group->title() + QStringLiteral(", ") + caption->text());
    };
    name(m_Rot1Slider, m_GroupBox1, m_Rot1Label);
    name(m_Grün1Slider, m_GroupBox1, m_Grün1Label);
    name(m_Blau1Slider, m_GroupBox1, m_Blau1Label);
    name(m_Farbtemperatur1Slider, m_GroupBox1, m_Farbtemperatur1Label);
    name(m_Rot2Slider, m_GroupBox2, m_Rot2Label);
    name(m_Grün2Slider, m_GroupBox2, m_Grün2Label);
    name(m_Blau2Slider, m_GroupBox2, m_Blau2Label);
    name(m_Farbtemperatur2Slider, m_GroupBox2, m_Farbtemperatur2Label);
    for (QWidget* control : std::initializer_list<QWidget*>{
             m_TrennSlider, m_Farbspektrum1, m_Weißfeld1, m_Farbspektrum2, m_Weißfeld2})
        control->setAccessibleName(control->toolTip());
    m_HintergrundCanvas->setAccessibleName(QStringLiteral("Lumivar"));
    m_HintergrundCanvas->setAccessibleDescription(AppText::kLichtBeschreibung());
}

void LumivarFenster::wireControls()
{
    m_HintergrundCanvas->onPaint = [this](QPainter& g) { HintergrundCanvas_Paint(g); };
    m_GroupBox1->onMouseDown = [this](int x, int y) { return GroupBox1_MouseDown(x, y); };
    m_GroupBox2->onMouseDown = [this](int x, int y) { return GroupBox2_MouseDown(x, y); };

    const auto onValue = [this](QSlider* slider, void (LumivarFenster::*handler)()) {
        connect(slider, &QSlider::valueChanged, this, handler);
    };
    onValue(m_Rot1Slider, &LumivarFenster::Rot1Slider_ValueChanged);
    onValue(m_Grün1Slider, &LumivarFenster::Grün1Slider_ValueChanged);
    onValue(m_Blau1Slider, &LumivarFenster::Blau1Slider_ValueChanged);
    onValue(m_Rot2Slider, &LumivarFenster::Rot2Slider_ValueChanged);
    onValue(m_Grün2Slider, &LumivarFenster::Grün2Slider_ValueChanged);
    onValue(m_Blau2Slider, &LumivarFenster::Blau2Slider_ValueChanged);
    onValue(m_Farbtemperatur1Slider, &LumivarFenster::Farbtemperatur1Slider_ValueChanged);
    onValue(m_Farbtemperatur2Slider, &LumivarFenster::Farbtemperatur2Slider_ValueChanged);
    onValue(m_TrennSlider, &LumivarFenster::TrennSlider_ValueChanged);

    m_Farbtemperatur1Label->onMouseDown = [this](int x, int y) {
        return Farbtemperatur1Label_MouseDown(x, y);
    };
    m_Farbtemperatur2Label->onMouseDown = [this](int x, int y) {
        return Farbtemperatur2Label_MouseDown(x, y);
    };

    m_Farbspektrum1->onPaint = [this](QPainter& g) { Farbspektrum1_Paint(g); };
    m_Farbspektrum1->onMouseDown = [this](int x, int y) { return Farbspektrum1_MouseDown(x, y); };
    m_Farbspektrum1->onMouseDrag = [this](int x, int y) { Farbspektrum1_MouseDrag(x, y); };
    m_Farbspektrum2->onPaint = [this](QPainter& g) { Farbspektrum2_Paint(g); };
    m_Farbspektrum2->onMouseDown = [this](int x, int y) { return Farbspektrum2_MouseDown(x, y); };
    m_Farbspektrum2->onMouseDrag = [this](int x, int y) { Farbspektrum2_MouseDrag(x, y); };

    m_Weißfeld1->onPaint = [this](QPainter& g) { Weißfeld1_Paint(g); };
    m_Weißfeld1->onMouseDown = [this](int x, int y) { return Weißfeld1_MouseDown(x, y); };
    m_Weißfeld2->onPaint = [this](QPainter& g) { Weißfeld2_Paint(g); };
    m_Weißfeld2->onMouseDown = [this](int x, int y) { return Weißfeld2_MouseDown(x, y); };
}

// Tab indexes count within a parent; the focus chain follows them parent by parent.
void LumivarFenster::applyTabOrder()
{
    const auto tabPath = [this](const QWidget* widget) {
        QList<int> path;
        for (; widget && widget != m_content; widget = widget->parentWidget())
            path.prepend(widget->property(kTabIndex).toInt());
        return path;
    };
    QList<QWidget*> focusable;
    for (QWidget* child : m_content->findChildren<QWidget*>()) {
        if (child->focusPolicy() & Qt::TabFocus)
            focusable.append(child);
    }
    std::stable_sort(focusable.begin(), focusable.end(),
                     [&](QWidget* a, QWidget* b) { return tabPath(a) < tabPath(b); });
    for (qsizetype i = 1; i < focusable.size(); ++i)
        setTabOrder(focusable[i - 1], focusable[i]);
}

// Qt has no opening event for controls: the window runs the sliders' opening handlers once,
// after all controls exist and before it is first shown.
void LumivarFenster::runOpeningHandlers()
{
    Rot1Slider_Opening();
    Blau1Slider_Opening();
    Grün1Slider_Opening();
    Farbtemperatur1Slider_Opening();
    Blau2Slider_Opening();
    Grün2Slider_Opening();
    Rot2Slider_Opening();
    Farbtemperatur2Slider_Opening();
}

void LumivarFenster::AddMenuHandlers()
{
    AddMenuHandler(QStringLiteral("FileClose"), [this] { return _FileClose_Action(); });
    AddMenuHandler(QStringLiteral("WindowMinimize"), [this] { return _WindowMinimize_Action(); });
    AddMenuHandler(QStringLiteral("WindowZoom"), [this] { return _WindowZoom_Action(); });
}

bool LumivarFenster::_FileClose_Action()
{
    close();
    return true;
}

bool LumivarFenster::_WindowMinimize_Action()
{
    showMinimized();
    return true;
}

bool LumivarFenster::_WindowZoom_Action()
{
    showMaximized();
    return true;
}
