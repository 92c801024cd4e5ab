// SPDX-License-Identifier: MIT
// The tray icon as a desktop's panel sees it: the whole program in this process on a private X
// server with a window manager, and a stand-in StatusNotifierWatcher on a private session bus
// that records the icon's registration. The test then speaks to the icon as the panel does
// (org.kde.StatusNotifierItem's Activate, com.canonical.dbusmenu's GetLayout and Event) and
// closes the window as its title bar does (openbox's Alt+F4).
#include <QAction>
#include <QApplication>
#include <QDBusArgument>
#include <QDBusConnection>
#include <QDBusMessage>
#include <QDBusObjectPath>
#include <QDBusPendingCall>
#include <QDBusVariant>
#include <QDir>
#include <QMenu>
#include <QScopeGuard>
#include <QScreen>
#include <QSignalSpy>
#include <QSlider>
#include <QTest>

#include "app/App.h"
#include "app/TrayIcon.h"
#include "platform/Controls.h"
#include "scenes/Scene.h"
#include "scenes/ScenesStore.h"
#include "support/Desktop.h"
#include "support/Fixtures.h"
#include "support/XServer.h"
#include "ui/SceneDialogs.h"

namespace {
XServer* g_x = nullptr;
PrivateSessionBus* g_bus = nullptr;
FakeDesktopServices* g_desktop = nullptr;
QString g_error; // why the session is not whole

// A menu item as com.canonical.dbusmenu lays it out.
struct MenuNode {
    int id = 0;
    QVariantMap properties;
    QList<MenuNode> children;
};

MenuNode readNode(const QDBusArgument& argument)
{
    MenuNode node;
    argument.beginStructure();
    argument >> node.id >> node.properties;
    argument.beginArray();
    while (!argument.atEnd()) {
        QDBusVariant child;
        argument >> child;
        node.children << readNode(child.variant().value<QDBusArgument>());
    }
    argument.endArray();
    argument.endStructure();
    return node;
}

// What a panel shows of a menu: each item's label ("---" for a separator), a submenu's items
// indented below it, a check box as "[x] " or "[ ] ", a choice of several as "(x) " or "( ) ".
QStringList shown(const MenuNode& menu, const QString& indent = QString())
{
    QStringList rows;
    for (const MenuNode& item : menu.children) {
        if (!item.properties.value(QStringLiteral("visible"), true).toBool())
            continue;
        if (item.properties.value(QStringLiteral("type")).toString() ==
            QLatin1String("separator")) {
            rows << indent + QStringLiteral("---");
            continue;
        }
        QString row = indent;
        const QString toggle = item.properties.value(QStringLiteral("toggle-type")).toString();
        const bool on = item.properties.value(QStringLiteral("toggle-state")).toInt() == 1;
        if (toggle == QLatin1String("checkmark"))
            row += on ? QStringLiteral("[x] ") : QStringLiteral("[ ] ");
        else if (toggle == QLatin1String("radio"))
            row += on ? QStringLiteral("(x) ") : QStringLiteral("( ) ");
        rows << row + item.properties.value(QStringLiteral("label")).toString();
        rows << shown(item, indent + QStringLiteral("  "));
    }
    return rows;
}

// The id of the item labelled label, at any depth; -1 for none.
int idOf(const MenuNode& menu, const QString& label)
{
    for (const MenuNode& item : menu.children) {
        if (item.properties.value(QStringLiteral("label")).toString() == label)
            return item.id;
        if (const int id = idOf(item, label); id >= 0)
            return id;
    }
    return -1;
}

QDBusConnection bus()
{
    return QDBusConnection::connectToBus(g_bus->address(), QStringLiteral("panel"));
}

// Waits for the answer to a call the program in this very process answers: the event loop
// runs meanwhile (a blocking call would wait for itself).
QDBusMessage callProgram(const QDBusMessage& call)
{
    QDBusPendingCall pending = bus().asyncCall(call, 5000);
    [[maybe_unused]] const bool answered = QTest::qWaitFor([&] { return pending.isFinished(); });
    return pending.reply();
}
} // namespace

