/*
 * Runs one read on a thread of its own. transfer calls fetch once per address; each fetch builds a
 * libcurl easy handle, and await_transfer pumps it on the shared multi handle until it finishes or
 * stop is seen. The header and body callbacks reach the current Response through response_, which
 * is set only while a fetch runs. They decide whether the body is kept, skipped as a redirect or
 * rejected, and they fill body_. Notifications go to the event loop through post_progress,
 * post_data_note and post_end; their tasks hold a weak pointer and do nothing once live_ is false.
 * At a redirect the thread waits at the gate until the loop has delivered the redirect and set
 * follow_.
 */
#include "platform/posix/curl_read.h"

#include <algorithm>
#include <cctype>
#include <limits>
#include <string_view>
#include <system_error>

namespace posix {
namespace {

// transfer checks the count before following, so twenty redirects are followed and a 21st ends the
// read with libcurl's too-many-redirects error.
constexpr int max_redirects = 20;
constexpr long connect_timeout_s = 30;
// A server that sends nothing for this long is given up on.
constexpr long stall_timeout_s = 60;
// Asks libcurl for up to 512 KiB per body callback, so a large file needs fewer calls to on_body.
constexpr long receive_buffer_bytes = 512 * 1024;
// Upper bound on each curl_multi_poll wait. stop wakes the poll early with curl_multi_wakeup, and
// the loop then checks stopped_ again.
constexpr int poll_ms = 1000;
// Shortest gap between two data_arriving notes posted by post_data_note.
constexpr auto data_note_interval = std::chrono::milliseconds(16);
// Largest body kept, so received_ and total_ always fit an int32. It is checked against the
// announced length in headers_done and against the bytes that actually arrive in on_body.
constexpr std::int64_t max_body = std::numeric_limits<std::int32_t>::max();

const std::string too_large = "The file is larger than 2147483647 bytes";
const std::string out_of_memory = "Not enough memory for the file";

// Header lines arrive with their line end, so the blank line that closes a block trims to empty.
// The cast to unsigned char keeps isspace defined for bytes above 127.
std::string_view trimmed(std::string_view text) {
    while (!text.empty() && std::isspace(static_cast<unsigned char>(text.front()))) text.remove_prefix(1);
    while (!text.empty() && std::isspace(static_cast<unsigned char>(text.back()))) text.remove_suffix(1);
    return text;
}

// False when text is shorter than prefix; otherwise each pair of characters is compared through
// tolower, so "location:" and "LOCATION:" both match.
bool starts_with_nocase(std::string_view text, std::string_view prefix) {
    return text.size() >= prefix.size() &&
           std::equal(prefix.begin(), prefix.end(), text.begin(), [](char a, char b) {
               return std::tolower(static_cast<unsigned char>(a)) == std::tolower(static_cast<unsigned char>(b));
           });
}

// "text/html; charset=utf-8" is of the MIME type "text/html".
std::string mime_type_of(std::string_view content_type) {
    // With no ';', find returns npos and substr keeps the whole string; surrounding spaces are
    // still trimmed.
    return std::string(trimmed(content_type.substr(0, content_type.find(';'))));
}

}  // namespace

// State of one fetch, shared with the callbacks through response_. mode starts at headers and is
// set by headers_done once the final header block ends. has_location is reset at every status
// line, so a Location seen in an informational response does not count.
struct CurlRead::Response {
    enum class Mode { headers, keep, discard, reject };
    CURL* easy = nullptr;
    Mode mode = Mode::headers;
    std::string status_line;
    bool has_location = false;
    std::string redirect_to;
    std::string failure;
};

// If curl_multi_init fails, multi_ is null and launch refuses to start. options_ is declared
// before body_, so it is already set when body_ is made from its destination.
CurlRead::CurlRead(EventLoop& loop, std::string url, ReadOptions options, ReadEvents& events,
                   std::function<void(CurlRead&)> ended)
    : loop_(loop),
      url_(std::move(url)),
      options_(options),
      events_(events),
      ended_(std::move(ended)),
      multi_(curl_multi_init()),
      body_(std::make_unique<ReceivedBuffer>(options_.destination)) {}

// stop joins the thread before the multi handle is cleaned up, since the thread uses multi_ until
// it returns.
CurlRead::~CurlRead() {
    stop();
    if (multi_ != nullptr) curl_multi_cleanup(multi_);
}

// std::thread throws system_error when the system cannot make a thread; that is reported as false
// instead of escaping.
bool CurlRead::launch() {
    if (multi_ == nullptr) return false;
    try {
        thread_ = std::thread([this] { run(); });
    } catch (const std::system_error&) {
        return false;
    }
    return true;
}

// live_ is cleared first, so every task already posted drops its notification. With no joinable
// thread (never launched, or already joined by post_end) nothing more is needed.
void CurlRead::stop() {
    live_ = false;
    if (!thread_.joinable()) return;
    stopped_ = true;
    {
        // Taken so that a thread about to wait at the redirect gate sees stopped_.
        const std::lock_guard lock(gate_mutex_);
    }
    gate_.notify_all();
    // Breaks a sleeping curl_multi_poll, so await_transfer sees stopped_ without waiting out
    // poll_ms.
    curl_multi_wakeup(multi_);
    thread_.join();
}

void CurlRead::run() {
    // Delivering the end of a read waits for this thread, so the file of bytes that
    // were not received whole is gone before anyone hears that the read ended.
    if (!transfer()) body_.reset();
}

// Each pass fetches one address with a fresh Response. Only the data outcome returns true; every
// failure path posts its own end first, and a stop posts nothing.
bool CurlRead::transfer() {
    std::string url = url_;
    for (int redirects = 0;; ++redirects) {
        Response response;
        switch (fetch(url, response)) {
            case Outcome::stopped:
                return false;
            case Outcome::failed:
                // failure is copied into the task because response is destroyed when this pass
                // ends.
                post_end([failure = response.failure](ReadEvents& events) {
                    events.read_progress(ReadProgress{read_status::error, {}, 0, 0, failure});
                });
                return false;
            case Outcome::redirect:
                if (redirects == max_redirects) {
                    post_end([](ReadEvents& events) {
                        events.read_progress(
                            ReadProgress{read_status::error, {}, 0, 0, curl_easy_strerror(CURLE_TOO_MANY_REDIRECTS)});
                    });
                    return false;
                }
                // Posted with redirect set, so the loop opens the gate only after the handler has
                // seen it; the thread blocks in wait_for_follow until then or until stop.
                post_progress(ReadProgress{read_status::redirecting, response.redirect_to, 0, 0, {}}, true);
                if (!wait_for_follow()) return false;
                url = response.redirect_to;
                break;
            case Outcome::data: {
                // Both counts are read once, so data_ended and read_complete report the same
                // number of bytes.
                const std::int32_t received = received_, total = total_;
                post_progress(ReadProgress{read_status::data_ended, {}, received, total, {}});
                // Handed over, not copied, by the user-interface thread once this one has
                // ended: the file may be as large as memory allows once.
                post_end([this, received](ReadEvents& events) { events.read_complete(received, std::move(body_)); });
                return true;
            }
        }
    }
}

// Runs url to its end on a new handle and sorts the result. The outcome is stopped when stop was
// seen, failed on a libcurl error or a rejection, redirect when the body was discarded and a
// target is known, and data otherwise.
CurlRead::Outcome CurlRead::fetch(const std::string& url, Response& response) {
    // Declared before the handle, so that both outlive it.
    char error[CURL_ERROR_SIZE] = "";
    std::unique_ptr<curl_slist, decltype(&curl_slist_free_all)> headers(nullptr, &curl_slist_free_all);
    if (options_.force_update) {
        // Caches on the way are told to fetch from the server too.
        headers.reset(curl_slist_append(nullptr, "Cache-Control: no-cache"));
        if (headers) curl_slist_append(headers.get(), "Pragma: no-cache");
    }
    std::unique_ptr<CURL, decltype(&curl_easy_cleanup)> easy(curl_easy_init(), &curl_easy_cleanup);
    if (!easy) {
        response.failure = curl_easy_strerror(CURLE_FAILED_INIT);
        return Outcome::failed;
    }
    CURL* h = easy.get();
    response.easy = h;
    response_ = &response;
    curl_easy_setopt(h, CURLOPT_URL, url.c_str());
    // Redirect targets are fetched by a new handle made here, so this limit covers them too.
    curl_easy_setopt(h, CURLOPT_PROTOCOLS_STR, "http,https");
    // libcurl does not follow redirects itself; transfer fetches each target, so every redirect is
    // reported before it is followed.
    curl_easy_setopt(h, CURLOPT_FOLLOWLOCATION, 0L);
    // Keeps libcurl from using signals for its timeouts, which matters because it runs off the
    // main thread.
    curl_easy_setopt(h, CURLOPT_NOSIGNAL, 1L);
    curl_easy_setopt(h, CURLOPT_CONNECTTIMEOUT, connect_timeout_s);
    // A transfer that stays below 1 byte per second for stall_timeout_s seconds is aborted.
    curl_easy_setopt(h, CURLOPT_LOW_SPEED_LIMIT, 1L);
    curl_easy_setopt(h, CURLOPT_LOW_SPEED_TIME, stall_timeout_s);
    curl_easy_setopt(h, CURLOPT_BUFFERSIZE, receive_buffer_bytes);
    curl_easy_setopt(h, CURLOPT_ERRORBUFFER, error);
    curl_easy_setopt(h, CURLOPT_HTTPHEADER, headers.get());
    curl_easy_setopt(h, CURLOPT_HEADERFUNCTION, &CurlRead::on_header);
    curl_easy_setopt(h, CURLOPT_HEADERDATA, this);
    curl_easy_setopt(h, CURLOPT_WRITEFUNCTION, &CurlRead::on_body);
    curl_easy_setopt(h, CURLOPT_WRITEDATA, this);
    // Called once the connection is ready, before the request is sent.
    curl_easy_setopt(h, CURLOPT_PREREQFUNCTION, &CurlRead::on_connected);
    curl_easy_setopt(h, CURLOPT_PREREQDATA, this);

    CURLcode result = CURLE_OK;
    const bool finished = await_transfer(h, result);
    // CURLINFO_REDIRECT_URL gives the Location resolved against url, or null when libcurl could
    // not resolve it; it is read while the handle still lives.
    if (finished && result == CURLE_OK && response.mode == Response::Mode::discard) {
        char* location = nullptr;
        curl_easy_getinfo(h, CURLINFO_REDIRECT_URL, &location);
        if (location != nullptr) response.redirect_to = location;
    }
    // The handle is taken off the multi handle before easy destroys it, so the same multi handle
    // can serve the next address.
    curl_multi_remove_handle(multi_, h);
    response_ = nullptr;
    // A stop wins over any result the transfer reached.
    if (!finished) return Outcome::stopped;
    if (result != CURLE_OK) {
        // A reason set by a callback (status line, too_large, out_of_memory) comes first. When a
        // callback returns 0, libcurl itself only reports a write error.
        if (response.failure.empty()) response.failure = error[0] != '\0' ? error : curl_easy_strerror(result);
        return Outcome::failed;
    }
    if (response.mode != Response::Mode::discard) return Outcome::data;
    if (response.redirect_to.empty()) {
        // Redirected to an address libcurl could not make sense of.
        response.failure = response.status_line;
        return Outcome::failed;
    }
    return Outcome::redirect;
}

// Adds easy to multi_ and pumps it until no transfer runs or stopped_ is set. Returns false when
// stopped and leaves result untouched; the caller removes the handle either way.
bool CurlRead::await_transfer(CURL* easy, CURLcode& result) {
    curl_multi_add_handle(multi_, easy);
    int running = 1;
    while (!stopped_) {
        curl_multi_perform(multi_, &running);
        if (running == 0) break;
        curl_multi_poll(multi_, nullptr, 0, poll_ms, nullptr);
    }
    if (stopped_) return false;
    int queued = 0;
    // Drains every queued message; only one easy handle is on multi_ at a time, so a DONE message
    // belongs to it.
    while (CURLMsg* message = curl_multi_info_read(multi_, &queued))
        if (message->msg == CURLMSG_DONE) result = message->data.result;
    return true;
}

// follow_ is cleared after use, so the next redirect waits for its own delivery. stop also ends
// the wait, and stopped_ then decides the result.
bool CurlRead::wait_for_follow() {
    std::unique_lock lock(gate_mutex_);
    gate_.wait(lock, [this] { return follow_ || stopped_; });
    follow_ = false;
    return !stopped_;
}

// libcurl hands over one header line at a time, line end included, and expects length back.
// Returning 0 makes it abort the transfer.
size_t CurlRead::on_header(char* data, size_t size, size_t count, void* self) {
    auto& read = *static_cast<CurlRead*>(self);
    Response& response = *read.response_;
    const size_t length = size * count;
    const std::string_view line(data, length);
    if (starts_with_nocase(line, "HTTP/")) {
        // Each response, informational ones included, starts a header block of its own.
        response.status_line = std::string(trimmed(line));
        response.has_location = false;
        return length;
    }
    // Once the final block has been judged, later header lines are passed over.
    if (response.mode != Response::Mode::headers) return length;
    // The blank line ends a block. For a 1xx status, headers_done leaves mode at headers so the
    // next block is judged as well; false aborts the transfer.
    if (trimmed(line).empty()) return read.headers_done(response) ? length : 0;
    if (starts_with_nocase(line, "Location:")) response.has_location = true;
    return length;
}

// Judges a finished block by its status code. 1xx waits for the next block, 3xx with a Location is
// discarded as a redirect, and 400 or above is rejected with the status line. Anything else, 2xx
// or a 3xx without Location such as 304, is kept as data.
bool CurlRead::headers_done(Response& response) {
    long code = 0;
    curl_easy_getinfo(response.easy, CURLINFO_RESPONSE_CODE, &code);
    if (code < 200) return true;
    if (code >= 300 && code < 400 && response.has_location) {
        response.mode = Response::Mode::discard;
        return true;
    }
    if (code >= 400) {
        response.mode = Response::Mode::reject;
        response.failure = response.status_line;
        return false;
    }
    // Stays -1 when the server announced no length.
    curl_off_t length = -1;
    curl_easy_getinfo(response.easy, CURLINFO_CONTENT_LENGTH_DOWNLOAD_T, &length);
    if (length > max_body) {
        response.mode = Response::Mode::reject;
        response.failure = too_large;
        return false;
    }
    // An unknown or zero length reserves nothing and reports total 0. A Content-Length of 1048576
    // reserves 1048576 bytes and reports that total.
    const std::int32_t total = length > 0 ? static_cast<std::int32_t>(length) : 0;
    // The announced size is taken once; what the server sends beyond it grows the same room.
    if (!body_->reserve(static_cast<std::size_t>(total))) {
        response.mode = Response::Mode::reject;
        response.failure = out_of_memory;
        return false;
    }
    const char* type = nullptr;
    curl_easy_getinfo(response.easy, CURLINFO_CONTENT_TYPE, &type);
    if (type != nullptr && *type != '\0') post_progress(ReadProgress{read_status::mime_type, mime_type_of(type), 0, 0, {}});
    // total_ is set before begin_data is posted, so data_arriving notes carry it.
    total_ = total;
    post_progress(ReadProgress{read_status::begin_data, {}, 0, total, {}});
    response.mode = Response::Mode::keep;
    return true;
}

// Bodies of discarded redirects are swallowed; any other mode except keep aborts. The sum is taken
// in 64 bits, so 2147483000 held plus 1000 new gives 2147484000, which is over max_body, instead
// of wrapping.
size_t CurlRead::on_body(char* data, size_t size, size_t count, void* self) {
    auto& read = *static_cast<CurlRead*>(self);
    Response& response = *read.response_;
    const size_t length = size * count;
    if (response.mode == Response::Mode::discard) return length;
    if (response.mode != Response::Mode::keep) return 0;
    if (static_cast<std::int64_t>(read.body_->size()) + static_cast<std::int64_t>(length) > max_body) {
        response.failure = too_large;
        return 0;
    }
    if (!read.body_->append(data, length)) {
        response.failure = out_of_memory;
        return 0;
    }
    // Fits int32, since the check above keeps the size within max_body.
    read.received_ = read.body_->size();
    read.post_data_note();
    return length;
}

// Reports the peer's address as connecting and always lets the request go on.
int CurlRead::on_connected(void* self, char* primary_ip, char*, int, int) {
    static_cast<CurlRead*>(self)->post_progress(ReadProgress{read_status::connecting, primary_ip, 0, 0, {}});
    return CURL_PREREQFUNC_OK;
}

// The task holds only a weak pointer, so a read destroyed before the loop runs it is skipped. The
// handler may cancel the read, which clears live_; the second check then leaves the gate shut, and
// stop wakes the thread instead.
void CurlRead::post_progress(ReadProgress progress, bool redirect) {
    loop_.post([weak = weak_from_this(), progress = std::move(progress), redirect] {
        const auto self = weak.lock();
        if (!self || !self->live_) return;
        self->events_.read_progress(progress);
        // A redirect is followed only when its handler let the read go on.
        if (redirect && self->live_) {
            {
                const std::lock_guard lock(self->gate_mutex_);
                self->follow_ = true;
            }
            self->gate_.notify_all();
        }
    });
}

// Runs on the transfer thread, the only user of next_data_note_.
void CurlRead::post_data_note() {
    // One note waits at a time, and notes come no faster than a screen shows them; a
    // note reports the count as it stands when it is delivered.
    const auto now = std::chrono::steady_clock::now();
    if (now < next_data_note_) return;
    // exchange returns the old flag, so while a note is still queued no second one is posted. The
    // loop clears the flag just before delivering.
    if (data_note_pending_.exchange(true)) return;
    next_data_note_ = now + data_note_interval;
    loop_.post([weak = weak_from_this()] {
        const auto self = weak.lock();
        if (!self || !self->live_) return;
        self->data_note_pending_ = false;
        self->events_.read_progress(ReadProgress{read_status::data_arriving, {}, self->received_, self->total_, {}});
    });
}

// The end task marks the read dead and joins the thread so body_ is settled. It runs ended, so the
// reader forgets the key, and only then delivers, so a handler that starts a read under the same
// key finds it free. self keeps the read alive through ended_, which may drop the reader's pointer
// to it.
void CurlRead::post_end(std::function<void(ReadEvents&)> deliver) {
    loop_.post([weak = weak_from_this(), deliver = std::move(deliver)] {
        const auto self = weak.lock();
        if (!self || !self->live_) return;
        self->live_ = false;
        self->thread_.join();
        self->ended_(*self);
        deliver(self->events_);
    });
}

}  // namespace posix
