#pragma once
// Fixed facts of the game box. The site and the maker's home page are set by the build.
#include <string_view>

namespace gamebox {

inline constexpr std::string_view default_site_url = GAMEBOX_SITE_URL;
inline constexpr std::string_view home_page_url = GAMEBOX_HOME_URL;

}  // namespace gamebox
