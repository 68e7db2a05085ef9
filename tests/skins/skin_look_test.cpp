// What the drawn strips look like: each scheme in its colour, frame pieces that survive stretching,
// buttons that melt into the bars they sit on, looks that can be told apart, labels that were drawn.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <string>
#include <vector>

#include "skins/gamebox_resources.h"
#include "skins/gamebox_table.h"
#include "skins/videobox_resources.h"
#include "skins/videobox_table.h"

namespace {

using forms::Image;
using forms::Pixel;

// Resource sets for both programs, built once and shared by every test here.
const skins::VideoboxResources video;
const skins::GameboxResources game;

// Looks up the strip for scheme and index; a missing one records a non-fatal failure and yields an
// empty Image, which the callers skip.
Image strip(const Resources& resources, int scheme, int index) {
    auto bitmap = resources.bitmap(skins::resource_id(scheme, index));
    if (!bitmap) ADD_FAILURE() << "no strip " << index << " in scheme " << scheme;
    return bitmap.value_or(Image());
}

struct Hsv {
    double hue;         // degrees
    double saturation;  // 0 to 1
    double value;       // 0 to 1
};

// Averages red, green and blue over a w by h area and converts that average to HSV, ignoring
// alpha. For an average of r 1, g 0.5, b 0, high is r, span is 1 and hue is 60 * fmod(0.5 + 6, 6)
// = 30, with saturation 1 and value 1, which falls in amber.
Hsv average_hsv(const Image& image, int x, int y, int w, int h) {
    double r = 0, g = 0, b = 0;
    for (int row = y; row < y + h; ++row) {
        for (int col = x; col < x + w; ++col) {
            // Red sits in bits 16 to 23, green in 8 to 15 and blue in 0 to 7.
            const Pixel p = image.at(col, row);
            r += (p >> 16) & 0xFF;
            g += (p >> 8) & 0xFF;
            b += p & 0xFF;
        }
    }
    // Dividing by 255 per pixel scales each channel's mean into 0 to 1.
    const double n = 255.0 * w * h;
    r /= n, g /= n, b /= n;
    const double high = std::max({r, g, b});
    const double low = std::min({r, g, b});
    const double span = high - low;
    double hue = 0;
    if (span > 0) {
        // The + 6 keeps the hue positive when blue exceeds green: (g - b) / span of -0.5 gives 330
        // rather than -30. When two channels tie for high, red is chosen before green, and green
        // before blue.
        if (high == r) hue = 60 * std::fmod((g - b) / span + 6, 6);
        else if (high == g) hue = 60 * ((b - r) / span + 2);
        else hue = 60 * ((r - g) / span + 4);
    }
    // A black average has high 0, so saturation is set to 0 rather than dividing by zero.
    return {hue, high > 0 ? span / high : 0, high};
}

enum class Family { green, blue, near_black, amber };

// Green, blue and amber need a hue inside a band plus enough saturation and brightness; near_black
// ignores hue and needs a dark, nearly grey average.
bool belongs(const Hsv& c, Family family) {
    switch (family) {
    case Family::green:
        return c.hue >= 80 && c.hue <= 150 && c.saturation >= 0.35 && c.value >= 0.35;
    case Family::blue:
        return c.hue >= 195 && c.hue <= 235 && c.saturation >= 0.35 && c.value >= 0.35;
    case Family::near_black:
        return c.value <= 0.3 && c.saturation <= 0.15;
    case Family::amber:
        return c.hue >= 20 && c.hue <= 45 && c.saturation >= 0.5 && c.value >= 0.5;
    }
    // Reached only for a value outside the enum.
    return false;
}

TEST(SkinLook, EachSchemeShowsItsColourInTheTitleBandAndTheFrame) {
    struct Case {
        const Resources& resources;
        int scheme;
        int band_x;       // a column of the frame's stretched top band
        int title_rows;   // rows of the title band
        int border_y;     // a row of the left edge
        Family family;
    };
    const Case cases[] = {
        {video, 0, 40, 26, 105, Family::green},
        {video, 1, 40, 26, 105, Family::blue},
        {video, 2, 40, 26, 105, Family::near_black},
        {game, 0, 70, 25, 96, Family::amber},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE("scheme " + std::to_string(c.scheme));
        // Strip 0 is the frame picture of each scheme.
        const Image frame = strip(c.resources, c.scheme, 0);
        ASSERT_FALSE(frame.empty());
        // Ten columns from band_x, over rows 1 to title_rows - 1, give the title colour; five rows
        // of the three leftmost columns from border_y give the border colour.
        const Hsv title = average_hsv(frame, c.band_x, 1, 10, c.title_rows - 1);
        const Hsv border = average_hsv(frame, 0, c.border_y, 3, 5);
        EXPECT_TRUE(belongs(title, c.family)) << "title hue " << title.hue << " saturation " << title.saturation
                                              << " value " << title.value;
        EXPECT_TRUE(belongs(border, c.family)) << "border hue " << border.hue << " saturation " << border.saturation
                                               << " value " << border.value;
    }
}

// For every scheme, strip and cell, a piece stretched across must have each row equal to that
// row's first pixel, and a piece stretched down must have each column equal to its top pixel;
// cells with any other stretch pass untouched.
TEST(SkinLook, StretchedPiecesDoNotChangeAlongTheirStretch) {
    const std::pair<const skins::SkinTable&, const Resources&> programs[] = {
        {skins::videobox_table(), video}, {skins::gamebox_table(), game}};
    for (const auto& [table, resources] : programs) {
        for (std::size_t scheme = 0; scheme < table.schemes.size(); ++scheme) {
            for (const skins::Strip& s : table.strips) {
                const Image image = strip(resources, static_cast<int>(scheme), s.index);
                if (image.empty()) continue;
                for (const skins::Cell& cell : s.cells) {
                    const skins::Rect& r = cell.rect;
                    bool steady = true;
                    for (int y = r.y; y < r.y + r.h; ++y) {
                        for (int x = r.x; x < r.x + r.w; ++x) {
                            // &= keeps steady false after the first mismatch, so each cell gives
                            // one verdict.
                            if (cell.stretch == skins::Stretch::across) steady &= image.at(x, y) == image.at(r.x, y);
                            if (cell.stretch == skins::Stretch::down) steady &= image.at(x, y) == image.at(x, r.y);
                        }
                    }
                    EXPECT_TRUE(steady) << table.program << " scheme " << scheme << " ppt(" << s.index << ") piece at "
                                        << r.x << "," << r.y;
                }
            }
        }
    }
}

// Buttons sit on bars at a fixed top; the column at the edge of a button in its normal look must be
// the bar's own column there, or the button shows as a patch on the bar.
TEST(SkinLook, ButtonsInTheirNormalLookMeltIntoTheBarBehindThem) {
    struct Case {
        const char* what;
        const Resources& resources;
        int schemes;
        int button_strip;
        int button_x;
        int button_h;
        int top;        // the button's top on the bar
        int bar_strip;  // the strip the bar is painted from
        int bar_x;
    };
    // Reading one case: for the video close button, column 138 of strip 1, rows 0 to 20, must
    // match column 45 of strip 0, rows 1 to 21. The game box is checked in its one scheme, the
    // video box in all three.
    const Case cases[] = {
        {"close", video, 3, 1, 138, 21, 1, 0, 45},
        {"minimize", video, 3, 1, 78, 21, 1, 0, 45},
        {"restore", video, 3, 5, 0, 21, 1, 0, 45},
        {"top-most", video, 3, 6, 0, 21, 1, 0, 45},
        {"home tab", video, 3, 8, 0, 56, 28, 0, 45},
        {"last tab", video, 3, 8, 340, 56, 28, 0, 45},
        {"side tab", video, 3, 9, 43, 20, 5, 10, 0},
        {"stop", video, 3, 13, 0, 25, 3, 3, 0},
        {"mute", video, 3, 14, 0, 25, 3, 3, 0},
        {"open", video, 3, 16, 25, 25, 3, 3, 0},
        {"next", video, 3, 18, 50, 25, 3, 3, 0},
        {"volume track", video, 3, 15, 0, 24, 3, 3, 0},
        {"close", game, 1, 1, 93, 19, 2, 0, 75},
        {"menu", game, 1, 1, 21, 19, 2, 0, 75},
        {"restore", game, 1, 4, 0, 19, 2, 0, 75},
        {"home tab", game, 1, 6, 0, 57, 27, 0, 75},
        {"music tab", game, 1, 6, 260, 57, 27, 0, 75},
    };
    for (const Case& c : cases) {
        for (int scheme = 0; scheme < c.schemes; ++scheme) {
            const Image button = strip(c.resources, scheme, c.button_strip);
            const Image bar = strip(c.resources, scheme, c.bar_strip);
            // Missing strips have already been reported by strip().
            if (button.empty() || bar.empty()) continue;
            for (int y = 0; y < c.button_h; ++y) {
                // ASSERT ends the test at the first differing row, so only one mismatch is
                // reported per run.
                ASSERT_EQ(button.at(c.button_x, y), bar.at(c.bar_x, c.top + y))
                    << c.what << " in scheme " << scheme << ", row " << y;
            }
        }
    }
}

// Two cells the table describes differently (another pictogram, label or state) must not look the same,
// or a hover, a selection or a toggled state would go unseen.
TEST(SkinLook, CellsThatMeanDifferentThingsLookDifferent) {
    const std::pair<const skins::SkinTable&, const Resources&> programs[] = {
        {skins::videobox_table(), video}, {skins::gamebox_table(), game}};
    struct Drawn {
        const skins::Cell* cell;
        Image pixels;
        std::string where;
    };
    for (const auto& [table, resources] : programs) {
        for (std::size_t scheme = 0; scheme < table.schemes.size(); ++scheme) {
            std::vector<Drawn> drawn;
            for (const skins::Strip& s : table.strips) {
                // Frame and backdrop strips are left out, so their pieces are never compared.
                if (s.kind == skins::Kind::frame || s.kind == skins::Kind::backdrop) continue;
                const Image image = strip(resources, static_cast<int>(scheme), s.index);
                if (image.empty()) continue;
                for (const skins::Cell& cell : s.cells) {
                    // Each cell is copied into its own image so that cells of any strip can be
                    // compared pixel by pixel.
                    Image pixels(cell.rect.w, cell.rect.h);
                    forms::block_copy(pixels, 0, 0, cell.rect.w, cell.rect.h, image, cell.rect.x, cell.rect.y);
                    // The pointer refers into the table, which outlives drawn.
                    drawn.push_back({&cell, std::move(pixels),
                                     "ppt(" + std::to_string(s.index) + ") at " + std::to_string(cell.rect.x) + "," +
                                         std::to_string(cell.rect.y)});
                }
            }
            // Every pair of collected cells in one scheme is compared, across strips as well as
            // within one.
            for (std::size_t i = 0; i < drawn.size(); ++i) {
                for (std::size_t j = i + 1; j < drawn.size(); ++j) {
                    const skins::Cell& a = *drawn[i].cell;
                    const skins::Cell& b = *drawn[j].cell;
                    // The labels are turned into std::string so that they are compared as text.
                    const bool same_meaning = a.pictogram == b.pictogram && std::string(a.label) == b.label &&
                                              a.state == b.state;
                    // Pairs that mean the same thing, or that differ in size, are not compared.
                    if (same_meaning || a.rect.w != b.rect.w || a.rect.h != b.rect.h) continue;
                    EXPECT_NE(drawn[i].pixels.pixels, drawn[j].pixels.pixels)
                        << table.program << " scheme " << scheme << ": " << drawn[i].where << " and " << drawn[j].where;
                }
            }
        }
    }
}

// The labels are drawn from a font at build time. Below the pictogram, tabs in the same state differ
// only by their labels, so their label bands must differ.
TEST(SkinLook, TabLabelsAreDrawn) {
    struct Case {
        const Resources& resources;
        const skins::SkinTable& table;
        int strip;
        int band_top;  // first row of the label band in the cell
        int band_height;
    };
    const Case cases[] = {
        {video, skins::videobox_table(), 7, 36, 16}, {video, skins::videobox_table(), 8, 36, 16},
        {video, skins::videobox_table(), 9, 2, 16},  {game, skins::gamebox_table(), 6, 37, 16},
        {game, skins::gamebox_table(), 7, 37, 16},   {game, skins::gamebox_table(), 8, 37, 16},
    };
    for (const Case& c : cases) {
        // The case's strip number is used as a position in strips, which relies on each strip's
        // index matching its position.
        const auto& cells = c.table.strips[static_cast<std::size_t>(c.strip)].cells;
        // Copies the label band, rows band_top to band_top + band_height - 1 across the cell's
        // full width; for video strip 7 that is rows 36 to 51.
        const auto band = [&](const Image& image, const skins::Cell& cell) {
            Image pixels(cell.rect.w, c.band_height);
            forms::block_copy(pixels, 0, 0, cell.rect.w, c.band_height, image, cell.rect.x, cell.rect.y + c.band_top);
            return pixels.pixels;
        };
        for (std::size_t scheme = 0; scheme < c.table.schemes.size(); ++scheme) {
            const Image image = strip(c.resources, static_cast<int>(scheme), c.strip);
            if (image.empty()) continue;
            for (std::size_t i = 0; i < cells.size(); ++i) {
                for (std::size_t j = i + 1; j < cells.size(); ++j) {
                    // Cells sharing a label, or in different states, are skipped.
                    if (cells[i].state != cells[j].state || std::string(cells[i].label) == cells[j].label) continue;
                    EXPECT_NE(band(image, cells[i]), band(image, cells[j]))
                        << c.table.program << " scheme " << scheme << " ppt(" << c.strip << "): " << cells[i].label
                        << " and " << cells[j].label;
                }
            }
        }
    }
}

}  // namespace
