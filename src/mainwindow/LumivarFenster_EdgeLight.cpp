// SPDX-License-Identifier: MIT
// The edge light: a band of the window's own light around the screen the window is on. It takes
// the light where the window invalidates its canvas, so every way of changing the light reaches
// it at once; it follows the window to another screen. Its on/off state, width, edges and
// whether other windows are kept out of it are the Window menu's items and the command line's
// options, and they are kept in the store at once, as the keep-awake item is.
//
// Wayland lets no window stay above the others: there the item says so, and how to run the
// program under XWayland instead, rather than opening a band that disappears behind the call.
#include "mainwindow/LumivarFenster.h"

#include <QAction>
#include <QMessageBox>
#include <QSignalBlocker>
#include <QSlider>
#include <QWindow>
#include <algorithm>

#include "edgelight/EdgeLightWindow.h"
#include "prefs/Prefs.h"
#include "text/Stderr.h"
#include "text/Texts.h"
#include "ui/MenuBar1.h"

namespace {
const QString kEdgeLight = QStringLiteral("LumivarRandlicht");
const QString kEdgeWidth = QStringLiteral("LumivarRandlichtBreite");
const QString kEdgeSides = QStringLiteral("LumivarRandlichtSeiten");
const QString kEdgeKeepClear = QStringLiteral("LumivarRandlichtFreihalten");

using edgelight::EdgeLightWindow;
using edgelight::Edges;
using edgelight::Shape;
} // namespace

void LumivarFenster::wireEdgeLight(MenuBar1& menuBar)
{
    m_edgeItems = {menuBar.item(QStringLiteral("WindowEdgeLight")),
                   menuBar.item(QStringLiteral("WindowEdgeLightWidth")),
                   menuBar.item(QStringLiteral("WindowEdgeLightAllEdges")),
                   menuBar.item(QStringLiteral("WindowEdgeLightSides")),
                   menuBar.item(QStringLiteral("WindowEdgeLightKeepClear"))};
    if (m_edgeItems.onOff)
        connect(m_edgeItems.onOff, &QAction::toggled, this, &LumivarFenster::edgeLightChosen);
    const auto step = [this](int by) {
        Shape shape = m_edgeShape;
        shape.percent = std::clamp(shape.percent + by, Shape::kMinPercent, Shape::kMaxPercent);
        setEdgeLightShape(shape);
        keepEdgeLightChoice();
    };
    for (const auto& [name, by] :
         {std::pair{"WindowEdgeLightWider", 1}, std::pair{"WindowEdgeLightNarrower", -1}}) {
        if (QAction* item = menuBar.item(QString::fromUtf8(name))) {
            connect(item, &QAction::triggered, this, [step, by = by] { step(by); });
            // Also while the controls, and with them the menu bar, are hidden.
            addAction(item);
        }
    }
    for (const auto& [item, edges] : {std::pair{m_edgeItems.allEdges, Edges::All},
                                      std::pair{m_edgeItems.sides, Edges::Sides}}) {
        if (!item)
            continue;
        connect(item, &QAction::triggered, this, [this, edges = edges] {
            setEdgeLightShape({m_edgeShape.percent, edges});
            keepEdgeLightChoice();
        });
    }
    if (m_edgeItems.keepClear) {
        connect(m_edgeItems.keepClear, &QAction::toggled, this, [this](bool keepClear) {
            setEdgeLightKeepClear(keepClear);
            keepEdgeLightChoice();
        });
    }
    showEdgeLightItems();
}

void LumivarFenster::restoreEdgeLight()
{
    const Prefs& prefs = m_prefs;
    m_edgeLightOn = prefs.GetPref(kEdgeLight, false);
    // A width from elsewhere is held to the range; edges that are neither name are all four.
    m_edgeShape.percent = int(std::clamp(prefs.GetPref(kEdgeWidth, qint64(Shape::kDefaultPercent)),
                                         qint64(Shape::kMinPercent), qint64(Shape::kMaxPercent)));
    const OrderedDict& stored = prefs.PrefsDict();
    m_edgeShape.edges = edgelight::EdgesFromName(stored.value(kEdgeSides).toString().trimmed())
                            .value_or(Edges::All);
    m_edgeKeepClear = prefs.GetPref(kEdgeKeepClear, false);
    showEdgeLightItems();
}

void LumivarFenster::startEdgeLight()
{
    // The band goes where the window goes: another screen, or the main screen when the window's
    // screen is unplugged.
    connect(windowHandle(), &QWindow::screenChanged, this, &LumivarFenster::updateEdgeLight,
            Qt::UniqueConnection);
    updateEdgeLight();
}

void LumivarFenster::storeEdgeLight()
{
    m_prefs.SetPref(kEdgeLight, m_edgeLightOn);
    m_prefs.SetPref(kEdgeWidth, qint64(m_edgeShape.percent));
    m_prefs.SetPref(kEdgeSides, edgelight::EdgesName(m_edgeShape.edges));
    m_prefs.SetPref(kEdgeKeepClear, m_edgeKeepClear);
}

