// The bitmap resources the programs carry: one per strip and scheme, the size the table gives, and
// nothing under any other number.
#include <gtest/gtest.h>

#include <string>

#include "skins/gamebox_resources.h"
#include "skins/gamebox_table.h"
#include "skins/videobox_resources.h"
#include "skins/videobox_table.h"

namespace {

// One program's table and resources, with the strip and scheme counts the test expects of them.
struct Program {
    const char* name;
    const skins::SkinTable& table;
    const Resources& resources;
    int strips;
    int schemes;
};

const skins::VideoboxResources video;
const skins::GameboxResources game;

// The video box carries 19 strips in 3 schemes, the game box 13 strips in one.
const Program programs[] = {
    {"videobox", skins::videobox_table(), video, 19, 3},
    {"gamebox", skins::gamebox_table(), game, 13, 1},
};

TEST(SkinResources, EachProgramHasOneStripPerPictureAndScheme) {
    for (const Program& p : programs) {
        SCOPED_TRACE(p.name);
        ASSERT_EQ(p.table.strips.size(), static_cast<std::size_t>(p.strips));
        ASSERT_EQ(p.table.schemes.size(), static_cast<std::size_t>(p.schemes));
        for (int scheme = 0; scheme < p.schemes; ++scheme) {
            for (int index = 0; index < p.strips; ++index) {
                // Ids run in blocks of a hundred per scheme, starting at 101: video scheme 1,
                // strip 4 gives 100 + 101 + 4 = 205.
                const int id = 100 * scheme + 101 + index;
                SCOPED_TRACE("resource " + std::to_string(id));
                const skins::Strip& strip = p.table.strips[static_cast<std::size_t>(index)];
                // The strip at each position must carry that position as its index, which the
                // tests that index strips by number rely on.
                ASSERT_EQ(strip.index, index);
                const auto bitmap = p.resources.bitmap(id);
                ASSERT_TRUE(bitmap.has_value());
                EXPECT_EQ(bitmap->width, strip.width);
                EXPECT_EQ(bitmap->height, strip.height);
                // The pixel count must equal width times height, so every row is complete.
                EXPECT_EQ(bitmap->pixels.size(), static_cast<std::size_t>(strip.width * strip.height));
            }
        }
    }
}

TEST(SkinResources, NumbersWithoutAStripHaveNoBitmap) {
    // Each number lies outside a block: below 101, past the last strip (120 for the video box, 114
    // and 119 for the game box), or in a scheme the program lacks (the 400s for the video box, the
    // 200s and 300s for the game box).
    const std::pair<const Resources*, int> missing[] = {
        {&video, 0}, {&video, -1}, {&video, 100}, {&video, 120}, {&video, 200}, {&video, 220}, {&video, 300},
        {&video, 320}, {&video, 400}, {&video, 401}, {&video, 410}, {&video, 419}, {&video, 420}, {&video, 65535},
        {&game, 100}, {&game, 114}, {&game, 119}, {&game, 201}, {&game, 213}, {&game, 301},
    };
    for (const auto& [resources, id] : missing) EXPECT_FALSE(resources->bitmap(id).has_value()) << id;
}

TEST(SkinResources, CellsLieInsideTheirStripAndButtonsDoNotOverlap) {
    for (const Program& p : programs) {
        for (const skins::Strip& strip : p.table.strips) {
            SCOPED_TRACE(std::string(p.name) + " ppt(" + std::to_string(strip.index) + ")");
            EXPECT_FALSE(strip.cells.empty());
            for (std::size_t i = 0; i < strip.cells.size(); ++i) {
                const skins::Rect& a = strip.cells[i].rect;
                // Each cell must have a positive size and lie within its strip; frame strips are
                // held to this too.
                EXPECT_TRUE(a.x >= 0 && a.y >= 0 && a.w > 0 && a.h > 0 && a.x + a.w <= strip.width &&
                            a.y + a.h <= strip.height)
                    << "cell " << i;
                // Frame pieces share pixels on purpose: the main window and the smaller windows cut their
                // frames from one picture.
                if (strip.kind == skins::Kind::frame) continue;
                for (std::size_t j = i + 1; j < strip.cells.size(); ++j) {
                    const skins::Rect& b = strip.cells[j].rect;
                    // Two rectangles are apart when one ends at or before the other begins on
                    // either axis, so sharing an edge counts as apart.
                    const bool apart = a.x + a.w <= b.x || b.x + b.w <= a.x || a.y + a.h <= b.y || b.y + b.h <= a.y;
                    EXPECT_TRUE(apart) << "cells " << i << " and " << j;
                }
            }
        }
    }
}

}  // namespace