class TestTray : public QObject {
    Q_OBJECT
public:
    explicit TestTray(App& app) : m_app(app) {}

private slots:
    void initTestCase();
    void init();
    void registersWithTheWatcher();
    void activateShowsAndHides_data();
    void activateShowsAndHides();
    void menuHoldsTheItems();
    void menuItemsAct_data();
    void menuItemsAct();
    void menuFollowsTheScenes();
    void lightOnAndOff();
    void timerChosenInTheTray();
    void closingHidesIntoTheTray();
    void itemTakesTheIconAwayAndBack();
    void quitFromTheMenuWhileTheIconShows();

private:
    // The item's service, as the watcher heard it.
    QString itemService();
    QDBusMessage callItem(const QString& method, const QVariantList& arguments = {});
    QVariant itemProperty(const QString& name);
    MenuNode layout();
    void click(const QString& label);
    LumivarFenster* window() const { return m_app.MainWindow(); }
    LightSystem* lightSystem() const { return m_app.Light(); }
    // The window's light as the X server shows it: its left and right edge, below the bar.
    QList<QColor> shownOnScreen() const;
    // Sets the window shown, hidden (into the tray) or minimised, and waits until it is.
    void putWindow(const QString& state);

    App& m_app;
    std::unique_ptr<FakeDesktopServices> m_desktop;
};

void TestTray::initTestCase()
{
    if (!g_error.isEmpty())
        QSKIP(qPrintable(g_error));
    // The panel runs before the program asks for a tray (and reads the panel's lines through
    // this event loop).
    m_desktop = std::make_unique<FakeDesktopServices>(
        g_bus->address(), QStringList{QStringLiteral("--status-notifier-watcher")});
    g_desktop = m_desktop.get();
    QVERIFY2(g_desktop->isRunning(), qPrintable(g_desktop->error()));
    m_app.Start();
    QVERIFY(QTest::qWaitForWindowExposed(window()));
    QTRY_VERIFY(m_app.Tray());
}

void TestTray::init()
{
    QVERIFY(window());
}

QString TestTray::itemService()
{
    const QString prefix = QStringLiteral("RegisterStatusNotifierItem ");
    if (!g_desktop->waitForCount(prefix, 1))
        return QString();
    QString service; // the latest registration's
    for (const QString& line : g_desktop->calls()) {
        if (line.startsWith(prefix))
            service = line.section(u' ', 1, 1);
    }
    return service;
}

QDBusMessage TestTray::callItem(const QString& method, const QVariantList& arguments)
{
    QDBusMessage call =
        QDBusMessage::createMethodCall(itemService(), QStringLiteral("/StatusNotifierItem"),
                                       QStringLiteral("org.kde.StatusNotifierItem"), method);
    call.setArguments(arguments);
    return callProgram(call);
}

QVariant TestTray::itemProperty(const QString& name)
{
    const QDBusMessage reply =
        callProgram(QDBusMessage::createMethodCall(
                        itemService(), QStringLiteral("/StatusNotifierItem"),
                        QStringLiteral("org.freedesktop.DBus.Properties"), QStringLiteral("Get"))
                    << QStringLiteral("org.kde.StatusNotifierItem") << name);
    return reply.arguments().value(0).value<QDBusVariant>().variant();
}

MenuNode TestTray::layout()
{
    // Where the menu is, as the item tells the panel.
    const QString menu = itemProperty(QStringLiteral("Menu")).value<QDBusObjectPath>().path();
    QDBusMessage call = QDBusMessage::createMethodCall(
        itemService(), menu, QStringLiteral("com.canonical.dbusmenu"), QStringLiteral("GetLayout"));
    call << 0 << -1 << QStringList();
    const QDBusMessage reply = callProgram(call);
    if (reply.type() != QDBusMessage::ReplyMessage || reply.arguments().size() != 2)
        return {};
    return readNode(reply.arguments().at(1).value<QDBusArgument>());
}

void TestTray::click(const QString& label)
{
    const MenuNode menu = layout();
    const int id = idOf(menu, label);
    QVERIFY2(id >= 0, qPrintable(label));
    QDBusMessage call = QDBusMessage::createMethodCall(
        itemService(), itemProperty(QStringLiteral("Menu")).value<QDBusObjectPath>().path(),
        QStringLiteral("com.canonical.dbusmenu"), QStringLiteral("Event"));
    call << id << QStringLiteral("clicked") << QVariant::fromValue(QDBusVariant(0)) << 0u;
    QCOMPARE(callProgram(call).type(), QDBusMessage::ReplyMessage);
}

QList<QColor> TestTray::shownOnScreen() const
{
    QApplication::processEvents();
    // What the user sees where the window is: the screen, not the window's own contents.
    const QWidget* canvas = window()->HintergrundCanvas();
    const QPoint topLeft = canvas->mapToGlobal(QPoint(0, 0));
    const QImage screen = QGuiApplication::primaryScreen()
                              ->grabWindow(0, topLeft.x(), topLeft.y(), canvas->width(), 10)
                              .toImage();
    return {pixel(screen, 5, 5), pixel(screen, screen.width() - 6, 5)};
}

