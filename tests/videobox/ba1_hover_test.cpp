// Buttons under the mouse: the frame each shows, read from its pixels against the
// skin's strips, the mouse held while inside, the tooltip panel beside it, and the
// labels that light up.
#include <gtest/gtest.h>

#include <cmath>
#include <string>

#include "tests/support/window_checks.h"
#include "tests/videobox/headless_window.h"
#include "videobox/texts.h"

namespace {

using videobox::BA1;
namespace texts = videobox::texts;

// One frame of a skin strip: the ppt index of the strip and the frame's x offset in it.
struct Block {
    int strip, x;
};

// The button shows the block at (x, 0) of ppt(strip), as far as the button reaches.
testing::AssertionResult shows(const BA1& window, const forms::Picture& button, Block block) {
    // Compares the button's surface with the strip from (x, 0), over the button's own size, and
    // adds the strip index to any failure message.
    return shows_block(window.ppt[block.strip]->surface, button, block.x, 0) << " of ppt(" << block.strip << ")";
}

// Each test gets a new headless window. window is a reference into it.
class Hover : public testing::Test {
protected:
    HeadlessWindow w;
    BA1& window = *w.window;

    // Sends a mouse move at coordinates local to the button.
    void move_over(forms::Picture& button, float x, float y) { button.MouseMove(at(x, y)); }
};

TEST_F(Hover, EachButtonShowsItsFrameInsideAndItsNormalFrameWhenTheMouseLeaves) {
    // tooltip, when not empty, replaces the button's own before hovering. inside and outside are
    // the frames expected with the mouse at (1, 1) and just past the right edge.
    struct Case {
        const char* what;
        bool npc;
        int index;
        std::string tooltip;  // empty: as the window has it
        bool maximized;
        Block inside, outside;
    };
    const Case cases[] = {
        {"close", true, 2, "", false, {2, 138}, {1, 138}},
        {"maximise", true, 1, "", false, {2, 108}, {1, 108}},
        {"restore while maximised", true, 1, "", true, {5, 30}, {5, 0}},
        {"minimise", true, 0, "", false, {2, 78}, {1, 78}},
        {"main menu", true, 5, "", false, {2, 48}, {1, 48}},
        {"skin", true, 3, "", false, {2, 24}, {1, 24}},
        {"compact mode", true, 15, "", false, {2, 0}, {1, 0}},
        {"top-most off", true, 4, std::string(texts::tip_top), false, {6, 24}, {6, 0}},
        {"top-most on", true, 4, std::string(texts::tip_untop), false, {6, 72}, {6, 48}},
        {"player tab", true, 9, "", false, {7, 68}, {8, 68}},
        {"tab 13", true, 13, "", false, {7, 136}, {8, 136}},
        {"tab 14", true, 14, "", false, {7, 204}, {8, 204}},
        {"tab 7", true, 7, "", false, {7, 272}, {8, 272}},
        {"tab 17", true, 17, "", false, {7, 340}, {8, 340}},
        {"play", false, 0, std::string(texts::tip_play), false, {12, 50}, {12, 0}},
        {"pause", false, 0, std::string(texts::tip_pause), false, {12, 150}, {12, 100}},
        {"stop", false, 1, "", false, {13, 25}, {13, 0}},
        {"mute", false, 2, std::string(texts::tip_mute), false, {14, 25}, {14, 0}},
        {"any tooltip but mute", false, 2, "(muted)", false, {14, 75}, {14, 50}},
        {"full screen", false, 3, "", false, {17, 50}, {16, 50}},
        {"open a file", false, 4, "", false, {17, 25}, {16, 25}},
        {"previous", false, 5, "", false, {18, 25}, {18, 0}},
        {"next", false, 7, "", false, {18, 75}, {18, 50}},
        {"side bar", false, 8, "", false, {17, 75}, {16, 75}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // A new window for each case, so a maximised window or a changed tooltip cannot leak into
        // the next case.
        HeadlessWindow fresh;
        BA1& win = *fresh.window;
        // npc_Click(1) maximises, which is why button 1 is then expected to show strip 5, not
        // strip 1 or 2.
        if (c.maximized) win.npc_Click(1);
        forms::Picture& button = c.npc ? *win.npc[c.index] : *win.bo_but[c.index];
        // Some buttons choose their frame by their tooltip text: top-most on and off, play and
        // pause, and mute against any other text.
        if (!c.tooltip.empty()) button.ToolTipText = c.tooltip;

        // While the mouse is inside, the world's capture names the button.
        button.MouseMove(at(1, 1));
        EXPECT_TRUE(shows(win, button, c.inside));
        EXPECT_EQ(fresh.world.windows.capture, button.display_name());

        // Width + 1 lies outside, so capture is released and the tip panel p1 hides.
        button.MouseMove(at(static_cast<float>(button.Width + 1), 1));
        EXPECT_TRUE(shows(win, button, c.outside));
        EXPECT_EQ(fresh.world.windows.capture, "");
        EXPECT_FALSE(win.p1.Visible);
    }
}

// On this 42 x 21 button, inside runs from 0 through the width and the height: (42, 21) and (0, 0)
// count, while x -1 and y 22 do not.
TEST_F(Hover, TheEdgesOfAButtonAreInside) {
    forms::Picture& close = *window.npc[2];
    move_over(close, 42, 21);
    EXPECT_TRUE(shows(window, close, {2, 138}));
    move_over(close, -1, 10);
    EXPECT_TRUE(shows(window, close, {1, 138}));
    move_over(close, 0, 0);
    EXPECT_TRUE(shows(window, close, {2, 138}));
    move_over(close, 10, 22);
    EXPECT_TRUE(shows(window, close, {1, 138}));
}

// bo_but(6) still takes the capture and shows its tip, though its pixels do not change.
TEST_F(Hover, TheShutdownButtonKeepsItsFrameButShowsItsTip) {
    forms::Picture& shutdown = *window.bo_but[6];
    const forms::Image before = shutdown.surface;
    move_over(shutdown, 5, 5);
    EXPECT_EQ(shutdown.surface.pixels, before.pixels);
    EXPECT_EQ(w.world.windows.capture, "bo_but(6)");
    EXPECT_TRUE(window.p1.Visible);
    EXPECT_EQ(window.bo_tip.Caption.str(), texts::tip_shutdown);
}

// For a title button, p1 sits 5 left of the button's left and 3 below its bottom, and is 5 larger
// than the text each way. bo_tip is inset 2.
TEST_F(Hover, TheTipPanelSitsUnderATitleButton) {
    forms::Picture& menu = *window.npc[5];
    menu.ToolTipText = "Menu";
    move_over(menu, 3, 3);
    ASSERT_TRUE(window.p1.Visible);
    EXPECT_EQ(window.bo_tip.Caption.str(), "Menu");
    const int tip_w = w.text_width("Menu"), tip_h = w.line_height();
    EXPECT_EQ(window.bo_tip.Left, 2);
    EXPECT_EQ(window.bo_tip.Top, 2);
    // npc(5) is at (752, 1), 30 x 21 at the first start size.
    EXPECT_EQ(window.p1.Left, 752 - 5);
    EXPECT_EQ(window.p1.Top, 1 + 21 + 3);
    EXPECT_EQ(window.p1.Width, tip_w + 5);
    EXPECT_EQ(window.p1.Height, tip_h + 5);
}

// Tab buttons take the capture but leave the tip panel hidden.
TEST_F(Hover, TheTabsShowNoTip) {
    move_over(*window.npc[9], 3, 3);
    EXPECT_FALSE(window.p1.Visible);
    EXPECT_EQ(w.world.windows.capture, "npc(9)");
}

TEST_F(Hover, TheTipPanelIsCentredOverAPlayerButtonWithItsOwnWidth) {
    // Showing and leaving a longer tip first checks that p1 is sized again for the next tip rather
    // than kept at the old width.
    move_over(*window.bo_but[4], 5, 5);  // a longer tip first
    move_over(*window.bo_but[4], 30, 5);
    move_over(*window.bo_but[7], 5, 5);
    ASSERT_TRUE(window.p1.Visible);
    const int p1_w = w.text_width(std::string(texts::tip_next)) + 6;
    // Player buttons use a 3-pixel inset and a 6-pixel margin, unlike the 2 and 5 of title
    // buttons. The panel's top is 64 above the window's inner height of 580.
    EXPECT_EQ(window.bo_tip.Left, 3);
    EXPECT_EQ(window.bo_tip.Top, 3);
    EXPECT_EQ(window.p1.Width, p1_w);
    EXPECT_EQ(window.p1.Height, w.line_height() + 6);
    // bo_but(7) is at 415, 25 wide; the panel's centre is the button's, rounded half to even.
    const double left = 415 + 25 / 2.0 - p1_w / 2.0;
    EXPECT_EQ(window.p1.Left, static_cast<int>(std::nearbyint(left)));
    EXPECT_EQ(window.p1.Top, 580 - 64);
}

// Hovering jbi or qk sets its ForeColor to 128. Moving over another part puts the colour back,
// except that bo_ad leaves qk lit and shan leaves jbi lit.
TEST_F(Hover, LabelsLightUpUnderTheMouseAndGoBackWhereverItGoesNext) {
    struct Case {
        const char* where;
        bool jbi_back, qk_back;
    };
    const Case cases[] = {
        {"window", true, true}, {"bo_foot", true, true}, {"bo_ad", true, false}, {"shan", false, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.where);
        window.jbi.MouseMove(at(1, 1));
        window.qk.MouseMove(at(1, 1));
        EXPECT_EQ(window.jbi.ForeColor, 128u);
        EXPECT_EQ(window.qk.ForeColor, 128u);
        // The window itself is reached directly. Every other place is looked up by control name.
        if (std::string(c.where) == "window") window.MouseMove(at(400, 300));
        else window.find(c.where)->MouseMove(at(1, 1));
        EXPECT_EQ(window.jbi.ForeColor, c.jbi_back ? BA1::jbi_color : 128u);
        EXPECT_EQ(window.qk.ForeColor, c.qk_back ? BA1::qk_color : 128u);
    }
    window.jbi.MouseMove(at(1, 1));
    window.qk.MouseMove(at(1, 1));
    // Clicking tab 9 also puts both label colours back.
    window.npc_Click(9);
    EXPECT_EQ(window.jbi.ForeColor, BA1::jbi_color);
    EXPECT_EQ(window.qk.ForeColor, BA1::qk_color);
}

TEST_F(Hover, ThePartsOfThePlayerGiveBackTheDefaultPointer) {
    for (const char* name : {"qvodx", "bo_zt", "zz", "bo_ad", "bo_foot", "shan", "jbi", "qk"}) {
        SCOPED_TRACE(name);
        // At 890 pixels wide, x 889 is the last column, which gives the east-west resize pointer.
        // Each named part must then set the normal pointer back.
        window.MouseMove(at(889, 300));  // on the right edge
        ASSERT_EQ(window.MousePointer, forms::Pointer::size_we);
        window.find(name)->MouseMove(at(1, 1));
        EXPECT_EQ(window.MousePointer, forms::Pointer::normal);
    }
}

}  // namespace
