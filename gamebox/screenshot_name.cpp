/*
 * Turns a game name into a single folder name.
 */
#include "gamebox/screenshot_name.h"

#include "platform/utf8.h"

namespace gamebox {
namespace {

// Drops path separators and the C0, DEL and C1 control ranges.
bool left_out(char32_t c) { return c == U'\\' || c == U'/' || c < 0x20 || (c >= 0x7F && c <= 0x9F); }

}  // namespace

std::optional<std::string> screenshot_folder_name(std::string_view game_name) {
    std::string name;
    for (std::size_t i = 0; i < game_name.size();) {
        const char32_t c = utf8::next(game_name, i);
        if (!left_out(c)) utf8::append(name, c);
    }
    const std::size_t first = name.find_first_not_of(' ');
    if (first == std::string::npos) return std::nullopt;
    // Only spaces are trimmed; "  a/b  " becomes "ab".
    name = name.substr(first, name.find_last_not_of(' ') - first + 1);
    // Either would name the current or the parent folder.
    if (name == "." || name == "..") return std::nullopt;
    return name;
}

}  // namespace gamebox
