#pragma once
// A server that breaks off its answer, for tests of transfers the network cuts short.
#include <arpa/inet.h>
#include <netinet/in.h>
#include <sys/socket.h>
#include <unistd.h>

#include <chrono>
#include <condition_variable>
#include <cstddef>
#include <mutex>
#include <string>
#include <thread>

// Answers one request with a response that announces more bytes than it sends, and
// hangs up when told to.
class CutShortServer {
public:
    CutShortServer(std::size_t announced, std::size_t sent) {
        listener_ = ::socket(AF_INET, SOCK_STREAM, 0);
        sockaddr_in address{};
        address.sin_family = AF_INET;
        address.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
        socklen_t size = sizeof address;
        if (::bind(listener_, reinterpret_cast<sockaddr*>(&address), size) != 0 || ::listen(listener_, 1) != 0 ||
            ::getsockname(listener_, reinterpret_cast<sockaddr*>(&address), &size) != 0)
            return;
        port_ = ntohs(address.sin_port);
        thread_ = std::thread([this, announced, sent] { serve(announced, sent); });
    }
    ~CutShortServer() {
        hang_up();
        // Wakes a server still waiting for its request.
        ::shutdown(listener_, SHUT_RDWR);
        if (thread_.joinable()) thread_.join();
        ::close(listener_);
    }
    CutShortServer(const CutShortServer&) = delete;
    CutShortServer& operator=(const CutShortServer&) = delete;

    // 0 when no port could be had.
    int port() const { return port_; }
    std::string url(const std::string& path) const { return "http://127.0.0.1:" + std::to_string(port_) + path; }
    void hang_up() {
        {
            const std::lock_guard lock(mutex_);
            hang_up_ = true;
        }
        told_.notify_all();
    }

private:
    void serve(std::size_t announced, std::size_t sent) {
        const int connection = ::accept(listener_, nullptr, nullptr);
        if (connection < 0) return;
        // The whole request is read first: unread bytes would make the hang-up a reset.
        std::string request;
        char chunk[4096];
        while (request.find("\r\n\r\n") == std::string::npos) {
            const ssize_t got = ::recv(connection, chunk, sizeof chunk, 0);
            if (got <= 0) break;
            request.append(chunk, static_cast<std::size_t>(got));
        }
        const std::string response = "HTTP/1.1 200 OK\r\nContent-Type: application/octet-stream\r\nContent-Length: " +
                                     std::to_string(announced) + "\r\n\r\n" + std::string(sent, 'x');
        for (std::size_t done = 0; done < response.size();) {
            const ssize_t put = ::send(connection, response.data() + done, response.size() - done, MSG_NOSIGNAL);
            if (put <= 0) break;
            done += static_cast<std::size_t>(put);
        }
        std::unique_lock lock(mutex_);
        told_.wait_for(lock, std::chrono::seconds(60), [this] { return hang_up_; });
        ::close(connection);
    }

    int listener_ = -1;
    int port_ = 0;
    std::mutex mutex_;
    std::condition_variable told_;
    bool hang_up_ = false;
    std::thread thread_;
};
