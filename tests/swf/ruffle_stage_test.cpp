// Plays the generated games in Ruffle inside Chromium on a virtual display, served over
// loopback HTTP as the game pages serve them, and checks what the screen shows: each
// game's stage in its own colour at its own size, the animated ones moving, and the keys
// game's box following the arrow keys. SCREENSHOT_DIR, when set, keeps the last screenshot of each check there.
#include <gtest/gtest.h>

#include <chrono>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <functional>
#include <optional>
#include <thread>

#include "site/swf/games.h"
#include "tests/support/nginx_server.h"
#include "tests/support/temp_folder.h"
#include "tests/swf/browser_window.h"
#include "tests/swf/screen_pixels.h"

namespace {

// The stage at the page's top left corner on a white page, the player started without
// waiting for a click.
constexpr const char* stage_page = R"(<!DOCTYPE html>
<html><head><meta charset="utf-8">
<style>html, body { margin: 0; padding: 0; overflow: hidden; background: #fff; }</style></head>
<body><div id="stage"></div>
<script src="ruffle/ruffle.js"></script>
<script>
var player = window.RufflePlayer.newest().createPlayer();
player.style.width = "550px";
player.style.height = "400px";
document.getElementById("stage").appendChild(player);
player.load({url: "swf/" + location.search.substring(1), autoplay: "on", unmuteOverlay: "hidden",
             splashScreen: false, contextMenu: "off", letterbox: "off"});
</script></body></html>
)";

constexpr swf::Rgb page_white{0xFF, 0xFF, 0xFF};
constexpr int stage_width = 550;
constexpr int stage_height = 400;
constexpr auto render_deadline = std::chrono::seconds(90);

bool run(const std::string& command) { return std::system(command.c_str()) == 0; }

class RuffleStage : public testing::Test {
protected:
    void SetUp() override {
        if (std::getenv("DISPLAY") == nullptr) GTEST_SKIP() << "needs a display (runs under scripts/with_display.sh)";
        for (const char* tool : {"chromium", "xdotool", "import", "convert"})
            if (!run(std::string("command -v ") + tool + " >/dev/null")) GTEST_SKIP() << tool << " is not installed";
        ASSERT_EQ(server_.failure(), "");
        const std::filesystem::path www = server_.www();
        // The build's game site: the generated games and the installed player.
        std::filesystem::create_directory_symlink(SITE_GAME_DIR "/swf", www / "swf");
        std::filesystem::create_directory_symlink(SITE_GAME_DIR "/ruffle", www / "ruffle");
        std::ofstream(www / "stage.htm") << stage_page;
    }

    // Opens the game and grabs the screen until `shown` holds or time runs out;
    // the last grab either way.
    ScreenPixels watch(const std::function<bool(const ScreenPixels&)>& shown, const std::string& shot) {
        const auto deadline = std::chrono::steady_clock::now() + render_deadline;
        ScreenPixels screen;
        do {
            std::this_thread::sleep_for(std::chrono::milliseconds(500));
            screen = ScreenPixels::grab(folder_ / (shot + ".png"));
        } while (!(!screen.empty() && shown(screen)) && std::chrono::steady_clock::now() < deadline);
        keep(shot);
        return screen;
    }

    void keep(const std::string& shot) const {
        const char* keep_folder = std::getenv("SCREENSHOT_DIR");
        if (keep_folder == nullptr) return;
        std::error_code ignored;
        std::filesystem::copy_file(folder_ / (shot + ".png"), std::filesystem::path(keep_folder) / (shot + ".png"),
                                   std::filesystem::copy_options::overwrite_existing, ignored);
    }

    std::string page(const swf::Game& game) const { return server_.url("/stage.htm?" + game.file); }

