#pragma once
// The folder a screenshot goes to is named after the game. A name from a link can hold
// anything, so it is made a single folder name first.
#include <optional>
#include <string>
#include <string_view>

namespace gamebox {

// The game name without "\", "/" and control characters and without blanks around it;
// nothing when that leaves no name, or "." or "..".
std::optional<std::string> screenshot_folder_name(std::string_view game_name);

}  // namespace gamebox
