/*
 * Holds each program's file name, first-run values and repair rules as constant tables, along with
 * the two routines that use them. read_ini cuts the profile reader's result at its first NUL.
 * prepare_config writes the first-run values when the file is absent, then reads every repaired
 * key and rewrites those its rule rejects.
 */
#include "common/config_file.h"

#include <optional>
#include <vector>

#include "common/number_text.h"
#include "platform/files.h"
#include "platform/profile.h"

namespace {

// The buffer size passed to profile::read_string on every read.
constexpr std::size_t read_buffer_size = 255;

constexpr FirstRunValue videobox_first_run[] = {
    {"main", "Name", "Pelmora"},   {"User", "Name", "", true}, {"Skin", "Num", "1"},     {"Ver", "Name", "6.0"},
    {"S_q", "ts", "3"},            {"S_q", "quit", "2"},       {"S_q", "qvodk", "2"},    {"S_q", "s_size", "2"},
    {"S_q", "h_w", "13350"},       {"S_q", "h_h", "8700"},     {"S_q", "s_h", "2"},      {"S_q", "s_bo", "2"},
    {"S_q", "s_jd", "2"},          {"S_q", "qvodqi", "2"},     {"S_q", "s_pao", "2"},
};

constexpr RepairRule videobox_repairs[] = {
    {"User", "Name", RepairKind::identity, ""}, {"Ver", "Name", RepairKind::version, "6.0"},
    {"S_q", "ts", RepairKind::ts, "3"},         {"S_q", "quit", RepairKind::if_zero, "2"},
    {"S_q", "qvodk", RepairKind::if_zero, "2"}, {"S_q", "s_size", RepairKind::if_zero, "2"},
    {"S_q", "h_w", RepairKind::if_zero, "13260"}, {"S_q", "h_h", RepairKind::if_zero, "8790"},
    {"S_q", "s_h", RepairKind::if_zero, "2"},   {"S_q", "s_bo", RepairKind::if_zero, "2"},
    {"S_q", "s_jd", RepairKind::if_zero, "2"},  {"S_q", "qvodqi", RepairKind::if_zero, "2"},
    {"S_q", "s_pao", RepairKind::if_zero, "2"},
};

constexpr FirstRunValue gamebox_first_run[] = {
    {"main", "Name", "Tornavi"}, {"main", "user", "", true}, {"main", "Ver", "3.0"},   {"S_q", "ts", "3"},
    {"S_q", "quit", "2"},        {"S_q", "s_size", "2"},     {"S_q", "h_w", "13550"}, {"S_q", "h_h", "9210"},
    {"S_q", "s_kai", "1"},       {"S_q", "s_pao", "2"},
};

constexpr RepairRule gamebox_repairs[] = {
    {"main", "user", RepairKind::identity, ""},   {"main", "Ver", RepairKind::version, "3.0"},
    {"S_q", "ts", RepairKind::ts, "3"},           {"S_q", "quit", RepairKind::if_zero, "2"},
    {"S_q", "s_size", RepairKind::if_zero, "2"},  {"S_q", "h_w", RepairKind::if_zero, "13550"},
    {"S_q", "h_h", RepairKind::if_zero, "9210"},  {"S_q", "s_pao", RepairKind::if_zero, "2"},
    {"S_q", "s_kai", RepairKind::if_zero, "1"},
};

// Example: a stored ts of "3" is neither 1 nor 2, so it is rewritten with "3". A new file
// therefore keeps ts at 3 until close_action sets it to 1. For identity, a missing key reads as
// the "0" default and is repaired too.
bool needs_repair(const RepairRule& rule, const std::string& stored) {
    switch (rule.kind) {
        case RepairKind::identity: return stored == "0" || stored.empty();
        case RepairKind::version: return stored != rule.value;
        case RepairKind::ts: {
            const int n = text_to_int(stored);
            return n != 1 && n != 2;
        }
        case RepairKind::if_zero: return text_to_int(stored) == 0;
    }
    // Reached only by a value outside the four kinds, which is then left alone.
    return false;
}

}  // namespace

const ConfigTable videobox_config{"config.dll", videobox_first_run, videobox_repairs};
const ConfigTable gamebox_config{"config.ini", gamebox_first_run, gamebox_repairs};

std::string read_ini(const std::string& path, std::string_view section, std::string_view key,
                     std::string_view default_value) {
    std::string value;
    const std::size_t length = profile::read_string(section, key, default_value, value, read_buffer_size, path);
    // A zero length gives "" whatever value holds.
    if (length == 0) return {};
    // Anything after the first NUL is dropped.
    const std::size_t nul = value.find('\0');
    return nul == std::string::npos ? value : value.substr(0, nul);
}

void prepare_config(const std::string& path, const ConfigTable& table, const std::function<std::string()>& identity) {
    if (!files::exists(path)) {
        // Asked once for all first-run entries, even when the table has none marked identity.
        const std::string id = identity();
        for (const auto& entry : table.first_run)
            profile::write_string(entry.section, entry.key, entry.identity ? id : std::string(entry.value), path);
    }
    std::vector<std::string> stored;
    // Every value is read before any is written, each with "0" as its default.
    for (const auto& rule : table.repairs) stored.push_back(read_ini(path, rule.section, rule.key, "0"));
    for (std::size_t i = 0; i < table.repairs.size(); ++i) {
        const RepairRule& rule = table.repairs[i];
        // identity is called again for each identity rule that fails, and each table has one.
        if (needs_repair(rule, stored[i]))
            profile::write_string(rule.section, rule.key, rule.kind == RepairKind::identity ? identity() : std::string(rule.value),
                                  path);
    }
}
