/*
 * Tests GstPlayer with two VP8 clips that are encoded once per suite into a shared temporary
 * folder. The cases cover local play to the end, pause, seek and stop, whole downloads over HTTP
 * from nginx with a rate limit, addresses that cannot play, volume limits, prefetching into a
 * cache folder, full screen and paths with unusual characters. Each case puts the player's widget
 * into a GtkFixed inside a fresh top-level window. A StateTrail records each change of play state
 * while spin_until turns the GLib main loop, and that is how every case waits for the asynchronous
 * player.
 */
#include "platform/gstreamer/gst_player.h"

#include <gtest/gtest.h>
#include <gtk/gtk.h>

#include <algorithm>
#include <cstdlib>
#include <filesystem>
#include <memory>
#include <optional>

#include "platform/gstreamer/gst_components.h"
#include "platform/gstreamer/play_states.h"
#include "tests/support/nginx_server.h"
#include "tests/gstreamer/player_fixture.h"
#include "tests/support/temp_folder.h"

namespace {

namespace states = desktop::play_states;
using namespace std::chrono_literals;

// 90 frames at the clip's 30 frames a second last 3 s, which must agree with `clip_seconds`.
constexpr int clip_frames = 90;  // 3 s
constexpr int clip_seconds = 3;

// One clip for all the cases, in a folder removed after them.
class PlayerTest : public ::testing::Test {
protected:
    // Runs once before the cases. It initialises GTK and GStreamer before any pipeline is built,
    // then encodes both clips. A failed encoding is kept in `clip_made_` rather than asserted, so
    // each case then fails in SetUp.
    static void SetUpTestSuite() {
        gtk_init(nullptr, nullptr);
        gst_init(nullptr, nullptr);
        media_ = new TempFolder;
        clip_made_ = make_clip(media_->file("clip.webm"), clip_frames, "ball") &&
                     make_clip(media_->file("noise.webm"), clip_frames, "snow");
    }
    // Deleting the folder removes the clips along with it, including the files that cases added.
    static void TearDownTestSuite() {
        delete media_;
        media_ = nullptr;
    }

    // Stops the case before it starts when the clips are missing or the player could not be built.
    void SetUp() override {
        ASSERT_TRUE(clip_made_);
        ASSERT_TRUE(player_.valid());
        // The picture sits in a window the way the form window places it: at a point
        // of a fixed container, at the control's size.
        window_ = gtk_window_new(GTK_WINDOW_TOPLEVEL);
        fixed_ = gtk_fixed_new();
        gtk_container_add(GTK_CONTAINER(window_), fixed_);
        // 320 × 240 at (40, 30) inside the fixed container; the full-screen case checks that the
        // widget comes back to that same point.
        gtk_widget_set_size_request(player_.widget(), 320, 240);
        gtk_fixed_put(GTK_FIXED(fixed_), player_.widget(), 40, 30);
        gtk_window_set_default_size(GTK_WINDOW(window_), 400, 300);
        gtk_window_move(GTK_WINDOW(window_), 0, 0);
        gtk_widget_show_all(window_);
    }
    void TearDown() override { gtk_widget_destroy(window_); }

    std::string clip() const { return media_->file("clip.webm"); }
    // About 800 KB: at 256 KB/s its download takes as long as it plays.
    std::string noise_clip() const { return media_->file("noise.webm"); }
    // A path inside `cache_` that is not created here; the player's prefetching is what fills it.
    std::string cache_folder() const { return cache_.file("cache"); }
    // The names in the cache folder; none when there is no folder.
    std::vector<std::string> cached_files() const {
        std::vector<std::string> names;
        std::error_code missing;
        // The error_code overload makes a folder that does not exist yield an empty list instead
        // of an exception.
        for (const auto& entry : std::filesystem::directory_iterator(cache_folder(), missing))
            names.push_back(entry.path().filename().string());
        return names;
    }

