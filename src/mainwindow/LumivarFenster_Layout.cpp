// SPDX-License-Identifier: MIT
// Building the main window: its properties, its thirty-three controls and their wiring.
#include "mainwindow/LumivarFenster.h"

#include <QApplication>
#include <QFontMetricsF>
#include <QGroupBox>
#include <QLabel>
#include <QMenuBar>
#include <QScreen>
#include <QSlider>
#include <algorithm>
#include <cmath>

#include "light/LightModel.h"
#include "platform/Anchors.h"
#include "platform/Basic.h"
#include "platform/Colour.h"
#include "platform/Controls.h"
#include "platform/FramePacer.h"
#include "scenes/ScenesStore.h"
#include "text/Texts.h"
#include "ui/MenuBar1.h"

namespace {

constexpr QSize kInitialSize(804, 578);
// The minimum stays as it is at every font: at it the layout is cut off anyway, and a larger
// one could keep the window from fitting a small screen.
constexpr QSize kMinimumSize(564, 300);
// The layout below is drawn for the stock font: 9 pt at 96 dpi, which is 12 px.
constexpr int kDrawnForPixels = 12;
constexpr QSize kMaximumSize(32000, 32000);

constexpr Qt::Edges kAllEdges = Qt::LeftEdge | Qt::TopEdge | Qt::RightEdge | Qt::BottomEdge;
constexpr Qt::Edges kRightBottom = Qt::RightEdge | Qt::BottomEdge;
constexpr Qt::Edges kLeftTop = Qt::LeftEdge | Qt::TopEdge;

// What a colour group is built from, control by control in the order of creation. The two groups
// differ in the order and in small offsets, so each has its own rows; a control's name comes from
// its kind, channel and area ("Rot1Slider", "Farbtemperatur2Feld", "Weißfeld1").
enum class Kind { Slider, Caption, Feld, Spektrum, Weißfeld };
struct ControlRow {
    Kind kind;
    ColourGroup::Channel channel; // for sliders, captions and value labels
    QRect rect;                   // in window coordinates
};
using C = ColourGroup;
constexpr ControlRow kGroup1Rows[] = {
    {Kind::Slider, C::Rot, {234, 350, 140, 16}},
    {Kind::Slider, C::Blau, {234, 422, 140, 16}},
    {Kind::Caption, C::Rot, {185, 340, 37, 20}},
    {Kind::Caption, C::Blau, {185, 412, 37, 20}},
    {Kind::Feld, C::Blau, {388, 412, 30, 20}},
    {Kind::Feld, C::Rot, {388, 340, 30, 20}},
    {Kind::Slider, C::Grün, {234, 386, 140, 16}},
    {Kind::Caption, C::Grün, {185, 376, 37, 20}},
    {Kind::Feld, C::Grün, {388, 376, 30, 20}},
    {Kind::Spektrum, C::Rot, {130, 457, 263, 20}},
    {Kind::Weißfeld, C::Rot, {398, 457, 20, 20}},
    {Kind::Feld, C::Temperatur, {377, 300, 41, 20}},
    {Kind::Slider, C::Temperatur, {234, 303, 140, 23}},
    {Kind::Caption, C::Temperatur, {105, 300, 117, 20}},
};
constexpr ControlRow kGroup2Rows[] = {
    {Kind::Feld, C::Blau, {736, 412, 30, 20}},
    {Kind::Slider, C::Blau, {582, 422, 140, 16}},
    {Kind::Caption, C::Blau, {533, 412, 37, 20}},
    {Kind::Feld, C::Grün, {736, 376, 30, 20}},
    {Kind::Slider, C::Grün, {582, 386, 140, 16}},
    {Kind::Caption, C::Grün, {533, 376, 37, 20}},
    {Kind::Feld, C::Rot, {736, 341, 30, 20}},
    {Kind::Slider, C::Rot, {582, 351, 140, 16}},
    {Kind::Caption, C::Rot, {533, 340, 37, 20}},
    {Kind::Spektrum, C::Rot, {478, 457, 263, 20}},
    {Kind::Weißfeld, C::Rot, {746, 457, 20, 20}},
    {Kind::Caption, C::Temperatur, {453, 300, 117, 20}},
    {Kind::Slider, C::Temperatur, {582, 303, 140, 23}},
    {Kind::Feld, C::Temperatur, {725, 300, 41, 20}},
};

struct GroupLayout {
    QRect box;
    const TextConstant& caption;
    std::array<int, ColourGroup::kChannels> initialValues;
    const ControlRow* rowsBegin;
    const ControlRow* rowsEnd;
};
const GroupLayout kGroupLayouts[2] = {
    {{105, 268, 331, 225},
     AppText::kLabelLinks,
     {255, 20, 20, 6600},
     std::begin(kGroup1Rows),
     std::end(kGroup1Rows)},
    {{453, 268, 331, 225},
     AppText::kLabelRechts,
     {20, 20, 255, 6600},
     std::begin(kGroup2Rows),
     std::end(kGroup2Rows)},
};

// Per channel: the caption's text, the slider's spoken name (a translation may shorten the
// caption to a letter), range and steps.
struct ChannelLayout {
    const TextConstant& caption;
    const TextConstant& spoken;
    int minimum, maximum, lineStep, pageStep;
};
const ChannelLayout kChannelLayouts[ColourGroup::kChannels] = {
    {AppText::kLabelRot, AppText::kNameRot, 0, 255, 1, 10},
    {AppText::kLabelGrün, AppText::kNameGrün, 0, 255, 1, 10},
    {AppText::kLabelBlau, AppText::kNameBlau, 0, 255, 1, 10},
    {AppText::kLabelFarbtemperatur, AppText::kNameFarbtemperatur, 1000, 10000, 100, 1000},
};

// Places a new control. The rectangle is in window coordinates (from the top left of the
// content area), also for controls inside a group box.
template <typename Control>
Control* place(Control* control, QWidget* content, const QString& name, QRect windowRect,
               Qt::Edges locks)
{
    QWidget* parent = control->parentWidget();
    control->setObjectName(name);
    control->setGeometry(windowRect.translated(-parent->mapTo(content, QPoint(0, 0))));
    platform::Anchors::lock(control, locks);
    return control;
}

platform::Canvas* makeCanvas(QWidget* parent, QWidget* content, const QString& name, QRect rect,
                             Qt::Edges locks, const QString& toolTip = QString())
{
    auto* canvas = place(new platform::Canvas(parent), content, name, rect, locks);
    canvas->setToolTip(toolTip);
    return canvas;
}

QSlider* makeSlider(QWidget* parent, QWidget* content, const QString& name, QRect rect,
                    Qt::Edges locks, int value, int minimum, int maximum, int lineStep,
                    int pageStep, const QString& toolTip = QString())
{
    auto* slider = new platform::Slider(Qt::Horizontal, parent);
    slider->setRange(minimum, maximum);
    slider->setValue(value);
    slider->setSingleStep(lineStep);
    slider->setPageStep(pageStep);
    slider->setTickPosition(QSlider::NoTicks);
    slider->setTracking(true);
    // Sliders take focus by Tab only, so that the arrow keys reach the window.
    slider->setFocusPolicy(Qt::TabFocus);
    slider->setToolTip(toolTip);
    return place(slider, content, name, rect, locks);
}

platform::Label* makeLabel(QWidget* parent, QWidget* content, const QString& name, QRect rect,
                           Qt::Edges locks, const QString& text, Qt::Alignment alignment)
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
    return place(label, content, name, rect, locks);
}

} // namespace

