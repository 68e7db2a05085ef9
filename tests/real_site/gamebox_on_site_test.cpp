// The game box against the demo site over real HTTP: the online game of the catalogue
// plays from the site, its download fetches the movie through the real URL reader into
// the program folder, and the next start of the program plays that local copy.
#include <gtest/gtest.h>

#include <regex>

#include "tests/real_site/program_starts.h"
#include "tests/real_site/real_site_fixture.h"
#include "tests/site/raw_http.h"

namespace {

class GameBoxOnSite : public RealSiteTest {
protected:
    void SetUp() override { start_site(); }
};

TEST_F(GameBoxOnSite, TheOnlineGameDownloadsAndThenPlaysFromItsLocalCopy) {
    // The link the catalogue page makes for the online game, from what the site lists.
    const RawAnswer games = get(site->port(), "/game/games.asp");
    std::smatch game;
    ASSERT_TRUE(std::regex_search(games.body, game,
                                  std::regex("\"id\":201,\"kind\":\"online\",\"address\":\"([^\"]*)\",\"name\":\"([^\"]*)\"")))
        << games.body;
    const std::string movie = game[1].str(), name = game[2].str();
    ASSERT_EQ(movie, site_address() + "game/swf/stars.swf");
    const std::string link = "keluflash://201$$$" + movie + "$$$" + js_escape(name);

    const PlayResult first = play(GAMEBOX_PLAY, "game/",
                                  "start\n"
                                  "log\n"
                                  "nav Web1 " + link + "\n"
                                  "log\n"
                                  "click c_z(5)\n"
                                  "tick 1500\n"
                                  "log\n"
                                  "show lblCount\n"
                                  "show dl\n"
                                  "show lbca\n"
                                  "file app/date_d.dat\n");
    ASSERT_FALSE(first.timed_out);
    EXPECT_EQ(first.status, 0);
    const std::string identity = gamebox_identity(file_bytes(program_dir.file("config.ini")));
    ASSERT_NE(identity, "");
    std::vector<std::string> expected = gamebox_start_lines(identity, true);
    const std::vector<std::string> played_online = {
        "nav Web2 $Sgame/flash.htm?$Sgame/swf/stars.swf",
        "nav Webr $Sgame/app/flash_info.asp?id=201",
        "refresh Web3",
        // the download: done, its progress at the full size, and listed
        "refresh Web3",
        "lblCount visible=1 enabled=1 left=420 top=18 width=75 height=14 caption=\"游戏下载完毕!\" tooltip=\"\"",
        "dl visible=0 enabled=1 left=482 top=18 width=70 height=7 caption=\"\" tooltip=\"\"",
        "lbca visible=0 enabled=1 left=557 top=15 width=31 height=14 caption=\"100%\" tooltip=\"\"",
        js_escape(name) + "|201|201|1\\r\\n",
        "\\r\\n"};
    expected.insert(expected.end(), played_online.begin(), played_online.end());
    EXPECT_EQ(first.lines, expand(expected));
    const std::string site_movie = file_bytes(std::string(DEMO_SITE_WWW) + "/game/swf/stars.swf");
    ASSERT_NE(site_movie, "<none>");
    EXPECT_EQ(file_bytes(program_dir.file("flash/201.swf")), site_movie);

    // A new process on the same folder: the same link now plays the downloaded copy.
    const PlayResult second = play(GAMEBOX_PLAY, "game/", "start\nnav Web1 " + link + "\nlog\n");
    ASSERT_FALSE(second.timed_out);
    EXPECT_EQ(second.status, 0);
    expected = gamebox_start_lines(identity, false);
    for (const char* line : {"nav Web2 $P/app/flash.htm?201", "nav Webr $Sgame/app/flash_info.asp?id=201", "refresh Web3"})
        expected.emplace_back(line);
    EXPECT_EQ(second.lines, expand(expected));
}

}  // namespace
