// SPDX-License-Identifier: MIT
// The Szenen menu and its keys on a real X server with a window manager (Xvfb and openbox,
// started by the test), driven through the X server's own input (xdotool, XTEST): the keys as a
// US keyboard sends them, the menu clicked, the name typed into the real dialog, and the light
// read back from the screen.
#include <QApplication>
#include <QMenu>
#include <QMenuBar>
#include <QScreen>
#include <QSlider>
#include <QTemporaryDir>
#include <QTest>
#include <QTimer>

#include <optional>

#include "platform/Controls.h"
#include "scenes/ScenesStore.h"
#include "support/Fixtures.h"
#include "support/XServer.h"

namespace {
XServer* g_x = nullptr;

bool xdotool(const QStringList& arguments)
{
    return g_x->xdotool(arguments);
}

bool clickAt(QPoint global)
{
    return xdotool({QStringLiteral("mousemove"), QString::number(global.x()),
                    QString::number(global.y()), QStringLiteral("click"), QStringLiteral("1")});
}
} // namespace

class TestScenesX11 : public QObject {
    Q_OBJECT
private slots:
    void init();
    void keysOfAUSKeyboard();
    void sceneChosenFromTheMenu();
    void savedLightComesBackAfterARestart();

private:
    // Opens f's window and gives it the X server's keyboard focus.
    void openActive(WindowFixture& f);
    // Clicks the Szenen menu of f's window, then its item.
    void chooseFromScenesMenu(WindowFixture& f, QAction* item);
    QList<int> sliders(const WindowFixture& f) const;

    std::optional<PrivateConfigFolder> m_config;
};

void TestScenesX11::init()
{
    if (!g_x->isRunning())
        QSKIP(qPrintable(QStringLiteral("no X server: ") + g_x->error()));
    m_config.emplace();
}

void TestScenesX11::openActive(WindowFixture& f)
{
    f.open();
    const QString id = QString::number(f.window->winId());
    QVERIFY(QTest::qWaitFor(
        [&] {
            xdotool({QStringLiteral("windowactivate"), QStringLiteral("--sync"), id});
            return QTest::qWaitForWindowActive(f.window.get(), 200);
        },
        10000));
}

void TestScenesX11::chooseFromScenesMenu(WindowFixture& f, QAction* item)
{
    QMenu* menu = f.menuBar.menu(QStringLiteral("ScenesMenu"));
    auto* bar = f.window->findChild<QMenuBar*>();
    QVERIFY(bar);
    QVERIFY(clickAt(bar->mapToGlobal(bar->actionGeometry(menu->menuAction()).center())));
    QTRY_VERIFY(menu->isVisible());
    QVERIFY(clickAt(menu->mapToGlobal(menu->actionGeometry(item).center())));
    QTRY_VERIFY(!menu->isVisible());
}

QList<int> TestScenesX11::sliders(const WindowFixture& f) const
{
    QList<int> values;
    for (const LumivarFenster::StoredSlider& stored : f.window->storedSliders())
        values << stored.slider->value();
    return values;
}

void TestScenesX11::keysOfAUSKeyboard()
{
    WindowFixture f;
    openActive(f);
    // "-" three times takes the default light from (255, 20, 20) to (179, 14, 14).
    QVERIFY(xdotool({"key", "--delay", "50", "minus", "minus", "minus"}));
    QTRY_COMPARE(sliders(f), QList<int>({179, 14, 14, 6600, 14, 14, 179, 6600, 4000}));
    // "+" is Shift and "=" on this keyboard; the keypad's minus is a key of its own.
    QVERIFY(xdotool({"key", "plus"}));
    QTRY_COMPARE(f.window->Rot1Slider()->value(), 204);
    QVERIFY(xdotool({"key", "KP_Subtract"}));
    QTRY_COMPARE(f.window->Rot1Slider()->value(), 179);
    // With the controls hidden, and from a slider tabbed into.
    f.window->BedienelementeEinUndAusblenden();
    QVERIFY(xdotool({"key", "bracketleft"}));
    QTRY_COMPARE(f.window->Farbtemperatur2Slider()->value(), 6500);
    f.window->BedienelementeEinUndAusblenden();
    QTRY_VERIFY(f.window->GroupBox1()->isVisible());
    QVERIFY(xdotool({"key", "Tab"}));
    QTRY_VERIFY(qobject_cast<QSlider*>(QApplication::focusWidget()));
    QVERIFY(xdotool({"key", "bracketright", "bracketright"}));
    QTRY_COMPARE(f.window->Farbtemperatur1Slider()->value(), 6700);
    // The digits choose scenes, the keypad's too, also with the controls (and bar) hidden.
    QVERIFY(xdotool({"key", "5"}));
    QTRY_COMPARE(f.window->Farbtemperatur1Slider()->value(), 5600);
    f.window->BedienelementeEinUndAusblenden();
    QVERIFY(xdotool({"key", "KP_2"}));
    QTRY_COMPARE(f.window->Farbtemperatur1Slider()->value(), 2700);
}