LumivarFenster::LumivarFenster(Switches switches, Prefs& prefs, MenuBar1& menuBar,
                               light::LightModel& light, light::LightSwitch& lightSwitch,
                               scenes::ScenesStore* scenes)
    : m_switches(switches), m_prefs(prefs), m_menus(menuBar),
      m_ownScenes(scenes ? nullptr : std::make_unique<scenes::ScenesStore>()),
      m_scenes(scenes ? scenes : m_ownScenes.get()), m_light(light), m_switch(lightSwitch)
{
    setObjectName(QStringLiteral("LumivarFenster"));
    m_menuBar = menuBar.installOn(this);
    connect(&menuBar, &MenuBar1::screenChosen, this, &LumivarFenster::MoveToScreen);

    setWindowTitle(QStringLiteral("Lumivar"));
    Qt::WindowFlags flags = Qt::Window | Qt::CustomizeWindowHint | Qt::WindowTitleHint |
                            Qt::WindowMinimizeButtonHint | Qt::WindowMaximizeButtonHint;
#ifdef Q_OS_MACOS
    flags |= Qt::WindowFullscreenButtonHint;
#endif
    if (m_switches.hasCloseButton)
        flags |= Qt::WindowCloseButtonHint; // closing quits, through the closing steps
    setWindowFlags(flags);
    // The window itself takes the keys while no slider has been tabbed into.
    setFocusPolicy(Qt::StrongFocus);
    // The light is painted at most once per screen refresh.
    new platform::FramePacer(this);

    m_content = new QWidget(this);
    m_content->setObjectName(QStringLiteral("LumivarFensterContent"));
    m_content->setMinimumSize(kMinimumSize);
    m_content->setMaximumSize(kMaximumSize);
    // A larger font makes everything larger by the same factor, the initial size too, so that
    // the texts fit their controls and the arrangement stays; the opening then holds the size
    // to the screen.
    m_layoutScale = LayoutScale(QApplication::font());
    const QSize initialSize = laidOut(QRect(QPoint(), kInitialSize)).size();
    m_content->resize(initialSize);
    setCentralWidget(m_content);
    // Where the bar sits inside the window, the window is that much taller than the light.
    const int menuHeight =
        m_menuBar && !m_menuBar->isNativeMenuBar() ? m_menuBar->sizeHint().height() : 0;
    setMaximumSize(kMaximumSize);
    resize(initialSize + QSize(0, menuHeight));

    buildControls();
    nameForScreenReaders();
    wireControls();
    AddMenuHandlers();
    wireScenes(menuBar);
    runOpeningHandlers();
    wireDesktop(menuBar);
}

