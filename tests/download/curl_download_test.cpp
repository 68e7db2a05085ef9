// The download control over the libcurl reader against nginx on this machine: the
// events of each path through a transfer, the files the folder holds while each runs
// and after it, and cancelling and starting again while the network is busy.
#include <arpa/inet.h>
#include <curl/curl.h>
#include <netinet/in.h>
#include <sys/socket.h>
#include <unistd.h>
#include <gtest/gtest.h>

#include <algorithm>
#include <cerrno>
#include <condition_variable>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <memory>
#include <mutex>
#include <random>
#include <thread>

#include "download/bk_dl_control.h"
#include "platform/headless/effect_log.h"
#include "platform/headless/memory_property_store.h"
#include "platform/headless/scripted_dialogs.h"
#include "platform/posix/curl_url_reader.h"
#include "platform/posix/system_loop.h"
#include "tests/download/event_record.h"
#include "tests/download/hidden_file.h"
#include "tests/support/cut_short_server.h"
#include "tests/support/nginx_server.h"
#include "tests/support/temp_folder.h"

namespace {

using namespace std::chrono_literals;

// The bound for every wait on the loop or on nginx's access log. run_until gives false once it
// passes, which the ASSERTs turn into test failures.
constexpr auto transfer_deadline = 60s;

// A fixed seed gives the same bytes on every run, so each file's content is repeatable and differs
// by seed. Each draw keeps only its low 8 bits.
std::string random_bytes(std::size_t size, unsigned seed) {
    std::mt19937 generator(seed);
    std::string bytes(size, '\0');
    for (auto& byte : bytes) byte = static_cast<char>(generator());
    return bytes;
}

// The temporary stream writes and closes at the end of the statement, so the file is complete
// before the server serves it.
void write_file(const std::string& path, const std::string& bytes) {
    std::ofstream(path, std::ios::binary) << bytes;
}

// These sizes appear in the expected events as decimal text; for example, game gives "DLFileSize
// 307200".
const std::string game = random_bytes(300 * 1024, 1);
const std::string other = random_bytes(100 * 1024 + 7, 2);
// At the /slow/ rate of 64 KiB per second, the 4194304 bytes would take about 64 s, longer than
// transfer_deadline, so the tests using it stop the transfer early.
const std::string big = random_bytes(4 * 1024 * 1024, 3);
// At the /paced/ rate of 1 MiB per second, these 1572864 bytes take about 1.5 s, which leaves time
// to call BeginDownload again while the transfer runs.
const std::string paced = random_bytes(1536 * 1024, 4);

// Connects the control to a real event loop and the libcurl reader, with dialogs recorded in log
// and properties kept in memory. Members are built in declaration order, which matters because
// reader uses loop and dialogs uses log.
struct RealHost {
    posix::SystemLoop loop;
    posix::CurlUrlReader reader{loop};
    headless::EffectLog log;
    headless::ScriptedDialogs dialogs{log};
    headless::MemoryPropertyStore store;

    // The control keeps using the host's members, so the RealHost must outlive each control it
    // makes.
    std::unique_ptr<bkDLControl> make_control() {
        return std::make_unique<bkDLControl>(
            DLControlHost{loop, reader, dialogs, store, Font{"SimSun", 9, false, false, false, false}});
    }
};

// One nginx serves the whole suite, while each test gets its own folder, host and control. Fields
// are built in declaration order, so host exists before dl, and dl exists before events subscribes
// to it.
class CurlDownload : public ::testing::Test {
protected:
    static void SetUpTestSuite() {
        // /slow/ and /paced/ limit the rate, and /nolen/ serves www/files/ through SSI so
        // responses carry no Content-Length. /r/ redirects once to abc.swf, /r2/ redirects twice,
        // and /refused/ points at never.swf, which must never be fetched.
        server = new NginxServer(
            "location /slow/ { limit_rate 64k; }\n"
            "location /paced/ { limit_rate 1m; }\n"
            "location /nolen/ { ssi on; ssi_types *; alias www/files/; }\n"
            "location = /r/game.swf { return 302 /files/abc.swf; }\n"
            "location = /r2/game.swf { return 302 /r/game.swf; }\n"
            "location = /refused/game.swf { return 302 /files/never.swf; }\n");
        // never.swf holds the same bytes as abc.swf, but the refused-redirect case expects its
        // path never to appear in the access log.
        std::filesystem::create_directories(server->www() + "/files");
        std::filesystem::create_directories(server->www() + "/slow");
        std::filesystem::create_directories(server->www() + "/paced");
        write_file(server->www() + "/files/game.swf", game);
        write_file(server->www() + "/files/abc.swf", other);
        write_file(server->www() + "/files/never.swf", other);
        write_file(server->www() + "/files/empty.swf", "");
        write_file(server->www() + "/slow/big.swf", big);
        write_file(server->www() + "/paced/game.swf", paced);
    }
    static void TearDownTestSuite() {
        delete server;
        server = nullptr;
    }
    // Stops each test at once when the shared server reported a failure at start-up, instead of
    // letting transfers fail later.
    void SetUp() override { ASSERT_EQ(server->failure(), ""); }

