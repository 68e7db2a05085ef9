/*
 * Turns the site's catalogues and request parameters into answer strings. The programs get plain
 * text joined by "$" or "====", the site's pages get JSON, and the info page is built as HTML.
 * json_text and html_text escape catalogue text for those two formats. Request numbers go through
 * small_number, and any failure falls back to a fixed answer: "1", nullopt, or the "none"
 * paragraph. Addresses are built by appending relative paths to a base that ends in "/".
 */
#include "site/server/answers.h"

#include <algorithm>

namespace site {
namespace {

// Identities longer than this many bytes are cut before they are logged.
constexpr std::size_t max_identity = 120;

std::string json_text(std::string_view text) {
    static constexpr char hex[] = "0123456789abcdef";
    std::string out = "\"";
    for (const char c : text) {
        const auto byte = static_cast<unsigned char>(c);
        // Quote and backslash get a backslash. Bytes of 0x80 and above pass unchanged, so UTF-8
        // names stay as they are.
        if (c == '"' || c == '\\') {
            out += '\\';
            out += c;
        } else if (byte < 0x20) {
            out += "\\u00";
            out += hex[byte >> 4];
            out += hex[byte & 15];
        } else {
            out += c;
        }
    }
    return out + "\"";
}

// Escapes the five characters that could open a tag, start an entity or end a quoted attribute.
std::string html_text(std::string_view text) {
    std::string out;
    for (const char c : text) {
        switch (c) {
        case '&': out += "&amp;"; break;
        case '<': out += "&lt;"; break;
        case '>': out += "&gt;"; break;
        case '"': out += "&quot;"; break;
        case '\'': out += "&#39;"; break;
        default: out += c;
        }
    }
    return out;
}

std::string movie_address(const Game& game, std::string_view game_address) {
    return std::string(game_address) + "swf/" + game.key + ".swf";
}

const char* kind_word(GameKind kind) {
    switch (kind) {
    case GameKind::online: return "online";
    case GameKind::site: return "site";
    case GameKind::points: return "points";
    }
    // Reached only for a value outside the three enumerators.
    return "";
}

}  // namespace

std::string episode_answer(const std::vector<Film>& films, std::string_view id, std::string_view source,
                           std::string_view episode, std::string_view video_address) {
    // A missing parameter arrives as an empty string, which small_number rejects, so the answer is
    // "1".
    const auto film_id = small_number(id), source_no = small_number(source), episode_no = small_number(episode);
    if (!film_id || !source_no || !episode_no) return "1";
    const auto film = std::find_if(films.begin(), films.end(), [&](const Film& f) { return f.id == *film_id; });
    if (film == films.end()) return "1";
    for (const Episode& e : film->episodes)
        if (e.source == *source_no && e.number == *episode_no)
            return e.title + "$" + std::string(video_address) + e.media + "$" + e.kind;
    return "1";
}

std::string manifest_answer(Section section, ManifestSwitches switches) {
    // The ads switch fills every flag field with the same value. With ads on and no upgrade, the
    // video manifest is "1====1====1====6.0" and the game manifest is "1====1====3.0".
    const std::string flag = switches.ads ? "1" : "0";
    if (section == Section::video)
        return flag + "====" + flag + "====" + flag + "====" + (switches.upgrade ? "6.1" : "6.0");
    return flag + "====" + flag + "====" + (switches.upgrade ? "3.1" : "3.0");
}

std::string statistics_line(Section section, std::string_view identity, std::time_t now) {
    // gmtime_r gives UTC. The stamp has 20 characters, so it fits the 32-byte buffer with its
    // terminator.
    std::tm utc{};
    gmtime_r(&now, &utc);
    char stamp[32];
    std::strftime(stamp, sizeof stamp, "%Y-%m-%dT%H:%M:%SZ", &utc);
    std::string id(identity.substr(0, max_identity));
    // Control bytes and DEL become '?', so an identity holding "\n" cannot start a second log
    // line.
    std::replace_if(id.begin(), id.end(), [](char c) { return static_cast<unsigned char>(c) < 0x20 || c == 0x7f; }, '?');
    return std::string(stamp) + (section == Section::video ? " video " : " game ") + id + "\n";
}

std::string films_json(const std::vector<Film>& films) {
    std::string out = "[";
    for (const Film& film : films) {
        // A size above 1 means at least one item follows "[", so a comma is needed first.
        if (out.size() > 1) out += ",";
        out += "{\"id\":" + std::to_string(film.id) + ",\"name\":" + json_text(film.name) +
               ",\"genre\":" + json_text(film.genre) + ",\"blurb\":" + json_text(film.blurb) + ",\"episodes\":[";
        for (std::size_t i = 0; i < film.episodes.size(); ++i) {
            const Episode& e = film.episodes[i];
            // Episodes leave out their media path, and every element but the first gets a leading
            // comma.
            out += (i ? ",{" : "{") + std::string("\"source\":") + std::to_string(e.source) +
                   ",\"episode\":" + std::to_string(e.number) + ",\"title\":" + json_text(e.title) +
                   ",\"kind\":" + json_text(e.kind) + "}";
        }
        out += "]}";
    }
    return out + "]";
}

std::string games_json(const std::vector<Game>& games, std::string_view game_address) {
    std::string out = "[";
    for (const Game& game : games) {
        if (out.size() > 1) out += ",";
        // A site game's address is its bare key; online and points games get their movie's full
        // address.
        const std::string address = game.kind == GameKind::site ? game.key : movie_address(game, game_address);
        // kind_word's output goes between literal quotes without json_text, because its three
        // words have nothing to escape.
        out += "{\"id\":" + std::to_string(game.id) + ",\"kind\":\"" + kind_word(game.kind) +
               "\",\"address\":" + json_text(address) + ",\"name\":" + json_text(game.name) +
               ",\"width\":" + std::to_string(game.width) + ",\"height\":" + std::to_string(game.height) +
               ",\"size_kb\":" + std::to_string(game.size_kb) + ",\"description\":" + json_text(game.description) +
               "}";
    }
    return out + "]";
}

std::optional<std::string> app_page_target(const std::vector<Game>& games, std::string_view key,
                                           std::string_view game_address) {
    // The key must match exactly. Returning nullopt makes the app.asp handler answer 404.
    const auto game = std::find_if(games.begin(), games.end(), [&](const Game& g) { return g.key == key; });
    if (game == games.end()) return std::nullopt;
    return std::string(game_address) + "flash.htm?" + movie_address(*game, game_address);
}

std::string game_info_page(const std::vector<Game>& games, std::string_view id) {
    const auto number = small_number(id);
    // The number is checked inside the predicate, so an id that is not a number matches no game
    // and gives the "none" body.
    const auto game = std::find_if(games.begin(), games.end(), [&](const Game& g) { return number && g.id == *number; });
    std::string body;
    if (game == games.end()) {
        body = "<p class=\"none\">暂无这款游戏的介绍。</p>";
    } else {
        body = "<h1>" + html_text(game->name) + "</h1><dl><dt>画面</dt><dd>" + std::to_string(game->width) + " × " +
               std::to_string(game->height) + "</dd><dt>大小</dt><dd>" + std::to_string(game->size_kb) +
               " KB</dd></dl><p>" + html_text(game->description) + "</p>";
        if (game->kind == GameKind::points) body += "<p class=\"points\">积分游戏：成绩计入积分榜。</p>";
    }
    // The page is served from /game/app/, so "../css/info.css" resolves to /game/css/info.css.
    // oncontextmenu returns false, which turns off the page's right-click menu.
    return "<!DOCTYPE html><html lang=\"zh-CN\"><head><meta charset=\"utf-8\"><title>游戏介绍</title>"
           "<link rel=\"stylesheet\" href=\"../css/info.css\"></head><body oncontextmenu=\"return false\">" +
           body + "<p class=\"tip\">小提示：点击游戏画面后再用键盘操作。</p></body></html>";
}

}  // namespace site
