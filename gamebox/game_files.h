#pragma once
// The downloaded games: P/flash/<id>.swf. An id reaches a file path only when it is a
// number written in decimal digits, so that no link or list can name a file elsewhere.
#include <optional>
#include <string>
#include <string_view>

namespace gamebox {

// The file of the game with that id, or nothing for an id that is not all digits.
std::optional<std::string> game_file(const std::string& program_dir, std::string_view id);

// Whether the game with that id has been downloaded.
bool game_downloaded(const std::string& program_dir, std::string_view id);

// Deletes every game file of the games folder, listed or not; a file that cannot be
// deleted stays.
void delete_all_games(const std::string& program_dir);

}  // namespace gamebox