QString LumivarFenster::applyEdgeLightOptions(const CommandLineOptions& options)
{
    QString message;
    const bool changesShape = options.edgeWidth || options.edgeSides;
    if (changesShape) {
        setEdgeLightShape({options.edgeWidth.value_or(m_edgeShape.percent),
                           options.edgeSides.value_or(m_edgeShape.edges)});
    }
    if (options.edgeKeepClear)
        setEdgeLightKeepClear(*options.edgeKeepClear);
    if (options.edgeLight) {
        if (*options.edgeLight && !EdgeLightWindow::platformKeepsWindowsAbove()) {
            // The menu item's message, as the one line for the start's stderr.
            message += Stderr::Line(AppText::kEdgeLightWayland());
        } else {
            setEdgeLightOn(*options.edgeLight);
        }
    }
    if (changesShape || options.edgeKeepClear)
        keepEdgeLightChoice();
    return message;
}

void LumivarFenster::edgeLightChosen(bool on)
{
    if (on && !EdgeLightWindow::platformKeepsWindowsAbove()) {
        {
            const QSignalBlocker blocker(m_edgeItems.onOff);
            m_edgeItems.onOff->setChecked(false);
        }
        auto* message = new QMessageBox(QMessageBox::Information, QStringLiteral("Lumivar"),
                                        AppText::kEdgeLightWayland(), QMessageBox::Ok, this);
        message->setObjectName(QStringLiteral("EdgeLightUnavailable"));
        message->setAttribute(Qt::WA_DeleteOnClose);
        message->open();
        return;
    }
    setEdgeLightOn(on);
}

void LumivarFenster::setEdgeLightOn(bool on)
{
    const bool changed = on != m_edgeLightOn;
    m_edgeLightOn = on;
    showEdgeLightItems();
    updateEdgeLight();
    if (changed)
        keepEdgeLightChoice();
}

bool LumivarFenster::edgeLightOn() const
{
    return edgeLight() != nullptr;
}

edgelight::EdgeLightWindow* LumivarFenster::edgeLight() const
{
    return m_edgeLight && m_edgeLight->isVisible() ? m_edgeLight.get() : nullptr;
}

void LumivarFenster::setEdgeLightShape(Shape shape)
{
    shape.percent = std::clamp(shape.percent, Shape::kMinPercent, Shape::kMaxPercent);
    m_edgeShape = shape;
    if (m_edgeLight)
        m_edgeLight->setShape(shape);
    showEdgeLightItems();
}

void LumivarFenster::setEdgeLightKeepClear(bool keepClear)
{
    m_edgeKeepClear = keepClear;
    if (m_edgeLight)
        m_edgeLight->setKeepClear(keepClear);
    showEdgeLightItems();
}

void LumivarFenster::keepEdgeLightChoice()
{
    if (m_watchingChanges)
        storeStateNow();
}

void LumivarFenster::updateEdgeLight()
{
    const bool shown = m_edgeLightOn && !m_closed && EdgeLightWindow::platformKeepsWindowsAbove();
    if (!shown) {
        if (m_edgeLight)
            m_edgeLight->hide();
    } else {
        // A compositor started or ended since the band was made decides how its middle is left
        // clear.
        if (m_edgeLight && !m_edgeLight->isVisible() &&
            m_edgeLight->isTranslucent() != EdgeLightWindow::desktopComposites())
            m_edgeLight.reset();
        if (!m_edgeLight)
            m_edgeLight = std::make_unique<EdgeLightWindow>();
        m_edgeLight->setShape(m_edgeShape);
        m_edgeLight->setKeepClear(m_edgeKeepClear);
        m_edgeLight->placeOn(screen());
        m_edgeLight->setLight(displayedColour(1), displayedColour(2),
                              double(m_TrennSlider->value()) / double(m_TrennSlider->maximum()));
        m_edgeLight->show();
    }
    updateDisplayAwake();
    followLight(); // the light may have come on or gone off
}

void LumivarFenster::edgeLightFollowsLight()
{
    if (EdgeLightWindow* band = edgeLight()) {
        band->setLight(displayedColour(1), displayedColour(2),
                       double(m_TrennSlider->value()) / double(m_TrennSlider->maximum()));
    }
}

void LumivarFenster::showEdgeLightItems()
{
    const auto check = [](QAction* item, bool checked) {
        if (!item)
            return;
        const QSignalBlocker blocker(item);
        item->setChecked(checked);
    };
    check(m_edgeItems.onOff, m_edgeLightOn && EdgeLightWindow::platformKeepsWindowsAbove());
    check(m_edgeItems.allEdges, m_edgeShape.edges == Edges::All);
    check(m_edgeItems.sides, m_edgeShape.edges == Edges::Sides);
    check(m_edgeItems.keepClear, m_edgeKeepClear);
    if (m_edgeItems.width)
        m_edgeItems.width->setText(AppText::kEdgeLightWidth().arg(m_edgeShape.percent));
}
