// Where the game box's main window puts its controls: at the size of the first start,
// larger, below the smallest size, maximised and in the full panel; and its frame,
// painted from the frame strip. The expected rectangles are worked out by hand from the
// layout's rules, W and H being the window's inner size in pixels.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "tests/gamebox/headless_game.h"
#include "tests/support/window_checks.h"

namespace {

// Every control the layout places, for a window W x H pixels inside with the side panel
// hidden.
std::vector<Expected> normal_layout(int W, int H) {
    const int w = W - 8, h = H - 115;  // the panels
    return {
        {"npc", 2, {W - 38, 2, 33, 19}},
        {"npc", 1, {W - 62, 2, 24, 19}},
        {"npc", 0, {W - 86, 2, 24, 19}},
        {"npc", 5, {W - 110, 2, 24, 19}},
        {"npc", 4, {W - 132, 2, 21, 19}},
        {"npc", 6, {10, 27, 65, 57}},
        {"npc", 7, {87, 27, 65, 57}},
        {"npc", 8, {164, 27, 65, 57}},
        {"npc", 9, {241, 27, 65, 57}},
        {"npc", 3, {318, 27, 65, 57}},
        {"zzer", -1, {4, 88, w, h}},
        {"zz", 0, {4, 88, w, h}},
        {"zz", 1, {4, 88, w, h}},
        {"zz", 2, {4, 88, w, h}},
        {"zz", 3, {4, 88, w, h}},
        {"zz", 4, {4, 88, w, h}},
        {"Web1", -1, {-2, -2, w + 4, h + 4}},
        {"Web4", -1, {-2, -2, w + 4, h + 4}},
        {"Web5", -1, {-2, -2, w + 4, h + 4}},
        {"c_z", 0, {30, 7, 45, 25}},
        {"c_z", 1, {85, 7, 45, 25}},
        {"c_z", 2, {140, 7, 45, 25}},
        {"c_z", 3, {195, 7, 45, 25}},
        {"c_z", 4, {250, 7, 45, 25}},
        {"c_z", 5, {305, 7, 45, 25}},
        {"c_z", 6, {360, 7, 45, 25}},
        {"c_z", 7, {w - 35, 7, 26, 26}},
        {"Pic1", -1, {0, 25, w, h - 25}},
        {"Web2", -1, {-4, -4, w + 6, h - 25 + 6}},
        {"pic4", -1, {0, 0, w, 25}},
        {"Pic3", -1, {0, 25, 168, h - 25}},
        {"Web3", -1, {168, 25, w - 168, h - 25}},
        {"lc", 0, {0, 0, 168, 32}},
        {"lc", 1, {0, 33, 168, 32}},
        {"lc", 2, {0, 66, 168, 32}},
        {"ad_pic", -1, {W - 290, 26, 250, 60}},
        {"adweb", -1, {-2, -2, 254, 64}},
    };
}

class WindowLayout : public testing::Test {
protected:
    HeadlessGame game;
    gamebox::BA1& window = *game.window;
};

TEST_F(WindowLayout, AtTheFirstStartSize) {
    ASSERT_EQ(window.Width, 13550);
    ASSERT_EQ(window.Height, 9210);
    // W = 903, H = 614; the panels are 895 x 499.
    expect_boxes(window, normal_layout(903, 614));
    const int line = game.world.label_font.measure("").height;
    expect_boxes(window, {
                             {"ni_name", -1, {26, 7, window.ni_name.Width, line}},
                             {"renj", -1, {20, 614 - 20, window.renj.Width, line}},
                             // (895 - 48) / 2 = 423.5 and (499 - 48) / 2 = 225.5, the halves to the even 424 and 226.
                             {"P2", -1, {424, 226, 48, 48}},
                             {"lcname", -1, {168, 7, window.lcname.Width, line}},
                             {"shan_name", -1, {903 - window.shan_name.Width - 40, 7, window.shan_name.Width, line}},
                         });
    EXPECT_EQ(window.lc[0]->Caption.str(), "\r\n最近玩过游戏");
}

TEST_F(WindowLayout, AtALargerSizeAndWithTheSidePanel) {
    window.Web1.Navigate("keluflash://1$$$one$$$One");
    window.set_size(18000, 10500);
    // W = 1200, H = 700; the panels are 1192 x 585; the side panel shows.
    auto rows = normal_layout(1200, 700);
    std::erase_if(rows, [](const Expected& e) { return e.name == "Pic1" || e.name == "Web2"; });
    rows.push_back({"Pic2", -1, {1192 - 168, 25, 168, 560}});
    rows.push_back({"Pic1", -1, {0, 25, 1192 - 172, 560}});
    rows.push_back({"Web2", -1, {-4, -4, 1020 + 6, 566}});
    rows.push_back({"Webr", -1, {-1, -2, 171, 563}});
    expect_boxes(window, rows);
    EXPECT_TRUE(window.Pic2.Visible);
}

TEST_F(WindowLayout, BelowTheSmallestSizeSnapsBackAndAboveTheWorkAreaToIt) {
    struct Case {
        int width, height, kept_width, kept_height;
    };
    // The work area is 1366 x 728 pixels: 20490 x 10920 twips.
    const Case cases[] = {
        {9000, 6000, 11050, 7815},
        {12000, 6000, 12000, 7815},
        {99999999, 99999999, 20490, 10920},
        {-5, 0, 11050, 7815},
    };
    for (const Case& c : cases) {
        window.set_size(c.width, c.height);
        EXPECT_EQ(window.Width, c.kept_width) << c.width;
        EXPECT_EQ(window.Height, c.kept_height) << c.height;
        EXPECT_EQ(window.surface.width, c.kept_width / 15);
    }
}

TEST_F(WindowLayout, MaximisedTheWindowIsTheWorkAreaAndNotKeptToTheSmallestSize) {
    HeadlessGame small(Rect{0, 0, 640, 440});
    small.window->npc_Click(1);
    EXPECT_EQ(small.window->window_state(), forms::WindowState::maximized);
    EXPECT_EQ(small.window->Width, 640 * 15);
    EXPECT_EQ(small.window->Height, 440 * 15);
    expect_boxes(*small.window, normal_layout(640, 440));
}

TEST_F(WindowLayout, TheFullPanelFillsTheMaximisedWindowWithTheGame) {
    window.Web1.Navigate("keluflash://1$$$one$$$One");
    window.c_z_Click(6);
    ASSERT_EQ(window.window_state(), forms::WindowState::maximized);
    // W = 1366, H = 728: the game panel covers the tabs, 1358 x 696.
    expect_boxes(window, {
                             {"zz", 1, {4, 28, 1358, 696}},
                             {"picg", -1, {0, 0, 1358, 25}},
                             {"c_z", 8, {1358 - 80, 3, 55, 20}},
                             {"Pic1", -1, {0, 25, 1358, 671}},
                             {"Web2", -1, {-4, -4, 1364, 677}},
                         });
    EXPECT_TRUE(window.c_z[8]->Visible);
    EXPECT_TRUE(window.picg.Visible);
    EXPECT_FALSE(window.Pic2.Visible);
    EXPECT_FALSE(window.ad_pic.Visible);
    EXPECT_FALSE(window.Picd.Visible);
    EXPECT_EQ(window.npc[1]->ToolTipText, "还原");

    window.c_z_Click(8);
    EXPECT_EQ(window.window_state(), forms::WindowState::normal);
    EXPECT_EQ(window.full_panel, 0);
    // Back in the normal window, with the side panel the game opened.
    auto rows = normal_layout(903, 614);
    std::erase_if(rows, [](const Expected& e) { return e.name == "Pic1" || e.name == "Web2"; });
    rows.push_back({"Pic1", -1, {0, 25, 895 - 172, 474}});
    expect_boxes(window, rows);
    EXPECT_TRUE(window.Pic2.Visible);
    EXPECT_FALSE(window.picg.Visible);
    EXPECT_FALSE(window.c_z[8]->Visible);
    EXPECT_TRUE(window.ad_pic.Visible);
    EXPECT_EQ(window.npc[1]->ToolTipText, "最大化");
}

TEST_F(WindowLayout, TheFrameIsPaintedFromTheFrameStrip) {
    const forms::Image& frame = window.ppt[0]->surface;
    const forms::Image& painted = window.surface;
    ASSERT_EQ(painted.width, 903);
    ASSERT_EQ(painted.height, 614);
    struct Pixel {
        int x, y, strip_x, strip_y;
    };
    const Pixel pixels[] = {
        {5, 5, 5, 5},             // top left, as it is
        {69, 95, 69, 95},         // its last pixel
        {500, 40, 70, 40},        // the top band, stretched across from its first column
        {898, 3, 95, 3},          // top right
        {10, 300, 10, 96},        // left edge, stretched down from its first row
        {890, 300, 90, 96},       // right edge
        {400, 600, 35, 119},      // bottom edge
        {2, 612, 2, 131},         // bottom left
        {900, 612, 97, 131},      // bottom right
    };
    for (const Pixel& p : pixels)
        EXPECT_EQ(painted.at(p.x, p.y), frame.at(p.strip_x, p.strip_y)) << p.x << "," << p.y;
    EXPECT_EQ(game.world.windows.region_form, "BA1");
    EXPECT_EQ(game.world.windows.region.width, 904);
    EXPECT_EQ(game.world.windows.region.ellipse_width, 4);
}

}  // namespace
