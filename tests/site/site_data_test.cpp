/*
 * Tests the parsers that turn the site's pipe-separated catalogue text into films with their
 * episodes and into games. Each parser returns the rows it accepted in items and one message per
 * refused line in skipped, so the tests check both lists. Episode lines join the latest accepted
 * film line above them. The last test loads the catalogue files shipped with the site and requires
 * them to parse with nothing skipped.
 */
#include "site/server/site_data.h"

#include <gtest/gtest.h>

#include <fstream>
#include <iterator>

namespace site {
namespace {

// The cases accept up to nine digits, leading zeros included ("000000007" is 7), and refuse ten
// digits, signs, spaces on either side, decimal points, hex prefixes, letters and the empty
// string.
TEST(SmallNumber, TakesOnlyPlainDigitsThatFit) {
    const struct {
        const char* text;
        std::optional<int> value;
    } cases[] = {{"0", 0},           {"12", 12},          {"000000007", 7},      {"999999999", 999999999},
                 {"1000000000", {}}, {"99999999999999", {}}, {"", {}},         {"-1", {}},
                 {"+1", {}},         {" 1", {}},          {"1 ", {}},            {"1.5", {}},
                 {"0x10", {}},       {"abc", {}}};
    // Streaming c.text names the failing case in the report.
    for (const auto& c : cases) EXPECT_EQ(small_number(c.text), c.value) << c.text;
}

TEST(ReadFilms, EpisodesBelongToTheFilmAbove) {
    // The input mixes CRLF and LF endings and holds a comment and a blank line; the episode after
    // the blank line still joins film 7, the latest film line above it.
    const auto films = read_films(
        "# comment\r\n"
        "film|7|晚风|剧情|一段话\r\n"
        "episode|1|1|第1集|qvod|media/qvod/7-1.webm\r\n"
        "\r\n"
        "episode|2|5|第5集|html5|media/web/7-5.webm\n"
        "film|8|晨雾|纪录|另一段话\n");
    ASSERT_EQ(films.items.size(), 2u);
    EXPECT_TRUE(films.skipped.empty());
    const Film& first = films.items[0];
    EXPECT_EQ(first.id, 7);
    EXPECT_EQ(first.name, "晚风");
    ASSERT_EQ(first.episodes.size(), 2u);
    // The fields after "episode" are source, number, title, kind and media, so "2|5|第5集|html5|…"
    // gives source 2 and number 5.
    EXPECT_EQ(first.episodes[1].source, 2);
    EXPECT_EQ(first.episodes[1].number, 5);
    EXPECT_EQ(first.episodes[1].kind, "html5");
    EXPECT_EQ(first.episodes[1].media, "media/web/7-5.webm");
    // Film 8 has no episode lines after it, so its list stays empty.
    EXPECT_TRUE(films.items[1].episodes.empty());
}

// Every line that would break a link or an answer is left out and named, and the
// episodes of a film line that was left out do not slip to the film before it.
TEST(ReadFilms, SkipsLinesThatWouldBreakLinksOrAnswers) {
    // The refused lines are a non-numeric id, a name holding '-' or '$', an empty name, a film
    // with four fields, an episode with no film before it, and an unknown record word.
    const char* bad_lines[] = {
        "film|x|晚风|剧情|话",
        "film|7|晚-风|剧情|话",
        "film|7|晚$风|剧情|话",
        "film|7||剧情|话",
        "film|7|晚风|剧情",
        "episode|1|1|第1集|qvod|media/a.webm",
        "movie|7|晚风|剧情|话",
    };
    for (const char* line : bad_lines) {
        // Each bad line is followed by a good episode; items staying empty shows that the episode
        // was attached to no film.
        const auto films = read_films(std::string(line) + "\nepisode|1|1|第1集|qvod|media/a.webm\n");
        EXPECT_TRUE(films.items.empty()) << line;
        ASSERT_FALSE(films.skipped.empty()) << line;
        EXPECT_EQ(films.skipped[0].rfind("line 1: ", 0), 0u) << line;
    }
    // The refused episodes have a non-numeric number, a '$' in the title, an empty kind, an
    // absolute or '..' media path, empty media, or a missing field.
    const char* bad_episodes[] = {
        "episode|1|x|第1集|qvod|media/a.webm",  "episode|1|1|第$1集|qvod|media/a.webm",
        "episode|1|1|第1集||media/a.webm",      "episode|1|1|第1集|qvod|/etc/passwd",
        "episode|1|1|第1集|qvod|../outside.webm", "episode|1|1|第1集|qvod|",
        "episode|1|1|第1集|qvod",
    };
    for (const char* line : bad_episodes) {
        const auto films = read_films(std::string("film|7|晚风|剧情|话\n") + line + "\n");
        ASSERT_EQ(films.items.size(), 1u) << line;
        EXPECT_TRUE(films.items[0].episodes.empty()) << line;
        ASSERT_EQ(films.skipped.size(), 1u) << line;
        EXPECT_EQ(films.skipped[0].rfind("line 2: ", 0), 0u) << line;
    }
}

TEST(ReadGames, ReadsKindsAndSkipsBadLines) {
    // Only the first three lines are valid; the other six show that an unknown kind, a key with
    // capitals or '..', a '$' in the name, a non-numeric width and a missing last field each cost
    // their line.
    const auto games = read_games(
        "game|1|online|stars|星|550|400|24|说明\n"
        "game|2|site|blocks|积木|550|400|24|说明\n"
        "game|3|points|keys|键|550|400|24|说明\n"
        "game|4|other|keys|键|550|400|24|说明\n"
        "game|5|site|Blocks|积木|550|400|24|说明\n"
        "game|6|site|../x|积木|550|400|24|说明\n"
        "game|7|site|blocks|积$木|550|400|24|说明\n"
        "game|8|site|blocks|积木|wide|400|24|说明\n"
        "game|9|site|blocks|积木|550|400|24\n");
    ASSERT_EQ(games.items.size(), 3u);
    EXPECT_EQ(games.items[0].kind, GameKind::online);
    EXPECT_EQ(games.items[1].kind, GameKind::site);
    EXPECT_EQ(games.items[2].kind, GameKind::points);
    EXPECT_EQ(games.items[2].key, "keys");
    EXPECT_EQ(games.items[2].width, 550);
    // Six refused lines give six messages.
    EXPECT_EQ(games.skipped.size(), 6u);
}

// Reads a data file whole, in binary so CR bytes reach the parser unchanged; a missing file gives
// an empty string, which then fails the item checks below.
std::string shipped(const std::string& name) {
    std::ifstream in(std::string(SITE_DATA_DIR) + "/" + name, std::ios::binary);
    return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

// The catalogues the site ships load whole: a slip in them would silently drop a film.
TEST(ShippedCatalogues, LoadWithoutSkippedLines) {
    const auto films = read_films(shipped("films.txt"));
    // The message after << is built only when the check fails, so at(0) runs only when skipped
    // holds a line.
    EXPECT_TRUE(films.skipped.empty()) << films.skipped.at(0);
    EXPECT_FALSE(films.items.empty());
    for (const Film& film : films.items) {
        EXPECT_FALSE(film.episodes.empty()) << film.name;
        // The program reopens a network task in its player exactly when the link holds "qvod".
        for (const Episode& e : film.episodes)
            EXPECT_EQ(e.media.find("qvod") != std::string::npos, e.kind == "qvod") << film.name << " " << e.title;
    }
    const auto games = read_games(shipped("games.txt"));
    EXPECT_TRUE(games.skipped.empty()) << games.skipped.at(0);
    // The games file is expected to hold exactly three entries.
    EXPECT_EQ(games.items.size(), 3u);
}

}  // namespace
}  // namespace site
