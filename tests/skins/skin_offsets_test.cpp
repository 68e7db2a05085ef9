// Every block the windows copy from a skin strip, as the window code uses it, must exist in every
// colour scheme and fall inside one cell of the skin table.
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "skins/gamebox_resources.h"
#include "skins/gamebox_table.h"
#include "skins/videobox_resources.h"
#include "skins/videobox_table.h"

namespace {

// A copy from ppt(strip): the source block, and when the button is smaller than the block, the
// button's size, which clips what is shown.
struct Copy {
    int strip;
    int x, y, w, h;
    int shown_w = 0;
    int shown_h = 0;
};

// Window chrome of the video box: frame painter, compact frame, button painter, hover frames, tab
// switchers, player buttons, and the armed scheduled shutdown.
const std::vector<Copy> videobox_copies = {
    // main frame
    {0, 0, 105, 35, 10}, {0, 45, 105, 35, 10}, {0, 35, 115, 10, 5}, {0, 0, 115, 35, 5}, {0, 45, 115, 35, 5},
    {0, 40, 0, 10, 105}, {0, 0, 0, 40, 105}, {0, 50, 0, 30, 105},
    // compact frame
    {0, 0, 78, 7, 10}, {0, 73, 78, 7, 10}, {0, 35, 110, 6, 7}, {0, 0, 101, 3, 7}, {0, 73, 23, 7, 7},
    {0, 35, 0, 10, 20}, {0, 0, 0, 7, 20}, {0, 73, 0, 7, 20},
    // caption buttons as the button painter copies them, clipped by buttons 21 high
    {1, 138, 0, 42, 21}, {1, 108, 0, 30, 21}, {1, 78, 0, 30, 22, 30, 21}, {1, 48, 0, 44, 21, 30, 21},
    {1, 24, 0, 44, 21, 24, 21}, {1, 0, 0, 30, 21, 24, 21},
    // caption buttons on click, on hover, and the compact-mode button's 24 by 24 frame
    {1, 0, 0, 24, 21}, {1, 24, 0, 24, 21}, {1, 48, 0, 30, 21}, {1, 78, 0, 30, 21}, {1, 0, 0, 24, 24, 24, 21},
    {2, 0, 0, 24, 21}, {2, 24, 0, 24, 21}, {2, 48, 0, 30, 21}, {2, 78, 0, 30, 21}, {2, 108, 0, 30, 21},
    {2, 138, 0, 42, 21}, {2, 0, 0, 24, 24, 24, 21},
    // control bar background and side-bar header, stretched
    {3, 0, 0, 1, 31}, {10, 0, 0, 1, 25},
    // restore while maximized, top-most
    {5, 0, 0, 30, 21}, {5, 30, 0, 30, 21},
    {6, 0, 0, 24, 21}, {6, 24, 0, 24, 21}, {6, 48, 0, 24, 21}, {6, 72, 0, 24, 21},
    // main tabs: hover and selected, normal
    {7, 0, 0, 68, 56}, {7, 68, 0, 68, 56}, {7, 136, 0, 68, 56}, {7, 204, 0, 68, 56}, {7, 272, 0, 68, 56},
    {7, 340, 0, 68, 56},
    {8, 0, 0, 68, 56}, {8, 68, 0, 68, 56}, {8, 136, 0, 68, 56}, {8, 204, 0, 68, 56}, {8, 272, 0, 68, 56},
    {8, 340, 0, 68, 56},
    // side-bar tabs, selected and normal
    {9, 0, 0, 43, 20}, {9, 43, 0, 43, 20}, {9, 86, 0, 43, 20}, {9, 129, 0, 43, 20}, {9, 172, 0, 43, 20},
    {9, 215, 0, 43, 20},
    // side-bar handle, 3 by 43 onto a handle 40 high
    {11, 0, 0, 3, 43, 3, 40}, {11, 3, 0, 3, 43, 3, 40},
    // play and pause, stop, mute
    {12, 0, 0, 50, 30}, {12, 50, 0, 50, 30}, {12, 100, 0, 50, 30}, {12, 150, 0, 50, 30},
    {13, 0, 0, 25, 25}, {13, 25, 0, 25, 25},
    {14, 0, 0, 25, 25}, {14, 25, 0, 25, 25}, {14, 50, 0, 25, 25}, {14, 75, 0, 25, 25},
    // the volume track shows its whole picture, 80 by 24
    {15, 0, 0, 80, 24},
    // shutdown, open, full screen, side bar: outside, inside; previous and next episode
    {16, 0, 0, 25, 25}, {16, 25, 0, 25, 25}, {16, 50, 0, 25, 25}, {16, 75, 0, 25, 25},
    {17, 0, 0, 25, 25}, {17, 25, 0, 25, 25}, {17, 50, 0, 25, 25}, {17, 75, 0, 25, 25},
    {18, 0, 0, 25, 25}, {18, 25, 0, 25, 25}, {18, 50, 0, 25, 25}, {18, 75, 0, 25, 25},
};

// Window chrome of the game box: frame painter, settings dialog frame, caption buttons, tabs, toolbar.
const std::vector<Copy> gamebox_copies = {
    // main frame
    {0, 0, 96, 35, 7}, {0, 65, 96, 35, 7}, {0, 35, 103, 30, 30}, {0, 0, 103, 35, 30}, {0, 65, 103, 35, 30},
    {0, 70, 0, 20, 96}, {0, 0, 0, 70, 96}, {0, 90, 0, 10, 96},
    // settings dialog frame
    {0, 0, 30, 35, 73}, {0, 65, 30, 35, 73}, {0, 70, 0, 20, 30}, {0, 0, 0, 70, 30}, {0, 90, 0, 10, 30},
    // caption buttons: menu, minimise, maximise, close; normal and under the pointer
    {1, 21, 0, 24, 19}, {1, 45, 0, 24, 19}, {1, 69, 0, 24, 19}, {1, 93, 0, 33, 19},
    {2, 21, 0, 24, 19}, {2, 45, 0, 24, 19}, {2, 69, 0, 24, 19}, {2, 93, 0, 33, 19},
    // leave the full panel, restore, top-most
    {3, 0, 0, 55, 20}, {3, 55, 0, 55, 20},
    {4, 0, 0, 24, 19}, {4, 24, 0, 24, 19},
    {5, 0, 0, 21, 19}, {5, 21, 0, 21, 19}, {5, 42, 0, 21, 19}, {5, 63, 0, 21, 19},
    // tabs: normal, selected, under the pointer
    {6, 0, 0, 65, 57}, {6, 65, 0, 65, 57}, {6, 130, 0, 65, 57}, {6, 195, 0, 65, 57}, {6, 260, 0, 65, 57},
    {7, 0, 0, 65, 57}, {7, 65, 0, 65, 57}, {7, 130, 0, 65, 57}, {7, 195, 0, 65, 57}, {7, 260, 0, 65, 57},
    {8, 0, 0, 65, 57}, {8, 65, 0, 65, 57}, {8, 130, 0, 65, 57}, {8, 195, 0, 65, 57}, {8, 260, 0, 65, 57},
    // toolbar: restart, favourites, screenshot, download, full panel; normal and under the pointer
    {9, 0, 0, 45, 25}, {9, 45, 0, 45, 25}, {9, 90, 0, 45, 25}, {9, 135, 0, 45, 25}, {9, 180, 0, 45, 25},
    {10, 0, 0, 45, 25}, {10, 45, 0, 45, 25}, {10, 90, 0, 45, 25}, {10, 135, 0, 45, 25}, {10, 180, 0, 45, 25},
    // pause and continue, mute and sound
    {11, 0, 0, 45, 25}, {11, 45, 0, 45, 25}, {11, 90, 0, 45, 25}, {11, 135, 0, 45, 25},
    {11, 0, 25, 45, 25}, {11, 45, 25, 45, 25}, {11, 90, 25, 45, 25}, {11, 135, 25, 45, 25},
    // side panel toggle
    {12, 0, 26, 26, 26}, {12, 26, 26, 26, 26}, {12, 0, 0, 26, 26}, {12, 26, 0, 26, 26},
};

std::string describe(const Copy& c) {
    return "ppt(" + std::to_string(c.strip) + ") " + std::to_string(c.x) + "," + std::to_string(c.y) + " " +
           std::to_string(c.w) + "x" + std::to_string(c.h);
}

bool contains(const skins::Rect& outer, int x, int y, int w, int h) {
    return x >= outer.x && y >= outer.y && x + w <= outer.x + outer.w && y + h <= outer.y + outer.h;
}

void expect_copies_fit(const skins::SkinTable& table, const Resources& resources, const std::vector<Copy>& copies) {
    for (std::size_t scheme = 0; scheme < table.schemes.size(); ++scheme) {
        for (const Copy& c : copies) {
            SCOPED_TRACE(describe(c) + " in scheme " + table.schemes[scheme].name);
            ASSERT_LT(static_cast<std::size_t>(c.strip), table.strips.size());
            const auto bitmap = resources.bitmap(skins::resource_id(static_cast<int>(scheme), c.strip));
            ASSERT_TRUE(bitmap.has_value());
            EXPECT_TRUE(contains({0, 0, bitmap->width, bitmap->height}, c.x, c.y, c.w, c.h));

            const int shown_w = c.shown_w > 0 ? std::min(c.w, c.shown_w) : c.w;
            const int shown_h = c.shown_h > 0 ? std::min(c.h, c.shown_h) : c.h;
            const auto& cells = table.strips[static_cast<std::size_t>(c.strip)].cells;
            EXPECT_TRUE(std::any_of(cells.begin(), cells.end(), [&](const skins::Cell& cell) {
                return contains(cell.rect, c.x, c.y, shown_w, shown_h);
            })) << "no cell holds the block shown";
        }
    }
}

TEST(SkinOffsets, EveryBlockTheVideoBoxCopiesLiesInACellOfEveryScheme) {
    expect_copies_fit(skins::videobox_table(), skins::VideoboxResources(), videobox_copies);
}

TEST(SkinOffsets, EveryBlockTheGameBoxCopiesLiesInACell) {
    expect_copies_fit(skins::gamebox_table(), skins::GameboxResources(), gamebox_copies);
}

TEST(SkinOffsets, TheGameBoxFrameIsTheSizeTheSettingsDialogSlicesFrom) {
    const auto frame = skins::GameboxResources().bitmap(101);
    ASSERT_TRUE(frame.has_value());
    EXPECT_EQ(frame->width, 100);
    EXPECT_EQ(frame->height, 133);
}

}  // namespace
