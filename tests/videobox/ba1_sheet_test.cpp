// The main window drawn from its own surfaces, the way a desktop shows them: the form's
// frame with every visible picture composed at its place inside its container. The
// frame, the title-bar buttons and the tabs must show the skin's cells where the layout
// put them, in each colour scheme, in the normal and the compact window. The test also
// leaves a contact sheet of the three schemes in the build folder for a person to look
// at (window_sheet.png).
#include <gtest/gtest.h>

#include <algorithm>
#include <optional>
#include <string>
#include <vector>

#include "platform/forms/units.h"
#include "skins/tools/png_writer.h"
#include "tests/videobox/headless_window.h"

namespace {

using videobox::BA1;

// Which picture holds which, in the order they are drawn (a container before what it
// holds, and later siblings over earlier ones). An empty container is the form.
struct Nesting {
    const char* name;
    int index;
    const char* container;
    int container_index;
};
const Nesting nesting[] = {
    {"zzp", -1, "", -1},        {"Pic1", -1, "zzp", -1},     {"wait", -1, "zzp", -1},   {"jia", -1, "wait", -1},
    {"ying", -1, "", -1},       {"yingyong", -1, "", -1},    {"zx", -1, "", -1},        {"zz", -1, "", -1},
    {"L1", -1, "zz", -1},       {"qvod", -1, "L1", -1},      {"bo_ad", -1, "qvod", -1}, {"adp", -1, "bo_ad", -1},
    {"ad_huan", -1, "bo_ad", -1}, {"gunt", -1, "qvod", -1},  {"gunt1", -1, "gunt", -1}, {"bo_zt", -1, "qvod", -1},
    {"qvodx", -1, "qvod", -1},  {"Pic2", -1, "L1", -1},      {"l2", -1, "zz", -1},      {"npc", 10, "l2", -1},
    {"npc", 11, "l2", -1},      {"npc", 12, "l2", -1},       {"npc", 16, "l2", -1},     {"Pic3", -1, "l2", -1},
    {"Pic4", -1, "l2", -1},     {"Pic5", -1, "l2", -1},      {"shan", -1, "l2", -1},    {"bo_foot", -1, "zz", -1},
    {"bo_but", 0, "bo_foot", -1}, {"bo_but", 1, "bo_foot", -1}, {"bo_but", 2, "bo_foot", -1},
    {"bo_but", 3, "bo_foot", -1}, {"bo_but", 4, "bo_foot", -1}, {"bo_but", 5, "bo_foot", -1},
    {"bo_but", 6, "bo_foot", -1}, {"bo_but", 7, "bo_foot", -1}, {"bo_but", 8, "bo_foot", -1},
    {"yin", -1, "bo_foot", -1}, {"bo_v", -1, "yin", -1},     {"npc", 6, "zz", -1},      {"ad_pic", -1, "", -1},
    {"npc", 0, "", -1},         {"npc", 1, "", -1},          {"npc", 2, "", -1},        {"npc", 3, "", -1},
    {"npc", 4, "", -1},         {"npc", 5, "", -1},          {"npc", 15, "", -1},       {"npc", 7, "", -1},
    {"npc", 8, "", -1},         {"npc", 9, "", -1},          {"npc", 13, "", -1},       {"npc", 14, "", -1},
    {"npc", 17, "", -1},        {"p1", -1, "", -1},
};

struct Area {
    int x0, y0, x1, y1;  // x1 and y1 past the last pixel
};

const Nesting* nesting_of(const std::string& name, int index) {
    for (const Nesting& n : nesting)
        if (name == n.name && index == n.index) return &n;
    return nullptr;
}

// Where a picture lies on the window and the part of it its containers let show;
// nothing when it or a container is hidden.
std::optional<std::pair<Area, Area>> placed(const BA1& window, const Nesting& n) {
    const forms::Control* c = window.find(n.name, n.index);
    if (!c || !c->Visible) return std::nullopt;
    Area clip{0, 0, forms::to_pixels(window.Width), forms::to_pixels(window.Height)};
    int x = c->Left, y = c->Top;
    if (*n.container) {
        const Nesting* outer = nesting_of(n.container, n.container_index);
        const auto holder = outer ? placed(window, *outer) : std::nullopt;
        if (!holder) return std::nullopt;
        x += holder->first.x0;
        y += holder->first.y0;
        clip = holder->second;
    }
    const Area own{x, y, x + c->Width, y + c->Height};
    const Area shown{std::max(own.x0, clip.x0), std::max(own.y0, clip.y0), std::min(own.x1, clip.x1),
                     std::min(own.y1, clip.y1)};
    return std::pair{own, shown};
}

forms::Image compose(const BA1& window) {
    forms::Image out = window.surface;
    for (const Nesting& n : nesting) {
        const auto at = placed(window, n);
        if (!at) continue;
        const auto& picture = dynamic_cast<const forms::Picture&>(*window.find(n.name, n.index));
        const auto [own, shown] = *at;
        for (int y = shown.y0; y < shown.y1; ++y)
            for (int x = shown.x0; x < shown.x1; ++x) {
                const int sx = x - own.x0, sy = y - own.y0;
                const bool painted = sx < picture.surface.width && sy < picture.surface.height;
                out.at(x, y) = painted ? picture.surface.at(sx, sy) : 0xFF000000 | picture.BackColor;
            }
    }
    return out;
}

// The w x h block at (x, y) of the composed window shows the block at (sx, sy) of ppt(strip).
testing::AssertionResult shows(const forms::Image& out, int x, int y, int w, int h, const BA1& window, int strip,
                               int sx, int sy) {
    const forms::Image& from = window.ppt[strip]->surface;
    for (int row = 0; row < h; ++row)
        for (int col = 0; col < w; ++col)
            if (out.at(x + col, y + row) != from.at(sx + col, sy + row))
                return testing::AssertionFailure() << "(" << x + col << ", " << y + row << ") is not ppt(" << strip
                                                   << ") at (" << sx + col << ", " << sy + row << ")";
    return testing::AssertionSuccess();
}

void paste(forms::Image& sheet, const forms::Image& part, int x, int y) {
    forms::block_copy(sheet, x, y, part.width, part.height, part, 0, 0);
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
    constexpr int gap = 10;
    forms::Image sheet(gap + 890 + gap + 386 + gap, gap + 3 * (580 + gap), 0xFF808080);
    for (int scheme = 0; scheme < 3; ++scheme) {
        SCOPED_TRACE("scheme " + std::to_string(scheme));
        const Drawn drawn = draw_scheme(scheme);
        ASSERT_EQ(drawn.normal.width, 890);
        ASSERT_EQ(drawn.compact.width, 386);
        paste(sheet, drawn.normal, gap, gap + scheme * (580 + gap));
        paste(sheet, drawn.compact, gap + 890 + gap, gap + scheme * (580 + gap));
    }
    EXPECT_TRUE(skins::write_png(WINDOW_SHEET_DIR "/window_sheet.png", sheet));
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
