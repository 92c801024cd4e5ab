// SPDX-License-Identifier: MIT
#include "edgelight/XWaylandBand.h"

#include <QApplication>
#include <QByteArray>
#include <QHash>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QPointer>
#include <QProcess>
#include <QSocketNotifier>
#include <algorithm>
#include <map>
#include <memory>
#include <unistd.h>

#include "edgelight/EdgeLightWindow.h"
#include "platform/WindowSystem.h"

#if defined(LUMIVAR_HAS_XCB)
#include <xcb/xcb.h>
#endif

namespace edgelight {

namespace {
// A line of the helper's input is one band's state; anything longer is not ours.
constexpr qsizetype kMaxLineBytes = 4096;

const QString kBand = QStringLiteral("band");
const QString kShow = QStringLiteral("show");
const QString kShown = QStringLiteral("shown");
const QString kScreen = QStringLiteral("screen");
const QString kPercent = QStringLiteral("percent");
const QString kEdges = QStringLiteral("edges");
const QString kKeepClear = QStringLiteral("keepClear");
const QString kLeft = QStringLiteral("left");
const QString kRight = QStringLiteral("right");
const QString kSplit = QStringLiteral("split");

QByteArray lineOf(const QJsonObject& object)
{
    return QJsonDocument(object).toJson(QJsonDocument::Compact) + '\n';
}

// Takes the complete lines off the front of the helper's input, each without its end; a line too
// long to be one of ours empties the buffer.
QList<QByteArray> takeLines(QByteArray& buffer)
{
    QList<QByteArray> lines;
    qsizetype end;
    while ((end = buffer.indexOf('\n')) >= 0) {
        lines.append(buffer.left(end));
        buffer.remove(0, end + 1);
    }
    if (buffer.size() > kMaxLineBytes)
        buffer.clear();
    return lines;
}

// The helper process, started for the first band that shows, and the bands that it serves.
class Helper : public QObject {
public:
    // The application's helper, which goes with the application object.
    static Helper& instance()
    {
        static QPointer<Helper> helper;
        if (!helper)
            helper = new Helper(qApp);
        return *helper;
    }

    int add(XWaylandBand* band)
    {
        m_bands.insert(++m_lastId, band);
        return m_lastId;
    }
    void remove(int id) { m_bands.remove(id); }

    bool isRunning() const { return m_process.state() != QProcess::NotRunning; }

    // Starts the helper when it does not run; false when it cannot start.
    bool ensureRunning()
    {
        if (m_process.state() == QProcess::Running)
            return true;
        if (m_process.state() == QProcess::Starting)
            return m_process.waitForStarted(5000);
        QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
        env.insert(QStringLiteral("QT_QPA_PLATFORM"), QStringLiteral("xcb"));
        m_process.setProcessEnvironment(env);
        // What it says goes where the program's own messages go.
        m_process.setProcessChannelMode(QProcess::ForwardedErrorChannel);
        m_process.start(QCoreApplication::applicationFilePath(),
                        {QString::fromLatin1(XWaylandBand::kHelperArgument)});
        return m_process.waitForStarted(5000);
    }

    void send(const QByteArray& line)
    {
        if (isRunning())
            m_process.write(line);
    }

private:
    explicit Helper(QObject* parent) : QObject(parent)
    {
        connect(&m_process, &QProcess::readyReadStandardOutput, this, &Helper::read);
        connect(&m_process, &QProcess::finished, this, &Helper::ended);
        connect(&m_process, &QProcess::errorOccurred, this, [this](QProcess::ProcessError error) {
            if (error == QProcess::FailedToStart)
                ended();
        });
    }
    ~Helper() override
    {
        // The helper ends with its input: it is given a second for it.
        m_process.closeWriteChannel();
        m_process.waitForFinished(1000);
    }

    void read()
    {
        while (m_process.canReadLine()) {
            const QJsonObject answer = QJsonDocument::fromJson(m_process.readLine()).object();
            if (XWaylandBand* band = m_bands.value(answer.value(kBand).toInt()))
                emit band->shownChanged(answer.value(kShown).toBool());
        }
    }

    void ended()
    {
        const auto bands = m_bands.values();
        for (XWaylandBand* band : bands)
            emit band->helperEnded();
    }

