// The video box against the demo site over real HTTP: what it reports at start-up, the
// manifest it reads six seconds later, and a film chosen in the catalogue, played from
// the site's clip and followed by its next episode.
#include <gtest/gtest.h>

#include <filesystem>
#include <regex>

#include "platform/codepage.h"
#include "tests/real_site/program_starts.h"
#include "tests/real_site/real_site_fixture.h"
#include "tests/site/raw_http.h"

namespace {

namespace fs = std::filesystem;

// The film as the catalogue lists it, and the link its page gives for one episode.
const std::string film_name = "月下归帆";
std::string episode_link(int episode) {
    return "eebovod://101-1-" + std::to_string(episode) + "-" + js_escape(film_name) + "/";
}

// Whether identity is the hardware address of one of this machine's network links.
bool is_adapter_address(const std::string& identity) {
    for (const auto& link : fs::directory_iterator("/sys/class/net")) {
        std::string address = file_bytes((link.path() / "address").string());
        address = address.substr(0, address.find('\n'));
        for (char& c : address) c = c == ':' ? '-' : static_cast<char>(std::toupper(static_cast<unsigned char>(c)));
        if (address == identity) return true;
    }
    return false;
}

class VideoBoxOnSite : public RealSiteTest {
protected:
    void SetUp() override { start_site(); }
};

// A first start takes the identity from the machine's adapters, writes it into the
// configuration, and the statistics pane carries it to the site, which logs it.
TEST_F(VideoBoxOnSite, StartReportsTheAdaptersIdentityToTheSite) {
    const PlayResult run = play(VIDEOBOX_PLAY, "video/", "start\nlog\n");
    ASSERT_FALSE(run.timed_out);
    EXPECT_EQ(run.status, 0);
    const std::string identity = videobox_identity(file_bytes(program_dir.file("config.dll")));
    ASSERT_NE(identity, "");
    // The machine's first link with an address, or a made-up number where it has none.
    if (std::regex_match(identity, std::regex("([0-9A-F]{2}-){5}[0-9A-F]{2}"))) {
        EXPECT_TRUE(is_adapter_address(identity)) << identity;
    } else {
        EXPECT_TRUE(std::regex_match(identity, std::regex("[0-9]+"))) << identity;
    }
    EXPECT_EQ(run.lines, expand(videobox_start_lines(identity)));

    // The panes of a headless run load nothing: the test loads the statistics page in
    // the pane's stead, at the address the program gave it.
    const std::string statistics = "/video/tj/tj.asp?id=" + identity;
    EXPECT_EQ(get(site->port(), statistics).status, 200);
    const auto log = statistics_log();
    ASSERT_EQ(log.size(), 1u);
    EXPECT_TRUE(std::regex_match(log[0], std::regex("[0-9T:Z-]+ video " + identity))) << log[0];
}

// Six seconds after start the manifest is read from the site, which offers nothing.
// The film's link makes the program look the episode up on the site, play the clip
// the site names, list it among the network tasks and show it; near the clip's end it
// looks up the next episode, buffers it, and plays it when the clip has ended.
TEST_F(VideoBoxOnSite, AFilmFromTheCataloguePlaysAndGoesOnToItsNextEpisode) {
    const PlayResult run = play(VIDEOBOX_PLAY, "video/",
                                "start\n"
                                "log\n"
                                "tick 7000\n"
                                "log\n"
                                "nav Web1 " + episode_link(1) + "\n"
                                "log\n"
                                "show bo_name\n"
                                "file date.dat\n"
                                "player state=3 duration=600 position=7 progress=602\n"
                                "tick 2900\n"
                                "log\n"
                                "player position=599 progress=0\n"
                                "tick 4500\n"
                                "log\n"
                                "show bo_name\n"
                                "file date.dat\n");
    ASSERT_FALSE(run.timed_out);
    EXPECT_EQ(run.status, 0);
    const std::string identity = videobox_identity(file_bytes(program_dir.file("config.dll")));
    const std::string name = js_escape(film_name);
    std::vector<std::string> expected = videobox_start_lines(identity);
    const std::vector<std::string> rest = {
        // the manifest: no upgrade, no pop-up
        "get $Svideo/lib/wen.txt",
        // the first episode
        "nav Web2 about:blank",
        "get $Svideo/h.asp?id=101&v=1&v1=1",
        "url $Svideo/media/qvod/101-1-1.webm",
        "play",
        "nav Web5 $Svideo/pp.htm?101-1-1-" + name + "-0",
        "nav Web3 $P/c.htm",
        "nav Web2 about:blank",
        "bo_name visible=1 enabled=1 left=20 top=10 width=220 height=14 caption=\"月下归帆-第1集 潮起\" tooltip=\"\"",
        "101|" + name + "|第1集 潮起|$Evideo/media/qvod/101-1-1.webm|1|1|0\\r\\n",
        "\\r\\n",
        // most of it buffered: the next episode is looked up and buffered
        "get $Svideo/h.asp?id=101&v=1&v1=2",
        "prefetch $Svideo/media/qvod/101-1-2.webm",
        "balloon Pelmora提示: | 开始缓冲下一集！",
        // at the end: said once a second until the next episode plays
        "balloon Pelmora提示: | 正在准备播放下一集！",
        "stop",
        "url $Svideo/media/qvod/101-1-2.webm",
        "play",
        "nav Web5 $Svideo/pp.htm?101-1-2-" + name + "-0",
        "nav Web3 $P/c.htm",
        "nav Web2 about:blank",
        "bo_name visible=1 enabled=1 left=20 top=10 width=220 height=14 caption=\"月下归帆-第2集 灯塔\" tooltip=\"\"",
        "101|" + name + "|第2集 灯塔|$Evideo/media/qvod/101-1-2.webm|1|2|0\\r\\n",
        "\\r\\n"};
    expected.insert(expected.end(), rest.begin(), rest.end());
    EXPECT_EQ(without_repeats(run.lines), expand(expected));

    // The network tasks' page lists the film, first and only, and opens its entry.
    const std::string page = codepage::from_ansi(file_bytes(program_dir.file("c.htm")));
    EXPECT_NE(page.find("<a title=月下归帆 href=open://1>"), std::string::npos) << page;
    EXPECT_EQ(page.find("open://2"), std::string::npos) << page;

    // The addresses the player was given are the site's clips.
    for (const char* clip : {"/video/media/qvod/101-1-1.webm", "/video/media/qvod/101-1-2.webm"}) {
        const RawAnswer answer = get(site->port(), clip);
        EXPECT_EQ(answer.status, 200) << clip;
        EXPECT_EQ(answer.header("content-type"), "video/webm") << clip;
        EXPECT_EQ(answer.body, file_bytes(std::string(DEMO_SITE_WWW) + clip)) << clip;
    }
}

}  // namespace
