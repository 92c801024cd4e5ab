// SPDX-License-Identifier: MIT
// The About window: its properties, controls, version text and the logo with its cache.
#include <QAccessible>
#include <QLabel>
#include <QPointer>
#include <QScreen>
#include <QTest>

#include "app/App.h"
#include "app/Version.h"
#include "platform/Controls.h"
#include "support/Fixtures.h"
#include "ui/AboutWindow.h"

namespace {
bool near(const QColor& a, const QColor& b, int tolerance = 3)
{
    return qAbs(a.red() - b.red()) <= tolerance && qAbs(a.green() - b.green()) <= tolerance &&
           qAbs(a.blue() - b.blue()) <= tolerance;
}
} // namespace

class TestAbout : public QObject {
    Q_OBJECT
private slots:
    void properties();
    void logoPixels();
    void logoLoadedOnce();
    void logoRetriedUntilLoaded();
    void logoResourcePerFlavour_data();
    void logoResourcePerFlavour();
    void keysClose_data();
    void keysClose();
};

void TestAbout::properties()
{
    MenuHandlers application;
    MenuBar1 bar(App::MenuShortcuts(BuildTraits::Linux()), &application);
    LogoCache logos;
    AboutWindow about(App::AboutContent(BuildTraits::Linux()), bar, logos);
    QVERIFY(!about.isVisible()); // its caller shows it
    QCOMPARE(about.windowTitle(), QStringLiteral("Über Lumivar"));
    QCOMPARE(about.centralWidget()->size(), QSize(449, 156));
    QCOMPARE(about.minimumSize(), about.maximumSize()); // not resizable
    const Qt::WindowFlags flags = about.windowFlags();
    QVERIFY(flags & Qt::WindowCloseButtonHint);
    QVERIFY(flags & Qt::WindowMinimizeButtonHint);
    QVERIFY(!(flags & Qt::WindowMaximizeButtonHint));
    QVERIFY(!about.HasMenuHandler(QStringLiteral("WindowMinimize")));
    QCOMPARE(about.geometry().center(),
             QGuiApplication::primaryScreen()->availableGeometry().center());

    QCOMPARE(about.Versionsnummer()->text(), QStringLiteral("Version ") + Version::ShortVersion);
    QCOMPARE(about.Versionsnummer()->geometry(), QRect(174, 10, 200, 20));
    QCOMPARE(about.LogoCanvas()->geometry(), QRect(20, 14, 128, 128));
    // A screen reader meets the logo as a picture of the program, not as an empty filler.
    QAccessibleInterface* logo = QAccessible::queryAccessibleInterface(about.LogoCanvas());
    QCOMPARE(logo->role(), QAccessible::Graphic);
    QCOMPARE(logo->text(QAccessible::Name), QStringLiteral("Lumivar"));
    QCOMPARE(about.AboutText()->geometry(), QRect(174, 43, 255, 99));
    QVERIFY(about.AboutText()->text().startsWith(
        QStringLiteral("Monitore als regelbare Lichtquelle nutzen\n\n")));
    QVERIFY(about.AboutText()->wordWrap());
    QCOMPARE(about.AboutText()->textInteractionFlags(), Qt::NoTextInteraction);
}

void TestAbout::logoPixels()
{
    MenuHandlers application;
    MenuBar1 bar(App::MenuShortcuts(BuildTraits::Linux()), &application);
    LogoCache logos;
    AboutWindow about(App::AboutContent(BuildTraits::Linux()), bar, logos);
    about.show();
    QVERIFY(QTest::qWaitForWindowExposed(&about));
    const QImage shown = about.LogoCanvas()->grab().toImage();
    QCOMPARE(shown.size(), QSize(128, 128));

    const QImage logo(QStringLiteral(":/AppSymbol2x.png"));
    QCOMPARE(logo.size(), QSize(256, 256));
    // Each shown pixel is the logo at twice its coordinates, scaled down by half.
    for (const QPoint p : {QPoint(30, 64), QPoint(100, 64), QPoint(64, 10), QPoint(71, 64)}) {
        QVERIFY2(near(pixel(shown, p.x(), p.y()), pixel(logo, 2 * p.x(), 2 * p.y()), 12),
                 qPrintable(QStringLiteral("at %1,%2").arg(p.x()).arg(p.y())));
    }
    // The transparent corner shows the window's own background.
    QVERIFY(near(pixel(shown, 0, 0), about.palette().color(QPalette::Window)));
}

