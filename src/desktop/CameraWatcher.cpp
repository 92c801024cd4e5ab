// SPDX-License-Identifier: MIT
#include "desktop/CameraWatcher.h"

#include "text/Stderr.h"
#include "text/Texts.h"

#if defined(Q_OS_MACOS)
#include <CoreMediaIO/CMIOHardware.h>
#include <QMetaObject>
#elif defined(Q_OS_WIN)
#include <QWinEventNotifier>
#include <iterator>
#include <windows.h>
#elif defined(Q_OS_LINUX)
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QSocketNotifier>
#include <QTimer>
#include <cerrno>
#include <cstring>
#include <dirent.h>
#include <fcntl.h>
#include <sys/inotify.h>
#include <unistd.h>
#endif

namespace desktop {

CameraWatcher::CameraWatcher(QString folder, QString namePattern, QObject* parent)
    : QObject(parent)
#if defined(Q_OS_LINUX)
      ,
      m_folder(std::move(folder)),
      m_pattern(QRegularExpression::fromWildcard(namePattern, Qt::CaseSensitive))
#endif
{
#if !defined(Q_OS_LINUX)
    Q_UNUSED(folder);
    Q_UNUSED(namePattern);
#endif
}

CameraWatcher::~CameraWatcher()
{
    setActive(false);
}

void CameraWatcher::setActive(bool active)
{
    if (active == m_active)
        return;
    m_active = active;
    m_inUse = false;
    if (active)
        start();
    else
        stop();
}

void CameraWatcher::report(bool inUse)
{
    if (!m_active || inUse == m_inUse)
        return;
    m_inUse = inUse;
    if (inUse)
        emit this->inUse();
    else
        emit notInUse();
}

void CameraWatcher::cannotWatch(const QString& why)
{
    m_said.Say(QStringLiteral("cameras"), AppText::kMeldungKameras().arg(why));
}

#if defined(Q_OS_LINUX)

namespace {
QString lastError()
{
    return QString::fromLocal8Bit(std::strerror(errno));
}

constexpr uint32_t kFolderEvents = IN_CREATE | IN_DELETE | IN_MOVED_TO | IN_MOVED_FROM;
constexpr uint32_t kNodeEvents = IN_OPEN | IN_CLOSE_WRITE | IN_CLOSE_NOWRITE;

// A node's events while it is heard, and while it is not: a watch needs some event, and its
// removal (IN_IGNORED) is reported whatever the mask.
uint32_t nodeMask(bool heard)
{
    return heard ? kNodeEvents : IN_DELETE_SELF;
}
} // namespace

void CameraWatcher::start()
{
    m_inotify = inotify_init1(IN_NONBLOCK | IN_CLOEXEC);
    if (m_inotify < 0) {
        cannotWatch(QStringLiteral("inotify: ") + lastError());
        return;
    }
    const QByteArray folder = QFile::encodeName(m_folder);
    m_folderWatch = inotify_add_watch(m_inotify, folder.constData(), kFolderEvents | IN_ONLYDIR);
    if (m_folderWatch < 0) {
        cannotWatch(m_folder + QStringLiteral(": ") + lastError());
        stop();
        return;
    }
    // /proc's links name a node by its real path.
    const QString canonical = QFileInfo(m_folder).canonicalFilePath();
    m_prefix = QFile::encodeName(canonical.isEmpty() ? m_folder : canonical);
    if (!m_prefix.endsWith('/'))
        m_prefix += '/';
    m_notifier = new QSocketNotifier(m_inotify, QSocketNotifier::Read, this);
    connect(m_notifier, &QSocketNotifier::activated, this, &CameraWatcher::readEvents);
    m_settle = new QTimer(this);
    m_settle->setSingleShot(true);
    m_settle->setInterval(kSettleMs);
    connect(m_settle, &QTimer::timeout, this, &CameraWatcher::look);
    watchExistingNodes();
    look();
}

void CameraWatcher::stop()
{
    delete m_notifier;
    m_notifier = nullptr;
    delete m_settle;
    m_settle = nullptr;
    if (m_inotify >= 0)
        ::close(m_inotify); // removes every watch
    m_inotify = -1;
    m_folderWatch = -1;
    m_nodes.clear();
}

void CameraWatcher::watchExistingNodes()
{
    const QStringList names =
        QDir(m_folder).entryList(QDir::System | QDir::Files | QDir::NoDotAndDotDot);
    for (const QString& name : names)
        watchNode(name);
}

void CameraWatcher::watchNode(const QString& name)
{
    if (!m_pattern.match(name).hasMatch())
        return;
    const QByteArray path = QFile::encodeName(QDir(m_folder).filePath(name));
    const int watch =
        inotify_add_watch(m_inotify, path.constData(), nodeMask(!m_settle->isActive()));
    if (watch < 0) {
        // Gone again already, or the user's inotify watches are used up (ENOSPC).
        if (errno != ENOENT)
            cannotWatch(QString::fromLocal8Bit(path) + QStringLiteral(": ") + lastError());
        return;
    }
    m_nodes.insert(watch, QFile::encodeName(name));
}

bool CameraWatcher::readBatch(bool* changed)
{
    // Large enough for many events at once; each is aligned as struct inotify_event.
    alignas(struct inotify_event) char buffer[16 * 1024];
    const ssize_t length = ::read(m_inotify, buffer, sizeof buffer);
    if (length <= 0)
        return false; // EAGAIN: all read
    for (ssize_t at = 0; at < length;) {
        const auto* event = reinterpret_cast<const struct inotify_event*>(buffer + at);
        at += ssize_t(sizeof(struct inotify_event) + event->len);
        const QByteArray name = event->len > 0 ? QByteArray(event->name) : QByteArray();
        if (event->mask & IN_Q_OVERFLOW) {
            // Events were lost: every node is watched anew, and a look tells the truth.
            watchExistingNodes();
            *changed = true;
        } else if (event->wd == m_folderWatch) {
            if (event->mask & (IN_CREATE | IN_MOVED_TO)) {
                watchNode(QFile::decodeName(name));
            } else if (event->mask & IN_MOVED_FROM) {
                // A watch follows its node; under another name it is no longer ours.
                const int watch = m_nodes.key(name, -1);
                if (watch >= 0) {
                    inotify_rm_watch(m_inotify, watch);
                    m_nodes.remove(watch);
                }
            }
            *changed = true;
        } else if (event->mask & IN_IGNORED) {
            m_nodes.remove(event->wd); // the node was removed
        } else if (event->mask & kNodeEvents) {
            *changed = true;
        }
    }
    return true;
}

void CameraWatcher::readEvents()
{
    bool changed = false;
    readBatch(&changed);
    if (changed)
        scheduleLook();
}

void CameraWatcher::scheduleLook()
{
    // Not restarted by later events, so that a program that opens and closes without pause is
    // still looked at every kSettleMs.
    if (m_settle->isActive())
        return;
    m_settle->start();
    // Until the look, an open or close cannot tell more than the look will: the nodes are not
    // heard meanwhile, so that a flood of them neither wakes this thread nor fills its queue.
    hearNodes(false);
}

void CameraWatcher::hearNodes(bool hear)
{
    for (auto node = m_nodes.begin(); node != m_nodes.end();) {
        const QByteArray path = QFile::encodeName(m_folder) + '/' + node.value();
        // The same node keeps its watch, with the mask replaced.
        const int watch = inotify_add_watch(m_inotify, path.constData(), nodeMask(hear));
        if (watch < 0 || watch == node.key()) {
            ++node;
            continue;
        }
        // Another node under that name since: its own watch.
        const QByteArray name = node.value();
        inotify_rm_watch(m_inotify, node.key());
        node = m_nodes.erase(node);
        m_nodes.insert(watch, name);
    }
}

void CameraWatcher::look()
{
    hearNodes(true);
    report(heldByAnotherProcess());
}

bool CameraWatcher::heldByAnotherProcess() const
{
    if (m_nodes.isEmpty())
        return false;
    DIR* proc = ::opendir("/proc");
    if (!proc)
        return false;
    const pid_t self = ::getpid();
    bool held = false;
    char link[4096];
    while (!held) {
        const struct dirent* process = ::readdir(proc);
        if (!process)
            break;
        char* end = nullptr;
        const long pid = std::strtol(process->d_name, &end, 10);
        if (pid <= 0 || *end != '\0' || pid == self)
            continue;
        char fdFolder[64];
        std::snprintf(fdFolder, sizeof fdFolder, "/proc/%ld/fd", pid);
        // Another user's process (EACCES), or one that has just ended.
        DIR* fds = ::opendir(fdFolder);
        if (!fds)
            continue;
        while (const struct dirent* fd = ::readdir(fds)) {
            if (fd->d_name[0] == '.')
                continue;
            const ssize_t length = ::readlinkat(::dirfd(fds), fd->d_name, link, sizeof link - 1);
            if (length <= m_prefix.size() ||
                std::memcmp(link, m_prefix.constData(), size_t(m_prefix.size())) != 0)
                continue;
            const QByteArray name(link + m_prefix.size(), int(length - m_prefix.size()));
            for (const QByteArray& node : m_nodes) {
                if (name == node) {
                    held = true;
                    break;
                }
            }
            if (held)
                break;
        }
        ::closedir(fds);
    }
    ::closedir(proc);
    return held;
}

#elif defined(Q_OS_MACOS)

// The listener runs on CoreMediaIO's own thread: it only asks the watcher to look again, on the
// watcher's thread.
class CameraListener {
public:
    static OSStatus changed(CMIOObjectID, UInt32, const CMIOObjectPropertyAddress*, void* client)
    {
        auto* watcher = static_cast<CameraWatcher*>(client);
        QMetaObject::invokeMethod(
            watcher, [watcher] { watcher->look(); }, Qt::QueuedConnection);
        return kCMIOHardwareNoError;
    }
};

namespace {
CMIOObjectPropertyAddress address(CMIOObjectPropertySelector selector)
{
    return {selector, kCMIOObjectPropertyScopeGlobal, kCMIOObjectPropertyElementMain};
}

QList<CMIOObjectID> allDevices()
{
    const CMIOObjectPropertyAddress devices = address(kCMIOHardwarePropertyDevices);
    UInt32 size = 0;
    if (CMIOObjectGetPropertyDataSize(kCMIOObjectSystemObject, &devices, 0, nullptr, &size) !=
        kCMIOHardwareNoError)
        return {};
    QList<CMIOObjectID> ids(int(size / sizeof(CMIOObjectID)));
    UInt32 used = 0;
    if (CMIOObjectGetPropertyData(kCMIOObjectSystemObject, &devices, 0, nullptr, size, &used,
                                  ids.data()) != kCMIOHardwareNoError)
        return {};
    ids.resize(int(used / sizeof(CMIOObjectID)));
    return ids;
}
} // namespace

void CameraWatcher::start()
{
    const CMIOObjectPropertyAddress devices = address(kCMIOHardwarePropertyDevices);
    if (CMIOObjectAddPropertyListener(kCMIOObjectSystemObject, &devices, CameraListener::changed,
                                      this) != kCMIOHardwareNoError) {
        cannotWatch(QStringLiteral("CoreMediaIO refuses a listener"));
        return;
    }
    watchDevices();
    look();
}

void CameraWatcher::stop()
{
    const CMIOObjectPropertyAddress devices = address(kCMIOHardwarePropertyDevices);
    CMIOObjectRemovePropertyListener(kCMIOObjectSystemObject, &devices, CameraListener::changed,
                                     this);
    const CMIOObjectPropertyAddress running = address(kCMIODevicePropertyDeviceIsRunningSomewhere);
    for (CMIOObjectID device : std::as_const(m_devices))
        CMIOObjectRemovePropertyListener(device, &running, CameraListener::changed, this);
    m_devices.clear();
}

void CameraWatcher::watchDevices()
{
    const CMIOObjectPropertyAddress running = address(kCMIODevicePropertyDeviceIsRunningSomewhere);
    for (CMIOObjectID device : allDevices()) {
        if (m_devices.contains(device))
            continue;
        if (CMIOObjectAddPropertyListener(device, &running, CameraListener::changed, this) ==
            kCMIOHardwareNoError)
            m_devices.append(device);
    }
}

void CameraWatcher::look()
{
    watchDevices(); // a camera plugged in since the last look
    const CMIOObjectPropertyAddress running = address(kCMIODevicePropertyDeviceIsRunningSomewhere);
    bool inUse = false;
    for (CMIOObjectID device : allDevices()) {
        UInt32 value = 0;
        UInt32 used = 0;
        if (CMIOObjectGetPropertyData(device, &running, 0, nullptr, sizeof value, &used, &value) ==
                kCMIOHardwareNoError &&
            value != 0)
            inUse = true;
    }
    report(inUse);
}

#elif defined(Q_OS_WIN)

namespace {
const wchar_t kWebcamStore[] =
    L"Software\\Microsoft\\Windows\\CurrentVersion\\CapabilityAccessManager\\ConsentStore\\webcam";

// Whether a program below key (and its subkeys, as "NonPackaged" holds one per program) has
// started the camera and not stopped it.
bool running(HKEY key)
{
    ULONGLONG stop = 1;
    DWORD size = sizeof stop;
    if (RegQueryValueExW(key, L"LastUsedTimeStop", nullptr, nullptr, reinterpret_cast<BYTE*>(&stop),
                         &size) == ERROR_SUCCESS &&
        stop == 0) {
        ULONGLONG started = 0;
        size = sizeof started;
        if (RegQueryValueExW(key, L"LastUsedTimeStart", nullptr, nullptr,
                             reinterpret_cast<BYTE*>(&started), &size) == ERROR_SUCCESS &&
            started != 0)
            return true;
    }
    wchar_t name[512];
    for (DWORD index = 0;; ++index) {
        DWORD length = DWORD(std::size(name));
        if (RegEnumKeyExW(key, index, name, &length, nullptr, nullptr, nullptr, nullptr) !=
            ERROR_SUCCESS)
            return false;
        HKEY child = nullptr;
        if (RegOpenKeyExW(key, name, 0, KEY_READ, &child) != ERROR_SUCCESS)
            continue;
        const bool inUse = running(child);
        RegCloseKey(child);
        if (inUse)
            return true;
    }
}
} // namespace

void CameraWatcher::start()
{
    HKEY key = nullptr;
    if (RegOpenKeyExW(HKEY_CURRENT_USER, kWebcamStore, 0, KEY_READ | KEY_NOTIFY, &key) !=
        ERROR_SUCCESS) {
        cannotWatch(QStringLiteral("no webcam consent store in the registry"));
        return;
    }
    m_key = key;
    m_event = CreateEventW(nullptr, FALSE, FALSE, nullptr);
    m_notifier = new QWinEventNotifier(m_event, this);
    connect(m_notifier, &QWinEventNotifier::activated, this, [this] {
        armNotification();
        look();
    });
    armNotification();
    look();
}

void CameraWatcher::stop()
{
    delete m_notifier;
    m_notifier = nullptr;
    if (m_key)
        RegCloseKey(static_cast<HKEY>(m_key));
    if (m_event)
        CloseHandle(m_event);
    m_key = nullptr;
    m_event = nullptr;
}

void CameraWatcher::armNotification()
{
    // One change is signalled per call: asked again after each.
    RegNotifyChangeKeyValue(static_cast<HKEY>(m_key), TRUE,
                            REG_NOTIFY_CHANGE_NAME | REG_NOTIFY_CHANGE_LAST_SET, m_event, TRUE);
}

void CameraWatcher::look()
{
    report(running(static_cast<HKEY>(m_key)));
}

#else

void CameraWatcher::start()
{
    cannotWatch(QStringLiteral("not supported on this system"));
}

void CameraWatcher::stop() {}

#endif

} // namespace desktop
