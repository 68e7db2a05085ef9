// The demo site's executable over real loopback HTTP: files with their types and ranges,
// requests that try to leave the site folder or are not HTTP at all, the answers the
// programs read, and the statistics log.
#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <memory>

#include "platform/codepage.h"
#include "tests/site/demo_site_process.h"
#include "tests/site/raw_http.h"
#include "tests/support/temp_folder.h"

namespace {

namespace fs = std::filesystem;

// A site folder with one file of every type, a folder page, and a secret beside the
// folder with a link to it from inside; the site runs on it with the shipped catalogues.
class DemoSite : public ::testing::Test {
protected:
    // The folder is built before start because the site runs on it. out.txt links to secret.txt
    // outside www, so following that link would serve a file from outside the site folder.
    void SetUp() override {
        fs::create_directories(folder.file("www/video/tv"));
        for (const char* name : {"p.htm", "p.html", "s.js", "s.css", "i.png", "i.gif", "r.wasm", "g.swf", "c.webm",
                                 "c.mp4", "t.txt"})
            folder.put(std::string("www/") + name, std::string("content of ") + name);
        folder.put("www/video/tv/index.html", "电视");
        folder.put("secret.txt", "secret");
        fs::create_symlink(folder.file("secret.txt"), folder.file("www/out.txt"));
        // Every test begins with a running site on a free port; a test that needs flags starts
        // another one.
        start({});
    }
    void start(const std::vector<std::string>& extra) {
        // The running site is stopped first, through its destructor (SIGTERM, then wait), before a
        // new one is launched.
        site.reset();
        std::vector<std::string> options = {"--root", folder.file("www"), "--data", SITE_DATA_DIR, "--log",
                                            folder.file("stats.log")};
        options.insert(options.end(), extra.begin(), extra.end());
        site = std::make_unique<DemoSiteProcess>(options);
        // A failed start stops the test here, since port() would then be 0.
        ASSERT_EQ(site->failure(), "");
    }
    int port() const { return site->port(); }
    std::string address() const { return "http://127.0.0.1:" + std::to_string(port()) + "/"; }

