#pragma once
// The programs' INI configuration file: read key by key when a value is needed,
// written key by key when it changes, created and repaired at every start.
#include <functional>
#include <span>
#include <string>
#include <string_view>

// The value of key in section, default_value when the key is missing, and "" for a
// key that is present with an empty value. Every caller passes "0" as the default.
std::string read_ini(const std::string& path, std::string_view section, std::string_view key,
                     std::string_view default_value);

// One key written when the file is created.
struct FirstRunValue {
    std::string_view section;
    std::string_view key;
    std::string_view value;  // ignored for the identity
    bool identity = false;
};

// How a key is repaired at each start.
enum class RepairKind {
    identity,  // "0" or empty: compute the identity again
    version,   // not exactly the program's version: write it
    ts,        // not 1 and not 2: write the value
    if_zero,   // reads as 0 (missing, empty, not a number): write the value
};

struct RepairRule {
    std::string_view section;
    std::string_view key;
    RepairKind kind;
    std::string_view value;  // ignored for the identity
};

struct ConfigTable {
    std::string_view file_name;
    std::span<const FirstRunValue> first_run;  // in the order they are written
    std::span<const RepairRule> repairs;       // in the order they are checked
};

extern const ConfigTable videobox_config;
extern const ConfigTable gamebox_config;

// Writes the first-run values when the file at path is missing, then repairs it.
// identity is asked when the file is created and when the stored one is repaired. Failed writes are
// not reported: the program runs on with what the reads return.
void prepare_config(const std::string& path, const ConfigTable& table, const std::function<std::string()>& identity);
