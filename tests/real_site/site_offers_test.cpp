// A site that offers a newer version, and one that also switches the advertisements on:
// six seconds after start each program reads the offer from the site's manifest and
// asks; declined, the game box shows its advertisement pop-up five seconds later.
#include <gtest/gtest.h>

#include <ostream>

#include "tests/real_site/program_starts.h"
#include "tests/real_site/real_site_fixture.h"

namespace {

struct OfferCase {
    const char* what;
    std::vector<std::string> switches;
    const char* program;
    const char* section;
    bool video;
    const char* script;
    std::vector<std::string> after_start;
};

const OfferCase offer_cases[] = {
    {"video box, upgrade on offer",
     {"--offer-upgrade"},
     VIDEOBOX_PLAY,
     "video/",
     true,
     "answer no\nstart\ntick 7000\nlog\n",
     {"get $Svideo/lib/wen.txt", "msgbox yesno none Pelmora提示： | 检测到最新版本 6.1 ,你需要现在升级吗？"}},
    {"game box, upgrade on offer and advertisements on",
     {"--offer-upgrade", "--ads"},
     GAMEBOX_PLAY,
     "game/",
     false,
     "answer no\nstart\ntick 7000\nlog\ntick 5500\nlog\nform adsb\n",
     {"get $Sgame/lib/wen.txt", "msgbox yesno none Tornavi提示： | 检测到最新版本 3.1 ,你需要现在升级吗？",
      "topmost adsb on", "nav adsb.Web1 $Sgame/js/ads/fudong.html",
      "adsb loaded=1 visible=1 state=normal topmost=1 left=16660 top=8070 width=3750 height=3000 pointer=0"}},
};

// Names the case in the test's listing rather than its bytes.
void PrintTo(const OfferCase& c, std::ostream* out) { *out << c.what; }

class SiteOffers : public RealSiteTest, public ::testing::WithParamInterface<OfferCase> {};

TEST_P(SiteOffers, TheProgramAsksAndShowsWhatTheManifestSwitchesOn) {
    const OfferCase& c = GetParam();
    SCOPED_TRACE(c.what);
    start_site(c.switches);
    const PlayResult run = play(c.program, c.section, c.script);
    ASSERT_FALSE(run.timed_out);
    EXPECT_EQ(run.status, 0);
    std::vector<std::string> expected =
        c.video ? videobox_start_lines(videobox_identity(file_bytes(program_dir.file("config.dll"))))
                : gamebox_start_lines(gamebox_identity(file_bytes(program_dir.file("config.ini"))), true);
    expected.insert(expected.end(), c.after_start.begin(), c.after_start.end());
    EXPECT_EQ(run.lines, expand(expected));
}

INSTANTIATE_TEST_SUITE_P(Manifest, SiteOffers, ::testing::ValuesIn(offer_cases),
                         [](const ::testing::TestParamInfo<OfferCase>& info) {
                             return info.param.video ? std::string("VideoBox") : std::string("GameBox");
                         });

}  // namespace
