#pragma once
// Fixed facts of the game box. The site is set by the build.
#include <string_view>

namespace gamebox {

inline constexpr std::string_view default_site_url = GAMEBOX_SITE_URL;

// Below the program folder: the lists and their pages, the local game page, and the
// downloaded games.
inline constexpr std::string_view data_folder = "app";
inline constexpr std::string_view games_folder = "flash";
inline constexpr std::string_view game_extension = ".swf";

}  // namespace gamebox
