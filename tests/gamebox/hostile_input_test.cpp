// Links and lists that name files outside the program's folders: a game id that is not a
// number never reaches a file path, so a game file beside the program folder is neither
// played, nor deleted, nor taken for a download; the game still plays online.
#include <gtest/gtest.h>

#include "tests/gamebox/headless_game.h"

namespace {

class HostileInput : public testing::Test {
protected:
    HostileInput() {
        // P/flash/../../x.swf is this file, beside the program folder.
        game.folder.put("x.swf", "not the program's");
        game.world.log.take();
    }
    void expect_outside_untouched() {
        EXPECT_EQ(game.folder.entries(), (std::vector<std::string>{"program", "x.swf"}));
        EXPECT_EQ(game.folder.get("x.swf"), "not the program's");
    }
    HeadlessGame game;
};

TEST_F(HostileInput, AGameLinkWithAPathForAnIdPlaysOnlineAndIsNotListed) {
    const std::string link = "keluflash://../../x$$$http://g.example/x.swf$$$../";
    game.window->Web1.Navigate(link);
    const auto log = game.world.log.take();
    ASSERT_FALSE(log.empty());
    EXPECT_EQ(log[0], "nav Web2 http://site.invalid/game/flash.htm?http://g.example/x.swf");
    EXPECT_EQ(game.window->downurl, link) << "the link is kept as received, its last \"/\" too";
    EXPECT_EQ(game.folder.get("program/app/date_n.dat"), "\r\n");
    expect_outside_untouched();
}

TEST_F(HostileInput, ADownloadsEntryWithAPathForAnIdIsNeitherPlayedNorDeleted) {
    game.folder.put("program/app/date_d.dat", "..|../../x|../../x|1\r\n..|../../x|../../x|1\r\n");
    game.window->lc_Click(2);
    game.window->Web3.Navigate("delk://1");
    EXPECT_EQ(game.folder.get("program/app/date_d.dat"), "..|../../x|../../x|1\r\n");
    game.world.log.take();
    game.window->Web3.Navigate("open://1");
    const auto log = game.world.log.take();
    ASSERT_FALSE(log.empty());
    EXPECT_EQ(log[0], "msgbox ok none Tornavi | 当前下载的游戏文件不存在，可能已经被你删除。");
    EXPECT_EQ(game.folder.get("program/app/date_d.dat"), "\r\n");
    expect_outside_untouched();
}

}  // namespace
