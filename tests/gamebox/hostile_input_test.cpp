// Links and lists that name files outside the program's folders: a game id that is not a
// number never reaches a file path, so a game file beside the program folder is neither
// played, nor deleted, nor taken for a download; the game still plays online. Lists
// with huge lines, binary garbage and more records than their limit are read without
// harm and keep their limit.
#include <gtest/gtest.h>

#include <filesystem>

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

TEST_F(HostileInput, ANameOfDotsTakesNoScreenshot) {
    game.window->Web1.Navigate("keluflash://5$$$five$$$..");
    game.world.log.take();
    game.window->c_z_Click(4);
    EXPECT_EQ(game.world.log.take(), std::vector<std::string>{"msgbox ok none Tornavi | 游戏错误，无法完成截图！"});
    EXPECT_FALSE(std::filesystem::exists(game.folder / "program/Desktop")) << "the name is refused before any folder";
    expect_outside_untouched();
}

TEST(HostileLists, HugeLinesGarbageAndLongListsAreShownAndKeepTheirLimit) {
    std::string recent = std::string(1 << 20, 'x') + "|1|u|1\r\n";
    for (int i = 0; i < 4096; ++i) recent += static_cast<char>((i * 131 + 7) & 0xFF);
    recent += "\r\n";
    for (int i = 2; i <= 2001; ++i) recent += "g|" + std::to_string(i) + "|u|1\r\n";
    HeadlessGame game;
    game.folder.put("program/app/date_n.dat", recent);
    game.window->render_list(gamebox::GameList::recent);
    EXPECT_NE(game.folder.get("program/app/n.htm").find("<li><a href=open://2003>"), std::string::npos);
    game.window->Web1.Navigate("keluflash://77$$$u77$$$New");
    const std::string after = game.folder.get("program/app/date_n.dat");
    EXPECT_EQ(after.rfind("New|77|u77|1\r\n", 0), 0u);
    std::size_t lines = 0;
    for (std::size_t at = 0; (at = after.find("\r\n", at)) != std::string::npos; at += 2) ++lines;
    EXPECT_LE(lines, 101u) << "the new record and what the 100 lines read kept";
    EXPECT_NE(after.find(std::string(1 << 20, 'x') + "|1|u|1\r\n"), std::string::npos);
    EXPECT_EQ(after.find("g|2001|u|1"), std::string::npos) << "records past the lines read are gone";
}

}  // namespace