    TempFolder folder;
    std::unique_ptr<DemoSiteProcess> site;
};

TEST_F(DemoSite, ServesFilesWithTheirTypes) {
    const struct {
        const char *path, *type;
    } cases[] = {
        {"/p.htm", "text/html; charset=utf-8"},  {"/p.html", "text/html; charset=utf-8"},
        {"/s.js", "text/javascript; charset=utf-8"}, {"/s.css", "text/css; charset=utf-8"},
        {"/i.png", "image/png"},                 {"/i.gif", "image/gif"},
        {"/r.wasm", "application/wasm"},         {"/g.swf", "application/x-shockwave-flash"},
        {"/c.webm", "video/webm"},               {"/c.mp4", "video/mp4"},
        {"/t.txt", "text/plain; charset=utf-8"},
    };
    for (const auto& c : cases) {
        const RawAnswer answer = get(port(), c.path);
        EXPECT_EQ(answer.status, 200) << c.path;
        EXPECT_EQ(answer.header("content-type"), c.type) << c.path;
        // c.path + 1 drops the leading slash, so /s.js expects content of s.js.
        EXPECT_EQ(answer.body, std::string("content of ") + (c.path + 1)) << c.path;
    }
    // A folder URL ending in a slash is served from that folder's index.html.
    const RawAnswer page = get(port(), "/video/tv/");
    EXPECT_EQ(page.status, 200);
    EXPECT_EQ(page.body, "电视");
    // The video box opens its television tab at "tv", without the slash.
    const RawAnswer folder_page = get(port(), "/video/tv");
    EXPECT_EQ(folder_page.status, 301);
    EXPECT_EQ(folder_page.header("location"), "/video/tv/");
    EXPECT_EQ(get(port(), "/missing.htm").status, 404);
}

// The players ask for parts of a clip when they seek.
TEST_F(DemoSite, AnswersARangeWithThatPart) {
    // The body is content of c.webm, 17 bytes long; bytes 3 to 9 inclusive are the 7 bytes tent
    // of.
    const RawAnswer part = get(port(), "/c.webm", "Range: bytes=3-9\r\n");
    EXPECT_EQ(part.status, 206);
    EXPECT_EQ(part.header("content-range"), "bytes 3-9/17");
    EXPECT_EQ(part.body, "tent of");
    // A suffix range asks for the last 4 bytes, which are webm.
    const RawAnswer tail = get(port(), "/c.webm", "Range: bytes=-4\r\n");
    EXPECT_EQ(tail.status, 206);
    EXPECT_EQ(tail.body, "webm");
    // A start past the last byte, 16, cannot be satisfied.
    EXPECT_EQ(get(port(), "/c.webm", "Range: bytes=50-60\r\n").status, 416);
}

TEST_F(DemoSite, RefusesPathsThatLeaveTheSiteFolder) {
    // The targets try dot segments plain and encoded, an encoded slash, doubled slashes, the
    // symlink, an encoded NUL and an absolute URL. Any status of 400 or above passes, as long as
    // no part of the secret comes back.
    for (const char* target : {"/../secret.txt", "/%2e%2e/secret.txt", "/%2E%2E%2Fsecret.txt", "/video/../../secret.txt",
                               "/out.txt", "//..//secret.txt", "/video/tv/%2e%2e/%2e%2e/%2e%2e/secret.txt",
                               "/p.htm%00.png", "http://127.0.0.1/../secret.txt"}) {
        const RawAnswer answer = get(port(), target);
        EXPECT_NE(answer.status, 200) << target;
        EXPECT_GE(answer.status, 400) << target;
        EXPECT_EQ(answer.body.find("secret"), std::string::npos) << target;
    }
}

TEST_F(DemoSite, AnswersMalformedRequestsWith400AndGoesOn) {
    const std::string malformed[] = {
        "GARBAGE\r\n\r\n",
        "GET\r\n\r\n",
        "GET /p.htm\r\n\r\n",
        std::string("\0\xff\xfe\r\n\r\n", 7),
        "POST /p.htm HTTP/1.1\r\nContent-Length: -5\r\n\r\n",
        "POST /p.htm HTTP/1.1\r\nContent-Length: 99999999999999999999999\r\n\r\n",
        "POST /p.htm HTTP/1.1\r\nTransfer-Encoding: chunked\r\n\r\nzz\r\n\r\n",
        "GET /p.htm HTTP/1.1\r\nX: " + std::string(10000, 'a') + "\r\n\r\n",
    };
    // Each malformed request goes on its own connection, and raw_request returns as soon as a
    // whole answer has arrived.
    for (const std::string& bytes : malformed) EXPECT_EQ(raw_request(port(), bytes).status, 400) << bytes;
    // A good request after them shows the site is still serving.
    EXPECT_EQ(get(port(), "/p.htm").status, 200);
}

TEST_F(DemoSite, AnswersTheProgramsRequests) {
    // The programs read the text answers in their code page.
    const RawAnswer episode = get(port(), "/video/h.asp?id=101&v=1&v1=2");
    EXPECT_EQ(episode.status, 200);
    EXPECT_EQ(episode.header("content-type"), "text/plain; charset=gb18030");
    // The body is converted back from the code page before comparing, and the address inside it
    // carries the site's own port.
    EXPECT_EQ(codepage::from_ansi(episode.body), "第2集 灯塔$" + address() + "video/media/qvod/101-1-2.webm$qvod");
    EXPECT_EQ(codepage::from_ansi(get(port(), "/video/h.asp?id=104&v=1&v1=1").body),
              "上篇 启程$" + address() + "video/media/web/104-1-1.webm$html5");
    // Past the last episode, or with no query at all, the answer is 1.
    EXPECT_EQ(get(port(), "/video/h.asp?id=101&v=1&v1=4").body, "1");
    EXPECT_EQ(get(port(), "/video/h.asp").body, "1");

    // Without flags, the manifests carry every switch off.
    EXPECT_EQ(get(port(), "/video/lib/wen.txt").body, "0====0====0====6.0");
    EXPECT_EQ(get(port(), "/game/lib/wen.txt").body, "0====0====3.0");

    const RawAnswer app = get(port(), "/game/app/app.asp?id=blocks");
    // A site game redirects to flash.htm with its swf address, while an unknown name gets 404.
    EXPECT_EQ(app.status, 302);
    EXPECT_EQ(app.header("location"), address() + "game/flash.htm?" + address() + "game/swf/blocks.swf");
    EXPECT_EQ(get(port(), "/game/app/app.asp?id=nothing").status, 404);

    const RawAnswer info = get(port(), "/game/app/flash_info.asp?id=201");
    EXPECT_EQ(info.header("content-type"), "text/html; charset=utf-8");
    EXPECT_NE(info.body.find("星空拾光"), std::string::npos);

    EXPECT_NE(get(port(), "/video/films.asp").body.find("\"name\":\"月下归帆\""), std::string::npos);
    EXPECT_NE(get(port(), "/game/games.asp").body.find(address() + "game/swf/stars.swf"), std::string::npos);
}

TEST_F(DemoSite, ManifestOffersWhatTheFlagsSwitchOn) {
    // start stops the fixture's site and runs one with both flags.
    start({"--ads", "--offer-upgrade"});
    EXPECT_EQ(get(port(), "/video/lib/wen.txt").body, "1====1====1====6.1");
    EXPECT_EQ(get(port(), "/game/lib/wen.txt").body, "1====1====3.1");
}

TEST_F(DemoSite, StatisticsRequestsGoIntoTheLog) {
    EXPECT_EQ(get(port(), "/video/tj/tj.asp?id=00-1A-2B-3C-4D-5E").body, "ok");
    EXPECT_EQ(get(port(), "/game/tj/tj.asp?id=abc%0D%0Adef").body, "ok");
    const std::string log = folder.get("stats.log");
    const std::size_t first_end = log.find('\n');
    ASSERT_NE(first_end, std::string::npos) << log;
    EXPECT_NE(log.find(" video 00-1A-2B-3C-4D-5E\n"), std::string::npos) << log;
    // The timestamp takes 20 characters, so on the second line the space before game sits at
    // offset 20.
    EXPECT_EQ(log.substr(first_end + 1).find(" game abc??def\n"), 20u) << log;
    // Exactly two lines, one per request.
    EXPECT_EQ(std::count(log.begin(), log.end(), '\n'), 2) << log;
}

TEST_F(DemoSite, StopsOnTerm) {
    // Status 0 from waitpid means the site exited normally with code 0 on SIGTERM.
    EXPECT_EQ(site->stop(), 0);
}

}  // namespace