void TestTray::putWindow(const QString& state)
{
    LumivarFenster* w = window();
    if (state == QLatin1String("shown")) {
        lightSystem()->lightOn();
        QVERIFY(QTest::qWaitForWindowExposed(w));
    } else if (state == QLatin1String("hidden")) {
        w->hide();
    } else {
        w->showMinimized();
        QTRY_VERIFY(w->isMinimized());
    }
}

void TestTray::registersWithTheWatcher()
{
    const QString service = itemService();
    QVERIFY2(!service.isEmpty(), qPrintable(g_desktop->calls().join(u'|')));
    QVERIFY(m_app.Tray()->isShown());
    // The panel finds the icon and the menu through the item it was given.
    QVERIFY(!itemProperty(QStringLiteral("IconPixmap")).isNull() ||
            !itemProperty(QStringLiteral("IconName")).toString().isEmpty());
    QVERIFY(!itemProperty(QStringLiteral("Menu")).value<QDBusObjectPath>().path().isEmpty());
    QCOMPARE(g_desktop->count(QStringLiteral("RegisterStatusNotifierItem ")), 1);
}

void TestTray::activateShowsAndHides_data()
{
    QTest::addColumn<QString>("before");
    QTest::addColumn<bool>("edgeLight");
    QTest::addColumn<bool>("shownAfter");
    QTest::newRow("shown: hidden into the tray") << "shown" << false << false;
    QTest::newRow("hidden: shown again") << "hidden" << false << true;
    QTest::newRow("minimised: restored") << "minimised" << false << true;
    // The light that was on is the edge light alone, but the click is for the window.
    QTest::newRow("hidden beside the edge light: shown again") << "hidden" << true << true;
}

void TestTray::activateShowsAndHides()
{
    QFETCH(QString, before);
    QFETCH(bool, edgeLight);
    QFETCH(bool, shownAfter);
    LumivarFenster* w = window();
    lightSystem()->setEdgeLightOn(edgeLight);
    const auto edgeLightOff = qScopeGuard([this] { lightSystem()->setEdgeLightOn(false); });
    putWindow(before);
    QTest::qWait(200); // the light that is on now is noted
    QCOMPARE(callItem(QStringLiteral("Activate"), {0, 0}).type(), QDBusMessage::ReplyMessage);
    QTRY_COMPARE(w->isVisible() && !w->isMinimized(), shownAfter);
    // Shown on top, with the light; the window manager may keep the focus where it is.
    if (shownAfter)
        QTRY_COMPARE(shownOnScreen(), QList<QColor>({QColor(255, 20, 20), QColor(20, 20, 255)}));
    // The display is held while the light shows, and only then.
    QTRY_COMPARE(w->holdsDisplayAwake(), shownAfter || edgeLight);
}

void TestTray::menuHoldsTheItems()
{
    putWindow(QStringLiteral("shown"));
    QStringList expected{"Licht an", "Licht aus", "[ ] Randlicht", "---", "Szenen"};
    for (const QString& scene : scenes::NamesOf(scenes::BuiltInScenes()))
        expected << QStringLiteral("  ") + scene;
    expected << "Heller"
             << "Dunkler"
             << "Wärmer"
             << "Kühler"
             << "---"
             << "Ausschalten nach"
             << "  ( ) 15 Minuten"
             << "  ( ) 30 Minuten"
             << "  ( ) 60 Minuten"
             << "  ( ) 120 Minuten"
             << "  (x) Nie"
             << "---"
             << "Beenden";
    QCOMPARE(shown(layout()), expected);
}