LumivarFenster::~LumivarFenster() = default;

double LumivarFenster::LayoutScale(const QFont& font)
{
    QFont drawnFor = font;
    drawnFor.setPixelSize(kDrawnForPixels);
    const qreal drawnForHeight = QFontMetricsF(drawnFor).height();
    if (drawnForHeight <= 0)
        return 1.0;
    // Smaller fonts keep the layout as drawn: its texts fit all the more.
    return std::max(1.0, double(QFontMetricsF(font).height() / drawnForHeight));
}

QRect LumivarFenster::laidOut(const QRect& rect) const
{
    // Each place and size from the table's, rounded once, so that the places stay the table's
    // exactly at the factor 1 and no rounding adds up from control to control.
    const auto times = [this](int units) { return int(std::lround(units * m_layoutScale)); };
    return QRect(times(rect.x()), times(rect.y()), times(rect.width()), times(rect.height()));
}

void LumivarFenster::buildControls()
{
    QWidget* w = m_content;
    // The light is one unit taller than the content area, at every scale.
    m_HintergrundCanvas = makeCanvas(w, w, QStringLiteral("HintergrundCanvas"),
                                     QRect(QPoint(), w->size() + QSize(0, 1)), kAllEdges);
    m_HintergrundCanvas->setAttribute(Qt::WA_OpaquePaintEvent);

    for (int i = 0; i < 2; ++i) {
        m_groups[i].area = i + 1;
        buildGroup(m_groups[i], m_HintergrundCanvas);
    }

    m_TrennSlider = makeSlider(m_HintergrundCanvas, w, QStringLiteral("TrennSlider"),
                               laidOut({115, 511, 669, 23}), kRightBottom, 4000, 0, 8000, 1, 500,
                               AppText::kTooltipSpacer());
    m_AusblendenHinweisLabel = makeLabel(
        m_HintergrundCanvas, w, QStringLiteral("AusblendenHinweisLabel"),
        laidOut({115, 539, 667, 20}), kRightBottom, AppText::kLabelAusblenden(), Qt::AlignHCenter);
}

