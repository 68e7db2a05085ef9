#pragma once
// The libcurl reader gathers a download's bytes in a hidden file beside its target,
// named after the target with a dot before and six random characters after.
#include <string>

inline bool is_hidden_file_of(const std::string& entry, const std::string& target_name) {
    const std::string prefix = "." + target_name + ".";
    return entry.size() == prefix.size() + 6 && entry.rfind(prefix, 0) == 0;
}
