/*
 * Runs posix::CurlHttp against a local nginx server and against raw loopback sockets that refuse,
 * stay silent or have a full connection queue. SetUp writes the served files and checks that each
 * socket got a port; each test then makes requests through a CurlHttp whose hook runs while a
 * request waits. The tests check that answers are decoded from GB18030 after redirects and that
 * failures return no value within the timeouts given. They also check how cancel, a throwing hook
 * and a nested request end a waiting one. A last test checks that a server dies with the forked
 * process that started it.
 */
#include "platform/posix/curl_http.h"

#include <arpa/inet.h>
#include <gtest/gtest.h>
#include <netinet/in.h>
#include <sys/socket.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <csignal>
#include <cstdint>
#include <filesystem>
#include <fstream>
#include <functional>
#include <sstream>
#include <stdexcept>
#include <string>
#include <thread>

#include "tests/support/nginx_server.h"

namespace {

using namespace std::chrono_literals;

// "中文，😀" in GB18030: two-byte characters and a four-byte one.
const std::string gb18030_text = "\xD6\xD0\xCE\xC4\xA3\xAC\x94\x39\xFC\x36";
const std::string gb18030_decoded = "中文，😀";

// A TCP socket on a loopback port that never answers. Refusing, it holds the port without
// listening, so that connections to it are refused; silent, it takes connections and
// never reads from them; full, its queue of connections is full, so that no more are made.
class LoopbackSocket {
public:
    enum class Kind { refusing, silent, full };

    // Binding to port 0 lets the kernel pick a free port, which getsockname reads back; any
    // failing step returns early with port_ still 0, which SetUp rejects.
    explicit LoopbackSocket(Kind kind) {
        sockaddr_in address{};
        address.sin_family = AF_INET;
        address.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
        socklen_t size = sizeof address;
        if (::bind(fd_, reinterpret_cast<sockaddr*>(&address), size) != 0 ||
            (kind != Kind::refusing && ::listen(fd_, kind == Kind::full ? 0 : 8) != 0) ||
            ::getsockname(fd_, reinterpret_cast<sockaddr*>(&address), &size) != 0)
            return;
        // For the full kind the filler's own connection takes up the queue opened with a backlog
        // of 0, and the port is set only once it is in.
        if (kind == Kind::full && ::connect(filler_, reinterpret_cast<sockaddr*>(&address), size) != 0) return;
        port_ = ntohs(address.sin_port);
    }
    ~LoopbackSocket() {
        ::close(filler_);
        ::close(fd_);
    }
    LoopbackSocket(const LoopbackSocket&) = delete;
    LoopbackSocket& operator=(const LoopbackSocket&) = delete;

    int port() const { return port_; }
    std::string url() const { return "http://127.0.0.1:" + std::to_string(port_) + "/lib/wen.txt"; }

private:
    // Both sockets are opened in declaration order before the constructor body runs, and the
    // destructor closes both, even for kinds that never use the filler.
    int fd_ = ::socket(AF_INET, SOCK_STREAM, 0);
    int filler_ = ::socket(AF_INET, SOCK_STREAM, 0);
    int port_ = 0;
};

// Whether a server takes connections on the loopback port.
bool accepts_on(int port) {
    const int fd = ::socket(AF_INET, SOCK_STREAM, 0);
    sockaddr_in address{};
    address.sin_family = AF_INET;
    address.sin_port = htons(static_cast<std::uint16_t>(port));
    address.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
    // A refused or failed connect counts as not accepting; the socket is closed either way.
    const bool accepted = ::connect(fd, reinterpret_cast<sockaddr*>(&address), sizeof address) == 0;
    ::close(fd);
    return accepted;
}

// A hook that breaks off a request which outlives its timeouts by far, so that a test of
// them ends either way, and tells whether it had to.
struct Overdue {
    posix::CurlHttp* http = nullptr;
    std::chrono::steady_clock::time_point start = std::chrono::steady_clock::now();
    bool broken_off = false;

    std::function<void()> hook() {
        return [this] {
            // Twenty seconds is far past every timeout the tests set; http must be set before the
            // first request, since it is dereferenced here.
            if (std::chrono::steady_clock::now() - start > 20s) {
                broken_off = true;
                http->cancel();
            }
        };
    }
    // Called before each request so each one gets its own twenty seconds.
    void restart() {
        start = std::chrono::steady_clock::now();
        broken_off = false;
    }
};

class CurlHttpTest : public ::testing::Test {
protected:
    void SetUp() override {
        ASSERT_EQ(site.failure(), "");
        std::ofstream(site.www() + "/answer.txt", std::ios::binary) << gb18030_text;
        std::ofstream(site.www() + "/empty.txt", std::ios::binary);
        // At one byte per second, as /slow.txt is limited below, these 200 bytes take far longer
        // than a one-second request timeout.
        std::ofstream(site.www() + "/slow.txt", std::ios::binary) << std::string(200, 'x');
        // One byte more than a text answer may have; a hole in the file, so nothing is written.
        std::ofstream(site.www() + "/huge.txt", std::ios::binary)
            .seekp(16 * 1024 * 1024)
            .put('x');
        ASSERT_NE(silent.port(), 0);
        ASSERT_NE(refusing.port(), 0);
        ASSERT_NE(full.port(), 0);
    }

