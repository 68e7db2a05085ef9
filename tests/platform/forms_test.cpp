#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "platform/fonts/label_font.h"
#include "platform/forms/form.h"
#include "platform/forms/image.h"
#include "platform/forms/menu.h"
#include "platform/forms/timer.h"
#include "platform/forms/web_pane.h"
#include "platform/headless/effect_log.h"
#include "platform/headless/recording_browser.h"
#include "platform/headless/virtual_loop.h"

namespace {

using forms::Image;

// A 4 x 2 image whose pixel at (x, y) holds 10 * y + x.
Image numbered() {
    Image img(4, 2);
    // Row-major fill: (2, 1) holds 12, so row 0 reads 0 1 2 3 and row 1 reads 10 11 12 13, and any
    // copied value tells which source pixel it came from.
    for (int y = 0; y < 2; ++y)
        for (int x = 0; x < 4; ++x) img.at(x, y) = static_cast<forms::Pixel>(10 * y + x);
    return img;
}

// Slices one row out of the row-major pixel vector: row y spans indices y * width up to (y + 1) *
// width, e.g. 4 to 8 for row 1 of a 4-wide image.
std::vector<forms::Pixel> row(const Image& img, int y) {
    return {img.pixels.begin() + y * img.width, img.pixels.begin() + (y + 1) * img.width};
}

TEST(BlockCopy, CopiesTheBlockAndLeavesOutWhatFallsOutside) {
    struct Case {
        int dx, dy, w, h, sx, sy;
        std::vector<forms::Pixel> row0, row1;
    };
    // Fill value that no numbered pixel holds (they go up to 13), so every 99 in an expected row
    // marks a pixel the copy must not touch.
    constexpr forms::Pixel o = 99;
    // Traces: at target (3, 1) only one pixel of the 2 x 2 block is inside, and it takes source
    // (0, 0), which is 0; from source (2, 1) only columns 12 and 13 exist, so a width of 3 copies
    // two; at target x = -1 the first column is dropped and the source start shifts with it, so
    // source (1, 0) = 1 lands at (0, 0).
    const Case cases[] = {
        {0, 0, 2, 2, 1, 0, {1, 2, o, o}, {11, 12, o, o}},
        {3, 1, 2, 2, 0, 0, {o, o, o, o}, {o, o, o, 0}},     // clipped at the target's edge
        {0, 0, 3, 1, 2, 1, {12, 13, o, o}, {o, o, o, o}},   // clipped at the source's edge
        {-1, 0, 2, 1, 0, 0, {1, o, o, o}, {o, o, o, o}},    // negative target position
    };
    for (const Case& c : cases) {
        // A fresh 99-filled target per case, so no case sees pixels left by the one before.
        Image dst(4, 2, o);
        forms::block_copy(dst, c.dx, c.dy, c.w, c.h, numbered(), c.sx, c.sy);
        EXPECT_EQ(row(dst, 0), c.row0);
        EXPECT_EQ(row(dst, 1), c.row1);
    }
}

TEST(StretchCopy, PicksTheNearestSourcePixel) {
    Image dst(4, 2, 99);
    // Doubling: each target column x reads source column x * 2 / 4, giving 0, 0, 1, 1 on both
    // target rows, which both read source row 0.
    forms::stretch_copy(dst, 0, 0, 4, 2, numbered(), 0, 0, 2, 1);  // 2 x 1 doubled
    EXPECT_EQ(row(dst, 0), (std::vector<forms::Pixel>{0, 0, 1, 1}));
    EXPECT_EQ(row(dst, 1), (std::vector<forms::Pixel>{0, 0, 1, 1}));
    forms::stretch_copy(dst, 0, 0, 2, 1, numbered(), 0, 0, 4, 2);  // 4 x 2 halved
    // The halved copy writes only the first two target pixels, reading source columns 0 and 2 of
    // row 0; the trailing 1, 1 are left from the doubled copy above.
    EXPECT_EQ(row(dst, 0), (std::vector<forms::Pixel>{0, 2, 1, 1}));
}

TEST(Timer, FiresAfterItsIntervalThenEveryIntervalWhileEnabled) {
    headless::VirtualLoop loop;
    forms::Timer fast(loop, "Timer1", 1000), slow(loop, "Timer2", 2500);
    std::vector<std::string> fired;
    fast.Tick = [&] { fired.push_back("1@" + std::to_string(loop.now_ms())); };
    slow.Tick = [&] {
        fired.push_back("2@" + std::to_string(loop.now_ms()));
        slow.set_enabled(false);  // a one-shot timer disables itself
    };
    fast.set_enabled(true);
    loop.advance(500);
    slow.set_enabled(true);
    loop.advance(3000);
    // Trace: fast starts at 0 and fires at 1000, 2000 and 3000; slow starts at 500 and fires at
    // 500 + 2500 = 3000, after fast's tick of the same moment, then disables itself, so it fires
    // once before the clock reaches 3500.
    EXPECT_EQ(fired, (std::vector<std::string>{"1@1000", "1@2000", "1@3000", "2@3000"}));
    fired.clear();
    fast.set_interval(100);  // a new interval starts the timer anew
    // The new interval is set at 3500 and counts from there, so the 250 ms advance to 3750 gives
    // ticks at 3600 and 3700 only.
    loop.advance(250);
    EXPECT_EQ(fired, (std::vector<std::string>{"1@3600", "1@3700"}));
}

// Members are built in declaration order, and this order is needed: the browser set takes the log
// and loop, and each pane takes the browser set, so each is also torn down before what it uses.
class WebPaneTest : public testing::Test {
protected:
    headless::EffectLog log;
    headless::VirtualLoop loop;
    headless::RecordingBrowsers browsers{log, loop};
    forms::WebPane web1{browsers, "Web1"};
    forms::WebPane web2{browsers, "Web2"};
};

TEST_F(WebPaneTest, NavigateOffersTheAddressFirstAndLoadsOnlyWhatIsNotCancelled) {
    web1.BeforeNavigate2 = [&](const std::string& url, bool& cancel) {
        if (url.rfind("eeqvod://", 0) == 0) {
            cancel = true;
            web2.Navigate("http://site/play.htm");  // handlers may navigate other panes
        }
    };
    std::vector<std::string> events;
    web1.DownloadBegin = [&] { events.push_back("begin"); };
    web1.DownloadComplete = [&] { events.push_back("complete"); };
    // The cancelled address never reaches a browser; the navigation of Web2 made inside the
    // handler is still logged, and ahead of Web1's own second navigation.
    web1.Navigate("eeqvod://1/");
    web1.Navigate("http://site/");
    EXPECT_TRUE(events.empty()) << "page events arrive after the handler returns";
    loop.pump();
    EXPECT_EQ(log.take(), (std::vector<std::string>{"nav Web2 http://site/play.htm", "nav Web1 http://site/"}));
    // One begin and one complete in all: the cancelled navigation raises no page events.
    EXPECT_EQ(events, (std::vector<std::string>{"begin", "complete"}));
}

TEST_F(WebPaneTest, PageNavigationsAndNewWindowsPassThroughTheSameHandlers) {
    web1.BeforeNavigate2 = [](const std::string& url, bool& cancel) { cancel = url == "delk://1"; };
    web1.NewWindow2 = [](bool& cancel) { cancel = true; };
    // events() raises what the page itself would do; each call answers whether the browser goes
    // ahead, after the pane's handlers have had their say.
    auto& events = browsers.find("Web1")->events();
    EXPECT_FALSE(events.page_navigates("delk://1"));
    EXPECT_TRUE(events.page_navigates("http://site/"));
    EXPECT_FALSE(events.page_opens_window());
    // Web2 has no handlers, so it lets the page open a window and shows the browser's context
    // menu.
    EXPECT_TRUE(browsers.find("Web2")->events().page_opens_window());
    EXPECT_TRUE(browsers.find("Web2")->events().context_menu()) << "without a handler the browser shows its menu";
}

TEST_F(WebPaneTest, AFrameHookAnswersForItsFrameUntilANewDocumentComes) {
    auto& events = browsers.find("Web1")->events();
    web1.BeforeNavigate2 = [](const std::string& url, bool& cancel) { cancel = url == "keluflash://1"; };
    // The hook answers false, so a context menu in frame 1 is suppressed while the hook lasts.
    web1.hook_frame(1, [] { return false; });
    EXPECT_FALSE(events.frame_context_menu(1));
    EXPECT_TRUE(events.frame_context_menu(0)) << "a frame nobody hooked keeps the browser's menu";
    web1.Navigate("keluflash://1");
    EXPECT_FALSE(events.frame_context_menu(1)) << "a cancelled navigation leaves the document in place";
    // A navigation that goes ahead brings a new document, after which frame 1 has no hook and the
    // browser shows its menu again.
    EXPECT_TRUE(events.page_navigates("http://site/next.htm"));
    EXPECT_TRUE(events.frame_context_menu(1));
}

TEST_F(WebPaneTest, TheFirstPaneOfANameAnswersToItUntilItGoes) {
    // A second pane under the name Web1, made after the fixture's web1; find goes on returning
    // web1's browser, which holds the address navigated through web1.
    auto second = std::make_unique<forms::WebPane>(browsers, "Web1");
    web1.Navigate("http://first/");
    EXPECT_EQ(browsers.find("Web1")->url, "http://first/")
        << "a second instance's pane of the same name stays out of the way";
    second.reset();
    EXPECT_EQ(browsers.find("Web1")->url, "http://first/") << "and its going leaves the first in place";
}

// A form that counts its loads and unloads and runs a timer from its load.
class CountingForm : public forms::Form {
public:
    // add registers the timer with the form, which is how unloading the form stops it (the test
    // below shows no ticks after Unload).
    explicit CountingForm(EventLoop& loop) : forms::Form("adsb"), timer(loop, "Timer1", 100) {
        add(timer);
        timer.Tick = [this] { ++ticks; };
    }
    forms::Timer timer;
    int loads = 0, unloads = 0, ticks = 0;

private:
    // Runs on each load, so every Show after an Unload turns the timer back on.
    void Form_Load() override {
        ++loads;
        timer.set_enabled(true);
    }
    void Form_Unload() override { ++unloads; }
};

TEST(FormLifetime, UnloadingHidesTheFormAndStopsItsTimersAndALaterLoadRunsFormLoadAgain) {
    headless::VirtualLoop loop;
    CountingForm form(loop);
    form.Show();
    // Show loads the form at time 0 and enables the 100 ms timer, so advancing 100 ms gives
    // exactly one tick.
    loop.advance(100);
    EXPECT_EQ(form.ticks, 1);
    form.Unload();
    // A second Unload on an unloaded form must not call Form_Unload again.
    form.Unload();
    EXPECT_FALSE(form.loaded());
    EXPECT_FALSE(form.Visible);
    EXPECT_EQ(form.unloads, 1) << "an unloaded form is not unloaded again";
    loop.advance(1000);
    EXPECT_EQ(form.ticks, 1) << "an unloaded form's timers are stopped";
    form.Show();
    EXPECT_EQ(form.loads, 2);
    EXPECT_TRUE(form.loaded() && form.Visible);
}

TEST(Menu, FindsItemsAnywhereInTheTree) {
    // Builds a named item with a caption and child items, so the tree can be written inline.
    auto item = [](const char* name, const char* caption, std::vector<forms::MenuItem> items = {}) {
        forms::MenuItem made;
        made.name = name;
        made.Caption = caption;
        made.items = std::move(items);
        return made;
    };
    forms::MenuItem menu = item("myMenu", "", {item("kaiqi", "开启"), item("sub", "", {item("deep", "x")})});
    // find searches the whole tree: deep sits two levels below the root, under sub.
    ASSERT_NE(menu.find("deep"), nullptr);
    EXPECT_EQ(menu.find("deep")->Caption, "x");
    EXPECT_EQ(menu.find("kaiqi")->Caption, "开启");
    EXPECT_EQ(menu.find("none"), nullptr);
}

}  // namespace

