#pragma once
// What the demo site answers to the programs' requests and to its own pages, computed
// from its catalogues. Every text here is UTF-8; the HTTP side encodes the answers the
// programs read as text in their code page.
#include <ctime>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "site/server/site_data.h"

namespace site {

enum class Section { video, game };

struct ManifestSwitches {
    bool ads = false;      // the pop-ups at start and at quit, and the video box's side advertisement
    bool upgrade = false;  // a newer version than the programs' own is on offer
};

// The episode lookup "h.asp?id=&v=&v1=": "title$link$kind" for the film's episode of that
// source and number, where link is the clip's address below video_address; "1" when
// there is no such episode, or the request names none.
std::string episode_answer(const std::vector<Film>& films, std::string_view id, std::string_view source,
                           std::string_view episode, std::string_view video_address);

// The manifest "lib/wen.txt" of a section, its fields joined by "====".
std::string manifest_answer(Section section, ManifestSwitches switches);

// The line the statistics request adds to the log: time (UTC), section and identity.
// Control characters of the identity become "?", and a long one is cut, so that one
// request stays one line.
std::string statistics_line(Section section, std::string_view identity, std::time_t now);

// The catalogues as JSON for the site's own pages. A game's "address" is what its link
// carries: the movie's http address for an online or points game, the key for a site game.
std::string films_json(const std::vector<Film>& films);
std::string games_json(const std::vector<Game>& games, std::string_view game_address);

// Where "app/app.asp?id=KEY" sends the game pane: the game page playing that game's movie.
std::optional<std::string> app_page_target(const std::vector<Game>& games, std::string_view key,
                                           std::string_view game_address);

// The game information page "app/flash_info.asp?id=" shown beside the game.
std::string game_info_page(const std::vector<Game>& games, std::string_view id);

}  // namespace site