    // /r1 reaches /answer.txt after two redirects, /loop redirects to itself without end, and
    // /slow.txt is sent at one byte per second.
    NginxServer site{
        "location = /r1 { return 302 /r2; }\n"
        "location = /r2 { return 302 /answer.txt; }\n"
        "location = /loop { return 302 /loop; }\n"
        "location = /broken { return 500; }\n"
        "location = /slow.txt { limit_rate 1; }\n"};
    // Each socket gets its own port, so all three kinds are there for every test.
    LoopbackSocket silent{LoopbackSocket::Kind::silent};
    LoopbackSocket refusing{LoopbackSocket::Kind::refusing};
    LoopbackSocket full{LoopbackSocket::Kind::full};
};

TEST_F(CurlHttpTest, AnswersAreReadFromTheAnsiCodePageAfterEveryRedirect) {
    const std::pair<const char*, std::string> cases[] = {
        {"/answer.txt", gb18030_decoded},
        {"/r1", gb18030_decoded},
        {"/empty.txt", ""},
    };
    // One client makes all three requests, so nothing one request leaves behind may spoil the
    // next.
    posix::CurlHttp http;
    for (const auto& [path, expected] : cases) EXPECT_EQ(http.get(site.url(path)), expected) << path;
}

using Clock = std::chrono::steady_clock;

TEST_F(CurlHttpTest, FailedRequestsReturnNothing) {
    struct Case {
        const char* what;
        std::string url;
        // Whether it fails only once the whole request's time (a second here) is up.
        bool times_out;
    };
    const Case cases[] = {
        {"a missing page", site.url("/missing.txt"), false},
        {"a server error", site.url("/broken"), false},
        {"redirects without end", site.url("/loop"), false},
        {"an answer larger than text ever is", site.url("/huge.txt"), false},
        {"a server that answers too slowly", site.url("/slow.txt"), true},
        {"a server that never answers", silent.url(), true},
        {"a closed port", refusing.url(), false},
        {"another scheme", "ftp://127.0.0.1/answer.txt", false},
        {"a malformed address", "http://[127.0.0.1/answer.txt", false},
        {"no address", "", false},
    };
    Overdue overdue;
    // Arguments are the hook, the connect timeout and the timeout for the whole request: here 10 s
    // to connect and 1 s in all.
    posix::CurlHttp http(overdue.hook(), 10s, 1s);
    // Set before the first get, since the hook cancels through this pointer.
    overdue.http = &http;
    for (const Case& c : cases) {
        overdue.restart();
        const auto started = Clock::now();
        EXPECT_EQ(http.get(c.url), std::nullopt) << c.what;
        const auto waited = Clock::now() - started;
        EXPECT_FALSE(overdue.broken_off) << c.what << " waited past its timeout";
        // Far below the default timeouts: the short one given is the one applied.
        EXPECT_LT(waited, 5s) << c.what;
        if (c.times_out) {
            // 900 ms leaves 100 ms of slack below the one-second request timeout.
            EXPECT_GE(waited, 900ms) << c.what;
        }
    }
    EXPECT_EQ(http.get(site.url("/answer.txt")), gb18030_decoded) << "a good request after the failures";
}

TEST_F(CurlHttpTest, ARequestThatMakesNoConnectionFailsAfterTheConnectTimeout) {
    Overdue overdue;
    posix::CurlHttp http(overdue.hook(), 500ms, 30s);
    overdue.http = &http;
    const auto started = Clock::now();
    // The full queue means no connection is made, so only the 500 ms connect timeout, not the 30 s
    // request timeout, can end the request; 400 ms leaves slack below it.
    EXPECT_EQ(http.get(full.url()), std::nullopt);
    const auto waited = Clock::now() - started;
    EXPECT_FALSE(overdue.broken_off);
    EXPECT_GE(waited, 400ms);
    EXPECT_LT(waited, 5s);
}

TEST_F(CurlHttpTest, AHookThatThrowsLeavesNoRequestWaiting) {
    bool throwing = true;
    posix::CurlHttp http([&] {
        if (throwing) throw std::runtime_error("the window went away");
    });
    // The silent socket keeps the request waiting, so the hook runs and its exception leaves get.
    EXPECT_THROW(http.get(silent.url()), std::runtime_error);
    // Even after the throw, the client no longer counts as executing.
    EXPECT_FALSE(http.still_executing());
    throwing = false;
    EXPECT_EQ(http.get(site.url("/answer.txt")), gb18030_decoded) << "the next request is not refused";
}

TEST(CurlHttp, WaitsTenSecondsForAConnectionAndHalfAMinuteForAnAnswerUnlessToldOtherwise) {
    const posix::CurlHttp http;
    EXPECT_EQ(http.connect_timeout(), 10s);
    EXPECT_EQ(http.request_timeout(), 30s);
}

TEST_F(CurlHttpTest, TheHookRunsWhileTheRequestWaits) {
    int calls = 0;
    int calls_while_executing = 0;
    posix::CurlHttp* self = nullptr;
    posix::CurlHttp http([&] {
        // Counts only calls made while the client says it is executing; every call should be one.
        if (self->still_executing()) ++calls_while_executing;
        if (++calls == 5) self->cancel();
    });
    self = &http;
    EXPECT_EQ(http.get(silent.url()), std::nullopt);
    // Cancelling on the fifth call ends the request, and the count staying at 5 shows the hook is
    // not called again afterwards.
    EXPECT_EQ(calls, 5);
    EXPECT_EQ(calls_while_executing, 5);
    EXPECT_FALSE(http.still_executing());
}

TEST_F(CurlHttpTest, CancelFromTheHookAbandonsTheRequestAtOnce) {
    int calls = 0;
    posix::CurlHttp* self = nullptr;
    posix::CurlHttp http([&] {
        ++calls;
        self->cancel();
    });
    self = &http;
    const auto start = std::chrono::steady_clock::now();
    EXPECT_EQ(http.get(silent.url()), std::nullopt);
    // Far sooner than the 30 seconds after which the request would have failed anyway.
    EXPECT_LT(std::chrono::steady_clock::now() - start, 10s);
    // Exactly one call: once cancelled, the request ends without calling the hook again.
    EXPECT_EQ(calls, 1);
    EXPECT_FALSE(http.still_executing());
}

TEST_F(CurlHttpTest, CancelWithNothingWaitingLeavesTheNextRequestBe) {
    posix::CurlHttp http;
    // Nothing is waiting, so this cancel must not carry over to the next request.
    http.cancel();
    EXPECT_EQ(http.get(site.url("/answer.txt")), gb18030_decoded);
}

TEST_F(CurlHttpTest, ARequestFromInsideTheHookFailsAndTheWaitingOneGoesOn) {
    std::optional<std::string> inner = "not asked";
    posix::CurlHttp* self = nullptr;
    posix::CurlHttp http([&] {
        // Only the first call asks, since inner then holds no value instead of the marker text.
        if (inner == "not asked") inner = self->get(site.url("/answer.txt"));
    });
    self = &http;
    EXPECT_EQ(http.get(site.url("/r1")), gb18030_decoded);
    // The nested request got no value while the outer one, through two redirects, still got its
    // answer.
    EXPECT_EQ(inner, std::nullopt);
}

// A test process that dies without stopping its server takes the server with it.
TEST(NginxServer, EndsWithTheTestThatStartedIt) {
    int report[2];
    ASSERT_EQ(::pipe(report), 0);
    const pid_t test = ::fork();
    ASSERT_GE(test, 0);
    // The child starts a server, writes its pid, URL and folder to the pipe, then exits without
    // running destructors.
    if (test == 0) {
        ::close(report[0]);
        NginxServer server("");
        const std::string started = server.failure().empty()
                                        ? std::to_string(server.pid()) + " " + server.url("") + " " + server.www()
                                        : std::string();
        [[maybe_unused]] const ssize_t written = ::write(report[1], started.data(), started.size());
        ::_exit(0);  // dies as a crashed test would, without its destructors
    }
    ::close(report[1]);
    std::string started;
    char chunk[512];
    // Reads until end of file, which comes once the child exits, since the parent's own write end
    // is already closed.
    for (ssize_t got; (got = ::read(report[0], chunk, sizeof chunk)) > 0;) started.append(chunk, static_cast<std::size_t>(got));
    ::close(report[0]);
    ::waitpid(test, nullptr, 0);
    std::istringstream words(started);
    pid_t server = 0;
    std::string url, www;
    ASSERT_TRUE(words >> server >> url >> www) << "the server did not start";
    // The port follows the last colon of the URL; std::stoi stops at the first non-digit, so a
    // trailing path is ignored.
    const int port = std::stoi(url.substr(url.rfind(':') + 1));
    bool ended = false;
    // Polls every 20 ms for up to 10 seconds; the server has ended once its pid is gone or its
    // port stops taking connections.
    for (const auto deadline = std::chrono::steady_clock::now() + 10s; !ended && std::chrono::steady_clock::now() < deadline;) {
        ended = ::kill(server, 0) != 0 || !accepts_on(port);
        if (!ended) std::this_thread::sleep_for(20ms);
    }
    // A server still running is killed so it does not outlive the test, and the folder above its
    // www is removed either way.
    if (!ended) ::kill(server, SIGKILL);
    std::filesystem::remove_all(std::filesystem::path(www).parent_path());
    EXPECT_TRUE(ended);
}

}  // namespace
