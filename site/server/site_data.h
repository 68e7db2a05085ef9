#pragma once
// The demo site's catalogues, read from the plain-text files of its data folder: the
// films with their episodes, and the games. A line that does not fit its form is
// skipped and reported, so that one typing slip never takes the site down.
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace site {

struct Episode {
    int source = 0;
    int number = 0;
    std::string title;
    std::string kind;   // "qvod": the player plays it; any other word: the web player page
    std::string media;  // the clip's path below the video section
};

struct Film {
    int id = 0;
    std::string name;
    std::string genre;
    std::string blurb;
    std::vector<Episode> episodes;
};

enum class GameKind { online, site, points };

struct Game {
    int id = 0;
    GameKind kind = GameKind::online;
    std::string key;  // the site identifier; the movie is swf/KEY.swf below the game section
    std::string name;
    int width = 0;
    int height = 0;
    int size_kb = 0;
    std::string description;
};

template <typename T>
struct Catalogue {
    std::vector<T> items;
    std::vector<std::string> skipped;  // "line N: why" for every line that was left out
};

// A whole number of at most nine digits, without sign or blanks; nothing otherwise.
std::optional<int> small_number(std::string_view text);

Catalogue<Film> read_films(std::string_view text);
Catalogue<Game> read_games(std::string_view text);

}  // namespace site
