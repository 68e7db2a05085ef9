#pragma once
// Fuzz inputs that carry several texts hold them one after another, each ended by a
// separator byte; the last text runs to the end of the input.
#include <cstddef>
#include <cstdint>
#include <string_view>
#include <vector>

// The input cut at the first count - 1 separators: count texts at most, fewer when the
// input holds fewer separators.
inline std::vector<std::string_view> input_parts(const std::uint8_t* data, std::size_t size, char separator,
                                                 std::size_t count) {
    std::string_view rest(reinterpret_cast<const char*>(data), size);
    std::vector<std::string_view> parts;
    while (parts.size() + 1 < count) {
        const std::size_t end = rest.find(separator);
        if (end == std::string_view::npos) break;
        parts.push_back(rest.substr(0, end));
        rest.remove_prefix(end + 1);
    }
    parts.push_back(rest);
    return parts;
}
