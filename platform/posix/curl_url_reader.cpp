/*
 * Keeps the running reads by key on the user-interface thread. start checks the address, makes a
 * CurlRead and lists it only once its thread runs. A read that ends by itself removes its own
 * entry through the ended callback, while cancel and the destructor stop reads instead.
 */
#include "platform/posix/curl_url_reader.h"

#include <curl/curl.h>

#include <mutex>

#include "platform/posix/curl_read.h"

namespace posix {
namespace {

// Start failures carry libcurl's error numbers and texts.
std::optional<ReadStartFailure> check_address(const std::string& url) {
    // Parses with libcurl's URL API, so a malformed or non-HTTP(S) address is refused before any
    // thread is made.
    std::unique_ptr<CURLU, decltype(&curl_url_cleanup)> parsed(curl_url(), &curl_url_cleanup);
    if (!parsed) return ReadStartFailure{CURLE_OUT_OF_MEMORY, curl_easy_strerror(CURLE_OUT_OF_MEMORY)};
    if (const CURLUcode bad = curl_url_set(parsed.get(), CURLUPART_URL, url.c_str(), 0); bad != CURLUE_OK)
        return ReadStartFailure{CURLE_URL_MALFORMAT, curl_url_strerror(bad)};
    char* scheme = nullptr;
    curl_url_get(parsed.get(), CURLUPART_SCHEME, &scheme, 0);
    const std::string name = scheme != nullptr ? scheme : "";
    curl_free(scheme);
    if (name != "http" && name != "https")
        return ReadStartFailure{CURLE_UNSUPPORTED_PROTOCOL, curl_easy_strerror(CURLE_UNSUPPORTED_PROTOCOL)};
    return std::nullopt;
}

}  // namespace

CurlUrlReader::CurlUrlReader(EventLoop& loop) : loop_(loop) {
    // curl_global_init runs once per process, however many readers are made.
    static std::once_flag initialised;
    std::call_once(initialised, [] { curl_global_init(CURL_GLOBAL_DEFAULT); });
}

CurlUrlReader::~CurlUrlReader() {
    for (auto& [key, read] : reads_) read->stop();
}

std::optional<ReadStartFailure> CurlUrlReader::start(const std::string& key, const std::string& url,
                                                     ReadOptions options, ReadEvents& events) {
    if (reads_.count(key) != 0) return ReadStartFailure{CURLE_FAILED_INIT, "A read with this key is running"};
    if (auto bad = check_address(url)) return bad;
    auto read = std::make_shared<CurlRead>(loop_, url, options, events, [this, key](CurlRead& ended) {
        // Compares pointers, so an entry that another read under the same key has since taken is
        // left alone.
        if (const auto it = reads_.find(key); it != reads_.end() && it->second.get() == &ended) reads_.erase(it);
    });
    // A read that cannot launch is destroyed here and never listed.
    if (!read->launch()) return ReadStartFailure{CURLE_FAILED_INIT, curl_easy_strerror(CURLE_FAILED_INIT)};
    reads_.emplace(key, std::move(read));
    return std::nullopt;
}

bool CurlUrlReader::cancel(const std::string& key) {
    const auto it = reads_.find(key);
    if (it == reads_.end()) return false;
    // Taken out of the map before stop, and the local pointer keeps the read alive while stop
    // joins its thread.
    const std::shared_ptr<CurlRead> read = std::move(it->second);
    reads_.erase(it);
    read->stop();
    return true;
}

}  // namespace posix