void LumivarFenster::buildGroup(ColourGroup& group, QWidget* canvas)
{
    const GroupLayout& layout = kGroupLayouts[group.area - 1];
    const QString digit = QString::number(group.area);
    QWidget* w = m_content;

    group.box = new platform::GroupBox(canvas);
    group.box->setTitle(layout.caption());
    place(group.box, w, QStringLiteral("GroupBox") + digit, laidOut(layout.box), kRightBottom);

    for (const ControlRow* row = layout.rowsBegin; row != layout.rowsEnd; ++row) {
        const QRect rect = laidOut(row->rect);
        const ChannelLayout& channel = kChannelLayouts[row->channel];
        const QString word = QString::fromUtf8(ColourGroup::kWords[row->channel]);
        const int value = layout.initialValues[row->channel];
        switch (row->kind) {
        case Kind::Slider:
            group.slider[row->channel] = makeSlider(
                group.box, w, word + digit + QStringLiteral("Slider"), rect, kLeftTop, value,
                channel.minimum, channel.maximum, channel.lineStep, channel.pageStep);
            break;
        case Kind::Caption:
            group.caption[row->channel] =
                makeLabel(group.box, w, word + digit + QStringLiteral("Label"), rect, kLeftTop,
                          channel.caption(), Qt::AlignRight);
            break;
        case Kind::Feld:
            group.feld[row->channel] =
                makeLabel(group.box, w, word + digit + QStringLiteral("Feld"), rect, kLeftTop,
                          platform::Str(value), Qt::AlignRight);
            break;
        case Kind::Spektrum:
            group.spektrum = makeCanvas(group.box, w, QStringLiteral("Farbspektrum") + digit, rect,
                                        kLeftTop, AppText::kTooltipSpektrum());
            break;
        case Kind::Weißfeld:
            group.weißfeld = makeCanvas(group.box, w, QStringLiteral("Weißfeld") + digit, rect,
                                        kLeftTop, AppText::kTooltipWeißfeld());
            break;
        }
    }
}

// What a screen reader speaks: each slider by its group and channel ("Links, Rot"), read with
// its caption and value label; the divider by a short name with its tooltip as description; a
// spectrum strip as a slider over the hue in degrees, a white square as a button to press; the
// light by a description. The visible texts stay as they are.
void LumivarFenster::nameForScreenReaders()
{
    for (ColourGroup& group : m_groups) {
        for (int c = 0; c < ColourGroup::kChannels; ++c) {
            group.slider[c]->setAccessibleName(group.box->title() + QStringLiteral(", ") +
                                               kChannelLayouts[c].spoken());
            group.caption[c]->setBuddy(group.slider[c]);
            group.feld[c]->setBuddy(group.slider[c]);
        }

        group.spektrum->setAccessibleName(group.box->title() + QStringLiteral(", ") +
                                          AppText::kNameFarbspektrum());
        group.spektrum->setAccessibleDescription(group.spektrum->toolTip());
        group.spektrum->accessibleValue = {
            0, 360,
            [&group] {
                const int hue = QColor(group.slider[ColourGroup::Rot]->value(),
                                       group.slider[ColourGroup::Grün]->value(),
                                       group.slider[ColourGroup::Blau]->value())
                                    .hsvHue();
                return std::max(hue, 0); // grey has no hue
            },
            [&group](int degrees) {
                const QColor colour = platform::HueColour(degrees / 360.0);
                setRGB(group, colour.red(), colour.green(), colour.blue());
            }};

        group.weißfeld->setAccessibleName(group.box->title() + QStringLiteral(", ") +
                                          group.weißfeld->toolTip());
        group.weißfeld->setAccessibleDescription(AppText::kWeißfeldBeschreibung());
        group.weißfeld->accessibleRole = QAccessible::Button;
        connect(group.weißfeld, &platform::Canvas::accessiblePressed, this,
                [this, &group] { Weißfeld_MouseDown(group); });
    }
    m_TrennSlider->setAccessibleName(AppText::kNameTrennlinie());
    m_TrennSlider->setAccessibleDescription(m_TrennSlider->toolTip());
    m_HintergrundCanvas->setAccessibleName(QStringLiteral("Lumivar"));
    m_HintergrundCanvas->setAccessibleDescription(AppText::kLichtBeschreibung());
}

