// SPDX-License-Identifier: MIT
// The running program's light on the session bus (org.lumivar.Lumivar.Light): what
// introspection lists, a set that changes the window, the edge light and the store as a slider
// would, the refusals that change nothing, and PropertiesChanged after a change from any source,
// at most once per frame, and what colour the light really is, as the bus, the window and a
// later start's --status tell it alike. The program runs in this process on a private bus; the
// calls come from a connection of their own, as a script's would.
#include <QDBusArgument>
#include <QDBusConnection>
#include <QDBusMessage>
#include <QDBusPendingCall>
#include <QDBusVariant>
#include <QDir>
#include <QSlider>
#include <QTest>
#include <cmath>

#include "app/App.h"
#include "desktop/BusObject.h"
#include "desktop/SingleInstance.h"
#include "edgelight/EdgeLightWindow.h"
#include "light/ColourMeasure.h"
#include "platform/Controls.h"
#include "support/Desktop.h"
#include "support/Fixtures.h"

using desktop::SingleInstance;

namespace {
const QString kLight = QStringLiteral("org.lumivar.Lumivar.Light");
const QString kProperties = QStringLiteral("org.freedesktop.DBus.Properties");

// Gathers the light's PropertiesChanged signals, as a script listening on the bus does.
class ChangeListener : public QObject {
    Q_OBJECT
public:
    explicit ChangeListener(const QDBusConnection& connection) : m_connection(connection)
    {
        // QtDBus connects a bus signal to a slot by the slot's signature.
        m_connection.connect(App::AppId(), SingleInstance::objectPath(App::AppId()), kProperties,
                             QStringLiteral("PropertiesChanged"), this,
                             SLOT(changed(QString, QVariantMap, QStringList)));
    }
    QList<QVariantMap> signals_;

public slots:
    void changed(const QString& interface, const QVariantMap& values, const QStringList&)
    {
        if (interface == kLight)
            signals_.append(values);
    }

private:
    QDBusConnection m_connection;
};
} // namespace

class TestBusObject : public QObject {
    Q_OBJECT
public:
    TestBusObject(App& app, QString config, QString bus)
        : m_app(app), m_config(std::move(config)), m_bus(std::move(bus)),
          m_caller(QDBusConnection::connectToBus(m_bus, QStringLiteral("script")))
    {}

private slots:
    void initTestCase();
    void introspectionListsTheLight();
    void setChangesTheLightAtOnce();
    void refusedSetChangesNothing_data();
    void refusedSetChangesNothing();
    void everyChangeIsTold();
    void measureAgreesEverywhere();

private:
    QDBusMessage call(const QString& interface, const QString& method,
                      const QVariantList& arguments)
    {
        QDBusMessage message = QDBusMessage::createMethodCall(
            App::AppId(), SingleInstance::objectPath(App::AppId()), interface, method);
        message.setArguments(arguments);
        QDBusPendingCall pending = m_caller.asyncCall(message, 5000);
        (void)QTest::qWaitFor([&] { return pending.isFinished(); }, 6000);
        return pending.reply();
    }
    QDBusMessage set(const QString& name, const QVariant& value)
    {
        return call(kProperties, QStringLiteral("Set"),
                    {kLight, name, QVariant::fromValue(QDBusVariant(value))});
    }
    QVariant get(const QString& name)
    {
        const QDBusMessage reply = call(kProperties, QStringLiteral("Get"), {kLight, name});
        return reply.arguments().isEmpty()
                   ? QVariant()
                   : reply.arguments().front().value<QDBusVariant>().variant();
    }
    LumivarFenster* window() const { return m_app.MainWindow(); }

    App& m_app;
    QString m_config;
    QString m_bus;
    QDBusConnection m_caller;
};

void TestBusObject::initTestCase()
{
    if (m_bus.isEmpty())
        QSKIP("no private session bus (dbus-daemon)");
    m_app.Start();
    QVERIFY(QTest::qWaitForWindowExposed(window()));
}

void TestBusObject::introspectionListsTheLight()
{
    const QDBusMessage reply = call(QStringLiteral("org.freedesktop.DBus.Introspectable"),
                                    QStringLiteral("Introspect"), {});
    QCOMPARE(reply.type(), QDBusMessage::ReplyMessage);
    const QString xml = reply.arguments().value(0).toString();
    QVERIFY2(xml.contains(QStringLiteral("<interface name=\"org.lumivar.Lumivar.Light\">")),
             qPrintable(xml));
    for (const char* property :
         {"LeftRed",    "LeftGreen",     "LeftBlue",         "LeftTemperature", "RightRed",
          "RightGreen", "RightBlue",     "RightTemperature", "Divider",         "EdgeLight",
          "On",         "LeftColour",    "RightColour",      "Scene",           "LeftCCT",
          "LeftDuv",    "LeftLuminance", "RightCCT",         "RightDuv",        "RightLuminance"}) {
        QVERIFY2(xml.contains(QStringLiteral("<property name=\"%1\"").arg(property)), property);
    }
    QVERIFY(xml.contains(QStringLiteral("<interface name=\"org.freedesktop.Application\">")));
    // GetAll gives every property the interface lists.
    const QDBusMessage all = call(kProperties, QStringLiteral("GetAll"), {kLight});
    const QVariantMap values = qdbus_cast<QVariantMap>(all.arguments().value(0));
    QCOMPARE(values.size(), 21);
    QCOMPARE(values.value(QStringLiteral("RightCCT")).metaType(), QMetaType::fromType<double>());
    QCOMPARE(values.value(QStringLiteral("LeftColour")).toString(),
             window()->displayedColour(1).name());
}

