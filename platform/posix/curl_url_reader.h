#pragma once
// The URL reader on libcurl: HTTP and HTTPS, every read on a thread of its own,
// nothing cached. Redirects are not followed by libcurl: each is reported and
// followed only when the read was not cancelled while it was being reported.
#include <map>
#include <memory>
#include <string>

#include "platform/event_loop.h"
#include "platform/url_reader.h"

namespace posix {

class CurlRead;

class CurlUrlReader : public UrlReader {
public:
    // The reads post their notifications to loop from their own threads, so its post
    // must be safe from any thread.
    explicit CurlUrlReader(EventLoop& loop);
    // Stops every read.
    ~CurlUrlReader() override;
    CurlUrlReader(const CurlUrlReader&) = delete;
    CurlUrlReader& operator=(const CurlUrlReader&) = delete;

    std::optional<ReadStartFailure> start(const std::string& key, const std::string& url, ReadOptions options,
                                          ReadEvents& events) override;
    bool cancel(const std::string& key) override;

private:
    EventLoop& loop_;
    std::map<std::string, std::shared_ptr<CurlRead>> reads_;
};

}  // namespace posix
