// SPDX-License-Identifier: MIT
#pragma once
// Paints a top-level widget at most once per refresh of its screen.
//
// Qt paints a window in the first pass of the event loop after something asked for it, so
// changes that arrive faster than the screen refreshes (a held arrow key, a dragged slider)
// cost a paint each although the screen shows only some of them. The pacer holds the window's
// update request when the last frame is less than one refresh old and lets it through when that
// refresh has passed: everything asked for meanwhile is drawn together, at most one refresh
// after the change. A change after a quiet spell is drawn at once, and nothing runs while
// nothing changes.
//
// It relies on how Qt Widgets batches repaints: QWidget::update() adds to the window's dirty
// region and posts one QEvent::UpdateRequest to the top-level widget, and posts no other while
// that one is outstanding; the window paints all of its dirty region when a QEvent::UpdateRequest
// reaches QWidget::event. So a request held back keeps every later update() waiting for it, and
// the request sent in its place paints them all (tests/TestPaint.cpp holds Qt to this).
#include <QBasicTimer>
#include <QElapsedTimer>
#include <QObject>

class QWidget;

namespace platform {

class FramePacer : public QObject {
    Q_OBJECT
public:
    // Paces `window`, a top-level widget, which also owns the pacer.
    explicit FramePacer(QWidget* window);

    // One refresh of the window's screen, in nanoseconds.
    qint64 intervalNs() const;

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;
    void timerEvent(QTimerEvent* event) override;

private:
    QWidget* m_window;
    QElapsedTimer m_sinceFrame; // since the last update request let through
    QBasicTimer m_held;         // runs while an update request is held
    bool m_releasing = false;
};

} // namespace platform
