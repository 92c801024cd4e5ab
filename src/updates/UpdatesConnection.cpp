// SPDX-License-Identifier: MIT
#include "updates/UpdatesConnection.h"

#include <QCoreApplication>
#include <QEvent>
#include <QEventLoop>

#include "updates/UpdatesPlugin.h"

namespace {
// Throws away the user's input for its lifetime while everything else (painting, timers, the
// network) goes on. Holding the input back instead would replay it once the wait ends: a click
// made while waiting would land after the answer, a queued key would dismiss the answer unseen.
class InputDiscarder : public QObject {
    Q_OBJECT
public:
    InputDiscarder() { QCoreApplication::instance()->installEventFilter(this); }
    ~InputDiscarder() override
    {
        // What arrived while the wait was ending goes the same way.
        QCoreApplication::processEvents();
        QCoreApplication::instance()->removeEventFilter(this);
    }

    bool eventFilter(QObject*, QEvent* event) override
    {
        return event->spontaneous() && isInput(event->type());
    }

private:
    static bool isInput(QEvent::Type type)
    {
        switch (type) {
        case QEvent::MouseButtonPress:
        case QEvent::MouseButtonRelease:
        case QEvent::MouseButtonDblClick:
        case QEvent::MouseMove:
        case QEvent::Wheel:
        case QEvent::KeyPress:
        case QEvent::KeyRelease:
        case QEvent::ShortcutOverride:
        case QEvent::Shortcut:
        case QEvent::InputMethod:
        case QEvent::ContextMenu:
        case QEvent::TouchBegin:
        case QEvent::TouchUpdate:
        case QEvent::TouchEnd:
        case QEvent::TouchCancel:
        case QEvent::TabletPress:
        case QEvent::TabletMove:
        case QEvent::TabletRelease:
        case QEvent::NativeGesture:
        case QEvent::DragEnter:
        case QEvent::DragMove:
        case QEvent::Drop:
            return true;
        default:
            return false;
        }
    }
};
} // namespace

UpdatesConnection::UpdatesConnection(QString caFile, QStringList pluginFolders, QObject* parent)
    : QObject(parent), m_caFile(std::move(caFile)), m_pluginFolders(std::move(pluginFolders))
{}

UpdatesConnection::~UpdatesConnection()
{
    DropPending();
}

void UpdatesConnection::Send(const QByteArray& method, const QUrl& url, int timeoutSeconds)
{
    DropPending();
    start(method, url, timeoutSeconds);
}

void UpdatesConnection::SendSync(const QByteArray& method, const QUrl& url, int timeoutSeconds)
{
    // The user gets one answer: a request of the start still under way is dropped.
    DropPending();
    m_syncOutcome.reset();
    {
        InputDiscarder discard;
        QEventLoop loop;
        m_syncLoop = &loop;
        start(method, url, timeoutSeconds);
        if (m_pending)
            loop.exec();
        m_syncLoop = nullptr;
    }
    // The loop also ends when the program quits: the request goes with it.
    DropPending();
    if (const std::optional<UpdatesOutcome> outcome = std::exchange(m_syncOutcome, std::nullopt))
        deliver(*outcome);
}

void UpdatesConnection::DropPending()
{
    m_pending.reset(); // cancels the transfer and waits for its worker
    if (m_syncLoop)
        m_syncLoop->quit(); // the user's check waits no longer
}

void UpdatesConnection::start(const QByteArray& method, const QUrl& url, int timeoutSeconds)
{
    // The plug-in is looked for at the first request, and again at the next after a failure.
    if (!m_transport)
        m_transport = UpdatesPlugin::Load(m_pluginFolders.isEmpty() ? UpdatesPlugin::Folders()
                                                                    : m_pluginFolders);
    if (!m_transport) {
        finish({UpdateFailure::NoModule, {}, 0, {}});
        return;
    }
    m_pending = m_transport->Start({method, url, timeoutSeconds, m_caFile},
                                   [this](const UpdatesOutcome& outcome) {
                                       // Called from the request's own object: it goes later.
                                       m_pending.release()->deleteLater();
                                       finish(outcome);
                                   });
}

void UpdatesConnection::finish(UpdatesOutcome outcome)
{
    if (m_syncLoop) {
        m_syncOutcome = std::move(outcome);
        m_syncLoop->quit();
        return;
    }
    deliver(outcome);
}

void UpdatesConnection::deliver(const UpdatesOutcome& outcome)
{
    if (outcome.failure)
        emit requestFailed(*outcome.failure);
    else
        emit contentReceived(outcome.url, outcome.status, QString::fromUtf8(outcome.body));
}

#include "UpdatesConnection.moc"
