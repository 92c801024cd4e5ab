// SPDX-License-Identifier: MIT
#pragma once
// The running program's object on the session bus, at the application id's path: the desktop's
// org.freedesktop.Application (Activate, Open, ActivateAction), the program's own
// org.lumivar.Lumivar (a later start's CommandLine) and the light, org.lumivar.Lumivar.Light,
// with its properties to read and set. The interfaces are described in the tree's dbus/*.xml,
// which introspection serves as they are and which are installed for others to read.
//
// One object answers all three, as a QDBusVirtualObject, because a property set must be able to
// refuse a value out of its range with org.freedesktop.DBus.Error.InvalidArgs, and Qt's own
// property handling answers every refusal with an internal error.
#include <QColor>
#include <QDBusVirtualObject>
#include <QPointer>
#include <QSet>
#include <QString>
#include <QVariant>
#include <functional>
#include <vector>

#include "light/ColourMeasure.h"

class QTimer;
namespace light {
class LightModel;
class LightSwitch;
} // namespace light

namespace desktop {

class SingleInstance;

class BusObject : public QDBusVirtualObject {
    Q_OBJECT

public:
    static constexpr const char* kLightInterface = "org.lumivar.Lumivar.Light";
    // How long changes gather before one PropertiesChanged tells them: a frame.
    static constexpr int kChangesGatherMs = 16;

    // A property of the light interface: its name, its D-Bus type, how to read it and, for one
    // that can be set, how (the empty text when it was set, else why not).
    struct Property {
        QString name;
        QMetaType::Type type;
        std::function<QVariant()> read;
        std::function<QString(const QVariant&)> write;
    };

    BusObject(SingleInstance& instance, const QString& path, QObject* parent = nullptr);
    ~BusObject() override;

    // The light the properties show and set; until then they answer that the program starts.
    // edgeLightAvailable tells whether the edge light can be shown here at all.
    void setLight(light::LightModel* model, light::LightSwitch* lightSwitch,
                  std::function<bool()> edgeLightAvailable);

    // A property more, beyond the light's own (the edge light's screens, which the application
    // knows), told in PropertiesChanged with the others.
    void addProperty(Property property);
    // Something a property shows may have changed: it is read anew at the next signal.
    void noteChanged();

    QString introspect(const QString& path) const override;
    bool handleMessage(const QDBusMessage& message, const QDBusConnection& connection) override;

private:
    void buildProperties();
    void buildMeasureProperties();
    // The measure of an area's light, made once for each colour it shows: three properties
    // read it, and every change reads them all.
    const light::ColourMeasure& measure(int area) const;
    void tellChanges();
    QDBusMessage properties(const QDBusMessage& message) const;
    QDBusMessage application(const QDBusMessage& message) const;
    QDBusMessage commandLine(const QDBusMessage& message) const;

    SingleInstance& m_instance;
    QString m_path;
    QPointer<light::LightModel> m_model;
    QPointer<light::LightSwitch> m_switch;
    std::function<bool()> m_edgeLightAvailable;
    std::vector<Property> m_properties;
    QVariantMap m_told; // the values as last told
    QTimer* m_gather = nullptr;
    struct Measured {
        QColor colour;
        light::ColourMeasure measure;
    };
    mutable Measured m_measured[2];
};

} // namespace desktop
