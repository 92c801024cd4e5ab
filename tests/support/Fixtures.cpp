#include "support/Fixtures.h"

#include <QApplication>
#include <QDir>
#include <QFile>
#include <QTest>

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

WindowFixture::WindowFixture(const BuildTraits& t)
    : traits(t), prefs(t), menuBar(App::MenuShortcuts(t), &application),
      window(std::make_unique<LumivarFenster>(App::WindowSwitches(t), prefs, menuBar))
{
    QObject::connect(window.get(), &LumivarFenster::aboutWindowRequested, window.get(),
                     [this] { ++aboutShown; });
}

void WindowFixture::open()
{
    window->open();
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
