// `play` without --headless where there is no display says so in one line, with what to
// run instead, and ends with an error; a display named by either variable counts.
#include <gtest/gtest.h>
#include <sys/wait.h>

#include <cstdio>
#include <string>

namespace {

struct Ran {
    std::string output;
    int status;
};

// Runs command through the shell, its errors into its output.
Ran run(const std::string& command) {
    FILE* pipe = ::popen((command + " 2>&1").c_str(), "r");
    if (!pipe) return {"(cannot run)", -1};
    std::string output;
    char chunk[512];
    for (std::size_t got; (got = std::fread(chunk, 1, sizeof chunk, pipe)) > 0;) output.append(chunk, got);
    const int status = ::pclose(pipe);
    return {output, WIFEXITED(status) ? WEXITSTATUS(status) : -1};
}

constexpr const char* no_display =
    "play: there is no display (neither DISPLAY nor WAYLAND_DISPLAY is set); run play --headless, or the desktop on "
    "a virtual display with xvfb-run play\n";

TEST(PlayWithoutDisplay, SaysWhatToRunInsteadAndFails) {
    for (const char* play : {VIDEOBOX_PLAY, GAMEBOX_PLAY}) {
        SCOPED_TRACE(play);
        const Ran bare = run(std::string("env -u DISPLAY -u WAYLAND_DISPLAY '") + play + "'");
        EXPECT_EQ(bare.output, no_display);
        EXPECT_NE(bare.status, 0);
        const Ran empty = run(std::string("env DISPLAY= WAYLAND_DISPLAY= '") + play + "'");
        EXPECT_EQ(empty.output, no_display);
        for (const char* display : {"DISPLAY=:77", "WAYLAND_DISPLAY=wayland-77"}) {
            const Ran shown = run(std::string("env -u DISPLAY -u WAYLAND_DISPLAY ") + display + " '" + play + "'");
            EXPECT_EQ(shown.output.find("there is no display"), std::string::npos) << display;
            // The desktop does not start from the headless play either: it says so and fails.
            EXPECT_EQ(shown.status, 2) << display << ": " << shown.output;
        }
    }
}

}  // namespace
