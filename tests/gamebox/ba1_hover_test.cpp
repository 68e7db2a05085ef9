// Buttons under the pointer: the cell each shows, read from its pixels against the skin's
// strips, the mouse held while inside, and the tooltip panel under the caption buttons.
#include <gtest/gtest.h>

#include <string>

#include "tests/gamebox/headless_game.h"
#include "tests/support/window_checks.h"

namespace {

using gamebox::BA1;

// Which ppt strip to look in, and the top-left of the cell within it.
struct Block {
    int strip, x, y;
};

// The button shows the block at (x, y) of ppt(strip), as far as the button reaches.
testing::AssertionResult shows(const BA1& window, const forms::Picture& button, Block block) {
    // Adds the strip's index to a failure message from shows_block.
    return shows_block(window.ppt[block.strip]->surface, button, block.x, block.y) << " of ppt(" << block.strip << ")";
}

// Each case gets a fresh game, so being maximised or a tooltip set in one case does not carry into
// the next.
TEST(Hover, EachButtonShowsItsCellInsideAndItsNormalCellWhenThePointerLeaves) {
    struct Case {
        const char* what;
        bool npc;
        int index;
        // For buttons with two looks, the case sets this text so the button takes the look named
        // in what; compare top-most off, cells 21/0, with on, cells 63/42.
        std::string tooltip;  // empty: as the window has it
        bool maximized;
        Block inside, outside;
    };
    const Case cases[] = {
        {"close", true, 2, "", false, {2, 93, 0}, {1, 93, 0}},
        {"maximise", true, 1, "", false, {2, 69, 0}, {1, 69, 0}},
        {"restore while maximised", true, 1, "", true, {4, 24, 0}, {4, 0, 0}},
        {"minimise", true, 0, "", false, {2, 45, 0}, {1, 45, 0}},
        {"menu", true, 5, "", false, {2, 21, 0}, {1, 21, 0}},
        {"top-most off", true, 4, "置顶", false, {5, 21, 0}, {5, 0, 0}},
        {"top-most on", true, 4, "取消置顶", false, {5, 63, 0}, {5, 42, 0}},
        {"game tab", true, 7, "", false, {8, 65, 0}, {6, 65, 0}},
        {"lists tab", true, 8, "", false, {8, 130, 0}, {6, 130, 0}},
        {"tab 9", true, 9, "", false, {8, 195, 0}, {6, 195, 0}},
        {"tab 3", true, 3, "", false, {8, 260, 0}, {6, 260, 0}},
        {"playing", false, 0, "停止", false, {11, 45, 0}, {11, 0, 0}},
        {"paused", false, 0, "继续", false, {11, 135, 0}, {11, 90, 0}},
        {"restart", false, 1, "", false, {10, 0, 0}, {9, 0, 0}},
        {"sound on", false, 2, "静音", false, {11, 45, 25}, {11, 0, 25}},
        {"sound off", false, 2, "取消", false, {11, 135, 25}, {11, 90, 25}},
        {"favourite", false, 3, "", false, {10, 45, 0}, {9, 45, 0}},
        {"screenshot", false, 4, "", false, {10, 90, 0}, {9, 90, 0}},
        {"download", false, 5, "", false, {10, 135, 0}, {9, 135, 0}},
        {"full panel", false, 6, "", false, {10, 180, 0}, {9, 180, 0}},
        {"side panel hidden", false, 7, "显示", false, {12, 26, 26}, {12, 0, 26}},
        {"side panel shown", false, 7, "隐藏", false, {12, 26, 0}, {12, 0, 0}},
        {"leave the full panel", false, 8, "", false, {3, 55, 0}, {3, 0, 0}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        HeadlessGame fresh;
        BA1& win = *fresh.window;
        // Clicking npc 1 maximises, so that button shows the restore cells of ppt(4).
        if (c.maximized) win.npc_Click(1);
        forms::Picture& button = c.npc ? *win.npc[c.index] : *win.c_z[c.index];
        if (!c.tooltip.empty()) button.ToolTipText = c.tooltip;

        // (1, 1) is inside, so the button takes the mouse capture under its display name.
        button.MouseMove(at(1, 1));
        EXPECT_TRUE(shows(win, button, c.inside));
        EXPECT_EQ(fresh.world.windows.capture, button.display_name());

        // Width + 1 is past the right edge, so the capture is released and the tooltip panel P1
        // must be hidden.
        button.MouseMove(at(static_cast<float>(button.Width + 1), 1));
        EXPECT_TRUE(shows(win, button, c.outside));
        EXPECT_EQ(fresh.world.windows.capture, "");
        EXPECT_FALSE(win.P1.Visible);
    }
}

TEST(Hover, TheCaptionButtonsShowTheirTipUnderThemAndTheTabsNone) {
    HeadlessGame game;
    BA1& window = *game.window;
    // The caption buttons only; index 3 is a tab.
    for (const int index : {0, 1, 2, 4, 5}) {
        const forms::Picture& button = *window.npc[index];
        window.npc[index]->MouseMove(at(3, 3));
        EXPECT_TRUE(window.P1.Visible) << index;
        EXPECT_EQ(window.bo_tip.Caption.str(), button.ToolTipText) << index;
        // P1 sits 2 pixels right of the button and 19 + 3 pixels below its top, 5 pixels larger
        // each way than the caption bo_tip.
        EXPECT_EQ(window.P1.Left, button.Left + 2) << index;
        EXPECT_EQ(window.P1.Top, button.Top + 19 + 3) << index;
        EXPECT_EQ(window.P1.Width, window.bo_tip.Width + 5) << index;
        EXPECT_EQ(window.P1.Height, window.bo_tip.Height + 5) << index;
        // Leaving the button resets the capture and tooltip for the next index.
        window.npc[index]->MouseMove(at(-1, 3));
    }
    // A tab shows no tooltip panel.
    window.npc[8]->MouseMove(at(3, 3));
    EXPECT_FALSE(window.P1.Visible);
}

TEST(Hover, TheSelectedTabKeepsItsLook) {
    HeadlessGame game;
    BA1& window = *game.window;
    // The clicked tab is disabled and keeps cell 130 of ppt(7), whether the pointer is in or out.
    window.npc_Click(8);
    EXPECT_FALSE(window.npc[8]->Enabled);
    window.npc[8]->MouseMove(at(3, 3));
    EXPECT_TRUE(shows(window, *window.npc[8], {7, 130, 0}));
    window.npc[8]->MouseMove(at(-3, 3));
    EXPECT_TRUE(shows(window, *window.npc[8], {7, 130, 0}));
    // The home tab, selected before, goes back to cell 0 of ppt(6).
    EXPECT_TRUE(shows(window, *window.npc[6], {6, 0, 0})) << "the tab left shows its normal look";
}

}  // namespace