    QProcess m_process;
    QHash<int, XWaylandBand*> m_bands;
    int m_lastId = 0;
};
} // namespace

XWaylandBand::XWaylandBand() : m_id(Helper::instance().add(this))
{
    // Shown again, the band starts another helper.
    connect(this, &XWaylandBand::helperEnded, this, [this] { m_visible = false; });
}

XWaylandBand::~XWaylandBand()
{
    hide();
    Helper::instance().remove(m_id);
}

bool XWaylandBand::available()
{
#if defined(LUMIVAR_HAS_XCB)
    static const bool answers = [] {
        if (!platform::RunsOnWayland() ||
            qEnvironmentVariableIsEmpty("DISPLAY"))
            return false;
        xcb_connection_t* connection = xcb_connect(nullptr, nullptr);
        const bool connected = connection && xcb_connection_has_error(connection) == 0;
        xcb_disconnect(connection);
        return connected;
    }();
    return answers;
#else
    return false;
#endif
}

void XWaylandBand::placeOn(QScreen* screen)
{
    m_screen = screen ? screen : QGuiApplication::primaryScreen();
    send();
}

void XWaylandBand::setShape(Shape shape)
{
    m_shape = shape;
    send();
}

void XWaylandBand::setKeepClear(bool keepClear)
{
    m_keepClear = keepClear;
    send();
}

void XWaylandBand::setLight(const QColor& left, const QColor& right, double split)
{
    m_left = left;
    m_right = right;
    m_split = split;
    send();
}

void XWaylandBand::show()
{
    if (m_visible)
        return;
    m_visible = Helper::instance().ensureRunning();
    send();
}

void XWaylandBand::hide()
{
    if (!m_visible)
        return;
    m_visible = false;
    Helper::instance().send(lineOf({{kBand, m_id}, {kShow, false}}));
}

bool XWaylandBand::isVisible() const
{
    return m_visible && Helper::instance().isRunning();
}

void XWaylandBand::send()
{
    if (!m_visible)
        return;
    const QRect screen = m_screen ? m_screen->geometry() : QRect();
    Helper::instance().send(lineOf({
        {kBand, m_id},
        {kShow, true},
        {kScreen, QJsonArray{screen.x(), screen.y(), screen.width(), screen.height()}},
        {kPercent, m_shape.percent},
        {kEdges, EdgesName(m_shape.edges)},
        {kKeepClear, m_keepClear},
        {kLeft, m_left.name()},
        {kRight, m_right.name()},
        {kSplit, m_split},
    }));
}

namespace {
// The X screen that shows what the Wayland screen at geometry shows: the one of the same
// geometry, else the one holding its middle, else the main one.
QScreen* screenAt(const QRect& geometry)
{
    const QList<QScreen*> screens = QGuiApplication::screens();
    for (QScreen* screen : screens) {
        if (screen->geometry() == geometry)
            return screen;
    }
    for (QScreen* screen : screens) {
        if (screen->geometry().contains(geometry.center()))
            return screen;
    }
    return QGuiApplication::primaryScreen();
}

// The helper's side: a window of the X11 edge light for each band it is told of.
class BandWindows : public QObject {
public:
    BandWindows() : m_input(STDIN_FILENO, QSocketNotifier::Read)
    {
        connect(&m_input, &QSocketNotifier::activated, this, &BandWindows::read);
    }

private:
    void read()
    {
        char chunk[4096];
        const ssize_t got = ::read(STDIN_FILENO, chunk, sizeof chunk);
        if (got <= 0) {
            // The program has ended, or let go of its bands.
            m_input.setEnabled(false);
            QCoreApplication::quit();
            return;
        }
        m_buffer.append(chunk, got);
        for (const QByteArray& line : takeLines(m_buffer))
            apply(QJsonDocument::fromJson(line).object());
    }

    void apply(const QJsonObject& state)
    {
        const int id = state.value(kBand).toInt();
        if (id <= 0)
            return;
        if (!state.value(kShow).toBool()) {
            if (auto it = m_windows.find(id); it != m_windows.end()) {
                it->second->hide();
                m_windows.erase(it);
                report(id, false);
            }
            return;
        }
        std::unique_ptr<EdgeLightWindow>& window = m_windows[id];
        const bool made = !window;
        if (made)
            window = std::make_unique<EdgeLightWindow>();
        const QJsonArray at = state.value(kScreen).toArray();
        Shape shape;
        shape.percent = std::clamp(state.value(kPercent).toInt(Shape::kDefaultPercent),
                                   Shape::kMinPercent, Shape::kMaxPercent);
        shape.edges = EdgesFromName(state.value(kEdges).toString()).value_or(Edges::All);
        window->setShape(shape);
        window->setKeepClear(state.value(kKeepClear).toBool());
        window->placeOn(
            screenAt(QRect(at.at(0).toInt(), at.at(1).toInt(), at.at(2).toInt(), at.at(3).toInt())));
        window->setLight(QColor(state.value(kLeft).toString()),
                         QColor(state.value(kRight).toString()),
                         std::clamp(state.value(kSplit).toDouble(0.5), 0.0, 1.0));
        window->show();
        if (made)
            report(id, true);
    }

    void report(int id, bool shown)
    {
        const QByteArray line = lineOf({{kBand, id}, {kShown, shown}});
        [[maybe_unused]] const ssize_t written =
            ::write(STDOUT_FILENO, line.constData(), size_t(line.size()));
    }

    QSocketNotifier m_input;
    QByteArray m_buffer;
    std::map<int, std::unique_ptr<EdgeLightWindow>> m_windows;
};
} // namespace

int RunXWaylandBandHelper(int& argc, char** argv)
{
    qputenv("QT_QPA_PLATFORM", "xcb");
    QApplication app(argc, argv);
    // The bands stay when their screens' windows close: there are none of those here.
    app.setQuitOnLastWindowClosed(false);
    BandWindows windows;
    return app.exec();
}

} // namespace edgelight
