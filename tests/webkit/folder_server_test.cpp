// The loopback server of the program folder answers only requests that carry its secret
// and its own host, and only for files inside the folder.
#include "platform/webkit/folder_server.h"

#include <arpa/inet.h>
#include <gtest/gtest.h>
#include <netinet/in.h>
#include <sys/socket.h>
#include <unistd.h>

#include <filesystem>
#include <future>

#include "platform/webkit/nested_wait.h"
#include "tests/support/temp_folder.h"

namespace {

// head is everything before the blank line that ends the headers. status is read from the first
// line, "HTTP/1.x NNN".
struct Answer {
    int status = 0;
    std::string head;
    std::string body;
    bool has(const std::string& header) const { return head.find(header) != std::string::npos; }
};

class FolderServerTest : public ::testing::Test {
protected:
    // outside.txt sits beside the served folder, and link.txt inside it points there, so a request
    // can only reach it by leaving the folder.
    FolderServerTest() {
        std::filesystem::create_directories(root_ / "program/app");
        std::filesystem::create_directories(root_ / "program/ruffle");
        root_.put("outside.txt", "private");
        root_.put("program/app/flash.htm", "<html>game</html>");
        // The explicit length of 8 keeps the embedded zero bytes, which a plain C string would cut
        // off.
        root_.put("program/ruffle/core.wasm", std::string("\0asm\1\0\0\0", 8));
        root_.put("program/digits.txt", "0123456789");
        root_.put("program/app/游戏.htm", "chinese name");
        std::filesystem::create_symlink(root_ / "outside.txt", root_ / "program/link.txt");
    }

    std::string port() const {
        const std::string after = server_.base().substr(std::string("http://127.0.0.1:").size());
        return after.substr(0, after.find('/'));
    }
    std::string secret_path() const {
        const std::string after = server_.base().substr(std::string("http://127.0.0.1:").size());
        // The secret path starts and ends with a slash, so file paths are appended to it directly.
        return after.substr(after.find('/'));
    }

    // Sends request as it is from another thread while the server answers on this one.
    Answer send(const std::string& request) {
        const int number = std::stoi(port());
        // The client runs on another thread because the server answers on this thread's main loop.
        // wait_until keeps that loop turning until the reply is ready, or for 10 seconds at most.
        auto reply = std::async(std::launch::async, [number, request] {
            const int s = socket(AF_INET, SOCK_STREAM, 0);
            sockaddr_in address{};
            address.sin_family = AF_INET;
            address.sin_port = htons(static_cast<std::uint16_t>(number));
            address.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
            std::string out;
            if (connect(s, reinterpret_cast<sockaddr*>(&address), sizeof address) == 0 &&
                write(s, request.data(), request.size()) == static_cast<ssize_t>(request.size())) {
                char buffer[4096];
                for (ssize_t n; (n = read(s, buffer, sizeof buffer)) > 0;) out.append(buffer, static_cast<std::size_t>(n));
            }
            close(s);
            // Wakes the main loop so the wait sees the finished future at once.
            g_main_context_wakeup(nullptr);
            return out;
        });
        desktop::wait_until([&] { return reply.wait_for(std::chrono::seconds(0)) == std::future_status::ready; },
                            std::chrono::seconds(10));
        const std::string raw = reply.get();
        Answer answer;
        const auto end = raw.find("\r\n\r\n");
        answer.head = raw.substr(0, end);
        if (end != std::string::npos) answer.body = raw.substr(end + 4);
        // The status code takes bytes 9 to 11. A failed connection leaves raw empty and the status
        // at 0.
        if (raw.size() > 12) answer.status = std::stoi(raw.substr(9, 3));
        return answer;
    }
    Answer get(const std::string& path, const std::string& extra = "") {
        // Each extra header ends in \r\n, and the final \r\n is the blank line that ends the
        // request.
        return send("GET " + path + " HTTP/1.0\r\nHost: 127.0.0.1:" + port() + "\r\n" + extra + "\r\n");
    }

