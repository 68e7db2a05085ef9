// The settings dialog, which the main menu opens on a page.
#include <gtest/gtest.h>

#include "common/config_file.h"
#include "platform/files.h"
#include "platform/profile.h"
#include "platform/forms/units.h"
#include "tests/gamebox/headless_game.h"

namespace {

struct GameSettings : ::testing::Test {
    GameSettings() { game.world.log.take(); }

    gamebox::BA2& open(int page) {
        gamebox::BA2& dialog = game.app.settings();
        dialog.Show();
        dialog.lc_Click(page);
        return dialog;
    }
    std::string option(const char* key) { return read_ini(config(), "S_q", key, "0"); }
    std::string config() { return files::join(game.world.platform.program_dir, "config.ini"); }
    std::vector<int> ticks(gamebox::BA2& dialog) {
        std::vector<int> values;
        for (auto& box : dialog.Check1) values.push_back(box->Value);
        return values;
    }

    HeadlessGame game;
};

TEST_F(GameSettings, AfterTheFirstStartEveryOptionButStartingWithTheSessionIsTickedAndOkStartsIt) {
    gamebox::BA2& dialog = open(1);
    EXPECT_EQ(ticks(dialog), (std::vector<int>{1, 0, 1, 1}));
    dialog.Check1[1]->Value = 1;
    dialog.cmdOK.Click();
    EXPECT_EQ(option("s_kai"), "2");
    EXPECT_EQ(option("s_size"), "2");
    EXPECT_EQ(option("s_pao"), "2");
    EXPECT_EQ(option("quit"), "2");
    EXPECT_EQ(game.world.log.take(), std::vector<std::string>{"autostart set Tornavi"});
    EXPECT_FALSE(dialog.loaded());
}

TEST_F(GameSettings, EachOptionIsWrittenAsTwoOrOneAndEveryShowingReadsThemAfresh) {
    gamebox::BA2& dialog = open(1);
    dialog.Check1[0]->Value = 0;
    dialog.Check1[2]->Value = 0;
    dialog.cmdApply.Click();
    EXPECT_EQ(option("s_size"), "1");
    EXPECT_EQ(option("s_pao"), "1");
    EXPECT_EQ(game.world.log.take(), std::vector<std::string>{"autostart remove Tornavi"});
    EXPECT_TRUE(dialog.loaded()) << "apply keeps the dialog open";
    dialog.cmdCancel.Click();
    profile::write_string("S_q", "quit", "1", config());
    profile::write_string("S_q", "s_size", "7", config());
    open(1);
    EXPECT_EQ(ticks(dialog), (std::vector<int>{1, 0, 0, 0})) << "only a stored 1 reads as off";
}

TEST_F(GameSettings, UntickingTheStartTakesTheEntryAwayAndApplyingAgainDoesSoHarmlessly) {
    gamebox::BA2& dialog = open(1);
    dialog.Check1[1]->Value = 1;
    dialog.cmdApply.Click();
    dialog.Check1[1]->Value = 0;
    dialog.cmdApply.Click();
    dialog.cmdApply.Click();
    EXPECT_EQ(option("s_kai"), "1");
    EXPECT_EQ(game.world.log.take(),
              (std::vector<std::string>{"autostart set Tornavi", "autostart remove Tornavi", "autostart remove Tornavi"}));
}

TEST_F(GameSettings, CancelAndTheCloseButtonWriteNothing) {
    const auto before = files::read(config());
    for (forms::Control* closer : {static_cast<forms::Control*>(&game.app.settings().cmdCancel),
                                   static_cast<forms::Control*>(&game.app.settings().guan)}) {
        gamebox::BA2& dialog = open(1);
        for (auto& box : dialog.Check1) box->Value = 1 - box->Value;
        closer->Click();
        EXPECT_FALSE(dialog.loaded()) << closer->name();
        EXPECT_EQ(files::read(config()), before) << closer->name();
    }
    EXPECT_TRUE(game.world.log.take().empty());
}

TEST_F(GameSettings, TheTabsSwitchThePageTheTitleAndTheMarker) {
    struct Case {
        int index;
        const char* title;
        bool about_shown;
        int marked;
    };
    const Case cases[] = {{0, "关于我们", true, 0}, {1, "软件设置", false, 1}, {7, "软件设置", false, 1}, {-1, "软件设置", false, 1}};
    gamebox::BA2& dialog = open(1);
    for (const Case& c : cases) {
        dialog.lc_Click(c.index);
        EXPECT_EQ(std::string(dialog.ni_name.shown_text()), c.title) << c.index;
        EXPECT_EQ(dialog.Pic2.Visible, c.about_shown) << c.index;
        EXPECT_EQ(dialog.pic4.Visible, !c.about_shown) << c.index;
        EXPECT_EQ(dialog.Im1.Left, 15);
        EXPECT_EQ(dialog.Im1.Top, dialog.lc[c.marked]->Top + 10) << c.index;
        EXPECT_EQ(dialog.lc[c.marked]->BackColor, 0xFFFFFFu) << c.index;
        EXPECT_EQ(dialog.lc[1 - c.marked]->BackColor, 0xF5F5F5u) << c.index;
    }
    dialog.lc[0]->Click();
    EXPECT_EQ(std::string(dialog.ni_name.shown_text()), "关于我们") << "a click on a tab switches too";
    EXPECT_EQ(dialog.lc[0]->shown_text(), "\r\n关于我们");
    EXPECT_EQ(dialog.lc[1]->Top, 33);
}

TEST_F(GameSettings, ThePartsFollowTheDialogsSize) {
    gamebox::BA2& dialog = open(1);
    dialog.set_size(forms::to_twips(500), forms::to_twips(400));
    EXPECT_EQ(dialog.guan.Left, 462);
    EXPECT_EQ(dialog.guan.Top, 5);
    EXPECT_EQ(dialog.Pic1.Width, 492);
    EXPECT_EQ(dialog.Pic1.Height, 365);
    EXPECT_EQ(dialog.Pic6.Height, 330);
    EXPECT_EQ(dialog.Pic3.Height, 328);
    EXPECT_EQ(dialog.Pic2.Left, 110);
    EXPECT_EQ(dialog.Pic2.Width, 382);
    EXPECT_EQ(dialog.Pic2.Height, 330);
    EXPECT_EQ(dialog.pic4.Left, dialog.Pic2.Left);
    EXPECT_EQ(dialog.pic4.Width, dialog.Pic2.Width);
    EXPECT_EQ(dialog.lc[0]->Width, 108);
}

TEST_F(GameSettings, TheBossKeyAndTheQuitRoutineCloseIt) {
    open(1);
    game.world.hot_key.press();
    EXPECT_FALSE(game.app.settings().loaded());
    game.world.hot_key.press();
    EXPECT_FALSE(game.app.settings().loaded()) << "the key brings the window back, not the dialog";
    open(0);
    game.window->ttt_v();
    EXPECT_FALSE(game.app.settings().loaded());
}

}  // namespace