namespace {

TEST(FormBounds, MaximisingAndRestoringRaiseResizeAndRestoreGivesBackTheBoundsOfBefore) {
    forms::Form form("BA1");
    form.Move(150, 300, 13350, 8700);
    int resizes = 0;
    form.Resize = [&] { ++resizes; };
    form.GetMinMaxInfo = [](forms::MinMaxInfo& info) {
        info.max_x = info.max_y = 0;
        info.max_width = 1366;
        info.max_height = 728;
    };
    // GetMinMaxInfo gives the maximised position and size in pixels; the form keeps its bounds at
    // 15 units per pixel, so maximising sets Width to 1366 * 15 = 20490 and Height to 728 * 15 =
    // 10920.
    form.set_window_state(forms::WindowState::maximized);
    EXPECT_EQ(resizes, 1);
    EXPECT_EQ(std::vector<int>({form.Left, form.Top, form.Width, form.Height}),
              std::vector<int>({0, 0, 1366 * 15, 728 * 15}));
    form.set_window_state(forms::WindowState::minimized);
    // Each of these three state changes raises Resize once, taking the count from 1 to 4; the
    // second maximise does not overwrite the remembered normal bounds, so normal gives back 150,
    // 300, 13350, 8700.
    form.set_window_state(forms::WindowState::maximized);
    form.set_window_state(forms::WindowState::normal);
    EXPECT_EQ(std::vector<int>({form.Left, form.Top, form.Width, form.Height}),
              std::vector<int>({150, 300, 13350, 8700}));
    EXPECT_EQ(resizes, 4);

    form.set_size(13350, 8700);
    EXPECT_EQ(resizes, 4) << "the same size raises nothing";
    form.set_size(12000, 8700);
    EXPECT_EQ(resizes, 5);
}

TEST(FormLoad, AnUnloadedFormIsHiddenAndRunsItsLoadAgainWhenShownAgain) {
    struct CountingForm : forms::Form {
        CountingForm() : forms::Form("tip") {}
        void Form_Load() override { ++loads; }
        int loads = 0;
    } form;
    // A second Show of a loaded form does not load it again.
    form.Show();
    form.Show();
    EXPECT_EQ(form.loads, 1);
    form.Unload();
    EXPECT_FALSE(form.loaded());
    EXPECT_FALSE(form.Visible);
    form.Show();
    EXPECT_TRUE(form.loaded());
    EXPECT_TRUE(form.Visible);
    EXPECT_EQ(form.loads, 2);
}

TEST(LabelAutoSize, TakesTheSizeOfItsCaptionInTheLabelFont) {
    const fonts::LabelFont font;
    ASSERT_TRUE(font.loaded());
    forms::Label label("times");
    label.metrics = &font;
    label.Caption = "00:00 / 00:00";
    EXPECT_EQ(label.Width, 0) << "a label without AutoSize keeps its size";
    // Setting AutoSize alone does not resize; fit() applies it to the current caption.
    label.AutoSize = true;
    label.fit();
    const TextSize one_line = font.measure("00:00 / 00:00");
    EXPECT_GT(one_line.width, 40);
    EXPECT_EQ(label.Width, one_line.width);
    EXPECT_EQ(label.Height, one_line.height);
    // Chinese characters are as wide as the font is high; a line break adds a line.
    EXPECT_EQ(font.measure("播放中").width, 3 * fonts::label_pixels);
    // With AutoSize on, a new caption resizes at once: the width becomes that of the longer line,
    // the second here, and the height one line's height per line.
    label.Caption = "已停止\n已暂停 (5Kbps/S)";
    EXPECT_EQ(label.Width, font.measure("已暂停 (5Kbps/S)").width);
    EXPECT_EQ(label.Height, 2 * one_line.height);
    // A font file that cannot be loaded measures text as zero wide.
    EXPECT_EQ(fonts::LabelFont("/nonexistent.ttf").measure("x").width, 0);
}

}  // namespace
