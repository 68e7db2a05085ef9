/*
 * Checks the server's answer builders directly, on catalogues parsed from pipe-separated text,
 * with no network involved. Films and games are read once into shared vectors. Each test feeds
 * them, with a base address, to one builder and compares the text, JSON or HTML that comes back.
 * Tables of cases cover each builder's refusals: unknown ids, missing fields, out-of-range
 * numbers, and characters that must be escaped.
 */
#include "site/server/answers.h"

#include <gtest/gtest.h>

namespace site {
namespace {

// Film 12 has two sources, the first with two episodes and the second with one; film 13 has none.
// Each episode line gives source, episode, title, kind and a path under the video address.
const std::vector<Film> films = read_films(
                                    "film|12|晚风|剧情|话\n"
                                    "episode|1|1|第1集|qvod|media/qvod/12-1-1.webm\n"
                                    "episode|1|2|第2集|qvod|media/qvod/12-1-2.webm\n"
                                    "episode|2|1|备用源|html5|media/web/12-2-1.webm\n"
                                    "film|13|晨雾|纪录|话\n")
                                    .items;

// The programs ask for a film's first episode, and for the neighbours of the one playing.
TEST(EpisodeAnswer, NamesTheEpisodeOrSaysThereIsNone) {
    const std::string video = "http://127.0.0.1:9/video/";
    // Every refusal below answers the same text 1 that an episode past the end gets. A found
    // episode answers title, video base plus path, and kind, joined by $.
    const struct {
        const char *id, *source, *episode, *answer;
    } cases[] = {
        {"12", "1", "1", "第1集$http://127.0.0.1:9/video/media/qvod/12-1-1.webm$qvod"},
        {"12", "1", "2", "第2集$http://127.0.0.1:9/video/media/qvod/12-1-2.webm$qvod"},
        {"12", "2", "1", "备用源$http://127.0.0.1:9/video/media/web/12-2-1.webm$html5"},
        {"12", "1", "3", "1"},   // past the last episode
        {"12", "1", "0", "1"},   // before the first
        {"12", "3", "1", "1"},   // no such source
        {"13", "1", "1", "1"},   // a film without episodes
        {"99", "1", "1", "1"},   // no such film
        {"12", "", "", "1"},     // fields missing
        {"", "1", "1", "1"},
        {"12", "1", "2147483648", "1"},  // larger than any number a link can carry
        {"12", "1", "-1", "1"},
        {"12abc", "1", "1", "1"},
    };
    // For example, film 12, source 1, episode 2 gives the second title, then video followed by
    // media/qvod/12-1-2.webm, then qvod.
    for (const auto& c : cases)
        EXPECT_EQ(episode_answer(films, c.id, c.source, c.episode, video), c.answer)
            << c.id << " " << c.source << " " << c.episode;
}

// Video answers four fields and game three, joined by ====. The first switch turns every leading 0
// into 1. The second raises the version, 6.0 to 6.1 for video and 3.0 to 3.1 for game.
TEST(ManifestAnswer, EachProgramReadsItsOwnFields) {
    const struct {
        Section section;
        ManifestSwitches switches;
        const char* answer;
    } cases[] = {
        {Section::video, {}, "0====0====0====6.0"},
        {Section::video, {true, false}, "1====1====1====6.0"},
        {Section::video, {false, true}, "0====0====0====6.1"},
        {Section::game, {}, "0====0====3.0"},
        {Section::game, {true, true}, "1====1====3.1"},
    };
    for (const auto& c : cases) EXPECT_EQ(manifest_answer(c.section, c.switches), c.answer);
}

TEST(StatisticsLine, OneLinePerRequestWhateverTheIdentity) {
    const std::time_t noon = 1'700'000'000;  // 2023-11-14 22:13:20 UTC
    EXPECT_EQ(statistics_line(Section::video, "00-1A-2B-3C-4D-5E", noon), "2023-11-14T22:13:20Z video 00-1A-2B-3C-4D-5E\n");
    EXPECT_EQ(statistics_line(Section::game, "a\r\nb\tc\x7f", noon), "2023-11-14T22:13:20Z game a??b?c?\n");
    EXPECT_EQ(statistics_line(Section::game, "", noon), "2023-11-14T22:13:20Z game \n");
    // 5000 x characters come out as 120, while the rest of the line is unchanged.
    EXPECT_EQ(statistics_line(Section::game, std::string(5000, 'x'), noon).size(),
              std::string("2023-11-14T22:13:20Z game \n").size() + 120);
}

TEST(FilmsJson, QuotesEveryTextItCarries) {
    const auto quoted = read_films("film|1|引\"号\\|类|第一行\x01\nepisode|0|3|题|qvod|m.webm\n").items;
    EXPECT_EQ(films_json(quoted),
              "[{\"id\":1,\"name\":\"引\\\"号\\\\\",\"genre\":\"类\",\"blurb\":\"第一行\\u0001\","
              "\"episodes\":[{\"source\":0,\"episode\":3,\"title\":\"题\",\"kind\":\"qvod\"}]}]");
    EXPECT_EQ(films_json({}), "[]");
}

// Three games, one of each kind. Game 201's name and description hold <, >, quotes and &, so
// escaping shows in both the JSON and the HTML.
const std::vector<Game> games = read_games(
                                    "game|201|online|stars|星<空>|550|400|24|接住\"星光\"&玩\n"
                                    "game|202|site|blocks|积木|550|400|30|消除\n"
                                    "game|203|points|keys|方向|320|240|12|走迷宫\n")
                                    .items;

// Online and points games get an address under swf/ with .swf appended; a site game carries only
// its bare name.
TEST(GamesJson, CarriesWhatEachKindOfLinkNeeds) {
    const std::string json = games_json(games, "http://127.0.0.1:9/game/");
    EXPECT_NE(json.find("{\"id\":201,\"kind\":\"online\",\"address\":\"http://127.0.0.1:9/game/swf/stars.swf\""),
              std::string::npos);
    EXPECT_NE(json.find("{\"id\":202,\"kind\":\"site\",\"address\":\"blocks\""), std::string::npos);
    EXPECT_NE(json.find("{\"id\":203,\"kind\":\"points\",\"address\":\"http://127.0.0.1:9/game/swf/keys.swf\""),
              std::string::npos);
    EXPECT_NE(json.find("\"description\":\"接住\\\"星光\\\"&玩\""), std::string::npos);
}

// Both kinds shown lead to flash.htm with the swf address as its query. An empty name, or one with
// a path part, finds nothing.
TEST(AppPageTarget, SendsASiteGameToTheGamePage) {
    const std::string game = "http://127.0.0.1:9/game/";
    EXPECT_EQ(app_page_target(games, "blocks", game),
              "http://127.0.0.1:9/game/flash.htm?http://127.0.0.1:9/game/swf/blocks.swf");
    EXPECT_EQ(app_page_target(games, "stars", game),
              "http://127.0.0.1:9/game/flash.htm?http://127.0.0.1:9/game/swf/stars.swf");
    EXPECT_EQ(app_page_target(games, "", game), std::nullopt);
    EXPECT_EQ(app_page_target(games, "../blocks", game), std::nullopt);
}

// Only game 203, the points kind, gets the points-game line. Any id that is not exactly a known
// number, including one with a sign or trailing letters, gets the not-found text.
TEST(GameInfoPage, ShowsTheGameWithItsTextsEscaped) {
    const std::string page = game_info_page(games, "201");
    EXPECT_NE(page.find("<h1>星&lt;空&gt;</h1>"), std::string::npos);
    EXPECT_NE(page.find("550 × 400"), std::string::npos);
    EXPECT_NE(page.find("接住&quot;星光&quot;&amp;玩"), std::string::npos);
    EXPECT_EQ(page.find("积分游戏"), std::string::npos);
    EXPECT_NE(game_info_page(games, "203").find("积分游戏"), std::string::npos);
    for (const char* unknown : {"", "999", "abc", "201x", "-201"})
        EXPECT_NE(game_info_page(games, unknown).find("暂无这款游戏的介绍"), std::string::npos) << unknown;
}

}  // namespace
}  // namespace site
