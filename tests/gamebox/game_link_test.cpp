// The parts of a game link and the ids the lists keep.
#include "gamebox/game_link.h"

#include <gtest/gtest.h>

namespace {

// The scheme is dropped wherever it starts a part, even inside one, as the fourth case shows.
// Exactly one trailing "/" goes, so "name//" keeps "name/", and a link without "$$$" is a single
// part.
TEST(GameLink, DropsTheSchemeAndOneLastSlashAndSplitsAtTheSeparator) {
    struct Case {
        std::string link;
        std::vector<std::string> parts;
    };
    const Case cases[] = {
        {"keluflash://12$$$http://g.example/12.swf$$$%u8D85/", {"12", "http://g.example/12.swf", "%u8D85"}},
        {"keluflash://12$$$ab$$$name//", {"12", "ab", "name/"}},
        {"keluflash://12", {"12"}},
        {"keluflash://12$$$keluflash://x$$$n", {"12", "x", "n"}},
    };
    for (const Case& c : cases) EXPECT_EQ(gamebox::game_link_parts(c.link, "keluflash://"), c.parts) << c.link;
}

// Surrounding spaces are accepted, a fraction is cut off and leading zeros vanish. Text that is
// not a number gives no id, and so does a number of 11 digits.
TEST(GameLink, AListIdIsTheWholeNumberWrittenBack) {
    const std::pair<const char*, std::optional<std::string>> cases[] = {
        {"12", "12"}, {"007", "7"}, {" 12 ", "12"}, {"12.5", "12"}, {"../../x", std::nullopt},
        {"", std::nullopt}, {"99999999999", std::nullopt},
    };
    for (const auto& [id, expected] : cases) EXPECT_EQ(gamebox::list_id(id), expected) << id;
}

}  // namespace
