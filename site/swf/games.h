#pragma once
// The three demo games of the game site, each a small movie with its own stage colour.
#include <string>
#include <vector>

#include "site/swf/records.h"

namespace swf {

struct Game {
    std::string file;  // name in the site's swf folder
    Rgb background;
    std::uint16_t frames = 1;  // a game of one frame stands still unless its script moves it
    Bytes bytes;
};

// Stars drifting over a night sky.
Game stars_game();
// Blocks falling onto a floor.
Game blocks_game();
// A box the arrow keys move; `keys_box` gives where it starts.
Game keys_game();

struct BoxPlacement {
    Point top_left;  // pixels
    std::int32_t size = 0;
    Rgb colour;
};
BoxPlacement keys_box();

std::vector<Game> all_games();

}  // namespace swf
