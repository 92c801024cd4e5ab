// SPDX-License-Identifier: MIT
// A stand-in for libddcutil, for the tests: a shared object named as the library is
// (libddcutil.so.4) with the calls Lumivar opens, declared by the library's own header, so that
// the program loads it where it would load the library (the tests put its folder first in
// LD_LIBRARY_PATH). Its monitors are the lines of the file that LUMIVAR_FAKE_DDC names, read at
// every call (none without the variable):
//   <model> TAB <serial> TAB <current brightness> TAB <maximum> [TAB refuses]
// A monitor's EDID holds its model and serial; setting its brightness (VCP feature 0x10) writes
// the new level into its line, unless the line ends with "refuses", and appends
//   set <model> <level>
// to the file that LUMIVAR_FAKE_DDC_LOG names. Any other feature is refused.
#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <ddcutil_c_api.h>
#include <ddcutil_status_codes.h>
#include <mutex>
#include <string>
#include <vector>

namespace {
constexpr DDCA_Vcp_Feature_Code kBrightness = 0x10;

struct Monitor {
    std::string model;
    std::string serial;
    int current = 0;
    int max = 0;
    bool refuses = false;
};

std::mutex g_lock; // the library's calls may come from any thread
// The references and handles the calls hand out: a monitor's place in the file, plus one.
std::vector<int> g_references;

std::vector<std::string> split(const std::string& text, char at)
{
    std::vector<std::string> parts;
    std::string::size_type start = 0;
    for (;;) {
        const std::string::size_type end = text.find(at, start);
        parts.push_back(text.substr(start, end - start));
        if (end == std::string::npos)
            return parts;
        start = end + 1;
    }
}

std::vector<Monitor> readMonitors()
{
    std::vector<Monitor> monitors;
    const char* path = std::getenv("LUMIVAR_FAKE_DDC");
    FILE* file = path ? std::fopen(path, "r") : nullptr;
    if (!file)
        return monitors;
    char line[512];
    while (std::fgets(line, sizeof line, file)) {
        std::string text(line);
        if (!text.empty() && text.back() == '\n')
            text.pop_back();
        const std::vector<std::string> fields = split(text, '\t');
        if (fields.size() < 4)
            continue;
        monitors.push_back({fields[0], fields[1], std::atoi(fields[2].c_str()),
                            std::atoi(fields[3].c_str()),
                            fields.size() > 4 && fields[4] == "refuses"});
    }
    std::fclose(file);
    return monitors;
}

void writeMonitors(const std::vector<Monitor>& monitors)
{
    const char* path = std::getenv("LUMIVAR_FAKE_DDC");
    FILE* file = path ? std::fopen(path, "w") : nullptr;
    if (!file)
        return;
    for (const Monitor& m : monitors) {
        std::fprintf(file, "%s\t%s\t%d\t%d%s\n", m.model.c_str(), m.serial.c_str(), m.current,
                     m.max, m.refuses ? "\trefuses" : "");
    }
    std::fclose(file);
}

void log(const std::string& line)
{
    const char* path = std::getenv("LUMIVAR_FAKE_DDC_LOG");
    FILE* file = path ? std::fopen(path, "a") : nullptr;
    if (!file)
        return;
    std::fprintf(file, "%s\n", line.c_str());
    std::fclose(file);
}

void copyField(char* to, size_t size, const std::string& from)
{
    std::memset(to, 0, size);
    std::memcpy(to, from.data(), std::min(from.size(), size - 1));
}

// A reference or handle for the monitor at index.
void* referenceFor(size_t index)
{
    while (g_references.size() <= index)
        g_references.push_back(int(g_references.size()));
    return &g_references[index];
}

int indexOf(void* reference)
{
    for (size_t i = 0; i < g_references.size(); ++i) {
        if (&g_references[i] == reference)
            return int(i);
    }
    return -1;
}
} // namespace