    static inline TempFolder* media_ = nullptr;
    static inline bool clip_made_ = false;
    TempFolder cache_;
    // `cache_` is declared before `player_`, so `cache_folder()` is usable when the player is
    // built, and the player is destroyed before its folder is.
    desktop::GstPlayer player_{desktop::PlayerOptions{"fakesink", cache_folder()}};
    GtkWidget* window_ = nullptr;
    GtkWidget* fixed_ = nullptr;
    // Reads the state through `this`, so it always follows this case's `player_`.
    StateTrail trail_{[this] { return player_.play_state(); }};
};

// nginx serving the clip from its own folder, at most `rate` bytes a second when given.
std::unique_ptr<NginxServer> serve(const std::string& clip, const std::string& rate = "") {
    // The `limit_rate` directive goes into the server's configuration only when a rate is given;
    // otherwise nginx sends at full speed.
    auto server = std::make_unique<NginxServer>(rate.empty() ? "" : "limit_rate " + rate + ";");
    std::filesystem::copy_file(clip, server->www() + "/clip.webm");
    return server;
}

TEST_F(PlayerTest, LocalClipPlaysToItsEnd) {
    player_.set_url(clip());
    EXPECT_EQ(player_.url(), clip());
    // Noting before `play()` records the state before play, so the trail starts with `ready`.
    trail_.note();
    player_.play();
    ASSERT_TRUE(trail_.until(states::playing));
    EXPECT_EQ(player_.duration(), clip_seconds);
    // A local file counts as wholly loaded at once: progress reads 1000 per mille and the download
    // speed reads 0.
    EXPECT_EQ(player_.progress(), 1000);
    EXPECT_EQ(player_.speed(), 0);
    ASSERT_TRUE(spin_until([&] { return player_.position() >= 1; }));
    screenshot("local_clip_playing");
    ASSERT_TRUE(trail_.until(states::ended, 10s));
    EXPECT_EQ(trail_.states(), (std::vector<int>{states::ready, states::connecting, states::playing, states::ended}));
    EXPECT_EQ(player_.position(), clip_seconds);
    // The clip carries no bit-rate tags; 90 frames of VP8 are taken at their average.
    const auto bytes = static_cast<int>(std::filesystem::file_size(clip()));
    // The expected rate is the file's bits over its seconds, in integer steps. For example, 90 000
    // bytes give 90 000 × 8 / 1000 / 3 = 240 kbps.
    EXPECT_EQ(player_.bit_rate(), bytes * 8 / 1000 / clip_seconds);

    // Play after the end starts again from the beginning.
    player_.play();
    ASSERT_TRUE(trail_.until(states::playing));
    // Position lower than 2 shows that playing again after the end started from the beginning, not
    // at the end.
    EXPECT_LT(player_.position(), clip_seconds - 1);
}

TEST_F(PlayerTest, PauseHoldsSeekIsExactStopRewinds) {
    player_.set_url(clip());
    player_.play();
    ASSERT_TRUE(trail_.until(states::playing));
    ASSERT_TRUE(spin_until([&] { return player_.position() >= 1; }));
    player_.pause();
    EXPECT_EQ(player_.play_state(), states::paused);
    // While paused, the position read now must still read the same 1.5 s later.
    const int held = player_.position();
    spin_for(1500ms);
    EXPECT_EQ(player_.position(), held);

    // A seek while paused must read exactly 2 at once and stay there, and it must not resume
    // playing.
    player_.set_position(2);
    EXPECT_EQ(player_.position(), 2);
    spin_for(500ms);
    EXPECT_EQ(player_.position(), 2);
    EXPECT_EQ(player_.play_state(), states::paused);

    player_.play();
    ASSERT_TRUE(trail_.until(states::ended, 5s));

    // Stop both sets the stopped state and rewinds to 0. The next play then begins below second 2.
    player_.stop();
    EXPECT_EQ(player_.play_state(), states::stopped);
    EXPECT_EQ(player_.position(), 0);
    player_.play();
    ASSERT_TRUE(trail_.until(states::playing));
    EXPECT_LT(player_.position(), 2);
}

// A position set before `play()` is honoured once playback starts, rather than lost when the
// pipeline comes up.
TEST_F(PlayerTest, SeekBeforePlaybackStartsIsKept) {
    player_.set_url(clip());
    player_.set_position(2);
    player_.play();
    ASSERT_TRUE(trail_.until(states::playing));
    spin_for(300ms);
    EXPECT_GE(player_.position(), 2);
}

TEST_F(PlayerTest, HttpClipIsDownloadedWhole) {
    // At 256 KB/s the roughly 800 KB noise clip downloads over about as long as it plays, which
    // leaves progress readings to see between 0 and 1000.
    const auto server = serve(noise_clip(), "256k");
    ASSERT_EQ(server->failure(), "");
    const std::string address = server->url("/clip.webm");
    player_.set_url(address);
    trail_.note();
    player_.play();
    // The progress rises through the download, and the speed settles near the server's
    // rate (nginx sends in bursts, so the first readings run high).
    int speed = 0;
    std::vector<int> progress{0};
    EXPECT_TRUE(spin_until([&] {
        trail_.note();
        speed = player_.speed();
        // A reading is added only when it changes, so the list holds each step once and must never
        // go down.
        if (player_.progress() != progress.back()) progress.push_back(player_.progress());
        return progress.back() == 1000;
    }));
    EXPECT_TRUE(std::is_sorted(progress.begin(), progress.end()));
    EXPECT_TRUE(std::any_of(progress.begin(), progress.end(), [](int p) { return p > 0 && p < 1000; }));
    // The last speed reading must lie between a quarter and four times the 256 KB/s limit.
    EXPECT_GE(speed, 64);
    EXPECT_LE(speed, 1024);
    ASSERT_TRUE(trail_.until(states::playing));
    EXPECT_EQ(player_.duration(), clip_seconds);

    player_.set_position(2);
    ASSERT_TRUE(trail_.until(states::ended, 10s));
    // Ready, connecting, then buffering and playing in turns until the end.
    ASSERT_GE(trail_.states().size(), 4u);
    EXPECT_EQ(trail_.states()[0], states::ready);
    EXPECT_EQ(trail_.states()[1], states::connecting);
    // Between the opening pair and the final `ended`, only buffering and playing may appear.
    for (std::size_t i = 2; i + 1 < trail_.states().size(); ++i)
        EXPECT_TRUE(trail_.states()[i] == states::buffering || trail_.states()[i] == states::playing) << i;
    EXPECT_EQ(player_.url(), address);
    // Read over the network, the clip's length may be taken a hair longer than its
    // frames; the average rate is then off by a unit or two.
    const auto bytes = static_cast<int>(std::filesystem::file_size(noise_clip()));
    EXPECT_NEAR(player_.bit_rate(), bytes * 8 / 1000 / clip_seconds, 3);
}

TEST_F(PlayerTest, AddressesThatCannotPlayShowAsStopped) {
    const auto server = serve(clip());
    ASSERT_EQ(server->failure(), "");
    // 40 000 bytes of one filler byte: a file that exists but does not decode.
    media_->put("damaged.webm", std::string(40000, '\x1a'));
    // An address with an unknown scheme, a missing local file, an undecodable file and an HTTP
    // path that the server does not have. Each must settle at stopped within 10 s, keep its
    // address and read zero times.
    const std::string addresses[] = {
        "qvod://1234|0A1B2C3D4E|episode.rmvb|",
        media_->file("missing.webm"),
        media_->file("damaged.webm"),
        server->url("/missing.webm"),
    };
    for (const std::string& address : addresses) {
        SCOPED_TRACE(address);
        player_.set_url(address);
        player_.play();
        EXPECT_TRUE(spin_until([&] { return player_.play_state() == states::stopped; }, 10s));
        EXPECT_EQ(player_.url(), address);
        EXPECT_EQ(player_.position(), 0);
        EXPECT_EQ(player_.duration(), 0);
    }
    // The player is still good for the next address.
    player_.set_url(clip());
    player_.play();
    EXPECT_TRUE(trail_.until(states::playing));
}

TEST_F(PlayerTest, VolumeHeldBetweenNoneAndFullAndMuteReadBack) {
    // Asked volumes are clamped to 0..100: -10 reads 0 and 250 reads 100.
    const std::pair<int, int> cases[] = {{50, 50}, {0, 0}, {100, 100}, {-10, 0}, {250, 100}, {70, 70}};
    for (const auto& [asked, read] : cases) {
        player_.set_volume(asked);
        EXPECT_EQ(player_.volume(), read) << asked;
    }
    player_.set_mute(true);
    EXPECT_TRUE(player_.muted());
    player_.set_mute(false);
    EXPECT_FALSE(player_.muted());
    // Muting and unmuting leave the volume at the last value set.
    EXPECT_EQ(player_.volume(), 70);
}

TEST_F(PlayerTest, PrefetchedAddressPlaysFromTheCacheWhenTheServerIsGone) {
    auto server = serve(clip());
    ASSERT_EQ(server->failure(), "");
    const std::string address = server->url("/clip.webm");
    // Prefetching the same address twice must cost one request. The wait is over when the folder
    // holds one name without ".part", that is, a finished download.
    player_.prefetch(address);
    player_.prefetch(address);
    ASSERT_TRUE(spin_until([&] {
        const auto names = cached_files();
        return names.size() == 1 && names[0].find(".part") == std::string::npos;
    }));
    EXPECT_EQ(server->access_log().size(), 1u);
    // With the server gone, the play below can only get its data from the cache, so it reads fully
    // loaded at once.
    server.reset();

    player_.set_url(address);
    player_.play();
    ASSERT_TRUE(trail_.until(states::playing));
    EXPECT_EQ(player_.url(), address);
    EXPECT_EQ(player_.duration(), clip_seconds);
    EXPECT_EQ(player_.progress(), 1000);
}

TEST_F(PlayerTest, CacheIsEmptiedWhenThePlayerGoes) {
    const auto server = serve(clip());
    ASSERT_EQ(server->failure(), "");
    {
        // A second player on the same cache folder. Of its three prefetches only the HTTP address
        // leaves a file, and 200 ms more gives the others time to show if they would. Destroying
        // the player empties the folder.
        desktop::GstPlayer player(desktop::PlayerOptions{"fakesink", cache_folder()});
        player.prefetch(server->url("/clip.webm"));
        player.prefetch("qvod://1234|0A1B2C3D4E|episode.rmvb|");
        player.prefetch(clip());
        ASSERT_TRUE(spin_until([&] { return server->access_log().size() == 1; }));
        spin_for(200ms);
        EXPECT_EQ(cached_files().size(), 1u);
    }
    EXPECT_TRUE(cached_files().empty());
}

// Full screen ends by the program's call, or by Escape in the full-screen picture;
// either way the picture goes back to its place in the window.
TEST_F(PlayerTest, FullScreenTakesThePictureAndGivesItBack) {
    player_.set_url(clip());
    player_.play();
    ASSERT_TRUE(trail_.until(states::playing));
    // One pass ends full screen by the program's call and the other by a real Escape key; both
    // passes check the same way back.
    for (const bool by_key : {false, true}) {
        SCOPED_TRACE(by_key ? "Escape" : "program");
        player_.set_full_screen(true);
        EXPECT_TRUE(player_.full_screen());
        ASSERT_NE(gtk_widget_get_toplevel(player_.widget()), window_);
        ASSERT_TRUE(spin_until([&] { return gtk_widget_get_allocated_width(player_.widget()) == 1280; }, 5s));
        EXPECT_EQ(gtk_widget_get_allocated_height(player_.widget()), 860);
        spin_for(300ms);
        if (!by_key) screenshot("full_screen");

        // `xdotool` sends the key to the focused window and must exit with 0.
        if (by_key)
            ASSERT_EQ(std::system("xdotool key Escape"), 0);
        else
            player_.set_full_screen(false);
        ASSERT_TRUE(spin_until([&] { return !player_.full_screen(); }, 5s));
        // Back in `fixed_` at (40, 30), with playback left running.
        EXPECT_EQ(gtk_widget_get_parent(player_.widget()), fixed_);
        int x = -1, y = -1;
        gtk_container_child_get(GTK_CONTAINER(fixed_), player_.widget(), "x", &x, "y", &y, nullptr);
        EXPECT_EQ(x, 40);
        EXPECT_EQ(y, 30);
        EXPECT_EQ(player_.play_state(), states::playing);
    }
}

TEST_F(PlayerTest, PathWithBlanksAndChineseCharactersPlays) {
    const std::string path = media_->file("\u7b2c1\u96c6 clip #1.webm");
    std::filesystem::copy_file(clip(), path, std::filesystem::copy_options::overwrite_existing);
    player_.set_url(path);
    player_.play();
    EXPECT_TRUE(trail_.until(states::playing));
    EXPECT_EQ(player_.url(), path);
}

// With the plugins present, creating by this class id gives 0, where the test without plugins gets
// the cannot-create error. The player is a NativeView with a real GTK widget and starts idle with
// no address.
TEST(GstComponents, PlayerIsCreatableAndShowsAsANativeView) {
    gtk_init(nullptr, nullptr);
    desktop::GstComponents components(desktop::PlayerOptions{"fakesink", ""});
    EXPECT_EQ(components.try_create("clsid:F3D0D36F-23F8-4682-A195-74C92B03D4AF"), 0);
    const std::unique_ptr<Player> player = components.create_player();
    ASSERT_NE(player, nullptr);
    auto* view = dynamic_cast<desktop::NativeView*>(player.get());
    ASSERT_NE(view, nullptr);
    EXPECT_TRUE(GTK_IS_WIDGET(view->widget()));
    EXPECT_EQ(player->play_state(), desktop::play_states::idle);
    EXPECT_EQ(player->url(), "");
}

}  // namespace
