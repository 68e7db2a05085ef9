/*
 * Maps game ids to files under the games folder, checks whether a game's file exists, and empties
 * that folder of game files. The digit check in game_file guards every path built from an id.
 */
#include "gamebox/game_files.h"

#include <algorithm>
#include <cctype>

#include "gamebox/texts.h"
#include "platform/files.h"

namespace gamebox {
namespace {

// At least one character, and only ASCII digits, so no separator or dot can enter the path.
bool all_digits(std::string_view id) {
    return !id.empty() && std::all_of(id.begin(), id.end(), [](char c) { return c >= '0' && c <= '9'; });
}

// The extension in any letter case, as the file system the games come from matches it.
bool game_file_name(const std::string& name) {
    const std::string_view extension = texts::game_extension;
    if (name.size() < extension.size()) return false;
    const std::string_view end = std::string_view(name).substr(name.size() - extension.size());
    // The match ignores letter case, so "7.SWF" also counts; the cast keeps tolower defined for
    // bytes above 127.
    return std::equal(end.begin(), end.end(), extension.begin(), extension.end(), [](char a, char b) {
        return std::tolower(static_cast<unsigned char>(a)) == std::tolower(static_cast<unsigned char>(b));
    });
}

}  // namespace

std::optional<std::string> game_file(const std::string& program_dir, std::string_view id) {
    if (!all_digits(id)) return std::nullopt;
    return files::join(files::join(program_dir, texts::games_folder), std::string(id) + std::string(texts::game_extension));
}

bool game_downloaded(const std::string& program_dir, std::string_view id) {
    const auto path = game_file(program_dir, id);
    return path && files::exists(*path);
}

void delete_all_games(const std::string& program_dir) {
    const std::string folder = files::join(program_dir, texts::games_folder);
    // Files with other extensions stay.
    for (const std::string& name : files::file_names(folder))
        if (game_file_name(name)) files::remove(files::join(folder, name));
}

}  // namespace gamebox