void TestTray::menuItemsAct_data()
{
    QTest::addColumn<QString>("label");
    QTest::addColumn<QList<int>>("sliders"); // the nine afterwards
    QTest::addColumn<QList<QColor>>("light");
    // From the default light dimmed once.
    QTest::newRow("Heller") << "Heller" << QList<int>({230, 18, 18, 6600, 18, 18, 230, 6600, 4000})
                            << QList<QColor>({QColor(230, 18, 18), QColor(18, 18, 230)});
    QTest::newRow("Dunkler") << "Dunkler"
                             << QList<int>({179, 14, 14, 6600, 14, 14, 179, 6600, 4000})
                             << QList<QColor>({QColor(179, 14, 14), QColor(14, 14, 179)});
    const QColor warm = LumivarFenster::FarbtemperaturZuRGB(6500);
    QTest::newRow("Wärmer")
        << "Wärmer" << QList<int>({204, 16, 16, 6500, 16, 16, 204, 6500, 4000})
        << QList<QColor>(
               {QColor(204 * warm.red() / 255, 16 * warm.green() / 255, 16 * warm.blue() / 255),
                QColor(16 * warm.red() / 255, 16 * warm.green() / 255, 204 * warm.blue() / 255)});
    const QColor cool = LumivarFenster::FarbtemperaturZuRGB(6700);
    QTest::newRow("Kühler")
        << "Kühler" << QList<int>({204, 16, 16, 6700, 16, 16, 204, 6700, 4000})
        << QList<QColor>(
               {QColor(204 * cool.red() / 255, 16 * cool.green() / 255, 16 * cool.blue() / 255),
                QColor(16 * cool.red() / 255, 16 * cool.green() / 255, 204 * cool.blue() / 255)});
    const QColor white5600 = LumivarFenster::FarbtemperaturZuRGB(5600);
    QTest::newRow("a scene") << "Tageslicht"
                             << QList<int>({255, 255, 255, 5600, 255, 255, 255, 5600, 4000})
                             << QList<QColor>({white5600, white5600});
}

void TestTray::menuItemsAct()
{
    QFETCH(QString, label);
    QFETCH(QList<int>, sliders);
    QFETCH(QList<QColor>, light);
    putWindow(QStringLiteral("shown"));
    const QList<LumivarFenster::StoredSlider> stored = window()->storedSliders();
    const QList<int> start{204, 16, 16, 6600, 16, 16, 204, 6600, 4000};
    for (int i = 0; i < stored.size(); ++i)
        stored[i].slider->setValue(start[i]);
    // The panel's menu is used while another program has the focus.
    QWidget call;
    call.setWindowTitle(QStringLiteral("call"));
    call.resize(200, 100);
    call.show();
    call.activateWindow();
    QTRY_VERIFY(call.isActiveWindow());

    click(label);
    const auto values = [&] {
        QList<int> now;
        for (const LumivarFenster::StoredSlider& s : stored)
            now << s.slider->value();
        return now;
    };
    QTRY_COMPARE(values(), sliders);
    QTRY_COMPARE(shownOnScreen(), light);
    QVERIFY(call.isActiveWindow()); // the light changed where it is, behind the call
}

void TestTray::menuFollowsTheScenes()
{
    putWindow(QStringLiteral("shown"));
    SceneDialogs::Script script;
    SceneDialogs::SetScript(&script);
    const auto unscripted = qScopeGuard([] { SceneDialogs::SetScript(nullptr); });
    window()->Farbtemperatur2Slider()->setValue(3000);
    script.answers = {QStringLiteral("Lesen")};
    QVERIFY(window()->_ScenesSave_Action());
    QTRY_VERIFY(shown(layout()).contains(QStringLiteral("  Lesen")));
    const QStringList rows = shown(layout());
    QCOMPARE(rows.mid(rows.indexOf(QStringLiteral("  Videokonferenz")), 3),
             QStringList({"  Videokonferenz", "  ---", "  Lesen"}));
    click(QStringLiteral("Tageslicht"));
    QTRY_COMPARE(window()->Farbtemperatur2Slider()->value(), 5600);
    click(QStringLiteral("Lesen"));
    QTRY_COMPARE(window()->Farbtemperatur2Slider()->value(), 3000);
    script.answers = {true};
    window()->deleteScene(QStringLiteral("Lesen"));
    QTRY_VERIFY(!shown(layout()).contains(QStringLiteral("  Lesen")));
}

void TestTray::lightOnAndOff()
{
    putWindow(QStringLiteral("shown"));
    LumivarFenster* w = window();
    lightSystem()->setEdgeLightOn(true);
    const auto edgeLightOff = qScopeGuard([this] { lightSystem()->setEdgeLightOn(false); });
    QTRY_VERIFY(lightSystem()->edgeLightOn());
    const QList<QColor> light = shownOnScreen();
    click(QStringLiteral("Licht aus"));
    QTRY_VERIFY(w->isMinimized());
    QVERIFY(!lightSystem()->edgeLightOn());
    QTRY_VERIFY(shownOnScreen() != light);
    // Back as it was: the window and the edge light.
    click(QStringLiteral("Licht an"));
    QTRY_VERIFY(!w->isMinimized());
    QTRY_COMPARE(shownOnScreen(), light);
    QTRY_VERIFY(lightSystem()->edgeLightOn());
}