extern "C" {

DDCA_Status ddca_get_display_info_list2(bool, DDCA_Display_Info_List** dlist_loc)
{
    const std::lock_guard<std::mutex> locked(g_lock);
    std::vector<Monitor> monitors = readMonitors();
    constexpr size_t kMost = 64;
    if (monitors.size() > kMost)
        monitors.resize(kMost);
    g_references.reserve(kMost); // the references handed out stay where they are
    auto* list = static_cast<DDCA_Display_Info_List*>(std::calloc(
        1, sizeof(DDCA_Display_Info_List) + monitors.size() * sizeof(DDCA_Display_Info)));
    list->ct = int(monitors.size());
    for (size_t i = 0; i < monitors.size(); ++i) {
        DDCA_Display_Info& info = list->info[i];
        std::memcpy(info.marker, DDCA_DISPLAY_INFO_MARKER, 4);
        info.dispno = int(i) + 1;
        copyField(info.mfg_id, sizeof info.mfg_id, "LUM");
        copyField(info.model_name, sizeof info.model_name, monitors[i].model);
        copyField(info.sn, sizeof info.sn, monitors[i].serial);
        // The EDID's fixed header, then the model and serial where the descriptors would be.
        static const uint8_t header[8] = {0x00, 0xff, 0xff, 0xff, 0xff, 0xff, 0xff, 0x00};
        std::memcpy(info.edid_bytes, header, sizeof header);
        copyField(reinterpret_cast<char*>(info.edid_bytes) + 0x36, 18, monitors[i].model);
        copyField(reinterpret_cast<char*>(info.edid_bytes) + 0x48, 18, monitors[i].serial);
        info.dref = referenceFor(i);
    }
    *dlist_loc = list;
    return 0;
}

void ddca_free_display_info_list(DDCA_Display_Info_List* dlist)
{
    std::free(dlist);
}

DDCA_Status ddca_open_display2(DDCA_Display_Ref ddca_dref, bool, DDCA_Display_Handle* ddca_dh_loc)
{
    const std::lock_guard<std::mutex> locked(g_lock);
    if (indexOf(ddca_dref) < 0)
        return DDCRC_ARG;
    *ddca_dh_loc = ddca_dref;
    return 0;
}

DDCA_Status ddca_close_display(DDCA_Display_Handle)
{
    return 0;
}

DDCA_Status ddca_get_non_table_vcp_value(DDCA_Display_Handle ddca_dh,
                                         DDCA_Vcp_Feature_Code feature_code,
                                         DDCA_Non_Table_Vcp_Value* valrec)
{
    const std::lock_guard<std::mutex> locked(g_lock);
    const std::vector<Monitor> monitors = readMonitors();
    const int index = indexOf(ddca_dh);
    if (index < 0 || size_t(index) >= monitors.size() || feature_code != kBrightness)
        return DDCRC_ARG;
    const Monitor& m = monitors[size_t(index)];
    valrec->mh = uint8_t(m.max >> 8);
    valrec->ml = uint8_t(m.max & 0xff);
    valrec->sh = uint8_t(m.current >> 8);
    valrec->sl = uint8_t(m.current & 0xff);
    return 0;
}

DDCA_Status ddca_set_non_table_vcp_value(DDCA_Display_Handle ddca_dh,
                                         DDCA_Vcp_Feature_Code feature_code, uint8_t hi_byte,
                                         uint8_t lo_byte)
{
    const std::lock_guard<std::mutex> locked(g_lock);
    std::vector<Monitor> monitors = readMonitors();
    const int index = indexOf(ddca_dh);
    if (index < 0 || size_t(index) >= monitors.size() || feature_code != kBrightness)
        return DDCRC_ARG;
    Monitor& m = monitors[size_t(index)];
    const int level = hi_byte << 8 | lo_byte;
    log("set " + m.model + " " + std::to_string(level));
    if (m.refuses || level > m.max)
        return DDCRC_VERIFY;
    m.current = level;
    writeMonitors(monitors);
    return 0;
}

const char* ddca_rc_name(DDCA_Status status_code)
{
    switch (status_code) {
    case DDCRC_ARG:
        return "DDCRC_ARG";
    case DDCRC_VERIFY:
        return "DDCRC_VERIFY";
    default:
        return nullptr;
    }
}

} // extern "C"
