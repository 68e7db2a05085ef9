// The main window drawn from its own surfaces, the way a desktop shows them: the form's
// frame with every visible picture composed at its place inside its container. The
// frame, the title-bar buttons and the tabs must show the skin's cells where the layout
// put them, in each colour scheme, in the normal and the compact window. The test also
// leaves a contact sheet of the three schemes in the build folder for a person to look
// at (window_sheet.png).
#include <gtest/gtest.h>

#include <string>
#include <utility>

#include "tests/support/contact_sheet.h"
#include "tests/support/window_composition.h"
#include "tests/videobox/headless_window.h"

namespace {

using videobox::BA1;

// The w x h block at (x, y) of the composed window shows the block at (sx, sy) of ppt(strip).
testing::AssertionResult shows(const forms::Image& out, int x, int y, int w, int h, const BA1& window, int strip,
                               int sx, int sy) {
    return shows_strip_block(out, x, y, w, h, window.ppt[strip]->surface, sx, sy) << " in ppt(" << strip << ")";
}

// Each scheme in its own started window, on the player tab.
struct Drawn {
    forms::Image normal, compact;
};

Drawn draw_scheme(int scheme) {
    HeadlessWindow w;
    BA1& window = *w.window;
    window.p_p(scheme);
    window.npc_Click(9);
    Drawn drawn;
    drawn.normal = compose(window);
    {
        SCOPED_TRACE("normal window");
        // W = 890, H = 580. The frame's corners where nothing covers them.
        EXPECT_TRUE(shows(drawn.normal, 0, 0, 15, 28, window, 0, 0, 0));
        EXPECT_TRUE(shows(drawn.normal, 885, 22, 5, 68, window, 0, 75, 22));
        EXPECT_TRUE(shows(drawn.normal, 0, 575, 5, 5, window, 0, 0, 115));
        EXPECT_TRUE(shows(drawn.normal, 885, 575, 5, 5, window, 0, 75, 115));
        // Title-bar buttons right to left from 842, at top 1, as the painter left them.
        EXPECT_TRUE(shows(drawn.normal, 842, 1, 42, 21, window, 1, 138, 0));
        EXPECT_TRUE(shows(drawn.normal, 812, 1, 30, 21, window, 1, 108, 0));
        EXPECT_TRUE(shows(drawn.normal, 782, 1, 30, 21, window, 1, 78, 0));
        EXPECT_TRUE(shows(drawn.normal, 752, 1, 30, 21, window, 1, 48, 0));
        EXPECT_TRUE(shows(drawn.normal, 726, 1, 24, 21, window, 1, 24, 0));
        EXPECT_TRUE(shows(drawn.normal, 700, 1, 24, 21, window, 1, 0, 0));
        EXPECT_TRUE(shows(drawn.normal, 674, 1, 24, 21, window, 6, 0, 0));
        // Main tabs from 15 every 70 pixels at top 28; the player tab selected.
        const int tab_x[] = {0, 68, 136, 204, 272, 340};
        for (int i = 0; i < 6; ++i)
            EXPECT_TRUE(shows(drawn.normal, 15 + 70 * i, 28, 68, 56, window, i == 1 ? 7 : 8, tab_x[i], 0)) << i;
        // Side-bar header and tabs in l2 at (725, 90); the network task list selected.
        EXPECT_TRUE(shows(drawn.normal, 725 + 8, 95, 43, 20, window, 9, 43, 0));
        EXPECT_TRUE(shows(drawn.normal, 725 + 59, 95, 43, 20, window, 9, 86, 0));
        EXPECT_TRUE(shows(drawn.normal, 725 + 110, 95, 43, 20, window, 9, 215, 0));
        // The handle at (725, 90 + 227) and the player buttons in the control bar at (5, 544).
        EXPECT_TRUE(shows(drawn.normal, 725, 317, 3, 40, window, 11, 0, 0));
        EXPECT_TRUE(shows(drawn.normal, 5 + 290, 547, 25, 25, window, 13, 0, 0));
        EXPECT_TRUE(shows(drawn.normal, 5 + 355, 545, 50, 30, window, 12, 0, 0));
        EXPECT_TRUE(shows(drawn.normal, 5 + 843, 547, 25, 25, window, 16, 75, 0));
        // The volume track left of its knob, which stands at 35.
        EXPECT_TRUE(shows(drawn.normal, 5 + 471, 547, 35, 24, window, 15, 0, 0));
    }
    window.npc_Click(15);
    drawn.compact = compose(window);
    {
        SCOPED_TRACE("compact window");
        // W = 386, H = 320: the compact frame's corners and edges.
        EXPECT_TRUE(shows(drawn.compact, 0, 0, 7, 20, window, 0, 0, 0));
        EXPECT_TRUE(shows(drawn.compact, 379, 0, 7, 20, window, 0, 73, 0));
        EXPECT_TRUE(shows(drawn.compact, 0, 313, 2, 7, window, 0, 0, 101));
        EXPECT_TRUE(shows(drawn.compact, 384, 313, 2, 7, window, 0, 78, 23));
        EXPECT_TRUE(shows(drawn.compact, 0, 20, 2, 1, window, 0, 0, 78));
    }
    return drawn;
}

TEST(WindowSheet, TheChromeShowsTheSkinsCellsWhereTheLayoutPutsThemInEveryScheme) {
    SheetRows rows;
    for (int scheme = 0; scheme < 3; ++scheme) {
        SCOPED_TRACE("scheme " + std::to_string(scheme));
        Drawn drawn = draw_scheme(scheme);
        ASSERT_EQ(drawn.normal.width, 890);
        ASSERT_EQ(drawn.compact.width, 386);
        rows.push_back({std::move(drawn.normal), std::move(drawn.compact)});
    }
    EXPECT_TRUE(write_contact_sheet(WINDOW_SHEET_DIR "/window_sheet.png", rows));
}

TEST(WindowSheet, ASkinChosenInCompactModeRepaintsTheCompactFrame) {
    HeadlessWindow w;
    BA1& window = *w.window;
    window.npc_Click(15);
    window.p_p(2);
    ASSERT_EQ(window.surface.width, 386);
    ASSERT_EQ(window.surface.height, 320);
    EXPECT_TRUE(shows(window.surface, 0, 0, 7, 20, window, 0, 0, 0));
    EXPECT_TRUE(shows(window.surface, 379, 0, 7, 20, window, 0, 73, 0));
}

TEST(WindowSheet, ASkinChosenLaterRepaintsTheFrameTheHandleAndTheControlBar) {
    HeadlessWindow w;
    BA1& window = *w.window;
    const forms::Pixel blue_band = window.surface.at(100, 10);
    window.p_p(2);
    ASSERT_NE(window.surface.at(100, 10), blue_band);
    EXPECT_TRUE(shows(window.surface, 0, 0, 40, 105, window, 0, 0, 0));
    EXPECT_TRUE(shows(window.npc[6]->surface, 0, 0, 3, 40, window, 11, 0, 0));
    const forms::Image& bar = window.bo_foot.surface;
    ASSERT_EQ(bar.width, 880);
    for (int y = 0; y < 31; ++y)
        for (int x = 0; x < bar.width; x += 97) ASSERT_EQ(bar.at(x, y), window.ppt[3]->surface.at(0, y)) << x << "," << y;
}

}  // namespace
