#include "download/size_text.h"

namespace {

// whole_units / units_per_step with one decimal, rounded half away from zero as the
// "0.0" pattern rounds. A 32-bit count stays below 2G, so no thousands to group.
std::string one_decimal(std::int64_t whole_units, std::int64_t units_per_step) {
    const std::int64_t tenths = (whole_units * 20 + units_per_step) / (units_per_step * 2);
    return std::to_string(tenths / 10) + "." + std::to_string(tenths % 10);
}

std::string without_point_zero(std::string text) {
    const std::string point_zero = ".0";
    for (auto at = text.find(point_zero); at != std::string::npos; at = text.find(point_zero, at))
        text.erase(at, point_zero.size());
    return text;
}

}  // namespace

std::string size_text(std::int32_t bytes) {
    if (bytes <= 1023) return std::to_string(bytes) + "b";
    if (bytes <= 0xFFFFF) return std::to_string(bytes / 1024) + "k";
    if (bytes <= 0x1FFFFFFF) return without_point_zero(one_decimal(bytes / 1024, 1024)) + "M";
    return without_point_zero(one_decimal(bytes / 1048576, 1024)) + "G";
}
