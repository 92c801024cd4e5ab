// SPDX-License-Identifier: MIT
#include "support/Fixtures.h"

#include <QRegularExpression>

#include <QApplication>
#include <QDir>
#include <QFile>
#include <QProcess>
#include <QTest>

#include <unistd.h>

#include "app/App.h"
#include "platform/Controls.h"

PrivateConfigFolder::PrivateConfigFolder() : m_previous(qgetenv("XDG_CONFIG_HOME"))
{
    qputenv("XDG_CONFIG_HOME", m_dir.path().toLocal8Bit());
}

PrivateConfigFolder::~PrivateConfigFolder()
{
    if (m_previous.isNull())
        qunsetenv("XDG_CONFIG_HOME");
    else
        qputenv("XDG_CONFIG_HOME", m_previous);
}

QString PrivateConfigFolder::prefsPath() const
{
    return QDir(m_dir.path()).filePath(App::PrefsFileName());
}

WindowFixture::WindowFixture(const BuildTraits& t, scenes::ScenesStore* scenes)
    : traits(t), prefs(t.prefsLineEnd), menuBar(App::MenuShortcuts(t), &application),
      lightSystem(std::make_unique<LightSystem>(prefs, menuBar)),
      window(std::make_unique<LumivarFenster>(App::WindowSwitches(t), prefs, menuBar,
                                              lightSystem->model(), lightSystem->lightSwitch(),
                                              scenes))
{
    lightSystem->attach(*window, scenes);
    QObject::connect(window.get(), &LumivarFenster::aboutWindowRequested, window.get(),
                     [this] { ++aboutShown; });
}

void WindowFixture::open(const CommandLineOptions& options)
{
    lightSystem->open(options);
    QVERIFY(QTest::qWaitForWindowExposed(window.get()));
}

QImage WindowFixture::light() const
{
    return window->HintergrundCanvas()->grab().toImage();
}

InstalledLanguage::InstalledLanguage(const QString& language, const QString& folder)
    : translations(platform::InstallTranslations({folder}, QStringList{language}))
{}

InstalledLanguage::~InstalledLanguage()
{
    translations.uninstall();
}

QStringList shippedLanguages()
{
    return QStringLiteral(LUMIVAR_SHIPPED_LANGUAGES).split(u',');
}

QByteArray readFileBytes(const QString& path)
{
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray("<unreadable>");
}

bool writeFileBytes(const QString& path, const QByteArray& bytes)
{
    QFile file(path);
    return file.open(QIODevice::WriteOnly) && file.write(bytes) == bytes.size();
}

EventCounter::EventCounter(QObject* watched, QEvent::Type type) : m_type(type)
{
    watched->installEventFilter(this);
}

bool EventCounter::eventFilter(QObject*, QEvent* event)
{
    if (event->type() == m_type)
        ++count;
    return false;
}

QColor pixel(const QImage& image, int x, int y)
{
    const QColor c = image.pixelColor(x, y);
    return QColor(c.red(), c.green(), c.blue());
}

QWidget* waitForModal(int timeoutMs)
{
    QWidget* modal = nullptr;
    (void)QTest::qWaitFor(
        [&] {
            modal = QApplication::activeModalWidget();
            return modal && modal->isVisible();
        },
        timeoutMs);
    return modal;
}

Watchdog::Watchdog(unsigned seconds)
{
    alarm(seconds);
}

Watchdog::~Watchdog()
{
    alarm(0);
}

QStringList storeEntries(const Prefs& prefs)
{
    QStringList rows;
    const OrderedDict& dict = prefs.PrefsDict();
    for (qsizetype i = 0; i < dict.size(); ++i)
        rows << dict.keyAt(i) + u'|' + dict.value(dict.keyAt(i)).toString();
    return rows;
}

qint64 contextSwitches(qint64 pid)
{
    const QDir tasks(QStringLiteral("/proc/%1/task").arg(pid));
    if (!tasks.exists())
        return -1;
    qint64 sum = 0;
    for (const QString& task : tasks.entryList(QDir::Dirs | QDir::NoDotAndDotDot)) {
        QFile status(tasks.filePath(task + QStringLiteral("/status")));
        if (!status.open(QIODevice::ReadOnly))
            continue; // a thread that has just ended
        for (const QByteArray& line : status.readAll().split('\n')) {
            if (line.startsWith("voluntary_ctxt_switches:") ||
                line.startsWith("nonvoluntary_ctxt_switches:"))
                sum += line.mid(line.indexOf(':') + 1).trimmed().toLongLong();
        }
    }
    return sum;
}

QProcessEnvironment changedEnvironment(const EnvironmentChanges& changes)
{
    QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
    for (const auto& [name, value] : changes) {
        if (value.isEmpty())
            env.remove(name);
        else
            env.insert(name, value);
    }
    return env;
}

bool catchesSignal(qint64 pid, int signal)
{
    QFile status(QStringLiteral("/proc/%1/status").arg(pid));
    if (!status.open(QIODevice::ReadOnly))
        return false;
    for (const QByteArray& line : status.readAll().split('\n')) {
        if (line.startsWith("SigCgt:"))
            return (line.mid(7).trimmed().toULongLong(nullptr, 16) >> (signal - 1)) & 1;
    }
    return false;
}

int runProgramToItsEnd(const QProcessEnvironment& env, const QStringList& arguments,
                       QByteArray* err, QByteArray* out)
{
    QProcess process;
    process.setProcessEnvironment(env);
    process.start(QStringLiteral(LUMIVAR_EXECUTABLE), arguments);
    if (!QTest::qWaitFor([&] { return process.state() == QProcess::NotRunning; }, 15000)) {
        process.kill();
        process.waitForFinished();
        return -1;
    }
    if (err)
        *err = process.readAllStandardError();
    if (out)
        *out = process.readAllStandardOutput();
    return process.exitStatus() == QProcess::NormalExit ? process.exitCode() : -1;
}

QString textPattern(const QString& text)
{
    QString pattern = QRegularExpression::escape(text);
    pattern.replace(QRegularExpression(QStringLiteral("\\\\%\\d")), QStringLiteral(".*"));
    return pattern;
}

bool nearColour(const QColor& a, const QColor& b, int tolerance)
{
    return qAbs(a.red() - b.red()) + qAbs(a.green() - b.green()) + qAbs(a.blue() - b.blue()) <
           tolerance;
}

QString pixelMismatches(const QImage& shot, const QList<ExpectedPixel>& points, int tolerance)
{
    if (shot.isNull())
        return QStringLiteral("no screenshot");
    QStringList wrong;
    for (const ExpectedPixel& p : points) {
        const QColor seen = shot.pixelColor(p.at);
        if (!nearColour(seen, p.colour, tolerance))
            wrong << QStringLiteral("%1 at %2,%3: %4, expected %5")
                         .arg(QString::fromUtf8(p.what))
                         .arg(p.at.x())
                         .arg(p.at.y())
                         .arg(seen.name(), p.colour.name());
    }
    return wrong.join(u'\n');
}