    NginxServer server_{
        "types { text/html htm; application/javascript js; application/wasm wasm; "
        "application/x-shockwave-flash swf; }"};
    TempFolder folder_;
};

// Points just inside each corner and each edge of the stage, and just outside its right
// and bottom edges, where the page shows.
bool stage_shown(const ScreenPixels& screen, const swf::Rgb& colour) {
    constexpr int inset = 6;
    for (const auto& [x, y] : {std::pair{inset, inset}, {stage_width - inset, inset}, {inset, stage_height - inset},
                              {stage_width - inset, stage_height - inset}, {stage_width - 2, stage_height / 2},
                              {stage_width / 2, stage_height - 2}})
        if (!close_to(screen.at(x, y), colour)) return false;
    return close_to(screen.at(stage_width + 4, stage_height / 2), page_white) &&
           close_to(screen.at(stage_width / 2, stage_height + 4), page_white);
}

bool stage_changed(const ScreenPixels& before, const ScreenPixels& after) {
    for (int y = 0; y < stage_height; ++y)
        for (int x = 0; x < stage_width; ++x)
            if (!close_to(before.at(x, y), after.at(x, y))) return true;
    return false;
}

TEST_F(RuffleStage, EachGameFillsTheStageWithItsOwnColourAndMoves) {
    for (const swf::Game& game : swf::all_games()) {
        SCOPED_TRACE(game.file);
        const BrowserWindow browser(page(game), folder_ / ("profile-" + game.file), folder_ / "chromium.log");
        ASSERT_TRUE(browser.started());
        const ScreenPixels screen =
            watch([&](const ScreenPixels& s) { return stage_shown(s, game.background); }, game.file);
        ASSERT_FALSE(screen.empty()) << "cannot grab the screen";
        EXPECT_TRUE(stage_shown(screen, game.background))
            << "expected " << describe(game.background) << ", top left shows " << describe(screen.at(6, 6))
            << ", right of the stage " << describe(screen.at(stage_width + 4, stage_height / 2));
        if (game.frames > 1) {
            std::this_thread::sleep_for(std::chrono::milliseconds(400));
            const ScreenPixels later = ScreenPixels::grab(folder_ / (game.file + "-later.png"));
            EXPECT_TRUE(stage_changed(screen, later)) << "the game stands still";
        }
    }
}

// The first x (or y) from `from` on along the row (or column) through `across` where the box shows.
std::optional<int> find_box(const ScreenPixels& screen, bool along_row, int across, int from, int to) {
    const swf::Rgb box = swf::keys_box().colour;
    for (int i = from; i < to; ++i)
        if (close_to(along_row ? screen.at(i, across) : screen.at(across, i), box)) return i;
    return std::nullopt;
}

void hold_key(const std::string& key) {
    ASSERT_TRUE(run("xdotool keydown " + key));
    std::this_thread::sleep_for(std::chrono::seconds(1));
    ASSERT_TRUE(run("xdotool keyup " + key));
}

TEST_F(RuffleStage, ArrowKeysMoveTheBoxOfTheKeysGame) {
    const swf::Game game = swf::keys_game();
    const swf::BoxPlacement box = swf::keys_box();
    const int centre_x = box.top_left.x + box.size / 2;
    const int centre_y = box.top_left.y + box.size / 2;
    const BrowserWindow browser(page(game), folder_ / "profile", folder_ / "chromium.log");
    ASSERT_TRUE(browser.started());

    ScreenPixels screen = watch(
        [&](const ScreenPixels& s) { return stage_shown(s, game.background) && close_to(s.at(centre_x, centre_y), box.colour); },
        "keys-start");
    ASSERT_TRUE(close_to(screen.at(centre_x, centre_y), box.colour)) << describe(screen.at(centre_x, centre_y));
    // The player takes the keys once it has the focus.
    ASSERT_TRUE(run("xdotool mousemove 450 350 click 1"));

    hold_key("Right");
    screen = watch([&](const ScreenPixels& s) { return close_to(s.at(centre_x, centre_y), game.background); },
                   "keys-right");
    ASSERT_TRUE(close_to(screen.at(centre_x, centre_y), game.background)) << "the box did not leave its place";
    const std::optional<int> left = find_box(screen, true, centre_y, centre_x, stage_width);
    ASSERT_TRUE(left.has_value()) << "the box is not to the right of where it was";
    EXPECT_TRUE(close_to(screen.at(*left, box.top_left.y + 2), box.colour)) << "it moved up or down too";
    const int moved_x = *left + box.size / 2;

    hold_key("Down");
    screen = watch([&](const ScreenPixels& s) { return close_to(s.at(moved_x, centre_y), game.background); },
                   "keys-down");
    ASSERT_TRUE(close_to(screen.at(moved_x, centre_y), game.background)) << "the box did not go down";
    EXPECT_TRUE(find_box(screen, false, moved_x, centre_y, stage_height).has_value())
        << "the box is not below where it was";
    EXPECT_FALSE(find_box(screen, true, centre_y, 0, stage_width).has_value()) << "a box is left on the old row";
}

}  // namespace
