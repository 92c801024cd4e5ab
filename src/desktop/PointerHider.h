// SPDX-License-Identifier: MIT
#pragma once
// Hides the mouse pointer over a widget after a time without motion and shows it again on the
// next motion, while enabled. Its timer runs only between a motion and the hiding, so an idle
// program is never woken by it.
#include <QObject>
#include <QPointer>
#include <QTimer>

class QWidget;

namespace desktop {

class PointerHider : public QObject {
    Q_OBJECT
public:
    static constexpr int kDefaultDelayMs = 2000;

    explicit PointerHider(QWidget* area, int delayMs = kDefaultDelayMs);
    ~PointerHider() override;

    // Enabling starts the wait at once (the pointer may rest over the area already); disabling
    // shows the pointer.
    void setEnabled(bool enabled);
    bool isEnabled() const { return m_enabled; }
    // Whether the pointer is hidden over the area now.
    bool isPointerHidden() const { return m_hidden; }

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void hidePointer();
    void showPointer();

    QPointer<QWidget> m_area;
    QTimer m_timer;
    bool m_enabled = false;
    bool m_hidden = false;
    bool m_hadTracking = false;
};

} // namespace desktop
