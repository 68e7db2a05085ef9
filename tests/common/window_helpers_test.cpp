/*
 * Checks the window helpers: classify_edge maps a point to a resize pointer and a hit-test code,
 * EdgeResize drives a system resize from mouse events, install_size_limits bounds the form's size
 * and maximised placement, and round_corners gives the form a rounded region.
 */
#include "common/window_helpers.h"

#include <gtest/gtest.h>

#include "platform/forms/units.h"
#include "platform/headless/fixed_screen.h"
#include "platform/headless/recorded_windows.h"

namespace {

// The bands are uneven. The right and bottom bands start at size minus edge (797 for edge 3, 798
// for edge 2), while the left and top bands run from 0 through the edge value itself, so 3 hits
// and 4 misses. A point in two bands is a corner, and (4,3) lies only in the top band.
TEST(ClassifyEdge, FindsEdgesAndCornersWithEitherEdgeWidth) {
    struct Case {
        float x, y;
        int edge;
        forms::Pointer pointer;
        int hit_test;
    };
    using P = forms::Pointer;
    // An 800 x 600 window.
    const Case cases[] = {
        {797, 300, 3, P::size_we, 11},   {796, 300, 3, P::normal, 0},     {798, 300, 2, P::size_we, 11},
        {797, 300, 2, P::normal, 0},     {3, 300, 3, P::size_we, 10},     {4, 300, 3, P::normal, 0},
        {0, 0, 3, P::size_nwse, 13},     {2, 598, 3, P::size_nesw, 16},   {799, 1, 3, P::size_nesw, 14},
        {799, 599, 3, P::size_nwse, 17}, {400, 3, 3, P::size_ns, 12},     {400, 597, 3, P::size_ns, 15},
        {400, 4, 3, P::normal, 0},       {400, 596, 3, P::normal, 0},     {4, 3, 3, P::size_ns, 12},
    };
    for (const Case& c : cases) {
        const EdgeHit hit = classify_edge(c.x, c.y, 800, 600, c.edge);
        EXPECT_EQ(hit.pointer, c.pointer) << c.x << "," << c.y << " e=" << c.edge;
        EXPECT_EQ(hit.hit_test, c.hit_test) << c.x << "," << c.y << " e=" << c.edge;
    }
}

class EdgeResizeTest : public testing::Test {
protected:
    // Form sizes are held in twips, so the 800 by 600 pixel size is converted with to_twips.
    EdgeResizeTest() {
        form.Width = forms::to_twips(800);
        form.Height = forms::to_twips(600);
    }
    forms::Form form{"BA1"};
    headless::EffectLog log;
    headless::RecordedWindows windows{log};
    EdgeResize resize{form, windows, videobox_edge_width};
};

// A press in the bottom-right corner sets the diagonal pointer, releases the capture and starts
// the resize with that corner's code. The release restores the normal pointer and returns the
// capture to the form.
TEST_F(EdgeResizeTest, APressInACornerStartsADiagonalResizeAndTheReleaseEndsIt) {
    windows.capture = "BA1";
    resize.mouse(EdgeMouse::press, 799, 599, false);
    EXPECT_EQ(form.MousePointer, forms::Pointer::size_nwse);
    EXPECT_EQ(windows.resize_hit_test, 17);
    EXPECT_EQ(windows.capture, "");
    EXPECT_TRUE(resize.resizing());

    resize.mouse(EdgeMouse::release, 799, 599, false);
    EXPECT_EQ(form.MousePointer, forms::Pointer::normal);
    EXPECT_FALSE(resize.resizing());
    EXPECT_EQ(windows.capture, "BA1");
}

// Away from the edges, a press starts nothing and a release without a press leaves the capture
// alone; a move over an edge only changes the pointer.
TEST_F(EdgeResizeTest, APressInsideStartsNothingAndMovesOnlySetThePointer) {
    windows.resize_hit_test = -1;
    windows.capture = "BA1";
    resize.mouse(EdgeMouse::release, 400, 300, false);
    EXPECT_EQ(windows.capture, "BA1") << "a release without a press captures nothing";
    resize.mouse(EdgeMouse::press, 400, 300, false);
    EXPECT_EQ(windows.capture, "BA1");
    EXPECT_EQ(windows.resize_hit_test, -1);
    EXPECT_FALSE(resize.resizing());
    resize.mouse(EdgeMouse::move, 0, 300, false);
    EXPECT_EQ(form.MousePointer, forms::Pointer::size_we);
    EXPECT_EQ(windows.resize_hit_test, -1) << "no resize was started";
}

// The last argument marks a drag by the caption; a release with it set keeps the resize running
// and the capture released.
TEST_F(EdgeResizeTest, AReleaseWhileDraggingByTheCaptionKeepsTheResizeOpen) {
    resize.mouse(EdgeMouse::press, 0, 300, false);
    resize.mouse(EdgeMouse::release, 0, 300, true);
    EXPECT_TRUE(resize.resizing());
    EXPECT_EQ(windows.capture, "");
}

// After maximising, the form sits at 0,0 with the work area's size in twips, wherever it stood
// before.
TEST(SizeLimits, MaximisingFillsTheWorkAreaAtTheTopLeftCorner) {
    headless::FixedScreen screen;
    forms::Form form("BA1");
    form.Left = forms::to_twips(100);
    form.Top = forms::to_twips(50);
    form.Width = forms::to_twips(800);
    form.Height = forms::to_twips(600);
    const Rect work = screen.work_area();
    install_size_limits(form, screen, {0, 0, work.width(), work.height()});
    form.set_window_state(forms::WindowState::maximized);
    EXPECT_EQ(form.Left, 0);
    EXPECT_EQ(form.Top, 0);
    EXPECT_EQ(form.Width, forms::to_twips(work.width()));
    EXPECT_EQ(form.Height, forms::to_twips(work.height()));
}

// Maximums of zero fall back to the fixed screen's 1366 by 768 while the minimums are kept; with
// no earlier limits, the returned previous value is empty.
TEST(SizeLimits, AMaximumOfZeroMeansTheScreenSize) {
    headless::FixedScreen screen;
    forms::Form form("BA1");
    const auto previous = install_size_limits(form, screen, {10, 20, 0, 0});
    EXPECT_FALSE(previous);
    forms::MinMaxInfo info;
    form.GetMinMaxInfo(info);
    EXPECT_EQ(info.max_width, 1366);
    EXPECT_EQ(info.max_track_height, 768);
    EXPECT_EQ(info.min_track_width, 10);
    EXPECT_EQ(info.min_track_height, 20);
}

// An 800 by 600 form gets an 801 by 601 region with 4 by 4 corner ellipses.
TEST(RoundCorners, GivesARegionOnePixelLargerThanTheWindow) {
    forms::Form form("BA1");
    form.Width = forms::to_twips(800);
    form.Height = forms::to_twips(600);
    headless::EffectLog log;
    headless::RecordedWindows windows{log};
    round_corners(form, windows);
    EXPECT_EQ(windows.region_form, "BA1");
    EXPECT_EQ(windows.region.width, 801);
    EXPECT_EQ(windows.region.height, 601);
    EXPECT_EQ(windows.region.ellipse_width, 4);
    EXPECT_EQ(windows.region.ellipse_height, 4);
}

}  // namespace
