#pragma once
// Fixed facts of the game box. The site is set by the build.
#include <string_view>

namespace gamebox {

inline constexpr std::string_view default_site_url = GAMEBOX_SITE_URL;

}  // namespace gamebox
