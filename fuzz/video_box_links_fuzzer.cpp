// The private links of the video box's main window, fed to a headless video box that
// starts once, as navigations that the pages of its panes start. An input is a pane
// digit ("1" to "5": Web1 to Web5), a link form ("b" eebovod://, "q" eeqvod://, "o"
// open://, "d" delk://, anything else: the address as it follows), the rest of the
// address, and after a line feed the site's answer (in its code page) to each episode
// lookup the link makes.
#include <cstddef>
#include <cstdint>
#include <map>
#include <optional>
#include <ostream>
#include <string>
#include <string_view>
#include <vector>

#include "fuzz/check.h"
#include "fuzz/input_parts.h"
#include "platform/codepage.h"
#include "platform/files.h"
#include "platform/headless/play_command.h"
#include "platform/headless/scenario_driver.h"
#include "platform/headless/world.h"
#include "skins/videobox_resources.h"
#include "tests/support/temp_folder.h"
#include "common/list_lines.h"
#include "videobox/main_mod.h"
#include "videobox/video_box.h"

namespace {

constexpr std::string_view site_url = "http://127.0.0.1:18960/video/";

// The site's answers to the lookups of the scenarios: episodes of film 12 and one that
// plays on the web player.
const std::map<std::string, std::optional<std::string>> site_answers = {
    {std::string(site_url) + "h.asp?id=12&v=1&v1=3", "第3集$qvod://123|ABCD|film.rmvb|$qvod"},
    {std::string(site_url) + "h.asp?id=12&v=1&v1=4", "第4集$qvod://456|EF|film4.rmvb|$qvod"},
    {std::string(site_url) + "h.asp?id=12&v=1&v1=5", "1"},
    {std::string(site_url) + "h.asp?id=12&v=1&v1=2", "0"},
    {std::string(site_url) + "h.asp?id=7&v=2&v1=2", "第2集$http://127.0.0.1/v.flv$flv"},
};

struct VideoBoxSession {
    VideoBoxSession() {
        driver.execute("adapter 00:1A:2B:3C:4D:5E");
        driver.execute("start");
        world.log.take();
    }

    // The page in pane navigates to address; a browser takes tabs and line breaks out of
    // an address before the page's handlers see it.
    void navigate(const std::string& pane, std::string_view address) {
        std::string url;
        for (const char c : address)
            if (c != '\t' && c != '\r' && c != '\n') url += c;
        driver.execute("nav " + pane + " " + url);
    }

    // The player at the end of an item it has wholly downloaded, for three seconds: the
    // status timer looks up the next episode and the end-of-item timer moves on to it.
    void play_to_the_end() {
        driver.execute("player state=3 speed=35 bitrate=500 position=599 duration=600 progress=602");
        driver.execute("tick 1000");
        driver.execute("tick 2000");
    }

    // The addresses the site was asked for since the last call.
    std::vector<std::string> take_requests() {
        std::vector<std::string> urls;
        for (const std::string& effect : world.log.take())
            if (effect.starts_with("get ")) urls.push_back(effect.substr(4));
        return urls;
    }

    TempFolder folder;
    skins::VideoboxResources resources;
    headless::World world{folder.path(), std::string(site_url), resources};
    headless::HeadlessProgram<videobox::VideoBox, videobox::Main_Mod::Main> program{world.platform};
    std::ostream ignored{nullptr};
    headless::ScenarioDriver driver{world, program, ignored, ignored};
};

std::string pane_of(char digit) { return "Web" + std::to_string(1 + (static_cast<unsigned char>(digit) + 1) % 5); }

std::string_view scheme_of(char form) {
    switch (form) {
        case 'b': return "eebovod://";
        case 'q': return "eeqvod://";
        case 'o': return "open://";
        case 'd': return "delk://";
    }
    return "";
}

// Whatever the links did, the task list holds records the program wrote whole: seven
// fields each, a hundred and one at most, and perhaps empty lines.
void check_task_list(const TempFolder& folder) {
    const auto bytes = files::read(folder.file("date.dat"));
    if (!bytes) return;
    const std::vector<std::string> lines = list_lines::split(*bytes);
    FUZZ_CHECK(lines.size() <= 102);
    for (const std::string& line : lines)
        FUZZ_CHECK(line.empty() || list_lines::fields(line).size() == 7);
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    static VideoBoxSession session;
    if (size < 2) return 0;
    const std::string pane = pane_of(static_cast<char>(data[0]));
    const std::vector<std::string_view> parts = input_parts(data + 2, size - 2, '\n', 2);
    const std::string address = std::string(scheme_of(static_cast<char>(data[1]))) + std::string(parts[0]);

    session.world.http.answers = site_answers;
    session.navigate(pane, address);
    session.play_to_the_end();
    // Asked again with the input's answer to every lookup the first round made.
    if (parts.size() > 1) {
        const std::string answer = codepage::from_ansi(parts[1]);
        for (const std::string& url : session.take_requests()) session.world.http.answers[url] = answer;
        session.navigate(pane, address);
        session.play_to_the_end();
    }
    session.world.log.take();
    check_task_list(session.folder);
    return 0;
}