    // Starts fetching path into the folder as game.swf.
    void begin(const std::string& path) {
        dl->set_FileURL(server->url(path));
        dl->set_SaveFilePath(folder / "game.swf");
        ASSERT_TRUE(dl->BeginDownload());
    }
    // True once the record saw the transfer end; false when transfer_deadline passed first.
    bool run_until_ended() {
        return host.loop.run_until([this] { return events.ended(); }, transfer_deadline);
    }
    // The tests match access-log lines by prefix, such as "/slow/big.swf 200 ", so the path comes
    // first, followed by the status.
    bool log_has(const std::string& prefix) const {
        for (const auto& line : server->access_log())
            if (line.rfind(prefix, 0) == 0) return true;
        return false;
    }

    inline static NginxServer* server = nullptr;
    TempFolder folder;
    RealHost host;
    // Initialised after host, so the control is built from this test's host.
    std::unique_ptr<bkDLControl> dl = host.make_control();
    // Declared after dl, so it is destroyed first and stops listening before the control goes.
    EventRecord events{*dl};
};

struct ServedCase {
    std::string name;
    std::string path;
    bool fail_on_redirect;
    bool rename_on_redirect;
    std::vector<std::string> events;
    // The one file the folder holds afterwards, with its bytes; none when empty.
    std::string file;
    // Points at one of the shared byte strings; null means the folder must end empty, and file is
    // then not checked.
    const std::string* bytes;
};

// Takes the server because the expected redirect and error events contain its absolute URLs.
std::vector<ServedCase> served_cases(const NginxServer& server) {
    const std::string size = std::to_string(game.size());
    const std::string other_size = std::to_string(other.size());
    // The events from the connection to abc.swf onward, shared by each redirect case that reaches
    // it; progress is collapsed to one line holding the final values.
    const std::vector<std::string> other_data = {"DLConnected 127.0.0.1", "DLMIMEType application/x-shockwave-flash",
                                                 "DLFileSize " + other_size, "DLBeginDownload",
                                                 "DLProgress 1 " + other_size + " " + other_size,
                                                 "DLComplete " + other_size};
    // Joins the redirect hops in front of the shared tail.
    auto after = [](std::vector<std::string> head, const std::vector<std::string>& tail) {
        head.insert(head.end(), tail.begin(), tail.end());
        return head;
    };
    const std::string to_abc = "DLRedirect " + server.url("/files/abc.swf");
    // Each hop raises its own DLConnected before its DLRedirect. A refused redirect stops after
    // the first hop with error 2 naming the target. Every failing case ends with DLComplete 0 and
    // an empty folder.
    return {
        {"plain file",
         "/files/game.swf",
         true,
         true,
         {"DLConnected 127.0.0.1", "DLMIMEType application/x-shockwave-flash", "DLFileSize " + size, "DLBeginDownload",
          "DLProgress 1 " + size + " " + size, "DLComplete " + size},
         "game.swf",
         &game},
        {"redirect followed, file renamed",
         "/r/game.swf",
         false,
         true,
         after({"DLConnected 127.0.0.1", to_abc}, other_data),
         "abc.swf",
         &other},
        {"redirect followed, name kept",
         "/r/game.swf",
         false,
         false,
         after({"DLConnected 127.0.0.1", to_abc}, other_data),
         "game.swf",
         &other},
        {"two redirects, each reported",
         "/r2/game.swf",
         false,
         true,
         after({"DLConnected 127.0.0.1", "DLRedirect " + server.url("/r/game.swf"), "DLConnected 127.0.0.1", to_abc},
               other_data),
         "abc.swf",
         &other},
        {"redirect refused",
         "/refused/game.swf",
         true,
         true,
         {"DLConnected 127.0.0.1", "DLError 2 " "Redirected to " + server.url("/files/never.swf"), "DLComplete 0"},
         {},
         nullptr},
        {"not found",
         "/files/missing.swf",
         true,
         true,
         {"DLConnected 127.0.0.1", "DLError 99 HTTP/1.1 404 Not Found", "DLComplete 0"},
         {},
         nullptr},
        {"empty file",
         "/files/empty.swf",
         true,
         true,
         {"DLConnected 127.0.0.1", "DLMIMEType application/x-shockwave-flash", "DLFileSize 0", "DLBeginDownload",
          "DLProgress 0 0 0", "DLError 3 " "Zero bytes retrieved", "DLComplete 0"},
         {},
         nullptr},
        {"no Content-Length",
         "/nolen/game.swf",
         true,
         true,
         {"DLConnected 127.0.0.1", "DLMIMEType application/x-shockwave-flash", "DLFileSize 0", "DLBeginDownload",
          "DLProgress 0 " + size + " 0", "DLComplete " + size},
         "game.swf",
         &game},
    };
}

TEST_F(CurlDownload, EventsAndFileOfEachPath) {
    // Each case gets a fresh folder, host and control, so no state carries over between cases;
    // SCOPED_TRACE names the case in any failure.
    for (const auto& c : served_cases(*server)) {
        SCOPED_TRACE(c.name);
        TempFolder each;
        RealHost h;
        auto control = h.make_control();
        EventRecord record(*control);
        // What the folder holds as each event is raised.
        std::vector<std::vector<std::string>> folder_at_events;
        // Takes a snapshot of the folder at each event, while the event is being raised.
        record.then = [&](const std::string&) { folder_at_events.push_back(each.entries()); };
        control->set_FailOnRedirect(c.fail_on_redirect);
        control->set_RenameOnRedirect(c.rename_on_redirect);
        control->set_FileURL(server->url(c.path));
        control->set_SaveFilePath(each / "game.swf");
        ASSERT_TRUE(control->BeginDownload());
        ASSERT_TRUE(h.loop.run_until([&] { return record.ended(); }, transfer_deadline));

        EXPECT_EQ(record.with_progress_collapsed(), c.events);
        // Bytes read never go backwards across progress events.
        EXPECT_TRUE(std::is_sorted(record.progress_bytes().begin(), record.progress_bytes().end()));
        // The folder must end with just the expected file, or with nothing when the case has no
        // bytes.
        const std::vector<std::string> left = c.bytes == nullptr ? std::vector<std::string>{} : std::vector{c.file};
        EXPECT_EQ(each.entries(), left);
        if (c.bytes != nullptr) {
            EXPECT_TRUE(each.get(c.file) == *c.bytes);
        }
        // Nothing at all is seen in the folder before the end, not even the bytes
        // gathering there; at the end the folder is as it stays.
        ASSERT_FALSE(folder_at_events.empty());
        EXPECT_EQ(folder_at_events.back(), left);
        // Every event before the last must find the folder empty, so the target name appears only
        // at the final event.
        for (std::size_t i = 0; i + 1 < folder_at_events.size(); ++i)
            EXPECT_TRUE(folder_at_events[i].empty())
                << record.lines()[i] << ": " << ::testing::PrintToString(folder_at_events[i]);
        // After the end, no file in the folder is still held open.
        EXPECT_TRUE(files_open_in(each.path()).empty());
    }
}

TEST_F(CurlDownload, RefusedRedirectIsNotFollowed) {
    dl->set_FailOnRedirect(true);
    begin("/refused/game.swf");
    ASSERT_TRUE(run_until_ended());
    // The 302 itself is logged, but the redirect target never is.
    EXPECT_TRUE(log_has("/refused/game.swf 302"));
    EXPECT_FALSE(log_has("/files/never.swf"));
}

TEST_F(CurlDownload, EveryRequestAsksCachesOnTheWayToFetchAgain) {
    dl->set_FailOnRedirect(false);
    begin("/r2/game.swf");
    ASSERT_TRUE(run_until_ended());
    // Covers each of the three hops of the two-redirect chain; each logged request must carry
    // no-cache.
    for (const std::string request : {"/r2/game.swf 302 ", "/r/game.swf 302 ", "/files/abc.swf 200 "}) {
        const auto log = server->access_log();
        const auto line = std::find_if(log.begin(), log.end(), [&](const auto& l) { return l.rfind(request, 0) == 0; });
        ASSERT_NE(line, log.end()) << request;
        EXPECT_NE(line->find(" no-cache "), std::string::npos) << *line;
    }
}

// Without a total, the drawn surface must be one colour: every pixel equals the top-left one.
// FileSize stays 0 while BytesRead still reaches 307200.
TEST_F(CurlDownload, NoTotalDrawsNoBar) {
    dl->Width = 70;
    dl->Height = 7;
    dl->set_BorderStyle(0);
    begin("/nolen/game.swf");
    ASSERT_TRUE(run_until_ended());
    EXPECT_EQ(std::count(dl->surface.pixels.begin(), dl->surface.pixels.end(), dl->surface.at(0, 0)),
              static_cast<std::ptrdiff_t>(dl->surface.pixels.size()));
    EXPECT_EQ(dl->FileSize(), 0);
    EXPECT_EQ(dl->BytesRead(), static_cast<std::int32_t>(game.size()));
}

TEST_F(CurlDownload, FolderThatCannotBeWritten) {
    // A plain file named plain makes plain/game.swf impossible, so the write fails with ENOTDIR
    // and the folder still holds only plain.
    folder.put("plain", "x");
    dl->set_FileURL(server->url("/files/game.swf"));
    dl->set_SaveFilePath(folder / "plain/game.swf");
    ASSERT_TRUE(dl->BeginDownload());
    ASSERT_TRUE(run_until_ended());
    const auto lines = events.with_progress_collapsed();
    ASSERT_GE(lines.size(), 2u);
    const std::string tail = " [" + (folder / "plain/game.swf") + "]";
    // Error 4 carries the strerror text followed by the target path in brackets.
    EXPECT_EQ(lines[lines.size() - 2], "DLError 4 " + std::string(std::strerror(ENOTDIR)) + tail);
    EXPECT_EQ(lines.back(), "DLComplete 0");
    EXPECT_EQ(folder.entries(), std::vector<std::string>{"plain"});
}

TEST_F(CurlDownload, SlowTransferCancelledInTheMiddle) {
    begin("/slow/big.swf");
    // Waits only for the first bytes, long before the whole file could arrive at 64 KiB per
    // second.
    ASSERT_TRUE(host.loop.run_until([this] { return dl->BytesRead() > 0; }, transfer_deadline));
    // The bytes so far are in a file without a name in the target's folder.
    EXPECT_TRUE(folder.entries().empty());
    // Exactly one file is held open in the folder, and it has no names there.
    const auto gathering = files_open_in(folder.path());
    ASSERT_EQ(gathering.size(), 1u);
    EXPECT_EQ(gathering[0].names, 0u);
    // Sentinel values fail the checks below when no event is raised during CancelDownload.
    std::vector<std::string> folder_at_cancel = {"<not raised>"};
    std::size_t open_at_cancel = 1;
    events.then = [&](const std::string&) {
        folder_at_cancel = folder.entries();
        open_at_cancel = files_open_in(folder.path()).size();
    };
    // The cancel event is raised inside this call, so the hook has already taken its snapshots
    // when the call returns.
    dl->CancelDownload();
    EXPECT_TRUE(folder_at_cancel.empty());
    EXPECT_EQ(open_at_cancel, 0u);
    const auto at_cancel = events.lines();
    EXPECT_EQ(at_cancel.back(), "DLCanceled");
    EXPECT_LT(dl->BytesRead(), static_cast<std::int32_t>(big.size()));

    // Whatever was on its way when the transfer stopped is not delivered.
    host.loop.run_until([] { return false; }, 300ms);
    EXPECT_EQ(events.lines(), at_cancel);
    EXPECT_TRUE(folder.entries().empty());

    // nginx logs the response as cut short once it notices the connection is gone.
    const auto deadline = std::chrono::steady_clock::now() + transfer_deadline;
    // nginx writes the line only after it notices the closed connection, so the log is polled.
    while (!log_has("/slow/big.swf") && std::chrono::steady_clock::now() < deadline)
        std::this_thread::sleep_for(50ms);
    EXPECT_TRUE(log_has("/slow/big.swf 200 ")) << "request not logged";
    // The logged byte count must not be the full 4194304.
    EXPECT_FALSE(log_has("/slow/big.swf 200 " + std::to_string(big.size())));
    for (const auto& line : server->access_log())
        if (line.rfind("/slow/big.swf", 0) == 0) {
            EXPECT_FALSE(line.ends_with("OK")) << line;
        }
}

// Destroying the control mid-transfer must close the unnamed file without leaving a name behind
// and must raise no later events.
TEST_F(CurlDownload, ControlDestroyedInTheMiddleLeavesNothingBehind) {
    begin("/slow/big.swf");
    ASSERT_TRUE(host.loop.run_until([this] { return dl->BytesRead() > 0; }, transfer_deadline));
    EXPECT_TRUE(folder.entries().empty());
    ASSERT_EQ(files_open_in(folder.path()).size(), 1u);
    const auto before = events.lines();
    dl.reset();
    EXPECT_TRUE(folder.entries().empty());
    EXPECT_TRUE(files_open_in(folder.path()).empty());
    host.loop.run_until([] { return false; }, 300ms);
    EXPECT_EQ(events.lines(), before);
    EXPECT_TRUE(folder.entries().empty());
}

TEST_F(CurlDownload, ResponseCutShortLeavesNothingBehind) {
    // The expected events below announce a size of 200000, the first argument given here.
    CutShortServer cut(200000, 65536);
    ASSERT_NE(cut.port(), 0);
    std::vector<std::string> folder_at_progress = {"<not raised>"}, folder_at_error = {"<not raised>"};
    std::vector<OpenFile> open_at_progress;
    std::size_t open_at_error = 1;
    events.then = [&](const std::string& line) {
        if (line.rfind("DLProgress ", 0) == 0) {
            folder_at_progress = folder.entries();
            open_at_progress = files_open_in(folder.path());
            // Hangs up on each progress event, so the body ends before its announced length.
            cut.hang_up();
        }
        if (line.rfind("DLError ", 0) == 0) {
            folder_at_error = folder.entries();
            open_at_error = files_open_in(folder.path()).size();
        }
    };
    dl->set_FileURL(cut.url("/files/game.swf"));
    dl->set_SaveFilePath(folder / "game.swf");
    ASSERT_TRUE(dl->BeginDownload());
    ASSERT_TRUE(run_until_ended());

    const auto lines = events.with_progress_collapsed();
    // Expects four head events, one collapsed progress line, error 99 and DLComplete 0.
    ASSERT_EQ(lines.size(), 7u) << ::testing::PrintToString(lines);
    EXPECT_EQ(std::vector(lines.begin(), lines.begin() + 4),
              (std::vector<std::string>{"DLConnected 127.0.0.1", "DLMIMEType application/octet-stream",
                                        "DLFileSize 200000", "DLBeginDownload"}));
    EXPECT_EQ(lines[4].rfind("DLProgress ", 0), 0u) << lines[4];
    EXPECT_EQ(lines[5].rfind("DLError 99 ", 0), 0u) << lines[5];
    EXPECT_EQ(lines[6], "DLComplete 0");
    EXPECT_TRUE(folder_at_progress.empty()) << ::testing::PrintToString(folder_at_progress);
    ASSERT_EQ(open_at_progress.size(), 1u);
    EXPECT_EQ(open_at_progress[0].names, 0u);
    EXPECT_TRUE(folder_at_error.empty());
    EXPECT_EQ(open_at_error, 0u);
    EXPECT_TRUE(folder.entries().empty());
}

TEST_F(CurlDownload, StartWhileRunningLeavesTheRunningTransferAlone) {
    begin("/paced/game.swf");
    ASSERT_TRUE(host.loop.run_until([this] { return dl->BytesRead() > 0; }, transfer_deadline));
    // A second start is refused, and the running transfer still completes exactly once with all
    // 1572864 bytes.
    EXPECT_FALSE(dl->BeginDownload());
    ASSERT_TRUE(run_until_ended());
    EXPECT_EQ(events.lines().back(), "DLComplete " + std::to_string(paced.size()));
    EXPECT_EQ(std::count_if(events.lines().begin(), events.lines().end(),
                            [](const std::string& line) { return line.rfind("DLComplete", 0) == 0; }),
              1);
    EXPECT_TRUE(folder.get("game.swf") == paced);
}

TEST_F(CurlDownload, WaitingStartReturnsAfterTheFileIsWritten) {
    dl->set_FileURL(server->url("/files/game.swf"));
    dl->set_SaveFilePath(folder / "game.swf");
    // With true, BeginDownload returns only when the transfer has finished, so events and file can
    // be checked without running the loop.
    EXPECT_TRUE(dl->BeginDownload(true));
    EXPECT_EQ(events.lines().back(), "DLComplete " + std::to_string(game.size()));
    EXPECT_TRUE(folder.get("game.swf") == game);
}

TEST_F(CurlDownload, AddressTheReaderCannotFetch) {
    dl->set_FileURL("ftp://127.0.0.1/game.swf");
    dl->set_SaveFilePath(folder / "game.swf");
    // An unsupported scheme fails inside BeginDownload itself: error 1 with curl's own text,
    // followed by a recorded message box.
    EXPECT_FALSE(dl->BeginDownload());
    const std::string description = curl_easy_strerror(CURLE_UNSUPPORTED_PROTOCOL);
    EXPECT_EQ(events.lines(), (std::vector<std::string>{"DLError 1 " + description, "DLComplete 0"}));
    // The adjacent literals join into one line, and "\\n" is a backslash followed by n, not a
    // newline.
    EXPECT_EQ(host.log.take(), std::vector<std::string>{"msgbox ok error " "bkDLControl Internal Error: " "1 | 1" "Error: "
                                                         "\\n" +
                                                         description});
}

TEST_F(CurlDownload, ServerThatIsNotThere) {
    // A port bound but not listening refuses every connection.
    const int closed = ::socket(AF_INET, SOCK_STREAM, 0);
    sockaddr_in address{};
    address.sin_family = AF_INET;
    address.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
    socklen_t size = sizeof address;
    ASSERT_EQ(::bind(closed, reinterpret_cast<sockaddr*>(&address), size), 0);
    // Binding to port 0 lets the kernel choose a free port, which getsockname reads back; without
    // listen, every connection to it is refused.
    ASSERT_EQ(::getsockname(closed, reinterpret_cast<sockaddr*>(&address), &size), 0);
    dl->set_FileURL("http://127.0.0.1:" + std::to_string(ntohs(address.sin_port)) + "/files/game.swf");
    dl->set_SaveFilePath(folder / "game.swf");
    ASSERT_TRUE(dl->BeginDownload());
    ASSERT_TRUE(run_until_ended());
    ::close(closed);
    // A refused connection raises no DLConnected: only error 99 and then DLComplete 0.
    ASSERT_EQ(events.lines().size(), 2u);
    EXPECT_EQ(events.lines()[0].rfind("DLError 99 ", 0), 0u) << events.lines()[0];
    EXPECT_EQ(events.lines()[1], "DLComplete 0");
    EXPECT_TRUE(folder.entries().empty());
}

}  // namespace
