/*
 * Speaks HTTP over one loopback TCP connection per request. raw_request sends the given bytes
 * unchanged and reads until complete finds a whole answer, the peer closes, or a 10-second receive
 * timeout hits. It then splits the text into status, lower-cased headers and body. get wraps it
 * with a GET line plus Host and Connection: close headers. When connecting or sending fails, or
 * the reply does not begin with an HTTP/1. status line, the answer keeps status 0.
 */
#include "tests/site/raw_http.h"

#include <arpa/inet.h>
#include <netinet/in.h>
#include <sys/socket.h>
#include <sys/time.h>
#include <unistd.h>

#include <algorithm>
#include <cctype>
#include <cstdint>

namespace {

// Whether text holds a whole answer: its head, and as much body as the head announces.
// A server keeps the connection open after a malformed request, so the answer's end
// cannot wait for the close.
bool complete(const std::string& text) {
    const std::size_t head_end = text.find("\r\n\r\n");
    if (head_end == std::string::npos) return false;
    std::string head = text.substr(0, head_end);
    std::transform(head.begin(), head.end(), head.begin(), [](unsigned char c) { return std::tolower(c); });
    // Searching with the CRLF in front matches only a header line, never the status line. Without
    // Content-Length, complete stays false and reading goes on until close or timeout.
    const std::size_t length = head.find("\r\ncontent-length:");
    if (length == std::string::npos) return false;
    // 17 is the length of \r\ncontent-length:. For the line content-length: 17, digits is " 17",
    // and stoull skips the leading space.
    const std::string digits = head.substr(length + 17, head.find("\r\n", length + 2) - length - 17);
    // The body starts after the 4-byte blank line.
    return text.size() - head_end - 4 >= std::stoull(digits);
}

}  // namespace

RawAnswer raw_request(int port, const std::string& bytes) {
    RawAnswer answer;
    const int fd = ::socket(AF_INET, SOCK_STREAM, 0);
    if (fd < 0) return answer;
    // Without this limit, an answer lacking Content-Length from a server that keeps the connection
    // open would block recv indefinitely.
    timeval limit{10, 0};
    ::setsockopt(fd, SOL_SOCKET, SO_RCVTIMEO, &limit, sizeof limit);
    sockaddr_in address{};
    address.sin_family = AF_INET;
    address.sin_port = htons(static_cast<std::uint16_t>(port));
    address.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
    std::string text;
    if (::connect(fd, reinterpret_cast<sockaddr*>(&address), sizeof address) == 0 &&
        ::send(fd, bytes.data(), bytes.size(), MSG_NOSIGNAL) == static_cast<ssize_t>(bytes.size())) {
        char buffer[4096];
        for (ssize_t n; !complete(text) && (n = ::recv(fd, buffer, sizeof buffer, 0)) > 0;)
            text.append(buffer, static_cast<std::size_t>(n));
    }
    ::close(fd);

    const std::size_t head_end = text.find("\r\n\r\n");
    // HTTP/1.1 200 is 12 characters, so the three status digits at offset 9 exist.
    if (text.rfind("HTTP/1.", 0) != 0 || head_end == std::string::npos || text.size() < 12) return answer;
    answer.status = std::stoi(text.substr(9, 3));
    answer.body = text.substr(head_end + 4);
    // Header lines start after the status line's CRLF. A line without a colon is skipped, and a
    // repeated name keeps its last value.
    std::size_t line_start = text.find("\r\n") + 2;
    while (line_start < head_end) {
        const std::size_t line_end = text.find("\r\n", line_start);
        const std::string line = text.substr(line_start, line_end - line_start);
        if (const std::size_t colon = line.find(':'); colon != std::string::npos) {
            std::string name = line.substr(0, colon);
            std::transform(name.begin(), name.end(), name.begin(), [](unsigned char c) { return std::tolower(c); });
            // Only leading spaces are dropped, so Content-Type:  text/html gives text/html.
            const std::size_t value = line.find_first_not_of(' ', colon + 1);
            answer.headers[name] = value == std::string::npos ? "" : line.substr(value);
        }
        line_start = line_end + 2;
    }
    return answer;
}

RawAnswer get(int port, const std::string& target, const std::string& extra_headers) {
    // Connection: close asks the server to end the connection after answering; extra_headers go
    // before the blank line that ends the head.
    return raw_request(port, "GET " + target + " HTTP/1.1\r\nHost: 127.0.0.1\r\nConnection: close\r\n" + extra_headers +
                                 "\r\n");
}