void LumivarFenster::wireControls()
{
    m_HintergrundCanvas->onPaint = [this](QPainter& g) { HintergrundCanvas_Paint(g); };
    for (ColourGroup& group : m_groups)
        wireGroup(group);
    connect(m_TrennSlider, &QSlider::valueChanged, this, &LumivarFenster::TrennSlider_ValueChanged);
    // The sliders show the model's light from the start, and write the user's into it.
    const QList<StoredSlider>& sliders = storedSliders();
    for (int i = 0; i < sliders.size(); ++i) {
        sliders[i].slider->setValue(m_light.value(i));
        connect(sliders[i].slider, &QSlider::valueChanged, &m_light,
                [this, i](int value) { m_light.setValue(i, value); });
    }
    connect(&m_light, &light::LightModel::valueChanged, this, &LumivarFenster::followModel);
    for (const ColourGroup& group : m_groups)
        showMeasure(group.area);
}

void LumivarFenster::followModel(int index, int value)
{
    // A slider set to the value it has emits nothing: the model's own change comes back no more.
    storedSliders().at(index).slider->setValue(value);
    if (const int area = light::LightModel::AreaOf(index))
        showMeasureSoon(area);
}

void LumivarFenster::wireGroup(ColourGroup& group)
{
    for (int c = 0; c < ColourGroup::kChannels; ++c) {
        const auto channel = ColourGroup::Channel(c);
        connect(group.slider[c], &QSlider::valueChanged, this,
                [this, &group, channel] { Slider_ValueChanged(group, channel); });
    }
    group.caption[ColourGroup::Temperatur]->onMouseDown = [this, &group](int, int) {
        return Farbtemperatur_Label_MouseDown(group);
    };
    group.spektrum->onPaint = [this, &group](QPainter& g) { Farbspektrum_Paint(group, g); };
    group.spektrum->onMouseDown = [this, &group](int x, int) {
        return Farbspektrum_MouseDown(group, x);
    };
    connect(group.spektrum, &platform::Canvas::mouseDragged, this,
            [this, &group](int x, int) { Farbspektrum_MouseDown(group, x); });
    group.weißfeld->onPaint = [this, &group](QPainter& g) { Weißfeld_Paint(group, g); };
    group.weißfeld->onMouseDown = [this, &group](int, int) { return Weißfeld_MouseDown(group); };
}

// Qt has no opening event for controls: the window runs the sliders' opening handlers once,
// after all controls exist and before it is first shown.
void LumivarFenster::runOpeningHandlers()
{
    for (ColourGroup& group : m_groups) {
        for (int c = 0; c < ColourGroup::kChannels; ++c)
            Slider_Opening(group, ColourGroup::Channel(c));
    }
}

void LumivarFenster::AddMenuHandlers()
{
    AddMenuHandler(QStringLiteral("WindowMinimize"), [this] { return _WindowMinimize_Action(); });
    AddMenuHandler(QStringLiteral("WindowZoom"), [this] { return _WindowZoom_Action(); });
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
