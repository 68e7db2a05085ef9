#pragma once
// A URL reader that plays a script: the notifications and the completion a read of
// an address goes through, each a number of virtual milliseconds after the one
// before (0: as soon as pending events run). An error notification or the
// completion ends the read; a script that stops before either leaves the read
// running until it is cancelled.
#include <cstdint>
#include <map>
#include <memory>
#include <string>
#include <variant>
#include <vector>

#include "platform/event_loop.h"
#include "platform/url_reader.h"

namespace headless {

struct ReadCompletion {
    std::string bytes;
};

struct ReadStep {
    int after_ms = 0;
    std::variant<ReadProgress, ReadCompletion> what;
};

ReadStep notify(int status, std::string text = {}, std::int32_t bytes_read = 0, std::int32_t total = 0,
                std::string value = {}, int after_ms = 0);
ReadStep complete(std::string bytes, int after_ms = 0);

class ScriptedUrlReader : public UrlReader {
public:
    explicit ScriptedUrlReader(EventLoop& loop);
    ~ScriptedUrlReader() override;
    ScriptedUrlReader(const ScriptedUrlReader&) = delete;
    ScriptedUrlReader& operator=(const ScriptedUrlReader&) = delete;

    // Reads of url play steps. Without a script a read never ends.
    void script(const std::string& url, std::vector<ReadStep> steps);
    // The next start fails with failure.
    void fail_next_start(ReadStartFailure failure);
    // What was asked of the reader, in order: "start KEY URL" (with " force" for the
    // force-update option), "cancel KEY", "cancel KEY (none)" for a key with no read.
    const std::vector<std::string>& requests() const;
    bool running(const std::string& key) const;

    std::optional<ReadStartFailure> start(const std::string& key, const std::string& url, ReadOptions options,
                                          ReadEvents& events) override;
    bool cancel(const std::string& key) override;

private:
    struct State;
    std::shared_ptr<State> state_;
};

}  // namespace headless