void TestBusObject::setChangesTheLightAtOnce()
{
    QCOMPARE(set(QStringLiteral("EdgeLight"), true).type(), QDBusMessage::ReplyMessage);
    LightSystem* light = m_app.Light();
    QTRY_VERIFY(light->edgeLightBand());

    QCOMPARE(set(QStringLiteral("LeftRed"), 7).type(), QDBusMessage::ReplyMessage);
    // At once, without a pass of the event loop: the slider, the area's light and the band.
    QCOMPARE(window()->Rot1Slider()->value(), 7);
    QCOMPARE(window()->Rot1Feld()->text(), QStringLiteral("7"));
    const QColor expected = window()->displayedColour(1);
    QCOMPARE(expected.red(), 7);
    QCOMPARE(pixel(window()->HintergrundCanvas()->grab().toImage(), 2, 2), expected);
    edgelight::EdgeLightWindow* band = light->edgeLightBand();
    QCOMPARE(band->leftColour(), expected);
    QCOMPARE(pixel(band->grab().toImage(), 1, band->height() / 2), expected);
    QCOMPARE(get(QStringLiteral("LeftRed")).toInt(), 7);
    QCOMPARE(get(QStringLiteral("LeftColour")).toString(), expected.name());

    // Kept as a slider change is: in the preferences file about a second later.
    const QString prefs = QDir(m_config).filePath(App::PrefsFileName());
    QTRY_VERIFY_WITH_TIMEOUT(readFileBytes(prefs).contains("LumivarFensterRot1=7\n"), 10000);

    QCOMPARE(set(QStringLiteral("On"), false).type(), QDBusMessage::ReplyMessage);
    QTRY_VERIFY(!light->lightIsOn());
    QCOMPARE(get(QStringLiteral("On")).toBool(), false);
    QCOMPARE(set(QStringLiteral("On"), true).type(), QDBusMessage::ReplyMessage);
    QTRY_VERIFY(light->lightIsOn());
    QVERIFY(light->edgeLightBand()); // as it was last on
    QCOMPARE(set(QStringLiteral("EdgeLight"), false).type(), QDBusMessage::ReplyMessage);
    QTRY_VERIFY(!light->edgeLightBand());
}

void TestBusObject::refusedSetChangesNothing_data()
{
    QTest::addColumn<QString>("name");
    QTest::addColumn<QVariant>("value");
    QTest::addColumn<QString>("error");
    const QString invalid = QStringLiteral("org.freedesktop.DBus.Error.InvalidArgs");
    QTest::newRow("temperature above") << "LeftTemperature" << QVariant(20000) << invalid;
    QTest::newRow("temperature below") << "RightTemperature" << QVariant(999) << invalid;
    QTest::newRow("red below") << "RightRed" << QVariant(-1) << invalid;
    QTest::newRow("divider above") << "Divider" << QVariant(8001) << invalid;
    QTest::newRow("a text for a number") << "LeftRed" << QVariant(QStringLiteral("7")) << invalid;
    QTest::newRow("a number for a switch") << "EdgeLight" << QVariant(1) << invalid;
    QTest::newRow("read-only") << "LeftColour" << QVariant(QStringLiteral("#000000"))
                               << QStringLiteral("org.freedesktop.DBus.Error.PropertyReadOnly");
    QTest::newRow("no such property")
        << "Brightness" << QVariant(5)
        << QStringLiteral("org.freedesktop.DBus.Error.UnknownProperty");
}

void TestBusObject::refusedSetChangesNothing()
{
    QFETCH(QString, name);
    QFETCH(QVariant, value);
    QFETCH(QString, error);
    const light::LightModel::Values before = m_app.Light()->model().values();
    const bool edgeLightBefore = m_app.Light()->lightSwitch().edgeLightChosen();
    const QDBusMessage reply = set(name, value);
    QCOMPARE(reply.type(), QDBusMessage::ErrorMessage);
    QCOMPARE(reply.errorName(), error);
    QVERIFY(!reply.errorMessage().isEmpty());
    QCOMPARE(m_app.Light()->model().values(), before);
    QCOMPARE(m_app.Light()->lightSwitch().edgeLightChosen(), edgeLightBefore);
}

