// SPDX-License-Identifier: MIT
// GIO's headers name a structure member "signals", which Qt defines as a keyword: they come first.
#ifdef LUMIVAR_HAS_GIO
#include <gio/gio.h>
#endif

#include "platform/DesktopTextScale.h"
#include "platform/WindowSystem.h"

#include <QApplication>
#include <algorithm>

namespace platform {

namespace {
// The schema's own range for the factor.
constexpr double kMinScale = 0.5;
constexpr double kMaxScale = 3.0;
} // namespace

double DesktopTextScale()
{
#ifdef LUMIVAR_HAS_GIO
    if (!platform::RunsOnWayland())
        return 1.0; // on X11 the desktop's resolution carries the factor already
    static const char* const kSchema = "org.gnome.desktop.interface";
    static const char* const kKey = "text-scaling-factor";
    GSettingsSchemaSource* source = g_settings_schema_source_get_default();
    GSettingsSchema* schema =
        source ? g_settings_schema_source_lookup(source, kSchema, TRUE) : nullptr;
    if (!schema)
        return 1.0; // not a desktop with GNOME's settings: g_settings_new would abort
    const bool hasKey = g_settings_schema_has_key(schema, kKey);
    g_settings_schema_unref(schema);
    if (!hasKey)
        return 1.0;
    GSettings* settings = g_settings_new(kSchema);
    const double factor = g_settings_get_double(settings, kKey);
    g_object_unref(settings);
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
