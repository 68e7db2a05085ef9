// The settings dialog, which the main menu opens on a page.
#include <gtest/gtest.h>

#include "common/config_file.h"
#include "platform/files.h"
#include "platform/profile.h"
#include "platform/forms/units.h"
#include "tests/gamebox/headless_game.h"

namespace {

// Every test gets a fresh HeadlessGame, with the log emptied of what its start-up wrote.
struct GameSettings : ::testing::Test {
    GameSettings() { game.world.log.take(); }

    // Gets the one settings dialog from the app, shows it and picks a page through `lc_Click`: 1
    // is the settings page and 0 the about page, as the tab test below shows.
    gamebox::BA2& open(int page) {
        gamebox::BA2& dialog = game.app.settings();
        dialog.Show();
        dialog.lc_Click(page);
        return dialog;
    }
    // Reads a key of section "S_q" in config.ini in the program folder; a missing key reads as
    // "0".
    std::string option(const char* key) { return read_ini(config(), "S_q", key, "0"); }
    std::string config() { return files::join(game.world.platform.program_dir, "config.ini"); }
    // The `Value` of each `Check1` box, in the order of the boxes.
    std::vector<int> ticks(gamebox::BA2& dialog) {
        std::vector<int> values;
        for (auto& box : dialog.Check1) values.push_back(box->Value);
        return values;
    }

    HeadlessGame game;
};

// From the values written in these tests, box 0 is `s_size`, box 1 `s_kai`, box 2 `s_pao` and box
// 3 `quit`. Ticking box 1 and pressing OK writes "2" for all four, asks for autostart and unloads
// the dialog.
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

// Unticking boxes 0 and 2 and applying writes "1" to `s_size` and `s_pao`. The dialog stays open,
// and autostart is removed because box 1 was still unticked.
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
    // Writes to the file behind the dialog's back. Reopening then reads `quit=1` as unticked and
    // `s_size=7` as ticked, which gives {1, 0, 0, 0}.
    profile::write_string("S_q", "quit", "1", config());
    profile::write_string("S_q", "s_size", "7", config());
    open(1);
    EXPECT_EQ(ticks(dialog), (std::vector<int>{1, 0, 0, 0})) << "only a stored 1 reads as off";
}

// The third apply removes an entry that is already gone. It still logs a removal and raises
// nothing, and `s_kai` stays "1".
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

// Both closers are taken before the loop. Each pass reopens the dialog, flips every box and closes
// it, and the config file's bytes must stay what they were.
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

// `about_shown` tells which picture box shows, and `marked` tells which tab is highlighted and
// carries the marker.
TEST_F(GameSettings, TheTabsSwitchThePageTheTitleAndTheMarker) {
    struct Case {
        int index;
        const char* title;
        bool about_shown;
        int marked;
    };
    // Indexes 7 and -1 lie outside the two tabs and fall back to the settings page, just as index
    // 1 does.
    const Case cases[] = {{0, "关于我们", true, 0}, {1, "软件设置", false, 1}, {7, "软件设置", false, 1}, {-1, "软件设置", false, 1}};
    gamebox::BA2& dialog = open(1);
    for (const Case& c : cases) {
        dialog.lc_Click(c.index);
        EXPECT_EQ(std::string(dialog.ni_name.shown_text()), c.title) << c.index;
        EXPECT_EQ(dialog.Pic2.Visible, c.about_shown) << c.index;
        EXPECT_EQ(dialog.pic4.Visible, !c.about_shown) << c.index;
        EXPECT_EQ(dialog.Im1.Left, 15);
        // The marker keeps `Left` at 15 and sits 10 pixels below the top of the marked tab.
        EXPECT_EQ(dialog.Im1.Top, dialog.lc[c.marked]->Top + 10) << c.index;
        EXPECT_EQ(dialog.lc[c.marked]->BackColor, 0xFFFFFFu) << c.index;
        EXPECT_EQ(dialog.lc[1 - c.marked]->BackColor, 0xF5F5F5u) << c.index;
    }
    dialog.lc[0]->Click();
    EXPECT_EQ(std::string(dialog.ni_name.shown_text()), "关于我们") << "a click on a tab switches too";
    EXPECT_EQ(dialog.lc[0]->shown_text(), "\r\n关于我们");
    EXPECT_EQ(dialog.lc[1]->Top, 33);
}

