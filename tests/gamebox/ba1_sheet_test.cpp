// The game box's main window drawn from its own surfaces, the way a desktop shows them:
// the form's frame with every visible picture composed at its place inside its
// container. The frame, the caption buttons, the tabs and the toolbar must show the
// skin's cells where the layout put them, in the window of the first start and in the
// full panel. The test also leaves a contact sheet of both in the build folder for a
// person to look at (game_window_sheet.png).
#include <gtest/gtest.h>

#include <string>
#include <utility>

#include "tests/gamebox/headless_game.h"
#include "tests/support/contact_sheet.h"
#include "tests/support/window_composition.h"

namespace {

using gamebox::BA1;

// The w x h block at (x, y) of the composed window shows the block at (sx, sy) of ppt(strip).
testing::AssertionResult shows(const forms::Image& out, int x, int y, int w, int h, const BA1& window, int strip,
                               int sx, int sy) {
    return shows_strip_block(out, x, y, w, h, window.ppt[strip]->surface, sx, sy) << " in ppt(" << strip << ")";
}

// The caption buttons from the close button leftwards, 2 pixels down from the top of a
// window W pixels wide: close, maximise (restore when maximised), minimise, menu, top-most.
void expect_caption_buttons(const forms::Image& out, const BA1& window, int W, bool maximized) {
    EXPECT_TRUE(shows(out, W - 38, 2, 33, 19, window, 1, 93, 0));
    if (maximized) EXPECT_TRUE(shows(out, W - 62, 2, 24, 19, window, 4, 0, 0));
    else EXPECT_TRUE(shows(out, W - 62, 2, 24, 19, window, 1, 69, 0));
    EXPECT_TRUE(shows(out, W - 86, 2, 24, 19, window, 1, 45, 0));
    EXPECT_TRUE(shows(out, W - 110, 2, 24, 19, window, 1, 21, 0));
    EXPECT_TRUE(shows(out, W - 132, 2, 21, 19, window, 5, 0, 0));
}

forms::Image draw_first_start(const BA1& window) {
    SCOPED_TRACE("window of the first start");
    const forms::Image out = compose(window);
    // W = 903, H = 614; the panels from (4, 88), 895 x 499. The frame's corners where
    // nothing covers them.
    EXPECT_TRUE(shows(out, 0, 0, 10, 27, window, 0, 0, 0));
    EXPECT_TRUE(shows(out, 898, 0, 5, 88, window, 0, 95, 0));
    EXPECT_TRUE(shows(out, 0, 587, 35, 27, window, 0, 0, 106));
    EXPECT_TRUE(shows(out, 868, 587, 35, 27, window, 0, 65, 106));
    expect_caption_buttons(out, window, 903, false);
    // The tabs from 10 every 77 pixels at top 27, in the order 6, 7, 8, 9, 3 and the
    // cells' order; the home tab selected.
    for (int i = 0; i < 5; ++i)
        EXPECT_TRUE(shows(out, 10 + 77 * i, 27, 65, 57, window, i == 0 ? 7 : 6, 65 * i, 0)) << "tab " << i;
    return out;
}

forms::Image draw_full_panel(BA1& window) {
    SCOPED_TRACE("full panel");
    window.Web1.Navigate("keluflash://1$$$one$$$One");
    window.c_z_Click(6);
    EXPECT_EQ(window.window_state(), forms::WindowState::maximized);
    const forms::Image out = compose(window);
    // W = 1366, H = 728: the game panel from (4, 28), 1358 x 696, over the tabs.
    expect_caption_buttons(out, window, 1366, true);
    // The strip picg across the panel's top, the button that leaves the full panel in it
    // 80 pixels from its right end.
    EXPECT_TRUE(shows(out, 4 + 1358 - 80, 28 + 3, 55, 20, window, 3, 0, 0));
    return out;
}

TEST(GameWindowSheet, TheChromeShowsTheSkinsCellsWhereTheLayoutPutsThem) {
    HeadlessGame game;
    BA1& window = *game.window;
    forms::Image normal = draw_first_start(window);
    forms::Image full = draw_full_panel(window);
    ASSERT_EQ(normal.width, 903);
    ASSERT_EQ(full.width, 1366);
    SheetRows rows;
    rows.push_back({std::move(normal), std::move(full)});
    EXPECT_TRUE(write_contact_sheet(WINDOW_SHEET_DIR "/game_window_sheet.png", rows));
}

}  // namespace
