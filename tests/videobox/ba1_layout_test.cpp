// Where the main window puts every control: at the size of the first start, larger, at
// the smallest size, with the side bar hidden, maximised and in compact mode. The
// expected rectangles are worked out by hand from the layout's rules, W and H being
// the window's inner size in pixels.
#include <gtest/gtest.h>

#include <ostream>
#include <string>
#include <vector>

#include "tests/support/window_checks.h"
#include "tests/videobox/headless_window.h"
#include "videobox/texts.h"

namespace {

// Each test starts from a new headless window at the first start size. Rows hold a control name,
// an index or -1 for a single control, and a box of left, top, width and height in pixels.
class WindowLayout : public testing::Test {
protected:
    HeadlessWindow w;
    videobox::BA1& window = *w.window;
    // The headless font's line height, which every one-line label is expected to take.
    const int line = w.line_height();

    // Controls whose place does not follow the window's size.
    std::vector<Expected> fixed_rows() const {
        // Tabs step 70 pixels from x 15 and are 68 wide. Browser controls overhang their container
        // by 2 pixels on every side, so they sit at -2 and are 4 larger.
        return {
            {"npc", 8, {15, 28, 68, 56}},
            {"npc", 9, {15 + 70, 28, 68, 56}},
            {"npc", 13, {15 + 140, 28, 68, 56}},
            {"npc", 14, {15 + 210, 28, 68, 56}},
            {"npc", 7, {15 + 280, 28, 68, 56}},
            {"npc", 17, {15 + 350, 28, 68, 56}},
            {"npc", 10, {0, 0, 160, 25}},
            {"npc", 11, {8, 5, 43, 20}},
            {"npc", 12, {59, 5, 43, 20}},
            {"npc", 16, {110, 5, 43, 20}},
            {"ni_name", -1, {25, 8, w.text_width("Pelmora 6.0"), line}},
            {"qk", -1, {160 - 80, 6, w.text_width("∴ 管理任务"), line}},
            {"adweb", -1, {-2, -2, 234 + 4, 56 + 4}},
            {"zhun", -1, {13, 3, 0, line}},
            {"huan", -1, {0, 0, 0, 8}},
            {"bo_v", -1, {(80 - 10) * 50 / 100, 4, 10, 16}},
            {"bo_name", -1, {20, 10, 220, line}},
            {"Web7", -1, {-2, -2, 450 + 4, 260 + 4}},
        };
    }
};

TEST_F(WindowLayout, AtTheFirstStartSize) {
    // Sizes are in twips at 15 to the pixel, so 13350 is 890 pixels.
    ASSERT_EQ(window.Width, 13350);
    ASSERT_EQ(window.Height, 8700);
    // W = 13350 / 15 = 890, H = 8700 / 15 = 580; zz is 880 x 485, the side bar 454 high.
    auto rows = fixed_rows();
    // Title buttons are laid out leftward from W: close ends 6 short of the right edge, and each
    // next button ends where the last one began. The player L1 is zz's width less the 160-wide
    // side bar l2. The bar's height is zz's height less the 31-pixel bo_foot. The player buttons
    // run from half of zz's width less 150, stepping 30, 35, 60 and 30.
    const std::vector<Expected> sized = {
        {"npc", 2, {890 - 48, 1, 42, 21}},
        {"npc", 1, {842 - 30, 1, 30, 21}},
        {"npc", 0, {812 - 30, 1, 30, 21}},
        {"npc", 5, {782 - 30, 1, 30, 21}},
        {"npc", 3, {752 - 26, 1, 24, 21}},
        {"npc", 15, {726 - 26, 1, 24, 21}},
        {"npc", 4, {700 - 26, 1, 24, 21}},
        {"zz", -1, {5, 90, 890 - 10, 580 - 95}},
        {"zzp", -1, {5, 90, 880, 485}},
        {"Pic1", -1, {0, 0, 880, 485}},
        {"wait", -1, {0, 0, 880, 485}},
        // (880 - 48) / 2 = 416; (485 - 48) / 2 - 20 = 218.5 - 20, the half to the even 218.
        {"jia", -1, {416, 198, 48, 48}},
        {"webe", -1, {416, 198 + 48 + 6, 0, line}},
        {"Web1", -1, {-2, -2, 884, 489}},
        {"ying", -1, {5, 90, 880, 485}},
        {"yingyong", -1, {5, 90, 880, 485}},
        {"zx", -1, {5, 90, 880, 485}},
        {"Web9", -1, {-2, -2, 884, 489}},
        {"Web10", -1, {-2, -2, 884, 489}},
        {"Web11", -1, {-2, -2, 884, 489}},
        {"l2", -1, {880 - 160, 0, 160, 485 - 31}},
        {"npc", 6, {720, (485 - 31) / 2, 3, 40}},
        {"L1", -1, {0, 0, 720, 454}},
        {"Pic2", -1, {0, 0, 720, 454}},
        {"Web2", -1, {-2, -2, 724, 458}},
        {"Pic3", -1, {0, 25, 160, 454 - 25 - 20}},
        {"Pic4", -1, {0, 25, 160, 409}},
        {"Pic5", -1, {0, 25, 160, 409}},
        {"Web3", -1, {-2, -2, 164, 413}},
        {"Web4", -1, {-2, -2, 164, 413}},
        {"Web5", -1, {-2, -2, 164, 413}},
        {"ad_pic", -1, {890 - 254, 28, 234, 56}},
        {"bo_foot", -1, {0, 485 - 31, 880, 31}},
        {"shan", -1, {0, 454 - 20, 160, 20}},
        {"qvod", -1, {0, 0, 720, 454}},
        {"gunt", -1, {0, 454 - 8, 720, 8}},
        {"bo_zt", -1, {0, 446 - 20, 720, 20}},
        {"QvodC", -1, {0, 0, 720, 426}},
        {"bo_ad", -1, {0, 0, 720, 426}},
        {"qvodx", -1, {0, 0, 720, 28}},
        {"adp", -1, {(720 - 120) / 2, (426 - 90) / 2, 120, 90}},
        {"ad_huan", -1, {(720 - 450) / 2, (426 - 260) / 2, 450, 260}},
        {"next_s", -1, {300, 168 + 90 + 10, w.text_width(std::string(videobox::texts::next_coming)), line}},
        {"times", -1, {720 - 0 - 13, 3, 0, line}},
        {"bo_but", 1, {880 / 2 - 150, 3, 25, 25}},
        {"bo_but", 5, {290 + 30, 3, 25, 25}},
        {"bo_but", 0, {320 + 35, 1, 50, 30}},
        {"bo_but", 7, {355 + 60, 3, 25, 25}},
        {"bo_but", 2, {415 + 30, 3, 25, 25}},
        {"yin", -1, {445 + 26, 3, 80, 24}},
        {"bo_but", 8, {890 - 47, 3, 25, 25}},
        {"bo_but", 3, {843 - 26, 3, 25, 25}},
        {"bo_but", 4, {817 - 26, 3, 25, 25}},
        {"bo_but", 6, {791 - 26, 3, 25, 25}},
    };
    // Fixed and size-dependent rows are checked in one pass.
    rows.insert(rows.end(), sized.begin(), sized.end());
    expect_boxes(window, rows);
    // Line1's X2 equals the side bar's width of 160 at this size.
    EXPECT_EQ(window.Line1.X2, 160);
}

TEST_F(WindowLayout, AtALargerSize) {
    // 18000 / 15 = 1200 and 10500 / 15 = 700 pixels.
    window.set_size(18000, 10500);
    // W = 1200, H = 700; zz is 1190 x 605, the side bar 574 high, the player 1030 wide.
    auto rows = fixed_rows();
    // The same rules as at the first start. adp's top is (546 - 90) / 2 = 228, and next_s sits 90
    // + 10 below it, at x (1030 - 120) / 2 = 455.
    const std::vector<Expected> sized = {
        {"npc", 2, {1200 - 48, 1, 42, 21}},
        {"npc", 1, {1152 - 30, 1, 30, 21}},
        {"npc", 0, {1122 - 30, 1, 30, 21}},
        {"npc", 5, {1092 - 30, 1, 30, 21}},
        {"npc", 3, {1062 - 26, 1, 24, 21}},
        {"npc", 15, {1036 - 26, 1, 24, 21}},
        {"npc", 4, {1010 - 26, 1, 24, 21}},
        {"zz", -1, {5, 90, 1200 - 10, 700 - 95}},
        {"zzp", -1, {5, 90, 1190, 605}},
        {"Pic1", -1, {0, 0, 1190, 605}},
        {"wait", -1, {0, 0, 1190, 605}},
        // (1190 - 48) / 2 = 571; (605 - 48) / 2 - 20 = 278.5 - 20, the half to the even 278.
        {"jia", -1, {571, 258, 48, 48}},
        {"webe", -1, {571, 258 + 54, 0, line}},
        {"Web1", -1, {-2, -2, 1194, 609}},
        {"ying", -1, {5, 90, 1190, 605}},
        {"yingyong", -1, {5, 90, 1190, 605}},
        {"zx", -1, {5, 90, 1190, 605}},
        {"Web9", -1, {-2, -2, 1194, 609}},
        {"Web10", -1, {-2, -2, 1194, 609}},
        {"Web11", -1, {-2, -2, 1194, 609}},
        {"l2", -1, {1190 - 160, 0, 160, 605 - 31}},
        {"npc", 6, {1030, (605 - 31) / 2, 3, 40}},
        {"L1", -1, {0, 0, 1030, 574}},
        {"Pic2", -1, {0, 0, 1030, 574}},
        {"Web2", -1, {-2, -2, 1034, 578}},
        {"Pic3", -1, {0, 25, 160, 574 - 45}},
        {"Pic4", -1, {0, 25, 160, 529}},
        {"Pic5", -1, {0, 25, 160, 529}},
        {"Web3", -1, {-2, -2, 164, 533}},
        {"Web4", -1, {-2, -2, 164, 533}},
        {"Web5", -1, {-2, -2, 164, 533}},
        {"ad_pic", -1, {1200 - 254, 28, 234, 56}},
        {"bo_foot", -1, {0, 605 - 31, 1190, 31}},
        {"shan", -1, {0, 574 - 20, 160, 20}},
        {"qvod", -1, {0, 0, 1030, 574}},
        {"gunt", -1, {0, 574 - 8, 1030, 8}},
        {"bo_zt", -1, {0, 566 - 20, 1030, 20}},
        {"QvodC", -1, {0, 0, 1030, 546}},
        {"bo_ad", -1, {0, 0, 1030, 546}},
        {"qvodx", -1, {0, 0, 1030, 28}},
        {"adp", -1, {(1030 - 120) / 2, (546 - 90) / 2, 120, 90}},
        {"ad_huan", -1, {(1030 - 450) / 2, (546 - 260) / 2, 450, 260}},
        {"next_s", -1, {455, 228 + 100, w.text_width(std::string(videobox::texts::next_coming)), line}},
        {"times", -1, {1030 - 13, 3, 0, line}},
        {"bo_but", 1, {1190 / 2 - 150, 3, 25, 25}},
        {"bo_but", 5, {445 + 30, 3, 25, 25}},
        {"bo_but", 0, {475 + 35, 1, 50, 30}},
        {"bo_but", 7, {510 + 60, 3, 25, 25}},
        {"bo_but", 2, {570 + 30, 3, 25, 25}},
        {"yin", -1, {600 + 26, 3, 80, 24}},
        {"bo_but", 8, {1200 - 47, 3, 25, 25}},
        {"bo_but", 3, {1153 - 26, 3, 25, 25}},
        {"bo_but", 4, {1127 - 26, 3, 25, 25}},
        {"bo_but", 6, {1101 - 26, 3, 25, 25}},
    };
    rows.insert(rows.end(), sized.begin(), sized.end());
    expect_boxes(window, rows);
}

TEST_F(WindowLayout, AtTheSmallestSize) {
    // A request below the minimum is raised to 10950 x 7000 twips, as the asserts below expect.
    window.set_size(9000, 5000);
    ASSERT_EQ(window.Width, 10950);
    ASSERT_EQ(window.Height, 7000);
    // W = 730, H = 7000 / 15 = 466; zz is 720 x 371, the side bar 340 high, the player 560 wide.
    auto rows = fixed_rows();
    // 7000 / 15 is 466.67, truncated to 466. next_s is at (560 - 120) / 2 = 220, and 100 below
    // adp's top of (312 - 90) / 2 = 111.
    const std::vector<Expected> sized = {
        {"npc", 2, {730 - 48, 1, 42, 21}},
        {"npc", 1, {682 - 30, 1, 30, 21}},
        {"npc", 0, {652 - 30, 1, 30, 21}},
        {"npc", 5, {622 - 30, 1, 30, 21}},
        {"npc", 3, {592 - 26, 1, 24, 21}},
        {"npc", 15, {566 - 26, 1, 24, 21}},
        {"npc", 4, {540 - 26, 1, 24, 21}},
        {"zz", -1, {5, 90, 730 - 10, 466 - 95}},
        {"zzp", -1, {5, 90, 720, 371}},
        {"Pic1", -1, {0, 0, 720, 371}},
        {"wait", -1, {0, 0, 720, 371}},
        // (720 - 48) / 2 = 336; (371 - 48) / 2 - 20 = 161.5 - 20, the half to the even 162.
        {"jia", -1, {336, 142, 48, 48}},
        {"webe", -1, {336, 142 + 54, 0, line}},
        {"Web1", -1, {-2, -2, 724, 375}},
        {"ying", -1, {5, 90, 720, 371}},
        {"yingyong", -1, {5, 90, 720, 371}},
        {"zx", -1, {5, 90, 720, 371}},
        {"Web9", -1, {-2, -2, 724, 375}},
        {"Web10", -1, {-2, -2, 724, 375}},
        {"Web11", -1, {-2, -2, 724, 375}},
        {"l2", -1, {720 - 160, 0, 160, 371 - 31}},
        {"npc", 6, {560, (371 - 31) / 2, 3, 40}},
        {"L1", -1, {0, 0, 560, 340}},
        {"Pic2", -1, {0, 0, 560, 340}},
        {"Web2", -1, {-2, -2, 564, 344}},
        {"Pic3", -1, {0, 25, 160, 340 - 45}},
        {"Pic4", -1, {0, 25, 160, 295}},
        {"Pic5", -1, {0, 25, 160, 295}},
        {"Web3", -1, {-2, -2, 164, 299}},
        {"Web4", -1, {-2, -2, 164, 299}},
        {"Web5", -1, {-2, -2, 164, 299}},
        {"ad_pic", -1, {730 - 254, 28, 234, 56}},
        {"bo_foot", -1, {0, 371 - 31, 720, 31}},
        {"shan", -1, {0, 340 - 20, 160, 20}},
        {"qvod", -1, {0, 0, 560, 340}},
        {"gunt", -1, {0, 340 - 8, 560, 8}},
        {"bo_zt", -1, {0, 332 - 20, 560, 20}},
        {"QvodC", -1, {0, 0, 560, 312}},
        {"bo_ad", -1, {0, 0, 560, 312}},
        {"qvodx", -1, {0, 0, 560, 28}},
        {"adp", -1, {(560 - 120) / 2, (312 - 90) / 2, 120, 90}},
        {"ad_huan", -1, {(560 - 450) / 2, (312 - 260) / 2, 450, 260}},
        {"next_s", -1, {220, 111 + 100, w.text_width(std::string(videobox::texts::next_coming)), line}},
        {"times", -1, {560 - 13, 3, 0, line}},
        {"bo_but", 1, {720 / 2 - 150, 3, 25, 25}},
        {"bo_but", 5, {210 + 30, 3, 25, 25}},
        {"bo_but", 0, {240 + 35, 1, 50, 30}},
        {"bo_but", 7, {275 + 60, 3, 25, 25}},
        {"bo_but", 2, {335 + 30, 3, 25, 25}},
        {"yin", -1, {365 + 26, 3, 80, 24}},
        {"bo_but", 8, {730 - 47, 3, 25, 25}},
        {"bo_but", 3, {683 - 26, 3, 25, 25}},
        {"bo_but", 4, {657 - 26, 3, 25, 25}},
        {"bo_but", 6, {631 - 26, 3, 25, 25}},
    };
    rows.insert(rows.end(), sized.begin(), sized.end());
    expect_boxes(window, rows);
}

TEST_F(WindowLayout, WithTheSideBarHidden) {
    // npc_Click(6) toggles the side bar. The handle and bo_but(8) both switch to the tip for
    // showing it again.
    window.npc_Click(6);
    EXPECT_EQ(window.npc[6]->ToolTipText, videobox::texts::tip_show_side);
    EXPECT_EQ(window.bo_but[8]->ToolTipText, videobox::texts::tip_show_side);
    EXPECT_FALSE(window.l2.Visible);
    // At the first start size the handle moves to 4 pixels from zz's right edge and the
    // player takes the room: 880 - 4 = 876.
    expect_boxes(window, {
                             {"npc", 6, {876, 227, 3, 40}},
                             {"L1", -1, {0, 0, 876, 454}},
                             {"Pic2", -1, {0, 0, 876, 454}},
                             {"Web2", -1, {-2, -2, 880, 458}},
                             {"qvod", -1, {0, 0, 876, 454}},
                             {"gunt", -1, {0, 446, 876, 8}},
                             {"bo_zt", -1, {0, 426, 876, 20}},
                             {"QvodC", -1, {0, 0, 876, 426}},
                             {"adp", -1, {(876 - 120) / 2, 168, 120, 90}},
                             {"ad_huan", -1, {(876 - 450) / 2, 83, 450, 260}},
                             {"times", -1, {876 - 13, 3, 0, line}},
                         });
    // The handle shows its second frame, 3 pixels into the handle strip.
    const forms::Image& strip = window.ppt[11]->surface;
    // handle is a reference, so after the second click below the same loop reads the redrawn
    // surface. Frames in strip 11 are 3 pixels apart.
    const forms::Image& handle = window.npc[6]->surface;
    for (int y = 0; y < 40; ++y)
        for (int x = 0; x < 3; ++x) ASSERT_EQ(handle.at(x, y), strip.at(3 + x, y)) << x << "," << y;

    // The second click brings back the side bar, the 720-wide player and the handle's first frame.
    window.npc_Click(6);
    EXPECT_TRUE(window.l2.Visible);
    EXPECT_EQ(window.npc[6]->ToolTipText, videobox::texts::tip_close_side);
    expect_boxes(window, {{"npc", 6, {720, 227, 3, 40}}, {"L1", -1, {0, 0, 720, 454}}, {"qvod", -1, {0, 0, 720, 454}}});
    for (int y = 0; y < 40; ++y)
        for (int x = 0; x < 3; ++x) ASSERT_EQ(handle.at(x, y), strip.at(x, y)) << x << "," << y;
}

TEST_F(WindowLayout, MaximisedFillsTheWorkAreaAndRestores) {
    // npc_Click(1) maximises into the headless work area. The second click below restores the
    // window.
    window.npc_Click(1);
    ASSERT_EQ(window.window_state(), forms::WindowState::maximized);
    // The headless screen's work area: 1366 x 728 pixels at the top left.
    EXPECT_EQ((Box{window.Left, window.Top, window.Width, window.Height}), (Box{0, 0, 1366 * 15, 728 * 15}));
    // zz becomes 1356 x 633, so l2 sits 160 in from zz's right and is 633 - 31 high.
    expect_boxes(window, {
                             {"npc", 2, {1366 - 48, 1, 42, 21}},
                             {"zz", -1, {5, 90, 1366 - 10, 728 - 95}},
                             {"l2", -1, {1356 - 160, 0, 160, 633 - 31}},
                             {"ad_pic", -1, {1366 - 254, 28, 234, 56}},
                             {"bo_but", 8, {1366 - 47, 3, 25, 25}},
                         });
    window.npc_Click(1);
    EXPECT_EQ(window.window_state(), forms::WindowState::normal);
    // Restoring returns to the position and size from before maximising, 0,0 and 13350 x 8700
    // twips.
    EXPECT_EQ((Box{window.Left, window.Top, window.Width, window.Height}), (Box{0, 0, 13350, 8700}));
    expect_boxes(window, {{"npc", 2, {842, 1, 42, 21}}, {"zz", -1, {5, 90, 880, 485}}});
}

TEST_F(WindowLayout, InCompactMode) {
    // npc_Click(15) enters compact mode and resizes the window to 5800 x 4800 twips.
    window.npc_Click(15);
    ASSERT_EQ(window.compact_mode, 1);
    ASSERT_EQ(window.Width, 5800);
    ASSERT_EQ(window.Height, 4800);
    // W = 5800 / 15 = 386, H = 320; zz is 382 x 297, the player 382 wide, its control
    // 269 high. The control bar keeps its width (880) while hidden.
    const int jbi_left = 386 - w.text_width("x") - 13;
    // zz is inset 2 and starts at 20, taking W - 4 by H - 23. With the side bar gone, the player
    // fills zz. Web2 reaches 20 up over the title area. bo_but(1) and yin still follow the
    // 880-wide control bar, while bo_but(8) and its neighbours follow W.
    expect_boxes(window, {
                             {"jbi", -1, {jbi_left, 0, w.text_width("x"), line}},
                             {"ni_bo1", -1, {13, 5, w.text_width("Pelmora 6.0"), line}},
                             {"zz", -1, {2, 20, 386 - 4, 320 - 23}},
                             {"L1", -1, {0, 0, 382, 297}},
                             {"Pic2", -1, {0, 0, 382, 297}},
                             {"Web2", -1, {-2, -20, 382 + 4, 297 + 20}},
                             {"qvod", -1, {0, 0, 382, 297}},
                             {"gunt", -1, {0, 297 - 8, 382, 8}},
                             {"bo_zt", -1, {0, 289 - 20, 382, 20}},
                             {"QvodC", -1, {0, 0, 382, 269}},
                             {"bo_ad", -1, {0, 0, 382, 269}},
                             {"qvodx", -1, {0, 0, 382, 28}},
                             // (382 - 120) / 2 = 131; (269 - 90) / 2 = 89.5, the half to the even 90.
                             {"adp", -1, {131, 90, 120, 90}},
                             // (382 - 450) / 2 = -34; (269 - 260) / 2 = 4.5, the half to the even 4.
                             {"ad_huan", -1, {-34, 4, 450, 260}},
                             {"Web7", -1, {-2, -2, 454, 264}},
                             {"next_s", -1, {131, 90 + 90 + 10, w.text_width(std::string(videobox::texts::next_coming)), line}},
                             {"zhun", -1, {13, 3, 120, line}},
                             {"times", -1, {382 - 13, 3, 0, line}},
                             {"bo_but", 1, {880 / 2 - 150, 3, 25, 25}},
                             {"yin", -1, {471, 3, 80, 24}},
                             {"bo_but", 8, {386 - 47, 3, 25, 25}},
                             {"bo_but", 3, {339 - 26, 3, 25, 25}},
                             {"bo_but", 4, {313 - 26, 3, 25, 25}},
                             {"bo_but", 6, {287 - 26, 3, 25, 25}},
                             {"bo_name", -1, {20, 10, 220, line}},
                         });
    // With AutoSize off, zhun keeps the 120-pixel width checked above.
    EXPECT_FALSE(window.zhun.AutoSize);
    // All title buttons and tabs are hidden, along with the full-size title, banner, side bar and
    // footer. The compact title ni_bo1 and the close label jbi remain.
    for (const auto& button : window.npc) EXPECT_FALSE(button->Visible) << button->display_name();
    for (const forms::Control* c : std::initializer_list<const forms::Control*>{
             &window.bo_name, &window.ni_name, &window.ad_pic, &window.l2, &window.bo_foot})
        EXPECT_FALSE(c->Visible) << c->name();
    EXPECT_TRUE(window.ni_bo1.Visible);
    EXPECT_TRUE(window.jbi.Visible);

    // The compact window keeps to 4100 x 3000 twips: W = 273, H = 200.
    window.set_size(3000, 2000);
    ASSERT_EQ(window.Width, 4100);
    ASSERT_EQ(window.Height, 3000);
    expect_boxes(window, {
                             {"jbi", -1, {273 - w.text_width("x") - 13, 0, w.text_width("x"), line}},
                             {"zz", -1, {2, 20, 273 - 4, 200 - 23}},
                             {"qvod", -1, {0, 0, 269, 177}},
                             {"bo_but", 8, {273 - 47, 3, 25, 25}},
                         });
}

TEST_F(WindowLayout, TheCompactTitleWrapsWhereItMeetsTheCloseLabel) {
    window.npc_Click(15);
    // Read after entering compact mode, since jbi's left depends on the compact width. room stops
    // 50 pixels short of jbi.
    const int room = window.jbi.Left - 50;
    window.bo_name.Caption = "一二三四五六七八九十一二三四五六七八九十一二三四五六七八九十";
    ASSERT_GT(w.text_width(window.bo_name.Caption), room);
    // 4815 twips is one pixel taller than 4800, which makes the window lay itself out again.
    window.set_size(5800, 4815);  // any resize lays the compact window out again
    // Both titles copy bo_name's caption at layout time.
    EXPECT_EQ(window.ni_name.Caption.str(), window.bo_name.Caption.str());
    EXPECT_EQ(window.ni_bo1.Caption.str(), window.bo_name.Caption.str());
    EXPECT_FALSE(window.ni_bo1.AutoSize);
    EXPECT_TRUE(window.ni_bo1.WordWrap);
    // Wrapping fixes ni_bo1's width at room while its height stays at one line.
    expect_boxes(window, {{"ni_bo1", -1, {13, 5, room, line}}});

    // A title that fits turns auto-size back on, so ni_bo1's width follows the text again.
    window.bo_name.Caption = "abc";
    window.set_size(5800, 4800);
    EXPECT_TRUE(window.ni_bo1.AutoSize);
    EXPECT_FALSE(window.ni_bo1.WordWrap);
    expect_boxes(window, {{"ni_bo1", -1, {13, 5, w.text_width("abc"), line}}});
}

}  // namespace