void TestAbout::logoLoadedOnce()
{
    int loads = 0;
    LogoCache logos([&](const QString& name) {
        ++loads;
        return LogoCache::loadFromResources(name);
    });
    MenuHandlers application;
    MenuBar1 bar(App::MenuShortcuts(BuildTraits::Windows()), &application);
    {
        AboutWindow about(App::AboutContent(BuildTraits::Windows()), bar, logos);
        about.show();
        QVERIFY(QTest::qWaitForWindowExposed(&about));
        about.LogoCanvas()->grab();
        about.LogoCanvas()->grab();
    }
    // A second About window shares the picture.
    AboutWindow again(App::AboutContent(BuildTraits::Windows()), bar, logos);
    again.LogoCanvas()->grab();
    QCOMPARE(loads, 1);
}

void TestAbout::logoRetriedUntilLoaded()
{
    int loads = 0;
    LogoCache logos([&](const QString& name) {
        ++loads;
        return loads < 3 ? QImage() : LogoCache::loadFromResources(name);
    });
    QVERIFY(logos.logo(QStringLiteral("AppSymbol2x.png")).isNull());
    QVERIFY(logos.logo(QStringLiteral("AppSymbol2x.png")).isNull());
    QCOMPARE(logos.logo(QStringLiteral("AppSymbol2x.png")).size(), QSize(256, 256));
    logos.logo(QStringLiteral("AppSymbol2x.png"));
    QCOMPARE(loads, 3);
}

void TestAbout::logoResourcePerFlavour_data()
{
    QTest::addColumn<QString>("platform");
    QTest::addColumn<QString>("resource");
    QTest::newRow("macOS") << "macOS"
                           << "AppSymbol2x";
    QTest::newRow("Windows") << "Windows"
                             << "AppSymbol2x.png";
    QTest::newRow("Linux") << "Linux"
                           << "AppSymbol2x.png";
}

void TestAbout::logoResourcePerFlavour()
{
    QFETCH(QString, platform);
    QFETCH(QString, resource);
    const BuildTraits& traits = *BuildTraits::named(platform);
    QCOMPARE(traits.logoResource, resource);
    QStringList asked;
    LogoCache logos([&](const QString& name) {
        asked << name;
        return LogoCache::loadFromResources(name);
    });
    MenuHandlers application;
    MenuBar1 bar(App::MenuShortcuts(traits), &application);
    AboutWindow about(App::AboutContent(traits), bar, logos);
    const QImage shown = about.LogoCanvas()->grab().toImage();
    QCOMPARE(asked, QStringList{resource});
    QCOMPARE(LogoCache::loadFromResources(resource).size(), QSize(256, 256));
    QVERIFY(!near(pixel(shown, 30, 64), about.palette().color(QPalette::Window)));
}

void TestAbout::keysClose_data()
{
    QTest::addColumn<QKeySequence>("keys");
    QTest::newRow("Escape") << QKeySequence(Qt::Key_Escape);
    QTest::newRow("Ctrl+W") << QKeySequence(Qt::CTRL | Qt::Key_W);
}

void TestAbout::keysClose()
{
    QFETCH(QKeySequence, keys);
    MenuHandlers application;
    MenuBar1 bar(App::MenuShortcuts(BuildTraits::Linux()), &application);
    LogoCache logos;
    QPointer<AboutWindow> about =
        new AboutWindow(App::AboutContent(BuildTraits::Linux()), bar, logos);
    about->show();
    about->activateWindow();
    QVERIFY(QTest::qWaitForWindowActive(about));
    QTest::keySequence(about, keys);
    QTRY_VERIFY(about.isNull()); // closed, and so deleted
}

QTEST_MAIN(TestAbout)
#include "TestAbout.moc"
