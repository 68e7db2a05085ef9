// Both programs on the desktop against the demo site, worked with the pointer: the video
// box plays the first episode a person clicks in its catalogue and goes on to the next by
// itself; the game box opens the first game, downloads it, and after a restart plays the
// kept copy with the site gone. The screenshots stay in the build folder to look at.
#include <gtest/gtest.h>

#include <filesystem>
#include <memory>
#include <set>
#include <string>

#include "tests/desktop_e2e/desktop_program.h"
#include "tests/real_site/real_site_fixture.h"

namespace {

using std::chrono::seconds;

constexpr std::uint32_t kStarsStage = 0x0B163A;

std::string artefact(const std::string& name) { return std::string(ARTEFACT_DIR) + "/" + name; }

bool all_channels_below(std::uint32_t pixel, std::uint32_t limit) {
    return (pixel >> 16 & 0xFF) < limit && (pixel >> 8 & 0xFF) < limit && (pixel & 0xFF) < limit;
}

std::string first_line(const std::string& text) { return text.substr(0, text.find('\n')); }

// The picture of the catalogue's first card is painted once the catalogue page has loaded.
bool catalogue_painted(const std::string& png, int x, int y) {
    const Screen screen = screenshot(png);
    return !screen.pixels.empty() && all_channels_below(screen.at(x, y), 120);
}

// A frame of the clips (light figures and titles on black) fills the player area: mostly
// black, with light pixels of more than one shade.
bool video_frame_shown(const Screen& screen) {
    if (screen.pixels.empty()) return false;
    int samples = 0, black = 0;
    std::set<std::uint32_t> light;
    for (int y = 120; y < 500; y += 4)
        for (int x = 8; x < 720; x += 4) {
            const std::uint32_t pixel = screen.at(x, y);
            ++samples;
            if (all_channels_below(pixel, 0x20)) ++black;
            if (!all_channels_below(pixel, 0x60)) light.insert(pixel);
        }
    return black * 2 > samples && light.size() >= 2;
}

// The stars game's stage colour shows across the game pane (the stars fall, so a few
// points may be covered).
bool stage_shown(const Screen& screen) {
    if (screen.pixels.empty()) return false;
    int stage = 0;
    for (int y = 150; y <= 550; y += 100)
        for (int x = 40; x <= 680; x += 160)
            if (screen.at(x, y) == kStarsStage) ++stage;
    return stage >= 15;
}

class ProgramsOnDesktopTest : public RealSiteTest {
protected:
    std::unique_ptr<DesktopProgram> start(const std::string& program, const std::string& section) {
        return std::make_unique<DesktopProgram>(
            program, std::vector<std::string>{"--program-dir", program_dir.path(), "--site", site_address() + section},
            runtime_dir.path(), cache_dir.path(), log_dir.file("program.log"));
    }
    // Why the program did not come up, for the failure message.
    std::string printed() const { return file_text(log_dir.file("program.log")); }

    TempFolder cache_dir;
    TempFolder log_dir;
};

TEST_F(ProgramsOnDesktopTest, VideoboxPlaysTheClickedEpisodeAndGoesOnToTheNext) {
    start_site();
    const auto program = start(VIDEOBOX_PLAY, "video/");
    ASSERT_TRUE(wait_until([] { return window_shown("Pelmora"); }, seconds(90))) << printed();
    ASSERT_TRUE(wait_until([] { return catalogue_painted(artefact("videobox_catalogue.png"), 150, 200); }, seconds(90)))
        << printed();

    const std::string date = program_dir.file("date.dat");
    const std::string port = "127.0.0.1%3A" + std::to_string(site->port());
    const auto names = [&](const std::string& clip) {
        const std::string line = first_line(file_text(date));
        return line.find(port + "/video/media/qvod/" + clip) != std::string::npos;
    };
    // The first episode link of the first film; a click the page was not yet ready for is
    // given once more.
    bool started = false;
    for (int click = 0; click < 3 && !started; ++click) {
        click_at(54, 336);
        started = wait_until([&] { return names("101-1-1.webm"); }, seconds(15));
    }
    ASSERT_TRUE(started) << file_text(date) << printed();
    EXPECT_TRUE(wait_until([] { return video_frame_shown(screenshot(artefact("videobox_episode1.png"))); }, seconds(15)))
        << "see " << artefact("videobox_episode1.png");
    EXPECT_TRUE(wait_until([&] { return names("101-1-2.webm"); }, seconds(40))) << file_text(date) << printed();
    screenshot(artefact("videobox_episode2.png"));
}

TEST_F(ProgramsOnDesktopTest, GameboxPlaysTheDownloadedGameWithoutTheSite) {
    // The program folder as installed: the page that plays kept games and its Flash player.
    std::filesystem::copy(GAMEBOX_APP_DIR, program_dir.file("app"), std::filesystem::copy_options::recursive);
    start_site();
    auto program = start(GAMEBOX_PLAY, "game/");
    ASSERT_TRUE(wait_until([] { return window_shown("Tornavi"); }, seconds(90))) << printed();
    ASSERT_TRUE(wait_until([] { return catalogue_painted(artefact("gamebox_catalogue.png"), 150, 170); }, seconds(90)))
        << printed();

    // "开始游戏" of the first game.
    bool opened = false;
    for (int click = 0; click < 3 && !opened; ++click) {
        click_at(68, 348);
        opened = wait_until([] { return stage_shown(screenshot(artefact("gamebox_online.png"))); }, seconds(20));
    }
    ASSERT_TRUE(opened) << "see " << artefact("gamebox_online.png") << "\n" << printed();

    // The toolbar's "下载".
    const std::string kept = program_dir.file("flash/201.swf");
    const std::string original = file_text(std::string(DEMO_SITE_WWW) + "/game/swf/stars.swf");
    ASSERT_FALSE(original.empty());
    click_at(330, 107);
    EXPECT_TRUE(wait_until([&] { return file_text(kept) == original; }, seconds(20))) << printed();
    EXPECT_TRUE(wait_until(
        [&] { return file_text(program_dir.file("app/date_d.dat")).find("|201|") != std::string::npos; }, seconds(20)))
        << file_text(program_dir.file("app/date_d.dat"));

    program->stop();
    program = start(GAMEBOX_PLAY, "game/");
    ASSERT_TRUE(wait_until([] { return window_shown("Tornavi"); }, seconds(90))) << printed();
    ASSERT_TRUE(wait_until([] { return catalogue_painted(artefact("gamebox_catalogue_again.png"), 150, 170); },
                           seconds(90)))
        << printed();
    // From here on only the kept copy can give the game.
    site->stop();
    click_at(68, 348);
    EXPECT_TRUE(wait_until([] { return stage_shown(screenshot(artefact("gamebox_local.png"))); }, seconds(30)))
        << "see " << artefact("gamebox_local.png") << "\n" << printed();
}

}  // namespace
