// SPDX-License-Identifier: MIT
#pragma once
// Tells whether another program is using a camera: inUse() when some other process comes to hold
// one of the video devices open, notInUse() when none does any more. Lumivar's own process never
// counts.
//
// Linux: the devices are the nodes in a folder whose names match a pattern (/dev and video* by
// default; tests point it at a folder of their own). inotify reports nodes created in and removed
// from the folder, and every open and close of a node; each burst of such events is followed,
// kSettleMs after its first event, by one look at which processes hold a node open (their
// /proc/PID/fd links); until that look the nodes' opens and closes are not heard, so a flood of
// them costs next to nothing. The look confirms what the events suggest:
// the kernel reports an open before the opener holds the file, a device that is only probed (opened
// and closed at once) is no call, and a node can be held by another process than the one that
// closed it. Processes of other users cannot be looked at, so their cameras are not seen. Nothing
// runs while no event comes. macOS: kCMIODevicePropertyDeviceIsRunningSomewhere of every
// CoreMediaIO device. Windows: the webcam consent store, where a program's LastUsedTimeStop is 0
// while it uses the camera.
#include <QByteArray>
#include <QHash>
#include <QObject>
#include <QRegularExpression>
#include <QString>

#include "text/Stderr.h"

class QSocketNotifier;
class QTimer;

namespace desktop {

class CameraWatcher : public QObject {
    Q_OBJECT
public:
    // How long after the first event of a burst the holders are looked at.
    static constexpr int kSettleMs = 250;

    // folder and namePattern (a wildcard, as a shell matches names) apply on Linux only.
    explicit CameraWatcher(QString folder = QStringLiteral("/dev"),
                           QString namePattern = QStringLiteral("video*"),
                           QObject* parent = nullptr);
    ~CameraWatcher() override;

    CameraWatcher(const CameraWatcher&) = delete;
    CameraWatcher& operator=(const CameraWatcher&) = delete;

    // Starts or stops watching. Starting looks at the devices once, so a camera that is in use
    // already is reported; stopping forgets the state without a signal. Where the devices cannot
    // be watched, one line on stderr says why and the watcher stays quiet.
    void setActive(bool active);
    bool isActive() const { return m_active; }
    // Whether a camera was in use at the last look.
    bool isInUse() const { return m_inUse; }

signals:
    void inUse();
    void notInUse();

private:
    friend class CameraListener; // CoreMediaIO's callback (macOS)

    void start();
    void stop();
    void report(bool inUse);
    void cannotWatch(const QString& why);

#if defined(Q_OS_MACOS)
    void watchDevices();
    void look();
    QList<unsigned int> m_devices; // CMIOObjectIDs with a listener
#elif defined(Q_OS_WIN)
    void armNotification();
    void look();
    void* m_key = nullptr;   // HKEY of the consent store's webcam key
    void* m_event = nullptr; // HANDLE signalled at a change below it
    class QWinEventNotifier* m_notifier = nullptr;
#elif defined(Q_OS_LINUX)
    void readEvents();
    // Reads one batch of events and follows the nodes they create or remove; *changed is set
    // when they call for a look. False when there was nothing to read.
    bool readBatch(bool* changed);
    void hearNodes(bool hear);
    void watchNode(const QString& name);
    void watchExistingNodes();
    void scheduleLook();
    void look();
    bool heldByAnotherProcess() const;

    const QString m_folder;
    const QRegularExpression m_pattern;
    QByteArray m_prefix; // the folder's canonical path and "/", as /proc's links name its nodes
    int m_inotify = -1;
    int m_folderWatch = -1;
    QHash<int, QByteArray> m_nodes; // watch descriptor to node name
    QSocketNotifier* m_notifier = nullptr;
    QTimer* m_settle = nullptr;
#endif
    bool m_active = false;
    bool m_inUse = false;
    Stderr::Once m_said; // the stderr line, said once
};

} // namespace desktop
