// SPDX-License-Identifier: MIT
#include "edgelight/EdgeLightWindow.h"

#include <QGuiApplication>
#include <QPaintEvent>
#include <QPainter>
#include <QScreen>
#include <QWindow>
#include <algorithm>
#include <cmath>

#include "desktop/X11Hints.h"
#include "platform/Basic.h"
#include "platform/FramePacer.h"
#include "platform/WindowSystem.h"

#ifdef Q_OS_WIN
#include <windows.h>
#ifndef WDA_EXCLUDEFROMCAPTURE
#define WDA_EXCLUDEFROMCAPTURE 0x00000011
#endif
#endif
#ifdef Q_OS_MACOS
#include <objc/message.h>
#include <objc/runtime.h>
#endif

namespace edgelight {

Band::Band(QSize screen, Shape shape) : outer(QPoint(0, 0), screen)
{
    if (screen.isEmpty())
        return;
    const int percent = std::clamp(shape.percent, Shape::kMinPercent, Shape::kMaxPercent);
    width = std::max(
        1, int(platform::Round(std::min(screen.width(), screen.height()) * percent / 100.0)));
    QRect middle;
    if (shape.edges == Edges::All) {
        middle = outer.adjusted(width, width, -width, -width);
        // Rounded as far as the band is wide, as long as the middle has room for it.
        radius = std::min({width, middle.width() / 2, middle.height() / 2});
        inner.addRoundedRect(QRectF(middle), radius, radius);
    } else {
        middle = outer.adjusted(width, 0, -width, 0);
        inner.addRect(QRectF(middle));
    }
    const QRegion unlit(inner.toFillPolygon().toPolygon());
    region = QRegion(outer) - unlit;
    // A smoothed edge reaches a pixel into the middle.
    reach = QRegion(outer) - (unlit & QRegion(middle.adjusted(1, 1, -1, -1)));
    lit.addRect(QRectF(outer));
    lit.addPath(inner);
    lit.setFillRule(Qt::OddEvenFill);
}

EdgeLightWindow::EdgeLightWindow()
{
    setObjectName(QStringLiteral("Randlicht"));
    setWindowTitle(QStringLiteral("Lumivar"));
    // A tool window stays out of the taskbar on Windows and macOS; on X11 the window manager is
    // asked as well (the window's show). It never takes a click, a key or the focus.
    setWindowFlags(Qt::Tool | Qt::FramelessWindowHint | Qt::WindowStaysOnTopHint |
                   Qt::WindowTransparentForInput | Qt::WindowDoesNotAcceptFocus);
    setAttribute(Qt::WA_ShowWithoutActivating);
    // On X11 no window manager handles the band: each placed it inside the room its panels leave
    // (xfwm4 below the top panel, mutter inside the work area), let a panel or a raised window
    // over it or minimised it with the main window, whatever type or state it was asked to
    // keep. Unmanaged, it lies exactly over its screen and above every managed window, and
    // belongs to no taskbar, pager or window switcher.
    if (desktop::x11::available())
        setWindowFlag(Qt::X11BypassWindowManagerHint);
    setAttribute(Qt::WA_MacAlwaysShowToolWindow); // also while another program is in front
    setFocusPolicy(Qt::NoFocus);
    // Without a compositor an X11 window cannot be see-through: it is cut to its band instead.
    m_translucent = desktopComposites();
    if (m_translucent) {
        setAttribute(Qt::WA_TranslucentBackground);
        setAttribute(Qt::WA_NoSystemBackground);
    } else {
        setAttribute(Qt::WA_OpaquePaintEvent);
    }
    // A dragged slider changes the band as fast as the main window's light.
    new platform::FramePacer(this);
    connect(qApp, &QGuiApplication::screenRemoved, this, [this](QScreen* leaving) {
        if (leaving == m_screen)
            placeOn(nullptr);
    });
}

EdgeLightWindow::~EdgeLightWindow() = default;

bool EdgeLightWindow::platformKeepsWindowsAbove()
{
    return !platform::RunsOnWayland();
}

bool EdgeLightWindow::desktopComposites()
{
    return !desktop::x11::available() || desktop::x11::compositorRunning();
}

void EdgeLightWindow::placeOn(QScreen* screen)
{
    if (!screen || !QGuiApplication::screens().contains(screen))
        screen = QGuiApplication::primaryScreen();
    if (m_screen != screen) {
        if (m_screen)
            disconnect(m_screen, nullptr, this, nullptr);
        m_screen = screen;
        if (screen)
            connect(screen, &QScreen::geometryChanged, this, &EdgeLightWindow::layOut);
    }
    layOut();
}

void EdgeLightWindow::layOut()
{
    if (!m_screen)
        return;
    setScreen(m_screen);
    setGeometry(m_screen->geometry());
    reshape();
}

// The band for the window's size as it is now.
void EdgeLightWindow::reshape()
{
    m_band = Band(size(), m_shape);
    applyMask();
    reserveBand();
    update();
}

void EdgeLightWindow::resizeEvent(QResizeEvent* event)
{
    QWidget::resizeEvent(event);
    if (size() != m_band.outer.size())
        reshape();
}

void EdgeLightWindow::setShape(Shape shape)
{
    if (shape == m_shape)
        return;
    m_shape = shape;
    reshape();
}

void EdgeLightWindow::setKeepClear(bool keepClear)
{
    if (keepClear == m_keepClear)
        return;
    m_keepClear = keepClear;
    reserveBand();
}

int EdgeLightWindow::splitColumn() const
{
    return int(platform::Round(m_band.outer.width() * m_split));
}

QRegion EdgeLightWindow::bandColumns(int from, int to) const
{
    if (to <= from)
        return QRegion();
    const QRegion& lit = m_translucent ? m_band.reach : m_band.region;
    return lit & QRect(from, 0, to - from, m_band.outer.height());
}

void EdgeLightWindow::setLight(const QColor& left, const QColor& right, double split)
{
    const int before = splitColumn();
    const bool leftChanged = left != m_left;
    const bool rightChanged = right != m_right;
    m_left = left;
    m_right = right;
    m_split = std::clamp(split, 0.0, 1.0);
    const int after = splitColumn();
    // Only what changed is painted again: a light its own part, a moved line the columns
    // between its old and new place.
    const int w = m_band.outer.width();
    QRegion changed;
    if (leftChanged)
        changed += bandColumns(0, std::max(before, after));
    if (rightChanged)
        changed += bandColumns(std::min(before, after), w);
    if (before != after)
        changed += bandColumns(std::min(before, after), std::max(before, after));
    if (!changed.isEmpty())
        update(changed);
}

void EdgeLightWindow::paintEvent(QPaintEvent*)
{
    QPainter g(this);
    const int s = splitColumn();
    const QRect leftPart(0, 0, s, height());
    const QRect rightPart(s, 0, width() - s, height());
    if (m_translucent) {
        // A compositor shows the middle through: the band's edge is smoothed.
        g.setRenderHint(QPainter::Antialiasing);
        g.setClipRect(leftPart);
        g.fillPath(m_band.lit, m_left);
        g.setClipRect(rightPart);
        g.fillPath(m_band.lit, m_right);
        return;
    }
    // Shaped to the band: exactly its pixels. Qt clips the paint to what was asked for.
    g.setClipRegion(m_band.region);
    g.fillRect(leftPart, m_left);
    g.fillRect(rightPart, m_right);
}

void EdgeLightWindow::applyMask()
{
    // Translucent too, the window is no more than its band with the smoothed edge: the window
    // manager's frame takes the same shape, and nothing of the middle is left to composite.
    setMask(m_translucent ? m_band.reach : m_band.region);
    if (isVisible())
        afterShown();
}

void EdgeLightWindow::reserveBand()
{
    if (!desktop::x11::available() || !m_screen)
        return;
    desktop::x11::Reservation reservation;
    if (m_keepClear && isVisible()) {
        const qreal ratio = devicePixelRatioF();
        const auto device = [ratio](const QRect& r) {
            return QRect(
                QPoint(int(std::lround(r.x() * ratio)), int(std::lround(r.y() * ratio))),
                QSize(int(std::lround(r.width() * ratio)), int(std::lround(r.height() * ratio))));
        };
        reservation = desktop::x11::reservationFor(
            device(m_screen->geometry()), device(m_screen->virtualGeometry()),
            int(std::lround(m_band.width * ratio)), m_shape.edges == Edges::All);
    }
    // Window managers take reservations only from the windows they manage: a managed window
    // of one pixel, hidden under the band's corner, holds it.
    if (reservation.isEmpty()) {
        if (m_reservation)
            m_reservation->hide();
        return;
    }
    if (!m_reservation) {
        m_reservation = std::make_unique<QWidget>();
        m_reservation->setWindowFlags(Qt::Window | Qt::FramelessWindowHint |
                                      Qt::WindowTransparentForInput | Qt::WindowDoesNotAcceptFocus);
        m_reservation->setAttribute(Qt::WA_X11NetWmWindowTypeDock);
        m_reservation->setAttribute(Qt::WA_ShowWithoutActivating);
        m_reservation->setAttribute(Qt::WA_QuitOnClose, false);
        m_reservation->setWindowTitle(windowTitle());
    }
    m_reservation->setGeometry(QRect(m_screen->geometry().topLeft(), QSize(1, 1)));
    desktop::x11::skipTaskbarAndPager(m_reservation->winId());
    desktop::x11::reserve(m_reservation->winId(), reservation);
    m_reservation->show();
}

void EdgeLightWindow::hideEvent(QHideEvent* event)
{
    QWidget::hideEvent(event);
    // Reserved only while shown.
    if (m_reservation)
        m_reservation->hide();
}

void EdgeLightWindow::showEvent(QShowEvent* event)
{
    QWidget::showEvent(event);
    // Before the window is mapped; the window manager drops these states when it is hidden.
    desktop::x11::skipTaskbarAndPager(winId());
    reserveBand();
#ifdef Q_OS_WIN
    // Kept out of screen captures and shared screens where Windows 10 2004 and later allow it.
    SetWindowDisplayAffinity(reinterpret_cast<HWND>(winId()), WDA_EXCLUDEFROMCAPTURE);
#endif
    // The rest once the window manager has put the window on the screen.
    m_awaitingExposure = true;
    windowHandle()->installEventFilter(this);
}

bool EdgeLightWindow::eventFilter(QObject* watched, QEvent* event)
{
    if (m_awaitingExposure && event->type() == QEvent::Expose && windowHandle()->isExposed()) {
        m_awaitingExposure = false;
        QMetaObject::invokeMethod(this, &EdgeLightWindow::afterShown, Qt::QueuedConnection);
    }
    return QWidget::eventFilter(watched, event);
}

void EdgeLightWindow::afterShown()
{
    if (!isVisible())
        return;
    // Once an xcb window is shown, its shape bounds its input as well: turning the input
    // transparency off and on again sets the empty input region anew, or the band takes clicks.
    // Done before the window manager has framed the window (openbox, with a compositor running),
    // the frame keeps taking them.
    if (QWindow* window = windowHandle()) {
        window->setFlag(Qt::WindowTransparentForInput, false);
        window->setFlag(Qt::WindowTransparentForInput, true);
    }
#ifdef Q_OS_MACOS
    // NSWindowSharingNone: left out of screen captures and shared screens.
    const auto view = reinterpret_cast<id>(winId());
    const id nsWindow =
        reinterpret_cast<id (*)(id, SEL)>(objc_msgSend)(view, sel_registerName("window"));
    if (nsWindow)
        reinterpret_cast<void (*)(id, SEL, unsigned long)>(objc_msgSend)(
            nsWindow, sel_registerName("setSharingType:"), 0ul);
#endif
}

} // namespace edgelight
