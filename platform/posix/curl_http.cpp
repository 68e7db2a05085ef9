/*
 * Runs one libcurl request at a time through a multi handle on the calling thread. get sets up the
 * transfer, alternates perform and poll, and calls the hook at most once per hook_interval. It
 * then turns the result and status into an answer or nothing. executing_ and cancelled_ are shared
 * with cancel and the hook: cancel marks cancelled_ only while a request runs, and get checks it
 * right after each hook call.
 */
#include "platform/posix/curl_http.h"

#include <curl/curl.h>

#include <memory>
#include <new>
#include <optional>
#include <utility>

#include "platform/codepage.h"

namespace posix {
namespace {

constexpr long max_redirects = 20;
constexpr auto hook_interval = std::chrono::milliseconds(25);
// Far more than any page of text the site sends; an answer past it is not one of those.
constexpr std::size_t max_answer = 16 * 1024 * 1024;

size_t on_body(char* data, size_t size, size_t count, void* body) {
    auto& bytes = *static_cast<std::string*>(body);
    const size_t length = size * count;
    // Written as a subtraction so the sum cannot overflow. Returning fewer bytes than given makes
    // libcurl fail the transfer.
    if (length > max_answer - bytes.size()) return 0;
    try {
        bytes.append(data, length);
    } catch (const std::bad_alloc&) {
        return 0;
    }
    return length;
}

}  // namespace

CurlHttp::CurlHttp(std::function<void()> while_waiting, std::chrono::milliseconds connect_timeout,
                   std::chrono::milliseconds request_timeout)
    : while_waiting_(std::move(while_waiting)), connect_timeout_(connect_timeout), request_timeout_(request_timeout) {}

std::optional<std::string> CurlHttp::get(const std::string& url) {
    // A nested call from the hook fails here and leaves the outer request's flags untouched.
    if (executing_) return std::nullopt;
    const std::unique_ptr<CURLM, decltype(&curl_multi_cleanup)> multi(curl_multi_init(), &curl_multi_cleanup);
    const std::unique_ptr<CURL, decltype(&curl_easy_cleanup)> easy(curl_easy_init(), &curl_easy_cleanup);
    if (!multi || !easy) return std::nullopt;
    std::string body;
    CURL* h = easy.get();
    curl_easy_setopt(h, CURLOPT_URL, url.c_str());
    // Only HTTP and HTTPS are allowed, both for the first URL and for every redirect.
    curl_easy_setopt(h, CURLOPT_PROTOCOLS_STR, "http,https");
    curl_easy_setopt(h, CURLOPT_REDIR_PROTOCOLS_STR, "http,https");
    curl_easy_setopt(h, CURLOPT_FOLLOWLOCATION, 1L);
    curl_easy_setopt(h, CURLOPT_MAXREDIRS, max_redirects);
    curl_easy_setopt(h, CURLOPT_NOSIGNAL, 1L);
    curl_easy_setopt(h, CURLOPT_CONNECTTIMEOUT_MS, static_cast<long>(connect_timeout_.count()));
    curl_easy_setopt(h, CURLOPT_TIMEOUT_MS, static_cast<long>(request_timeout_.count()));
    // An answer whose announced size exceeds max_answer is refused early; on_body still checks
    // answers that announce no size.
    curl_easy_setopt(h, CURLOPT_MAXFILESIZE_LARGE, static_cast<curl_off_t>(max_answer));
    curl_easy_setopt(h, CURLOPT_WRITEFUNCTION, &on_body);
    curl_easy_setopt(h, CURLOPT_WRITEDATA, &body);
    if (curl_multi_add_handle(multi.get(), h) != CURLM_OK) return std::nullopt;

    // A hook that throws leaves the request, which then no longer waits.
    struct Waiting {
        bool& executing;
        explicit Waiting(bool& flag) : executing(flag) { executing = true; }
        ~Waiting() { executing = false; }
        Waiting(const Waiting&) = delete;
        Waiting& operator=(const Waiting&) = delete;
    };
    // Kept in an optional so executing_ can be cleared explicitly once the transfer is off the
    // multi handle.
    std::optional<Waiting> waiting(std::in_place, executing_);
    // Reset for each request, because a cancelled earlier request leaves the flag set.
    cancelled_ = false;
    // Stays so when the request is cancelled.
    CURLcode result = CURLE_ABORTED_BY_CALLBACK;
    auto next_hook = std::chrono::steady_clock::now();
    int running = 0;
    for (;;) {
        // A multi-level error leaves result as aborted, so the request fails.
        if (curl_multi_perform(multi.get(), &running) != CURLM_OK) break;
        if (running == 0) {
            int queued = 0;
            // Drains every message; the DONE message of the single easy handle carries the
            // transfer's outcome.
            while (const CURLMsg* message = curl_multi_info_read(multi.get(), &queued))
                if (message->msg == CURLMSG_DONE) result = message->data.result;
            break;
        }
        // Data may arrive far more often than a screen shows it.
        if (while_waiting_ && std::chrono::steady_clock::now() >= next_hook) {
            next_hook = std::chrono::steady_clock::now() + hook_interval;
            while_waiting_();
            if (cancelled_) break;
        }
        // Waits for socket activity for at most one hook interval, so the hook keeps its pace when
        // no data arrives.
        curl_multi_poll(multi.get(), nullptr, 0, static_cast<int>(hook_interval.count()), nullptr);
    }
    curl_multi_remove_handle(multi.get(), h);
    waiting.reset();

    long status = 0;
    // status stays 0 when no response came; in that case result is not CURLE_OK.
    curl_easy_getinfo(h, CURLINFO_RESPONSE_CODE, &status);
    // An error page is not the answer that was asked for.
    if (result != CURLE_OK || status >= 400) return std::nullopt;
    // The body is converted only after both checks pass.
    return codepage::from_ansi(body);
}

void CurlHttp::cancel() {
    // Outside a request this does nothing, so a later get is not cancelled in advance.
    if (executing_) cancelled_ = true;
}

}  // namespace posix
