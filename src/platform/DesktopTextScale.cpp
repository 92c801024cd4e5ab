// SPDX-License-Identifier: MIT
// GIO's headers name a structure member "signals", which Qt defines as a keyword: they come first.
#ifdef LUMIVAR_HAS_GIO
#include <gio/gio.h>
#endif

#include "platform/DesktopTextScale.h"

#include <QApplication>
#include <QLibrary>
#include <algorithm>
#include <type_traits>

namespace platform {

namespace {
// The schema's own range for the factor.
constexpr double kMinScale = 0.5;
constexpr double kMaxScale = 3.0;
} // namespace

double DesktopTextScale()
{
#ifdef LUMIVAR_HAS_GIO
    if (!QGuiApplication::platformName().startsWith(QLatin1String("wayland")))
        return 1.0; // on X11 the desktop's resolution carries the factor already
    // GIO, loaded here only: a desktop without it has no GNOME settings either.
    QLibrary gio(QStringLiteral(LUMIVAR_GIO_LIBRARY));
    const auto resolve = [&gio](auto& function, const char* name) {
        function = reinterpret_cast<std::remove_reference_t<decltype(function)>>(gio.resolve(name));
        return function != nullptr;
    };
    decltype(&g_settings_schema_source_get_default) sourceGetDefault = nullptr;
    decltype(&g_settings_schema_source_lookup) sourceLookup = nullptr;
    decltype(&g_settings_schema_has_key) schemaHasKey = nullptr;
    decltype(&g_settings_schema_unref) schemaUnref = nullptr;
    decltype(&g_settings_new) settingsNew = nullptr;
    decltype(&g_settings_get_double) getDouble = nullptr;
    decltype(&g_object_unref) objectUnref = nullptr; // GObject's, which GIO brings along
    if (!gio.load() || !resolve(sourceGetDefault, "g_settings_schema_source_get_default") ||
        !resolve(sourceLookup, "g_settings_schema_source_lookup") ||
        !resolve(schemaHasKey, "g_settings_schema_has_key") ||
        !resolve(schemaUnref, "g_settings_schema_unref") ||
        !resolve(settingsNew, "g_settings_new") || !resolve(getDouble, "g_settings_get_double") ||
        !resolve(objectUnref, "g_object_unref"))
        return 1.0;
    static const char* const kSchema = "org.gnome.desktop.interface";
    static const char* const kKey = "text-scaling-factor";
    GSettingsSchemaSource* source = sourceGetDefault();
    GSettingsSchema* schema = source ? sourceLookup(source, kSchema, TRUE) : nullptr;
    if (!schema)
        return 1.0; // not a desktop with GNOME's settings: g_settings_new would abort
    const bool hasKey = schemaHasKey(schema, kKey);
    schemaUnref(schema);
    if (!hasKey)
        return 1.0;
    GSettings* settings = settingsNew(kSchema);
    const double factor = getDouble(settings, kKey);
    objectUnref(settings);
    // GIO stays loaded: its types are registered for the process's life.
    return factor > 0 ? std::clamp(factor, kMinScale, kMaxScale) : 1.0;
#else
    return 1.0;
#endif
}

QFont ScaledFont(const QFont& font, double factor)
{
    QFont scaled = font;
    if (font.pointSizeF() > 0)
        scaled.setPointSizeF(font.pointSizeF() * factor);
    else if (font.pixelSize() > 0)
        scaled.setPixelSize(std::max(1, int(font.pixelSize() * factor + 0.5)));
    return scaled;
}

void ApplyDesktopTextScale()
{
    const double factor = DesktopTextScale();
    if (factor != 1.0)
        QApplication::setFont(ScaledFont(QApplication::font(), factor));
}

} // namespace platform
