/*
 * Takes game links apart, normalises list ids, and builds the link a list record opens.
 */
#include "gamebox/game_link.h"

#include "common/number_text.h"
#include "common/text_fields.h"
#include "gamebox/texts.h"

namespace gamebox {

std::vector<std::string> game_link_parts(std::string_view link, std::string_view scheme) {
    return split_fields(drop_trailing_slash(remove_all(std::string(link), scheme)), texts::link_separator);
}

std::optional<std::string> list_id(std::string_view id) {
    const auto number = whole_number(id);
    if (!number) return std::nullopt;
    return std::to_string(*number);
}

std::string game_link_of(const std::string& id, const std::string& url, const std::string& name,
                         const std::string& flag) {
    const std::string separator(texts::link_separator);
    // Flag "1", or anything else but "0", takes the ordinary game scheme.
    return std::string(flag == "0" ? texts::points_scheme : texts::game_scheme) + id + separator + url + separator + name;
}

}  // namespace gamebox
