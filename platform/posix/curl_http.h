#pragma once
// Text requests to the site on libcurl, HTTP and HTTPS, redirects followed. The caller
// waits for the answer, but the request runs on the caller's own thread in short polls,
// and between them a hook runs, so that the window can go on painting while it waits.
#include <chrono>
#include <functional>
#include <optional>
#include <string>

#include "platform/http.h"

namespace posix {

inline constexpr std::chrono::milliseconds default_connect_timeout = std::chrono::seconds(10);
inline constexpr std::chrono::milliseconds default_request_timeout = std::chrono::seconds(30);

class CurlHttp : public Http {
public:
    // while_waiting runs every few tens of milliseconds while a request waits; it may
    // call cancel(). A request fails when no connection is made within connect_timeout,
    // or when the whole answer, redirects included, has not come within request_timeout.
    explicit CurlHttp(std::function<void()> while_waiting = {},
                      std::chrono::milliseconds connect_timeout = default_connect_timeout,
                      std::chrono::milliseconds request_timeout = default_request_timeout);

    // The answer's body read as the ANSI code page; nothing when the request failed, the
    // server answered with an error status (400 and up), the answer was larger than a text
    // request ever needs, or the request was cancelled. A request made while another one
    // waits, from inside the hook, fails at once and leaves the other one be.
    std::optional<std::string> get(const std::string& url) override;
    void cancel() override;
    // Whether a request is waiting for its answer.
    bool still_executing() const { return executing_; }
    std::chrono::milliseconds connect_timeout() const { return connect_timeout_; }
    std::chrono::milliseconds request_timeout() const { return request_timeout_; }

private:
    std::function<void()> while_waiting_;
    std::chrono::milliseconds connect_timeout_;
    std::chrono::milliseconds request_timeout_;
    bool executing_ = false;
    bool cancelled_ = false;
};

}  // namespace posix