    TempFolder root_;
    // root_ is declared first, so it is built before the server and destroyed after it.
    desktop::FolderServer server_{root_ / "program"};
};

TEST_F(FolderServerTest, ServesTheFolderWithTypesAndNoReferrer) {
    EXPECT_TRUE(server_.base().starts_with("http://127.0.0.1:"));
    // The query ?12 plays no part in finding the file.
    const Answer page = get(secret_path() + "app/flash.htm?12");
    EXPECT_EQ(page.status, 200);
    EXPECT_EQ(page.body, "<html>game</html>");
    EXPECT_TRUE(page.has("Content-Type: text/html")) << page.head;
    EXPECT_TRUE(page.has("Referrer-Policy: no-referrer")) << page.head;
    const Answer wasm = get(secret_path() + "ruffle/core.wasm");
    EXPECT_EQ(wasm.status, 200);
    EXPECT_EQ(wasm.body, std::string("\0asm\1\0\0\0", 8));
    EXPECT_TRUE(wasm.has("Content-Type: application/wasm")) << wasm.head;
    // The percent escapes are UTF-8 bytes, which the server decodes to the file's real name.
    const Answer named = get(secret_path() + "app/%E6%B8%B8%E6%88%8F.htm");
    EXPECT_EQ(named.status, 200);
    EXPECT_EQ(named.body, "chinese name");
}

TEST_F(FolderServerTest, AnswersRangeRequests) {
    // Ranges are inclusive: bytes 2 to 5 of the ten digits are four bytes. bytes=-3 asks for the
    // last three.
    const Answer part = get(secret_path() + "digits.txt", "Range: bytes=2-5\r\n");
    EXPECT_EQ(part.status, 206);
    EXPECT_EQ(part.body, "2345");
    EXPECT_TRUE(part.has("Content-Range: bytes 2-5/10")) << part.head;
    const Answer tail = get(secret_path() + "digits.txt", "Range: bytes=-3\r\n");
    EXPECT_EQ(tail.body, "789");
}

TEST_F(FolderServerTest, RefusesWhatIsNotTheProgramsOwn) {
    struct Case {
        const char* what;
        std::string request;
        int status;  // 400: the server refuses it before it reaches the folder
    };
    // The statuses differ by cause: 404 for anything outside the folder or missing, 400 for an
    // escaped slash, 403 for a missing or foreign Host, and 405 for a method other than GET.
    const std::string host = "Host: 127.0.0.1:" + port() + "\r\n";
    const std::string secret = secret_path();
    const Case cases[] = {
        {"no secret", "GET /app/flash.htm HTTP/1.0\r\n" + host + "\r\n", 404},
        {"wrong secret", "GET /0123456789abcdef/app/flash.htm HTTP/1.0\r\n" + host + "\r\n", 404},
        {"escaped parent", "GET " + secret + "%2e%2e/outside.txt HTTP/1.0\r\n" + host + "\r\n", 404},
        {"escaped slash", "GET " + secret + "app%2F..%2F..%2Foutside.txt HTTP/1.0\r\n" + host + "\r\n", 400},
        {"link leaving the folder", "GET " + secret + "link.txt HTTP/1.0\r\n" + host + "\r\n", 404},
        {"folder", "GET " + secret + "app HTTP/1.0\r\n" + host + "\r\n", 404},
        {"missing", "GET " + secret + "app/none.htm HTTP/1.0\r\n" + host + "\r\n", 404},
        {"other host", "GET " + secret + "app/flash.htm HTTP/1.0\r\nHost: site.example:" + port() + "\r\n\r\n", 403},
        {"no host", "GET " + secret + "app/flash.htm HTTP/1.0\r\n\r\n", 403},
        {"post", "POST " + secret + "app/flash.htm HTTP/1.0\r\n" + host + "Content-Length: 0\r\n\r\n", 405},
    };
    for (const Case& c : cases) {
        const Answer answer = send(c.request);
        EXPECT_EQ(answer.status, c.status) << c.what;
        // Whatever the status, the body never carries the outside file or a served page.
        EXPECT_EQ(answer.body.find("private"), std::string::npos) << c.what;
        EXPECT_EQ(answer.body.find("game"), std::string::npos) << c.what;
    }
}

}  // namespace
