// SPDX-License-Identifier: MIT
// GNOME's Large Text on Wayland, where Qt does not apply it: the window on a private headless
// sway, with GNOME's interface settings in a real GSettings backend (GIO's key file, written by
// the gsettings tool as the desktop's settings panel writes them).
#include <QApplication>
#include <QStandardPaths>
#include <QTest>

#include "platform/DesktopTextScale.h"
#include "support/Desktop.h"
#include "support/Fixtures.h"

class TestDesktopTextScale : public QObject {
    Q_OBJECT
public:
    explicit TestDesktopTextScale(const PrivateSway* sway) : m_sway(sway) {}

private slots:
    void initTestCase();
    void largeTextGrowsTheWindow();

private:
    bool setFactor(double factor);

    const PrivateSway* m_sway;
    PrivateConfigFolder m_config; // where the key file lives too
};

void TestDesktopTextScale::initTestCase()
{
    const QString problem = swayClientProblem(*m_sway);
    if (!problem.isEmpty())
        QSKIP(qPrintable(problem));
    if (QStandardPaths::findExecutable(QStringLiteral("gsettings")).isEmpty())
        QSKIP("gsettings is not installed (libglib2.0-bin)");
    if (!setFactor(1.0))
        QSKIP("GNOME's interface settings are not installed (gsettings-desktop-schemas)");
}

bool TestDesktopTextScale::setFactor(double factor)
{
    QProcess gsettings;
    gsettings.setProcessChannelMode(QProcess::ForwardedChannels);
    gsettings.start(QStringLiteral("gsettings"),
                    {QStringLiteral("set"), QStringLiteral("org.gnome.desktop.interface"),
                     QStringLiteral("text-scaling-factor"), QString::number(factor)});
    return gsettings.waitForFinished(10000) && gsettings.exitCode() == 0;
}

void TestDesktopTextScale::largeTextGrowsTheWindow()
{
    // GNOME's own font size.
    QFont gnome = QApplication::font();
    gnome.setPointSizeF(11);
    QList<int> widths;
    for (const double factor : {1.0, 1.5}) {
        QVERIFY(setFactor(factor));
        // The backend hears the file change through the event loop.
        QTRY_COMPARE(platform::DesktopTextScale(), factor);
        const QFont before = QApplication::font();
        QApplication::setFont(gnome);
        platform::ApplyDesktopTextScale(); // as the program does at start
        // As the window lays itself out, before the opening fits it to this small screen.
        WindowFixture f;
        widths << f.window->width();
        QApplication::setFont(before);
    }
    QVERIFY2(widths[1] >= 1.4 * widths[0],
             qPrintable(QStringLiteral("%1 and %2 pixels wide").arg(widths[0]).arg(widths[1])));
}

int main(int argc, char* argv[])
{
    PrivateSway sway;
    const NoSessionBus noBus;
    if (sway.isRunning())
        useWaylandCompositor(sway.runtimeDir(), sway.socket());
    // GIO's own key file backend, in the test's configuration folder.
    qputenv("GSETTINGS_BACKEND", "keyfile");
    QApplication app(argc, argv);
    TestDesktopTextScale test(&sway);
    return QTest::qExec(&test, argc, argv);
}

#include "TestDesktopTextScale.moc"
