#pragma once
// One read of the libcurl URL reader: the request for an address and each redirect
// it follows, on a thread of its own. The received bytes gather in one buffer, beside
// their destination when the read was told it, that is handed over whole at
// completion and let go, with any file it made, when the read ends otherwise.
// Notifications are posted to the user-interface loop; there, a read that was
// stopped delivers nothing more.
#include <curl/curl.h>

#include <atomic>
#include <chrono>
#include <condition_variable>
#include <cstdint>
#include <functional>
#include <memory>
#include <mutex>
#include <string>
#include <thread>

#include "platform/event_loop.h"
#include "platform/posix/received_buffer.h"
#include "platform/url_reader.h"

namespace posix {

class CurlRead : public std::enable_shared_from_this<CurlRead> {
public:
    // ended runs on the user-interface thread before the last notification of a read
    // that ended by itself is delivered.
    CurlRead(EventLoop& loop, std::string url, ReadOptions options, ReadEvents& events,
             std::function<void(CurlRead&)> ended);
    ~CurlRead();
    CurlRead(const CurlRead&) = delete;
    CurlRead& operator=(const CurlRead&) = delete;

    // Starts the thread; false when the system refuses one.
    bool launch();
    // Stops the transfer at once and waits for its thread; nothing more is delivered.
    // User-interface thread.
    void stop();

private:
    struct Response;
    enum class Outcome { data, redirect, failed, stopped };

    void run();
    // Fetches the address and the redirects it leads to; true when the bytes are to be
    // handed over.
    bool transfer();
    Outcome fetch(const std::string& url, Response& response);
    bool wait_for_follow();
    bool await_transfer(CURL* easy, CURLcode& result);

    // Called by libcurl on the transfer thread.
    static size_t on_header(char* data, size_t size, size_t count, void* self);
    static size_t on_body(char* data, size_t size, size_t count, void* self);
    static int on_connected(void* self, char* primary_ip, char* local_ip, int primary_port, int local_port);
    bool headers_done(Response& response);

    void post_progress(ReadProgress progress, bool redirect = false);
    void post_data_note();
    void post_end(std::function<void(ReadEvents&)> deliver);

    EventLoop& loop_;
    const std::string url_;
    const ReadOptions options_;
    ReadEvents& events_;
    std::function<void(CurlRead&)> ended_;

    bool live_ = true;  // user-interface thread only
    std::thread thread_;
    CURLM* const multi_;
    std::atomic<bool> stopped_{false};
    std::mutex gate_mutex_;
    std::condition_variable gate_;
    bool follow_ = false;

    // Transfer thread only.
    Response* response_ = nullptr;
    std::atomic<std::int32_t> received_{0};
    std::atomic<std::int32_t> total_{0};
    std::atomic<bool> data_note_pending_{false};
    std::chrono::steady_clock::time_point next_data_note_;
    // The transfer thread's while it runs, then the user-interface thread's, which hands
    // the bytes over at completion or lets them go.
    std::unique_ptr<ReceivedBuffer> body_;
};

}  // namespace posix
