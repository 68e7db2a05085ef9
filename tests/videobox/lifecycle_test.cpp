// What the scenarios cannot see of how the video box starts and ends: menu check
// marks, the tray sweep, the pop-ups' silence and caption, and inputs too long to write
// into a scenario.
#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "platform/files.h"
#include "platform/headless/world.h"
#include "platform/profile.h"
#include "tests/support/temp_folder.h"
#include "videobox/main_mod.h"
#include "videobox/video_box.h"

namespace {

// The app fetches paths under this site, such as lib/wen.txt in the upgrade check.
constexpr const char* site = "http://site.invalid/";

// No bitmap is given for any id, so these tests run without skin images.
class NoResources : public Resources {
public:
    std::optional<forms::Image> bitmap(int) const override { return std::nullopt; }
};

// The video box started in a folder of its own, its start-up record cleared.
struct Running {
    // The settings go into the S_q section of config.dll before Main, so start-up reads them. The
    // start-up log is then drained.
    explicit Running(const std::vector<std::pair<const char*, const char*>>& settings = {}) {
        for (const auto& [key, value] : settings) profile::write_string("S_q", key, value, folder.file("config.dll"));
        videobox::Main_Mod::Main(app);
        world.log.take();
    }
    videobox::BA1& window() { return *app.main_window(); }

    // The declaration order matters: the folder is built before world uses its path, and world
    // before app takes its platform.
    TempFolder folder;
    NoResources resources;
    headless::World world{folder.path(), site, resources};
    videobox::VideoBox app{world.platform};
};

// The two items act as a pair: clicking one clears the other's check mark.
TEST(ShutdownMenu, PutsTheCheckMarkOnTheChosenItemOnly) {
    Running run;
    forms::MenuItem& kaiqi = *run.app.tip().guan.find("kaiqi");
    forms::MenuItem& quxiao = *run.app.tip().guan.find("quxiao");
    kaiqi.Click();
    EXPECT_TRUE(kaiqi.Checked);
    EXPECT_FALSE(quxiao.Checked);
    quxiao.Click();
    EXPECT_FALSE(kaiqi.Checked);
    EXPECT_TRUE(quxiao.Checked);
}

TEST(TraySweep, FollowsEveryStepThatEndsThePlayersProcesses) {
    struct Case {
        const char* key;
        const char* value;
        std::function<void(Running&)> step;
        bool swept;
    };
    const auto start_up_step = [](Running& run) { run.world.loop.advance(10); };
    const auto quit = [](Running& run) { run.window().ttt_v(); };
    // A value of 2 sweeps the tray and 1 does not. For qvodqi the check comes on a start-up step
    // of 10 ticks; for qvodk it comes when the window quits through ttt_v.
    const Case cases[] = {
        {"qvodqi", "2", start_up_step, true},
        {"qvodqi", "1", start_up_step, false},
        {"qvodk", "2", quit, true},
        {"qvodk", "1", quit, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.key) + "=" + c.value);
        // Each run first writes qvodqi=1. In the qvodqi cases the case's own value is written next
        // and replaces it.
        Running run({{"qvodqi", "1"}, {c.key, c.value}});
        // The tray area is given a size, so a sweep has something to move over. A sweep is seen as
        // at least one move.
        run.world.window_search.tray_area = Rect{0, 0, 20, 10};
        c.step(run);
        EXPECT_EQ(run.world.window_search.moves > 0, c.swept);
    }
}

TEST(PopUps, SilenceTheirPagesAndTheExitPopUpIsCalledRecommended) {
    Running run;
    run.app.adsb().Show();
    run.app.ba4().Show();
    run.world.loop.pump();
    EXPECT_TRUE(run.world.browsers.find("adsb.Web1")->silent);
    EXPECT_TRUE(run.world.browsers.find("ba4.Web1")->silent);
    EXPECT_EQ(run.app.ba4().Caption, "推荐");
}

TEST(HandOver, PlaysACommandLineOfAHundredThousandCharacters) {
    Running run;
    std::string path = "/films/";
    while (path.size() < 100000 - 6) path += "a film ";
    path += ".avi";
    // With a previous instance reported running, the second instance hands its command line over
    // and loads none of its forms. The first instance plays the path and records it in date_f.dat.
    run.world.instances.previous_running = true;
    videobox::VideoBox second(run.world.platform);
    second.command_line = "\"" + path + "\"";
    videobox::Main_Mod::Main(second);
    for (const forms::Form* form : second.forms()) EXPECT_FALSE(form->loaded()) << form->name();
    EXPECT_EQ(run.world.player.url, path);
    EXPECT_TRUE(run.window().Visible);
    const auto list = files::read(run.folder.file("date_f.dat"));
    ASSERT_TRUE(list);
    EXPECT_NE(list->find(path), std::string::npos);
}

TEST(UpgradeCheck, ReadsAManifestOfTenThousandFields) {
    Running run;
    // Fields are separated by "====" and the fourth one is "6.1". Padding the manifest to 10000
    // fields tests reading a long answer.
    std::string manifest = "0====1====0====6.1";
    for (int i = 4; i < 10000; ++i) manifest += "====x";
    run.world.http.answers[std::string(site) + "lib/wen.txt"] = manifest;
    // After 6000 ticks the log holds exactly two entries, the second naming 6.1. After 5000 more,
    // adsb has loaded.
    run.world.loop.advance(6000);
    const auto log = run.world.log.take();
    ASSERT_EQ(log.size(), 2u);
    EXPECT_NE(log[1].find("6.1"), std::string::npos) << log[1];
    run.world.loop.advance(5000);
    EXPECT_TRUE(run.app.adsb().loaded());
}

}  // namespace