void TestScenesX11::sceneChosenFromTheMenu()
{
    WindowFixture f;
    openActive(f);
    chooseFromScenesMenu(f, f.menuBar.sceneItem(QStringLiteral("Glühlampe")));
    QTRY_COMPARE(f.window->Farbtemperatur1Slider()->value(), 2700);
    // What the X server shows of both areas.
    const auto shownOnScreen = [&] {
        QApplication::processEvents();
        const QImage screen = f.window->screen()->grabWindow(f.window->winId()).toImage();
        const int y = f.window->HintergrundCanvas()->mapTo(f.window.get(), QPoint(0, 5)).y();
        return QList<QColor>{pixel(screen, 5, y), pixel(screen, screen.width() - 6, y)};
    };
    QTRY_COMPARE(shownOnScreen(), QList<QColor>({QColor(255, 166, 87), QColor(255, 166, 87)}));
}

void TestScenesX11::savedLightComesBackAfterARestart()
{
    const QString path = scenes::ScenesStore::DefaultPath();
    QList<int> saved;
    {
        scenes::ScenesStore store(path);
        store.load();
        WindowFixture f(BuildTraits::Linux(), &store);
        openActive(f);
        QVERIFY(xdotool({"key", "--delay", "50", "minus", "bracketleft"}));
        QTRY_COMPARE(f.window->Farbtemperatur1Slider()->value(), 6500);
        saved = sliders(f);
        // The name dialog runs inside the menu's click: it is answered from a timer, once it is
        // up and has the keyboard.
        bool typed = false;
        QTimer typist;
        connect(&typist, &QTimer::timeout, &typist, [&] {
            QWidget* dialog = QApplication::activeModalWidget();
            if (typed || !dialog || !dialog->isActiveWindow())
                return;
            typed = xdotool({"type", "--delay", "20", "Mein Licht"}) && xdotool({"key", "Return"});
        });
        typist.start(100);
        chooseFromScenesMenu(f, f.menuBar.item(QStringLiteral("ScenesSave")));
        QTRY_VERIFY(typed);
        QTRY_VERIFY(!QApplication::activeModalWidget());
        QVERIFY(store.find(QStringLiteral("Mein Licht")));
        f.window->close();
    }
    // Started again: the scene is listed, and choosing it restores the light.
    scenes::ScenesStore store(path);
    store.load();
    WindowFixture f(BuildTraits::Linux(), &store);
    openActive(f);
    QVERIFY(sliders(f) != saved);
    QAction* item = f.menuBar.sceneItem(QStringLiteral("Mein Licht"));
    QVERIFY(item);
    chooseFromScenesMenu(f, item);
    QTRY_COMPARE(sliders(f), saved);
}

int main(int argc, char** argv)
{
    // The server outlives the application, which must be gone before its X server is.
    XServer::Setup setup;
    setup.clients = QStringList{"xdotool"};
    XServer x(setup);
    g_x = &x;
    x.useInThisProcess();
    QApplication app(argc, argv);
    TestScenesX11 test;
    return QTest::qExec(&test, argc, argv);
}

#include "TestScenesX11.moc"
