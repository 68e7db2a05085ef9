/*
 * Parses the catalogues' "|"-separated lines into films and games. A bad line is skipped and
 * recorded as "line N: reason" instead of failing the whole read. The validators check field
 * counts, parse numbers with small_number, and refuse characters that the answers use as
 * separators. Every value is converted only after its line has been validated. read_films gives
 * each episode line to the last film line it accepted.
 */
#include "site/server/site_data.h"

#include <charconv>

#include "common/text_fields.h"

namespace site {
namespace {

// Nine digits keep every value below 1,000,000,000, which always fits in an int.
constexpr std::size_t max_digits = 9;

// Calls take(line_number, fields) for every line that is not empty and not a comment.
template <typename Take>
void for_each_record(std::string_view text, Take take) {
    int line_number = 0;
    while (!text.empty()) {
        const std::size_t end = text.find('\n');
        std::string_view line = text.substr(0, end);
        // A last line without "\n" is still read. line_number counts blank and comment lines too,
        // so reported numbers match the file.
        text = end == std::string_view::npos ? std::string_view{} : text.substr(end + 1);
        ++line_number;
        // Strips the "\r" of a CRLF line ending.
        if (!line.empty() && line.back() == '\r') line.remove_suffix(1);
        if (line.empty() || line.front() == '#') continue;
        take(line_number, split_fields(line, "|"));
    }
}

bool holds_any(std::string_view text, std::string_view characters) {
    return text.find_first_of(characters) != std::string_view::npos;
}

// A film's name travels inside film links split at "-" and play links split at "&&&";
// an episode's title inside lookup answers split at "$".
constexpr std::string_view name_breakers = "-$&/";
// Titles are also split at "$" and "&", but not at "-" or "/", which only break film names.
constexpr std::string_view title_breakers = "$&";

std::optional<std::string> film_problem(const std::vector<std::string>& f) {
    if (f.size() != 5) return "a film line has 5 fields";
    if (!small_number(f[1])) return "the film's number is no whole number";
    if (f[2].empty() || holds_any(f[2], name_breakers)) return "the film's name is empty or holds one of - $ & /";
    return std::nullopt;
}

std::optional<std::string> episode_problem(const std::vector<std::string>& f) {
    if (f.size() != 6) return "an episode line has 6 fields";
    if (!small_number(f[1]) || !small_number(f[2])) return "the source or episode number is no whole number";
    if (f[3].empty() || holds_any(f[3], title_breakers)) return "the episode's title is empty or holds $ or &";
    if (f[4].empty() || holds_any(f[4], "$&")) return "the episode's kind is empty or holds $ or &";
    // The clip must be a relative path with no "..", so that appending it to the video address
    // stays inside the video section.
    if (f[5].empty() || f[5].front() == '/' || f[5].find("..") != std::string::npos || holds_any(f[5], "$&"))
        return "the episode's clip is no plain path below the video section";
    return std::nullopt;
}

std::optional<GameKind> game_kind(std::string_view word) {
    if (word == "online") return GameKind::online;
    if (word == "site") return GameKind::site;
    if (word == "points") return GameKind::points;
    return std::nullopt;
}

// Only lowercase letters, digits and "_" are allowed, since the key becomes part of the movie's
// file name and is matched against app.asp's id.
bool plain_key(std::string_view key) {
    if (key.empty()) return false;
    for (const char c : key)
        if (!((c >= 'a' && c <= 'z') || (c >= '0' && c <= '9') || c == '_')) return false;
    return true;
}

std::optional<std::string> game_problem(const std::vector<std::string>& f) {
    if (f.size() != 9) return "a game line has 9 fields";
    if (!small_number(f[1])) return "the game's number is no whole number";
    if (!game_kind(f[2])) return "the game's kind is none of online, site, points";
    if (!plain_key(f[3])) return "the game's key is not made of a-z, 0-9 and _";
    // A game name cannot hold "$", the separator of the programs' text answers.
    if (f[4].empty() || f[4].find('$') != std::string::npos) return "the game's name is empty or holds $";
    if (!small_number(f[5]) || !small_number(f[6]) || !small_number(f[7]))
        return "the game's width, height or size is no whole number";
    return std::nullopt;
}

}  // namespace

std::optional<int> small_number(std::string_view text) {
    // Empty and over-long text is refused before from_chars is called.
    if (text.empty() || text.size() > max_digits) return std::nullopt;
    int value = 0;
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
    // from_chars accepts a leading "-", so negatives are refused by value < 0. The end check
    // refuses trailing text, e.g. "12a". "007" gives 7.
    if (error != std::errc{} || end != text.data() + text.size() || value < 0) return std::nullopt;
    return value;
}

Catalogue<Film> read_films(std::string_view text) {
    Catalogue<Film> films;
    // Episodes belong to the film line above them; after a skipped film line they are
    // skipped too, rather than given to the wrong film.
    bool film_open = false;
    for_each_record(text, [&](int line_number, const std::vector<std::string>& f) {
        auto skip = [&](const std::string& why) {
            films.skipped.push_back("line " + std::to_string(line_number) + ": " + why);
        };
        if (f[0] == "film") {
            // Cleared before validation, so the episodes under a bad film line are skipped.
            film_open = false;
            if (const auto problem = film_problem(f)) return skip(*problem);
            // The dereferences hold because film_problem already accepted field 1.
            films.items.push_back(Film{*small_number(f[1]), f[2], f[3], f[4], {}});
            film_open = true;
        } else if (f[0] == "episode") {
            if (!film_open) return skip("an episode line follows no film line");
            if (const auto problem = episode_problem(f)) return skip(*problem);
            // items.back() exists because film_open becomes true only after a push.
            films.items.back().episodes.push_back(Episode{*small_number(f[1]), *small_number(f[2]), f[3], f[4], f[5]});
        } else {
            skip("a line starts with film or episode");
        }
    });
    return films;
}

Catalogue<Game> read_games(std::string_view text) {
    Catalogue<Game> games;
    for_each_record(text, [&](int line_number, const std::vector<std::string>& f) {
        // Any first field other than "game" makes the whole line a skip.
        const std::optional<std::string> problem = f[0] == "game" ? game_problem(f) : "a line starts with game";
        if (problem) {
            games.skipped.push_back("line " + std::to_string(line_number) + ": " + *problem);
            return;
        }
        games.items.push_back(Game{*small_number(f[1]), *game_kind(f[2]), f[3], f[4], *small_number(f[5]),
                                   *small_number(f[6]), *small_number(f[7]), f[8]});
    });
    return games;
}

}  // namespace site
