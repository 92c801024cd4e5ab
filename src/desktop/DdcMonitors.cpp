// SPDX-License-Identifier: MIT
#include "desktop/DdcMonitors.h"

#ifdef LUMIVAR_HAS_DDCUTIL
#include <QByteArray>
#include <QLibrary>
#include <cstring>
#include <ddcutil_c_api.h>
#endif

namespace desktop::DdcMonitors {

#ifdef LUMIVAR_HAS_DDCUTIL

namespace {
constexpr DDCA_Vcp_Feature_Code kBrightness = 0x10;

// The library's calls that are used, resolved at the first call.
struct Library {
    decltype(&ddca_get_display_info_list2) infoList = nullptr;
    decltype(&ddca_free_display_info_list) freeInfoList = nullptr;
    decltype(&ddca_open_display2) open = nullptr;
    decltype(&ddca_close_display) close = nullptr;
    decltype(&ddca_get_non_table_vcp_value) get = nullptr;
    decltype(&ddca_set_non_table_vcp_value) set = nullptr;
    decltype(&ddca_rc_name) statusName = nullptr;
    QString error; // why it is not there
};

const Library& library()
{
    static const Library loaded = [] {
        Library l;
        QLibrary file(QStringLiteral(LUMIVAR_DDCUTIL_LIBRARY));
        if (!file.load()) {
            l.error = file.errorString();
            return l;
        }
        const auto resolve = [&](auto& function, const char* name) {
            function =
                reinterpret_cast<std::remove_reference_t<decltype(function)>>(file.resolve(name));
            return function != nullptr;
        };
        if (!resolve(l.infoList, "ddca_get_display_info_list2") ||
            !resolve(l.freeInfoList, "ddca_free_display_info_list") ||
            !resolve(l.open, "ddca_open_display2") || !resolve(l.close, "ddca_close_display") ||
            !resolve(l.get, "ddca_get_non_table_vcp_value") ||
            !resolve(l.set, "ddca_set_non_table_vcp_value") ||
            !resolve(l.statusName, "ddca_rc_name")) {
            l = Library();
            l.error = QStringLiteral("%1 lacks a call it should have").arg(file.fileName());
        }
        return l; // loaded for good: QLibrary unloads only when asked
    }();
    return loaded;
}

QString statusText(DDCA_Status status)
{
    const char* name = library().statusName(status);
    return name ? QString::fromLatin1(name) : QString::number(status);
}

QString field(const char* text, size_t size)
{
    return QString::fromLatin1(text, int(strnlen(text, size))).trimmed();
}

// Runs use on the open monitor whose EDID is edid; false with why set when there is none.
template <typename Use> bool withMonitor(const QString& edid, QString* why, Use use)
{
    const Library& l = library();
    if (!l.infoList) {
        *why = QStringLiteral("no DDC/CI: ") + l.error;
        return false;
    }
    DDCA_Display_Info_List* list = nullptr;
    l.infoList(false, &list);
    const QByteArray wanted = QByteArray::fromHex(edid.toLatin1());
    DDCA_Display_Ref ref = nullptr;
    for (int i = 0; list && i < list->ct; ++i) {
        const DDCA_Display_Info& info = list->info[i];
        if (wanted.size() == int(sizeof info.edid_bytes) &&
            std::memcmp(info.edid_bytes, wanted.constData(), sizeof info.edid_bytes) == 0)
            ref = info.dref;
    }
    l.freeInfoList(list);
    if (!ref) {
        *why = QStringLiteral("the monitor is gone");
        return false;
    }
    DDCA_Display_Handle handle = nullptr;
    const DDCA_Status opened = l.open(ref, true, &handle);
    if (opened != 0) {
        *why = QStringLiteral("the monitor does not answer (%1)").arg(statusText(opened));
        return false;
    }
    const DDCA_Status status = use(handle);
    l.close(handle);
    if (status != 0) {
        *why = QStringLiteral("the monitor refuses (%1)").arg(statusText(status));
        return false;
    }
    return true;
}
} // namespace

QString Find(const QString& model, const QString& serialNumber, bool onlyOne, QString* why)
{
    const Library& l = library();
    if (!l.infoList) {
        *why = QStringLiteral("no DDC/CI: ") + l.error;
        return QString();
    }
    DDCA_Display_Info_List* list = nullptr;
    l.infoList(false, &list);
    QStringList matches;
    QStringList all;
    for (int i = 0; list && i < list->ct; ++i) {
        const DDCA_Display_Info& info = list->info[i];
        const QString edid = QString::fromLatin1(
            QByteArray(reinterpret_cast<const char*>(info.edid_bytes), sizeof info.edid_bytes)
                .toHex());
        all << edid;
        const QString serial = field(info.sn, sizeof info.sn);
        if (!model.isEmpty() && field(info.model_name, sizeof info.model_name) == model &&
            (serial.isEmpty() || serialNumber.isEmpty() || serial == serialNumber))
            matches << edid;
    }
    l.freeInfoList(list);
    if (matches.size() == 1)
        return matches.first();
    if (matches.isEmpty() && onlyOne && all.size() == 1)
        return all.first();
    *why = all.isEmpty() ? QStringLiteral("no monitor answers on DDC/CI")
           : matches.size() > 1
               ? QStringLiteral("%1 monitors of its model answer on DDC/CI").arg(matches.size())
               : QStringLiteral("no monitor on DDC/CI is the screen's model");
    return QString();
}

std::optional<Brightness> Read(const QString& edid, QString* why)
{
    DDCA_Non_Table_Vcp_Value value{};
    if (!withMonitor(edid, why, [&](DDCA_Display_Handle handle) {
            return library().get(handle, kBrightness, &value);
        }))
        return std::nullopt;
    return Brightness{value.sh << 8 | value.sl, value.mh << 8 | value.ml};
}

bool Write(const QString& edid, int level, QString* why)
{
    return withMonitor(edid, why, [&](DDCA_Display_Handle handle) {
        return library().set(handle, kBrightness, uint8_t(level >> 8), uint8_t(level & 0xff));
    });
}

#else

namespace {
const QString kNotBuilt = QStringLiteral("no DDC/CI: built without libddcutil");
}

QString Find(const QString&, const QString&, bool, QString* why)
{
    *why = kNotBuilt;
    return QString();
}

std::optional<Brightness> Read(const QString&, QString* why)
{
    *why = kNotBuilt;
    return std::nullopt;
}

bool Write(const QString&, int, QString* why)
{
    *why = kNotBuilt;
    return false;
}

#endif

} // namespace desktop::DdcMonitors