void TestBusObject::everyChangeIsTold()
{
    ChangeListener listener(m_caller);
    QTest::qWait(100); // the match rule is in place
    // A slider moved with the keyboard.
    QSlider* slider = window()->Grün1Slider();
    slider->setValue(100);
    QTest::qWait(200);
    listener.signals_.clear();
    window()->activateWindow();
    slider->setFocus(Qt::TabFocusReason);
    QTest::keyClick(slider, Qt::Key_Right);
    QTRY_COMPARE(listener.signals_.size(), 1);
    QCOMPARE(listener.signals_.front().value(QStringLiteral("LeftGreen")).toInt(), slider->value());
    QVERIFY(listener.signals_.front().contains(QStringLiteral("LeftColour")));
    QVERIFY(!listener.signals_.front().contains(QStringLiteral("RightRed"))); // only what changed
    // What colour the light is changes with it.
    QVERIFY(listener.signals_.front().contains(QStringLiteral("LeftLuminance")));
    QVERIFY(!listener.signals_.front().contains(QStringLiteral("RightLuminance")));

    // Many changes in one pass (a scene, a drag): one signal, with the values they end at.
    listener.signals_.clear();
    for (int value : {10, 20, 30})
        m_app.Light()->model().setValue(scenes::Blau2, value);
    window()->_ScenesWarmer_Action();
    QTest::qWait(300);
    QCOMPARE(listener.signals_.size(), 1);
    QCOMPARE(listener.signals_.front().value(QStringLiteral("RightBlue")).toInt(), 30);
    QVERIFY(listener.signals_.front().contains(QStringLiteral("LeftTemperature")));
}

void TestBusObject::measureAgreesEverywhere()
{
    light::LightModel& model = m_app.Light()->model();
    // A scene, then the left area made a true white and the right one too coloured for a white.
    window()->applyScene(scenes::BuiltInScenes().at(4)); // Tageslicht
    QCOMPARE(model.scene(), QStringLiteral("daylight"));
    QCOMPARE(set(QStringLiteral("EdgeLight"), true).type(), QDBusMessage::ReplyMessage);
    const double daylightCct = get(QStringLiteral("LeftCCT")).toDouble();
    QVERIFY2(std::abs(daylightCct - 5508) < 1, qPrintable(QString::number(daylightCct)));
    QByteArray err;
    QByteArray out;
    QCOMPARE(runProgramToItsEnd(QProcessEnvironment::systemEnvironment(), {"--status"}, &err, &out),
             0);
    QCOMPARE(err, QByteArray());
    const QString tooltip = window()->Farbtemperatur1Feld()->toolTip();
    QCOMPARE(QString::fromLocal8Bit(out),
             QStringLiteral("Links: %1\nRechts: %2\nLicht: an\nRandlicht: an\nSzene: Tageslicht\n")
                 .arg(tooltip, window()->Farbtemperatur2Feld()->toolTip()));
    // Asking changes nothing.
    QCOMPARE(model.scene(), QStringLiteral("daylight"));

    // A later start's true white, at the temperature it sets, is told in its status.
    QCOMPARE(runProgramToItsEnd(QProcessEnvironment::systemEnvironment(),
                                {"--left-temperature", "4000", "--true-white", "--status"}, &err,
                                &out),
             0);
    QCOMPARE(err, QByteArray());
    const QStringList lines = QString::fromLocal8Bit(out).split(u'\n');
    QCOMPARE(lines.value(0),
             QStringLiteral("Links: ") + window()->Farbtemperatur1Feld()->toolTip());
    QCOMPARE(lines.value(1),
             QStringLiteral("Rechts: ") + window()->Farbtemperatur2Feld()->toolTip());
    QCOMPARE(lines.value(4), QStringLiteral("Szene: keine"));
    // The bus's figures are the tooltip's, unrounded.
    const double cct = get(QStringLiteral("LeftCCT")).toDouble();
    QVERIFY2(std::abs(cct - 4000) <= 0.02 * 4000, qPrintable(QString::number(cct)));
    const double duv = get(QStringLiteral("LeftDuv")).toDouble();
    QVERIFY(std::abs(duv) <= 0.003);
    const double luminance = get(QStringLiteral("LeftLuminance")).toDouble();
    QCOMPARE(lines.value(0), QStringLiteral("Links: %1 K, Duv %2, %3 %")
                                 .arg(std::llround(cct))
                                 .arg(std::round(duv * 1000) == 0 ? QStringLiteral("0.000")
                                                                  : QString::asprintf("%+.3f", duv))
                                 .arg(std::llround(luminance)));
    // No temperature where there is no white.
    QCOMPARE(set(QStringLiteral("RightRed"), 0).type(), QDBusMessage::ReplyMessage);
    QCOMPARE(set(QStringLiteral("RightBlue"), 0).type(), QDBusMessage::ReplyMessage);
    QCOMPARE(window()->Farbtemperatur2Feld()->toolTip(), QStringLiteral("kein Weiß"));
    QCOMPARE(get(QStringLiteral("RightCCT")).toDouble(), 0.0);
    QVERIFY(get(QStringLiteral("RightLuminance")).toDouble() > 0);
    QCOMPARE(set(QStringLiteral("EdgeLight"), false).type(), QDBusMessage::ReplyMessage);
}

int main(int argc, char** argv)
{
    return runWithRunningInstance(
        argc, argv, [&](App& app, SingleInstance&, const QString& config, const QString& bus) {
            TestBusObject test(app, config, bus);
            return QTest::qExec(&test, argc, argv);
        });
}

#include "TestBusObject.moc"
