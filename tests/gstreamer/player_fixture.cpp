/*
 * Implements the player tests' helpers. `make_clip` runs a GStreamer encoding pipeline to its end,
 * so GStreamer must be initialised first. `spin_until` and `spin_for` turn the default GLib main
 * context so that the player's bus and GTK events get handled while a test waits. StateTrail
 * builds on `spin_until` by noting the read state on every turn. `screenshot` captures the display
 * with ImageMagick's `import`.
 */
#include "tests/gstreamer/player_fixture.h"

#include <gst/gst.h>
#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <thread>

// Builds the launch description with the path in double quotes. It then blocks for at most 60 s on
// the bus for either end-of-stream or an error, and only end-of-stream counts as a clip made.
bool make_clip(const std::string& path, int frames, const std::string& pattern) {
    const std::string description = "videotestsrc pattern=" + pattern + " num-buffers=" + std::to_string(frames) +
                                    " ! video/x-raw,width=320,height=240,framerate=30/1"
                                    " ! vp8enc deadline=1 ! webmmux ! filesink location=\"" + path + "\"";
    GError* error = nullptr;
    GstElement* pipeline = gst_parse_launch(description.c_str(), &error);
    // A description that fails to parse yields no pipeline; the error is freed and nothing else
    // needs undoing.
    if (!pipeline) {
        g_clear_error(&error);
        return false;
    }
    gst_element_set_state(pipeline, GST_STATE_PLAYING);
    GstBus* bus = gst_element_get_bus(pipeline);
    GstMessage* end = gst_bus_timed_pop_filtered(bus, 60 * GST_SECOND,
                                                 static_cast<GstMessageType>(GST_MESSAGE_EOS | GST_MESSAGE_ERROR));
    // A timeout gives a null message, which also counts as failure.
    const bool made = end && GST_MESSAGE_TYPE(end) == GST_MESSAGE_EOS;
    if (end) gst_message_unref(end);
    gst_object_unref(bus);
    // The pipeline is brought to the NULL state before its last reference goes, so it is shut down
    // first.
    gst_element_set_state(pipeline, GST_STATE_NULL);
    gst_object_unref(pipeline);
    return made;
}

// `done()` is asked before each round, so a condition that already holds returns at once without
// turning the loop. Each round handles every pending event without blocking and then sleeps 5 ms;
// the deadline is checked only after `done()` has failed.
bool spin_until(const std::function<bool()>& done, std::chrono::milliseconds limit) {
    const auto deadline = std::chrono::steady_clock::now() + limit;
    while (!done()) {
        if (std::chrono::steady_clock::now() > deadline) return false;
        while (g_main_context_iteration(nullptr, FALSE)) {
        }
        std::this_thread::sleep_for(std::chrono::milliseconds(5));
    }
    return true;
}

void spin_for(std::chrono::milliseconds time) {
    const auto until = std::chrono::steady_clock::now() + time;
    // The limit is a second longer than the wait, so the clock condition always comes true before
    // `spin_until` gives up.
    spin_until([&] { return std::chrono::steady_clock::now() >= until; }, time + std::chrono::seconds(1));
}

void StateTrail::note() {
    const int now = read_();
    // Only changes are kept: the readings ready, ready, playing, playing leave [ready, playing].
    if (states_.empty() || states_.back() != now) states_.push_back(now);
}

bool StateTrail::until(int state, std::chrono::milliseconds limit) {
    return spin_until(
        [&] {
            note();
            // States that come and go between two rounds of the loop are never seen.
            return states_.back() == state;
        },
        limit);
}

void screenshot(const std::string& name) {
    std::filesystem::create_directories(SCREENS_DIR);
    const std::string command = "import -window root '" + std::string(SCREENS_DIR) + "/" + name + ".png'";
    // A failed capture marks the current test as failed but does not stop it.
    EXPECT_EQ(std::system(command.c_str()), 0) << command;
}
