// SPDX-License-Identifier: MIT
#pragma once
// Turns the signals that ask a program to end (SIGTERM, SIGINT, SIGHUP: the session ending,
// Ctrl+C in a terminal) into the Qt signal quitRequested() on the GUI thread, so that quitting by
// signal runs the same closing steps as quitting from the menu. Uses the self-pipe pattern of Qt's
// documentation
// ("Calling Qt Functions From Unix Signal Handlers"): the handler only writes a byte to a socket
// whose notifier emits quitRequested() from the event loop. Does nothing where the platform has no
// such signals.
#include <QObject>

class QSocketNotifier;

namespace platform {

class QuitSignals : public QObject {
    Q_OBJECT

public:
    explicit QuitSignals(QObject* parent = nullptr);
    ~QuitSignals() override;

    QuitSignals(const QuitSignals&) = delete;
    QuitSignals& operator=(const QuitSignals&) = delete;

signals:
    void quitRequested();

private:
    void readSignal();

    QSocketNotifier* m_notifier = nullptr;
};

} // namespace platform