// The size is given in twips made from 500 × 400 pixels, while the parts are read in pixels. For
// example Pic1 is 492 wide, 8 less than the dialog, and Pic2 starts at 110 with a width of 382, so
// it ends at 492 as Pic1 does.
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

// The first press of the hot key closes the dialog. The second press must not bring it back. After
// that, `ttt_v` closes a dialog that was opened on page 0.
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

// At 300 × 200 the dialog is painted from the surface of `ppt[0]`. Corner points map one to one,
// and the right side and bottom are shifted: x 295 reads x 95, 200 less, and y 195 reads y 128, 67
// less. Points along an edge, such as (150, 190), read from inside the stretched strip.
TEST_F(GameSettings, IsPaintedFromTheMainWindowsSkinWithRoundCorners) {
    gamebox::BA2& dialog = open(1);
    dialog.set_size(forms::to_twips(300), forms::to_twips(200));
    const forms::Image& frame = game.window->ppt[0]->surface;
    ASSERT_EQ(dialog.surface.width, 300);
    ASSERT_EQ(dialog.surface.height, 200);
    // Corners are copied as they are; edges and title are stretched along their length.
    struct Case {
        int x, y, sx, sy;
    };
    const Case cases[] = {{5, 5, 5, 5},     {69, 29, 69, 29},   {295, 5, 95, 5},     {5, 195, 5, 128},
                          {295, 195, 95, 128}, {5, 100, 5, 30}, {290, 100, 90, 30}, {150, 190, 35, 123}};
    for (const Case& c : cases)
        EXPECT_EQ(dialog.surface.at(c.x, c.y), frame.at(c.sx, c.sy)) << c.x << "," << c.y;
    EXPECT_EQ(game.world.windows.region_form, "BA2");
    // The region handed to the window system is one pixel wider than the 300-pixel dialog.
    EXPECT_EQ(game.world.windows.region.width, 301) << "the region's right edge is outside it";
}

TEST_F(GameSettings, TheCloseButtonLightsUnderThePointerAndHoldsItUntilItLeaves) {
    gamebox::BA2& dialog = open(1);
    // True when the 33 × 19 close button equals the block of the skin strip `strip` that starts at
    // x 93.
    auto face_of = [&](int strip) {
        const forms::Image& source = game.window->ppt[strip]->surface;
        for (int y = 0; y < 19; ++y)
            for (int x = 0; x < 33; ++x)
                if (!(dialog.guan.surface.at(x, y) == source.at(93 + x, y))) return false;
        return true;
    };
    EXPECT_TRUE(face_of(1));
    ASSERT_FALSE(face_of(2)) << "the two faces differ";
    // A point inside the button shows the lit face and captures the mouse. The next move, at x 40,
    // beyond its 33 pixels, restores the plain face and releases the capture.
    dialog.guan.MouseMove({forms::MouseButton::none, 0, 10, 10});
    EXPECT_TRUE(face_of(2));
    EXPECT_EQ(game.world.windows.capture, "guan");
    dialog.guan.MouseMove({forms::MouseButton::none, 0, 40, 10});
    EXPECT_TRUE(face_of(1));
    EXPECT_EQ(game.world.windows.capture, "");
}

// With the mouse captured, a move without a button does nothing. A move with the left button
// starts the window drag and releases the capture first.
TEST_F(GameSettings, ItIsDraggedByItsBackgroundWithTheLeftButtonOnly) {
    gamebox::BA2& dialog = open(1);
    game.world.windows.set_capture(dialog);
    dialog.MouseMove({forms::MouseButton::none, 0, 50, 50});
    EXPECT_TRUE(game.world.log.take().empty());
    dialog.MouseMove({forms::MouseButton::left, 0, 50, 50});
    EXPECT_EQ(game.world.log.take(), std::vector<std::string>{"drag BA2"});
    EXPECT_EQ(game.world.windows.capture, "");
}

}  // namespace