// The tray's "Ausschalten nach" holds the Window menu's own choices: one chosen there is the
// window's, and kept.
void TestTray::timerChosenInTheTray()
{
    putWindow(QStringLiteral("shown"));
    QMenu* timer = m_app.MenuBar().menu(QStringLiteral("WindowOffAfter"));
    QVERIFY(timer);
    click(QStringLiteral("30 Minuten"));
    QTRY_VERIFY(timer->findChild<QAction*>(QStringLiteral("WindowOffAfter30"))->isChecked());
    const QString prefs = QDir(Prefs::PreferencesFolder()).filePath(App::PrefsFileName());
    QTRY_VERIFY(readFileBytes(prefs).contains("LumivarAusschaltenNach=30\n"));
    QVERIFY(shown(layout()).contains(QStringLiteral("  (x) 30 Minuten")));
    click(QStringLiteral("Nie"));
    QTRY_VERIFY(timer->findChild<QAction*>(QStringLiteral("WindowOffAfterNever"))->isChecked());
}

void TestTray::closingHidesIntoTheTray()
{
    putWindow(QStringLiteral("shown"));
    LumivarFenster* w = window();
    QSignalSpy closed(w, &LumivarFenster::closed);
    const QList<QColor> light = shownOnScreen();
    QVERIFY(g_x->xdotool({"windowactivate", "--sync", QString::number(w->winId())}));
    QTRY_VERIFY(w->isActiveWindow());
    // openbox closes the active window on Alt+F4, as its close button does.
    QVERIFY(g_x->xdotool({"key", "alt+F4"}));
    QTRY_VERIFY(!w->isVisible());
    QTest::qWait(300);
    QCOMPARE(closed.count(), 0); // no closing step: the program runs on
    QVERIFY(!w->holdsDisplayAwake());
    QCOMPARE(callItem(QStringLiteral("Activate"), {0, 0}).type(), QDBusMessage::ReplyMessage);
    QTRY_COMPARE(shownOnScreen(), light);
}

void TestTray::itemTakesTheIconAwayAndBack()
{
    putWindow(QStringLiteral("shown"));
    const QString prefs = QDir(Prefs::PreferencesFolder()).filePath(App::PrefsFileName());
    QAction* item = m_app.MenuBar().item(QStringLiteral("WindowTrayIcon"));
    QVERIFY(item->isChecked());
    item->trigger();
    QVERIFY(g_desktop->waitForCount(QStringLiteral("ItemGone ") + itemService(), 1));
    QVERIFY(!m_app.Tray()->isShown());
    // The choice is kept at once.
    QTRY_VERIFY(readFileBytes(prefs).contains("LumivarInfobereich=False\n"));
    item->trigger();
    QVERIFY(g_desktop->waitForCount(QStringLiteral("RegisterStatusNotifierItem "), 2));
    QVERIFY(m_app.Tray()->isShown());
    QTRY_VERIFY(readFileBytes(prefs).contains("LumivarInfobereich=True\n"));
}

// Last: the program quits. Beenden quits while the icon shows, through the closing steps.
void TestTray::quitFromTheMenuWhileTheIconShows()
{
    putWindow(QStringLiteral("shown"));
    LumivarFenster* w = window();
    QSignalSpy closed(w, &LumivarFenster::closed);
    w->TrennSlider()->setValue(1234);
    click(QStringLiteral("Beenden"));
    QTRY_COMPARE(closed.count(), 1);
    QVERIFY(!w->isVisible());
    const QByteArray saved =
        readFileBytes(QDir(Prefs::PreferencesFolder()).filePath(App::PrefsFileName()));
    QVERIFY2(saved.contains("LumivarFensterTrennlinie=1234\n") &&
                 saved.contains("LumivarInfobereich=True\n"),
             saved.constData());
}

int main(int argc, char** argv)
{
    // Not a first run (no About window in front), and the icon asked for.
    PrivateSession session({"xdotool"}, "LumivarErsterAufruf=False\nLumivarInfobereich=True\n");
    g_x = session.x.get();
    g_bus = &session.bus;
    g_error = session.error();
    App app(argc, argv, BuildTraits::Linux());
    TestTray test(app);
    return QTest::qExec(&test, argc, argv);
}

#include "TestTray.moc"
