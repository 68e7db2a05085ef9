#pragma once
// The game links of the site's pages and of the lists, "keluflash://" id "$$$" url "$$$"
// name with one "/" perhaps after it ("kelujf://" for a points game), and the ids they
// carry.
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace gamebox {

// The parts of a link: every occurrence of scheme removed, one last "/" dropped, then
// split at every "$$$": first the id, then the url, then the name; a link may
// have fewer.
std::vector<std::string> game_link_parts(std::string_view link, std::string_view scheme);

// The id as the lists keep it: the whole number it holds, written back as text;
// nothing when it holds no number of 32 bits.
std::optional<std::string> list_id(std::string_view id);

// The link that opens a record of a list: a points game's link for flag "0".
std::string game_link_of(const std::string& id, const std::string& url, const std::string& name,
                         const std::string& flag);

}  // namespace gamebox
