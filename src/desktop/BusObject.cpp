// SPDX-License-Identifier: MIT
#include "desktop/BusObject.h"

#include <QDBusArgument>
#include <QDBusConnection>
#include <QDBusMessage>
#include <QDBusMetaType>
#include <QDBusVariant>
#include <QFile>
#include <QTimer>

#include "desktop/SingleInstance.h"
#include "light/LightModel.h"
#include "light/LightSwitch.h"

namespace desktop {

namespace {
const QString kApplicationInterface = QStringLiteral("org.freedesktop.Application");
const QString kProgramInterface = QStringLiteral("org.lumivar.Lumivar");
const QString kPropertiesInterface = QStringLiteral("org.freedesktop.DBus.Properties");

const QString kInvalidArgs = QStringLiteral("org.freedesktop.DBus.Error.InvalidArgs");

// The interfaces as the tree's XML describes them, for introspection: each file's <interface>
// elements.
QString interfacesXml()
{
    QString xml;
    for (const char* name :
         {"org.freedesktop.Application", "org.lumivar.Lumivar", "org.lumivar.Lumivar.Light"}) {
        QFile file(QStringLiteral(":/dbus/%1.xml").arg(QLatin1String(name)));
        if (!file.open(QIODevice::ReadOnly))
            continue;
        const QString text = QString::fromUtf8(file.readAll());
        const qsizetype from = text.indexOf(QLatin1String("<interface"));
        const qsizetype to = text.lastIndexOf(QLatin1String("</interface>"));
        if (from >= 0 && to > from)
            xml += text.mid(from, to + qsizetype(sizeof("</interface>") - 1) - from) + u'\n';
    }
    return xml;
}

// A variant as it arrives inside another (an action's parameter): its content.
QVariant unwrapped(const QVariant& value)
{
    return value.canConvert<QDBusVariant>() ? value.value<QDBusVariant>().variant() : value;
}

QVariantMap asMap(const QVariant& value)
{
    return value.canConvert<QDBusArgument>() ? qdbus_cast<QVariantMap>(value) : value.toMap();
}

QString colourName(const QColor& colour)
{
    return colour.name(QColor::HexRgb);
}
} // namespace

BusObject::BusObject(SingleInstance& instance, const QString& path, QObject* parent)
    : QDBusVirtualObject(parent), m_instance(instance), m_path(path)
{
    m_gather = new QTimer(this);
    m_gather->setSingleShot(true);
    m_gather->setInterval(kChangesGatherMs);
    connect(m_gather, &QTimer::timeout, this, &BusObject::tellChanges);
}

BusObject::~BusObject() = default;

void BusObject::setLight(light::LightModel* model, light::LightSwitch* lightSwitch,
                         std::function<bool()> edgeLightAvailable)
{
    m_model = model;
    m_switch = lightSwitch;
    m_edgeLightAvailable = std::move(edgeLightAvailable);
    buildProperties();
    m_told.clear();
    for (const Property& property : m_properties)
        m_told.insert(property.name, property.read());
    connect(model, &light::LightModel::valueChanged, this, &BusObject::noteChanged);
    connect(lightSwitch, &light::LightSwitch::changed, this, &BusObject::noteChanged);
}

void BusObject::buildProperties()
{
    using light::LightModel;
    m_properties.clear();
    const auto value = [this](const QString& name, int index) {
        m_properties.push_back({name, QMetaType::Int,
                                [this, index] { return QVariant(m_model->value(index)); },
                                [this, index, name](const QVariant& v) {
                                    const int minimum = scenes::Minimum(index);
                                    const int maximum = scenes::Maximum(index);
                                    const int wanted = v.toInt();
                                    if (wanted < minimum || wanted > maximum)
                                        return QStringLiteral("%1 takes %2 to %3, not %4")
                                            .arg(name)
                                            .arg(minimum)
                                            .arg(maximum)
                                            .arg(wanted);
                                    m_model->setValue(index, wanted);
                                    return QString();
                                }});
    };
    for (int area = 1; area <= 2; ++area) {
        const QString side = area == 1 ? QStringLiteral("Left") : QStringLiteral("Right");
        value(side + QStringLiteral("Red"), LightModel::RedIndex(area));
        value(side + QStringLiteral("Green"), LightModel::GreenIndex(area));
        value(side + QStringLiteral("Blue"), LightModel::BlueIndex(area));
        value(side + QStringLiteral("Temperature"), LightModel::TemperatureIndex(area));
    }
    value(QStringLiteral("Divider"), scenes::Trennlinie);
    m_properties.push_back({QStringLiteral("EdgeLight"), QMetaType::Bool,
                            [this] { return QVariant(m_switch->edgeLightChosen()); },
                            [this](const QVariant& v) {
                                if (v.toBool() && m_edgeLightAvailable && !m_edgeLightAvailable())
                                    return QStringLiteral(
                                        "no window can stay above the others on this desktop");
                                m_switch->setEdgeLightChosen(v.toBool());
                                return QString();
                            }});
    m_properties.push_back({QStringLiteral("On"), QMetaType::Bool,
                            [this] { return QVariant(m_switch->isOn()); },
                            [this](const QVariant& v) {
                                if (v.toBool())
                                    m_switch->turnOn();
                                else
                                    m_switch->turnOff();
                                return QString();
                            }});
    for (int area = 1; area <= 2; ++area) {
        m_properties.push_back(
            {area == 1 ? QStringLiteral("LeftColour") : QStringLiteral("RightColour"),
             QMetaType::QString,
             [this, area] { return QVariant(colourName(m_model->displayedColour(area))); },
             nullptr});
    }
    m_properties.push_back({QStringLiteral("Scene"), QMetaType::QString,
                            [this] { return QVariant(m_model->scene()); }, nullptr});
    buildMeasureProperties();
}

void BusObject::buildMeasureProperties()
{
    using Field = double (*)(const light::ColourMeasure&);
    const std::pair<const char*, Field> fields[] = {
        // No temperature is a meaningful one for a colour too far from every white.
        {"CCT",
         [](const light::ColourMeasure& m) {
             return m.lit && m.temperature.meaningful ? m.temperature.kelvin : 0.0;
         }},
        {"Duv", [](const light::ColourMeasure& m) { return m.lit ? m.temperature.duv : 0.0; }},
        {"Luminance", [](const light::ColourMeasure& m) { return m.luminance; }},
    };
    for (int area = 1; area <= 2; ++area) {
        const QString side = area == 1 ? QStringLiteral("Left") : QStringLiteral("Right");
        for (const auto& [name, field] : fields) {
            m_properties.push_back(
                {side + QLatin1String(name), QMetaType::Double,
                 [this, area, field = field] { return QVariant(field(measure(area))); }, nullptr});
        }
    }
}

const light::ColourMeasure& BusObject::measure(int area) const
{
    Measured& measured = m_measured[area - 1];
    const QColor colour = m_model->displayedColour(area);
    if (colour != measured.colour || !measured.colour.isValid()) {
        measured.colour = colour;
        measured.measure = light::MeasureColour(colour);
    }
    return measured.measure;
}

void BusObject::addProperty(Property property)
{
    if (m_model)
        m_told.insert(property.name, property.read());
    m_properties.push_back(std::move(property));
}

QString BusObject::introspect(const QString&) const
{
    static const QString xml = interfacesXml();
    return xml;
}

bool BusObject::handleMessage(const QDBusMessage& message, const QDBusConnection& connection)
{
    if (message.type() != QDBusMessage::MethodCallMessage || message.path() != m_path)
        return false;
    const QString interface = message.interface();
    QDBusMessage reply;
    if (interface == kPropertiesInterface)
        reply = properties(message);
    else if (interface == kApplicationInterface)
        reply = application(message);
    else if (interface == kProgramInterface)
        reply = commandLine(message);
    else
        return false; // introspection, and what is not ours: Qt answers
    if (reply.type() == QDBusMessage::InvalidMessage)
        return false;
    if (!message.isReplyRequired())
        return true;
    connection.send(reply);
    return true;
}

QDBusMessage BusObject::properties(const QDBusMessage& message) const
{
    const QString member = message.member();
    const QVariantList arguments = message.arguments();
    const QString signature = message.signature();
    const bool ours = !arguments.isEmpty() &&
                      (arguments[0].toString() == QLatin1String(kLightInterface) ||
                       (member != QLatin1String("GetAll") && arguments[0].toString().isEmpty()));
    if (member == QLatin1String("GetAll") && signature == QLatin1String("s")) {
        QVariantMap all;
        if (ours && m_model) {
            for (const Property& property : m_properties)
                all.insert(property.name, property.read());
        }
        return message.createReply(QVariant::fromValue(all));
    }
    const bool get = member == QLatin1String("Get") && signature == QLatin1String("ss");
    const bool set = member == QLatin1String("Set") && signature == QLatin1String("ssv");
    if (!get && !set)
        return message.createErrorReply(
            QStringLiteral("org.freedesktop.DBus.Error.UnknownMethod"),
            QStringLiteral("no method %1(%2) on %3").arg(member, signature, kPropertiesInterface));
    if (!ours)
        return message.createErrorReply(
            QStringLiteral("org.freedesktop.DBus.Error.UnknownInterface"),
            QStringLiteral("no interface %1 here").arg(arguments[0].toString()));
    if (!m_model)
        return message.createErrorReply(QStringLiteral("org.freedesktop.DBus.Error.Failed"),
                                        QStringLiteral("Lumivar is still starting"));
    const QString name = arguments[1].toString();
    const auto property = std::find_if(m_properties.begin(), m_properties.end(),
                                       [&](const Property& p) { return p.name == name; });
    if (property == m_properties.end())
        return message.createErrorReply(
            QStringLiteral("org.freedesktop.DBus.Error.UnknownProperty"),
            QStringLiteral("no property %1 on %2").arg(name, QLatin1String(kLightInterface)));
    if (get)
        return message.createReply(QVariant::fromValue(QDBusVariant(property->read())));
    if (!property->write)
        return message.createErrorReply(
            QStringLiteral("org.freedesktop.DBus.Error.PropertyReadOnly"),
            QStringLiteral("%1 is read-only").arg(name));
    const QVariant value = arguments[2].value<QDBusVariant>().variant();
    if (value.metaType().id() != property->type)
        return message.createErrorReply(
            kInvalidArgs, QStringLiteral("%1 takes a value of type %2, not %3")
                              .arg(name, QLatin1String(QMetaType(property->type).name()),
                                   QLatin1String(value.metaType().name())));
    const QString problem = property->write(value);
    if (!problem.isEmpty())
        return message.createErrorReply(kInvalidArgs, problem);
    return message.createReply();
}

QDBusMessage BusObject::application(const QDBusMessage& message) const
{
    const QString member = message.member();
    const QString signature = message.signature();
    const QVariantList arguments = message.arguments();
    if (member == QLatin1String("Activate") && signature == QLatin1String("a{sv}")) {
        m_instance.setActivationToken(SingleInstance::ActivationToken(asMap(arguments[0])));
        m_instance.activate();
        return message.createReply();
    }
    if (member == QLatin1String("Open") && signature == QLatin1String("asa{sv}"))
        return message.createErrorReply(QStringLiteral("org.freedesktop.DBus.Error.NotSupported"),
                                        QStringLiteral("Lumivar opens no files"));
    if (member == QLatin1String("ActivateAction") && signature == QLatin1String("sava{sv}")) {
        const QVariantList parameter = qdbus_cast<QVariantList>(arguments[1]);
        if (parameter.size() > SingleInstance::kMaxArguments)
            return message.createErrorReply(
                QStringLiteral("org.freedesktop.DBus.Error.LimitsExceeded"),
                QStringLiteral("too many parameters"));
        // Each parameter arrives as a variant; the action takes what is inside.
        QVariantList values;
        for (const QVariant& value : parameter)
            values << unwrapped(value);
        const QString problem = m_instance.activateAction(arguments[0].toString(), values);
        if (!problem.isEmpty())
            return message.createErrorReply(kInvalidArgs, problem);
        return message.createReply();
    }
    return message.createErrorReply(
        QStringLiteral("org.freedesktop.DBus.Error.UnknownMethod"),
        QStringLiteral("no method %1(%2) on %3").arg(member, signature, kApplicationInterface));
}

QDBusMessage BusObject::commandLine(const QDBusMessage& message) const
{
    if (message.member() != QLatin1String("CommandLine") ||
        message.signature() != QLatin1String("asa{sv}"))
        return message.createErrorReply(
            QStringLiteral("org.freedesktop.DBus.Error.UnknownMethod"),
            QStringLiteral("no method %1(%2) on %3")
                .arg(message.member(), message.signature(), kProgramInterface));
    const QVariantList arguments = message.arguments();
    const QStringList commandLine = arguments[0].toStringList();
    // platform_data: "preferences", the canonical path of the caller's preferences file.
    const QVariantMap platformData = asMap(arguments[1]);
    const QString preferences = platformData.value(QStringLiteral("preferences")).toString();
    if (!SingleInstance::WithinBounds(preferences, commandLine))
        return message.createErrorReply(QStringLiteral("org.freedesktop.DBus.Error.LimitsExceeded"),
                                        QStringLiteral("at most %1 arguments of %2 bytes in all")
                                            .arg(SingleInstance::kMaxArguments)
                                            .arg(SingleInstance::kMaxRequestBytes));
    m_instance.setActivationToken(SingleInstance::ActivationToken(platformData));
    const SingleInstance::Answer answer = m_instance.takeRequest(commandLine, preferences);
    return message.createReply({answer.status, answer.message});
}

void BusObject::noteChanged()
{
    if (!m_gather->isActive())
        m_gather->start(); // at most one signal a frame, however many changes come
}

void BusObject::tellChanges()
{
    QVariantMap changed;
    for (const Property& property : m_properties) {
        const QVariant now = property.read();
        if (m_told.value(property.name) != now) {
            changed.insert(property.name, now);
            m_told.insert(property.name, now);
        }
    }
    if (changed.isEmpty())
        return;
    QDBusMessage signal = QDBusMessage::createSignal(m_path, kPropertiesInterface,
                                                     QStringLiteral("PropertiesChanged"));
    signal << QLatin1String(kLightInterface) << QVariant::fromValue(changed) << QStringList();
    QDBusConnection::sessionBus().send(signal);
}

} // namespace desktop
