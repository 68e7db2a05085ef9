// The main window as a whole, where the driver cannot see: every pane silent once its
// page begins to load.
#include <gtest/gtest.h>

#include "tests/gamebox/headless_game.h"

namespace {

// Each of the eight panes must be registered under its name and must be silent.
TEST(GameWindow, EveryPaneIsSilentOnceItsPageBeginsToLoad) {
    HeadlessGame game;
    for (const char* pane : {"Web1", "Web2", "Webr", "Web3", "Web4", "Web5", "adweb", "Web6"}) {
        const auto* browser = game.world.browsers.find(pane);
        ASSERT_NE(browser, nullptr) << pane;
        EXPECT_TRUE(browser->silent) << pane;
    }
}

// lc_Click(2) shows the third tab. Only that tab turns white, and current_list records its index.
TEST(GameWindow, TheListTabShownIsWhiteAndTheOthersGrey) {
    HeadlessGame game;
    game.window->lc_Click(2);
    EXPECT_EQ(game.window->lc[0]->BackColor, 0xF5F5F5u);
    EXPECT_EQ(game.window->lc[1]->BackColor, 0xF5F5F5u);
    EXPECT_EQ(game.window->lc[2]->BackColor, 0xFFFFFFu);
    EXPECT_EQ(game.window->current_list, 2);
}

// For a notification area of 20 by 10, the window search expects 19 × 9 = 171 moves. Every form
// must be unloaded after ttt_v.
TEST(GameWindow, QuittingRemovesTheTrayIconAndSweepsTheNotificationArea) {
    HeadlessGame game;
    EXPECT_EQ(game.world.tray.shown.tip, "Tornavi") << "the icon's tip is the window's caption";
    game.world.window_search.tray_area = Rect{0, 0, 20, 10};
    game.world.log.take();
    game.window->ttt_v();
    EXPECT_EQ(game.world.log.take(), std::vector<std::string>{"tray remove"});
    EXPECT_EQ(game.world.window_search.moves, 19L * 9L);
    for (forms::Form* form : game.app.forms()) EXPECT_FALSE(form->loaded()) << form->name();
}

// A downurl of "0" or "" only reports that there is no game. A kelujf link is stored with 0 as its
// last field and a keluflash link with 1, each without its trailing "/". An id that is a path, or
// a link that does not begin with a scheme, adds nothing and logs nothing.
TEST(Favourites, AddTheGameOfTheLastLinkAndSayItOnlyWhenItWasAdded) {
    struct Case {
        std::string downurl;
        std::string list;  // date_c.dat afterwards
        std::vector<std::string> log;
    };
    const Case cases[] = {
        {"0", "\r\n", {"msgbox ok none Tornavi | 当前没有游戏"}},
        {"", "\r\n", {"msgbox ok none Tornavi | 当前没有游戏"}},
        {"kelujf://5$$$u5$$$%u79EF%u5206/", "%u79EF%u5206|5|u5|0\r\n\r\n",
         {"refresh Web3", "balloon Tornavi提示: | %u79EF%u5206已添加到收藏!"}},
        {"keluflash://12$$$http://g.example/12.swf$$$Snake/", "Snake|12|http://g.example/12.swf|1\r\n\r\n",
         {"refresh Web3", "balloon Tornavi提示: | Snake已添加到收藏!"}},
        {"keluflash://../../x$$$u$$$Bad", "\r\n", {}},
        {"http://127.0.0.1/keluflash://1$$$u$$$n", "\r\n", {}},
    };
    // A fresh game for each case means every case starts from a favourites list of one empty line.
    for (const Case& c : cases) {
        SCOPED_TRACE(c.downurl);
        HeadlessGame game;
        game.world.log.take();
        game.window->downurl = c.downurl;
        game.window->shoucang();
        EXPECT_EQ(game.world.log.take(), c.log);
        EXPECT_EQ(game.folder.get("program/app/date_c.dat"), c.list);
    }
}

}  // namespace