namespace {

// The site as the build makes it: every page the programs open, and a clip for every
// episode of the catalogue, each one WebM.
TEST(BuiltSite, HasEveryPageTheProgramsOpenAndEveryClip) {
    TempFolder folder;
    // The site runs on the built www folder; only the log goes into a temporary folder.
    DemoSiteProcess site({"--root", DEMO_SITE_WWW, "--data", SITE_DATA_DIR, "--log", folder.file("stats.log")});
    ASSERT_EQ(site.failure(), "");
    const char* pages[] = {
        "/",
        "/video/",
        "/video/pp.htm?101-1-1-%u6708-0",
        "/video/play.htm?html5$$$x",
        "/video/zx/",
        "/video/yy/",
        "/video/tv/",
        "/video/tv/mp3.htm",
        "/video/js/ads/qvodad.html",
        "/video/js/ads/topad.html",
        "/video/js/ads/fudong.html",
        "/video/js/ads/tui.html",
        "/game/",
        "/game/flash.htm?x",
        "/game/yy/",
        "/game/music/",
        "/game/js/ads/topad.html",
        "/game/js/ads/fudong.html",
        "/game/js/ads/tui.html",
        "/vendor/qvod/",
    };
    for (const char* page : pages) {
        const RawAnswer answer = get(site.port(), page);
        EXPECT_EQ(answer.status, 200) << page;
        EXPECT_EQ(answer.header("content-type"), "text/html; charset=utf-8") << page;
        EXPECT_NE(answer.body.find("<meta charset=\"utf-8\">"), std::string::npos) << page;
    }
    // Every film id in the JSON is walked. For each, episodes 1, 2 and so on of source 1 are asked
    // until the answer is 1, and each clip named is fetched.
    const std::string films = get(site.port(), "/video/films.asp").body;
    int clips = 0;
    // ++at moves past the match so find does not stop on the same id again; stoi reads the digits
    // after the 5 characters of "id":.
    for (std::size_t at = 0; (at = films.find("\"id\":", at)) != std::string::npos; ++at) {
        const int id = std::stoi(films.substr(at + 5));
        for (int episode = 1;; ++episode) {
            const std::string answer = codepage::from_ansi(
                get(site.port(), "/video/h.asp?id=" + std::to_string(id) + "&v=1&v1=" + std::to_string(episode)).body);
            if (answer == "1") break;
            const std::size_t link = answer.find("$http://127.0.0.1:");
            ASSERT_NE(link, std::string::npos) << answer;
            const std::size_t path = answer.find('/', link + 18);
            // The path runs up to the last $, which comes before the kind.
            const RawAnswer clip = get(site.port(), answer.substr(path, answer.rfind('$') - path));
            EXPECT_EQ(clip.status, 200) << answer;
            EXPECT_EQ(clip.header("content-type"), "video/webm") << answer;
            // Each clip must begin with these same four bytes.
            EXPECT_EQ(clip.body.substr(0, 4), "\x1a\x45\xdf\xa3") << answer;
            ++clips;
        }
    }
    // At least one clip is required, so an empty catalogue cannot pass.
    EXPECT_GT(clips, 0);
}

}  // namespace
