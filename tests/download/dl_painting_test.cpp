// The progress bar as it lands on the control's pixels, and the colours it is drawn in.
#include <gtest/gtest.h>

#include "download/ole_color.h"
#include "tests/download/headless_host.h"

namespace {

using headless::notify;
namespace rs = read_status;

constexpr forms::Pixel face = 0xFFF0F0F0;   // button face, the default background
constexpr forms::Pixel text = 0xFF000000;   // button text, the default bar
constexpr forms::Pixel frame = 0xFF646464;  // window frame, the border

struct BarCase {
    std::int16_t border;
    bool show;
    std::int32_t bytes;
    std::int32_t total;
    int bar_columns;
};

// What each pixel should be: the bar from the top-left corner over the whole height,
// the border around the rest, the background elsewhere.
void expect_surface(const forms::Image& surface, int width, int height, int border, int bar_columns) {
    ASSERT_EQ(surface.width, width);
    ASSERT_EQ(surface.height, height);
    for (int y = 0; y < height; ++y)
        for (int x = 0; x < width; ++x) {
            const bool edge = border != 0 && (x == 0 || y == 0 || x == width - 1 || y == height - 1);
            const forms::Pixel want = x < bar_columns ? text : edge ? frame : face;
            ASSERT_EQ(surface.at(x, y), want) << "at " << x << "," << y;
        }
}

TEST(DLPainting, BarCoversTheReadFractionOfTheControlWidth) {
    const BarCase cases[] = {
        {0, true, 35, 70, 35},
        {1, true, 34, 68, 35},  // over the border too: half of 70 columns
        {0, true, 70, 70, 70},
        {0, true, 140, 70, 70},  // more than announced stays inside the control
        {0, true, 1, 70, 1},
        {0, false, 35, 70, 0},
        {0, true, 35, 0, 0},  // no total announced: no bar
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(std::to_string(c.border) + " " + std::to_string(c.show) + " " + std::to_string(c.bytes) + "/" +
                     std::to_string(c.total));
        HeadlessHost host;
        auto dl = host.make_control();
        dl->Width = 70;
        dl->Height = 7;
        dl->set_BorderStyle(c.border);
        dl->set_ShowProgress(c.show);
        dl->set_FileURL("http://site/a.swf");
        dl->set_SaveFilePath("/nowhere/a.swf");
        host.reader.script("http://site/a.swf", {notify(rs::data_arriving, {}, c.bytes, c.total)});
        dl->BeginDownload();
        host.loop.pump();
        expect_surface(dl->surface, 70, 7, c.border, c.bar_columns);
    }
}

TEST(DLPainting, ErrorAndCancelClearTheBar) {
    for (const bool cancel : {false, true}) {
        HeadlessHost host;
        auto dl = host.make_control();
        dl->Width = 20;
        dl->Height = 4;
        dl->set_BorderStyle(0);
        dl->set_FileURL("http://site/a.swf");
        dl->set_SaveFilePath("/nowhere/a.swf");
        std::vector<headless::ReadStep> script = {notify(rs::data_arriving, {}, 10, 20)};
        if (!cancel) script.push_back(notify(rs::error, {}, 0, 0, "broken"));
        host.reader.script("http://site/a.swf", script);
        dl->BeginDownload();
        host.loop.pump();
        if (cancel) dl->CancelDownload();
        expect_surface(dl->surface, 20, 4, 0, 0);
    }
}

TEST(DLPainting, BarAndBackgroundInTheirColours) {
    HeadlessHost host;
    auto dl = host.make_control();
    dl->Width = 10;
    dl->Height = 2;
    dl->set_BorderStyle(0);
    dl->set_BackColor(0x00FFFF);  // yellow, as the colour properties hold it: 0x00BBGGRR
    dl->set_ForeColor(0xFF0000);  // blue
    dl->set_FileURL("http://site/a.swf");
    dl->set_SaveFilePath("/nowhere/a.swf");
    host.reader.script("http://site/a.swf", {notify(rs::data_arriving, {}, 3, 10)});
    dl->BeginDownload();
    host.loop.pump();
    EXPECT_EQ(dl->surface.at(2, 1), 0xFF0000FFu);
    EXPECT_EQ(dl->surface.at(3, 1), 0xFFFFFF00u);
}

struct ColorCase {
    std::uint32_t color;
    forms::Pixel pixel;
};

TEST(OleColor, PlainAndDesktopColours) {
    const ColorCase cases[] = {
        {0x000000FF, 0xFFFF0000},  // red
        {0x00123456, 0xFF563412},
        {0x8000000F, 0xFFF0F0F0},  // button face
        {0x80000012, 0xFF000000},  // button text
        {0x80000005, 0xFFFFFFFF},  // window
        {0x800000FF, 0xFF000000},  // a colour number the desktop does not have
    };
    for (const auto& c : cases) EXPECT_EQ(ole_color_pixel(c.color), c.pixel) << std::hex << c.color;
}

}  // namespace
