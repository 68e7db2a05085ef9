/*
 * Plays scripted steps for URL reads, keyed by name, on an event loop. start copies the steps
 * scripted for the URL into a Read under the key and schedules the first step. Each step fires
 * after its delay, through a posted task or a timer, and passes progress or completion to the
 * caller's ReadEvents; then the next step is scheduled. Loop callbacks hold only a weak pointer to
 * the shared State, so they do nothing once it is gone. Each read gets a fresh id, so a late
 * callback for a cancelled or replaced read is ignored.
 */
#include "platform/headless/scripted_url_reader.h"

#include <utility>

#include "platform/files.h"

namespace headless {
namespace {

// Saved as every file of the headless world is, which reports only that it failed.
class ScriptedBytes : public ReceivedBytes {
public:
    explicit ScriptedBytes(std::string bytes) : bytes_(std::move(bytes)) {}
    std::int32_t size() const override { return static_cast<std::int32_t>(bytes_.size()); }
    // Gives no value on success, and a fixed message when the write fails.
    std::optional<std::string> save(const std::string& path) override {
        if (files::write_atomic(path, bytes_)) return std::nullopt;
        return "The file could not be written";
    }

private:
    std::string bytes_;
};

}  // namespace

ReadStep notify(int status, std::string text, std::int32_t bytes_read, std::int32_t total, std::string value,
                int after_ms) {
    return ReadStep{after_ms, ReadProgress{status, std::move(text), bytes_read, total, std::move(value)}};
}

ReadStep complete(std::string bytes, int after_ms) { return ReadStep{after_ms, ReadCompletion{std::move(bytes)}}; }

struct ScriptedUrlReader::State : std::enable_shared_from_this<State> {
    struct Read {
        std::uint64_t id = 0;
        ReadEvents* events = nullptr;
        std::vector<ReadStep> steps;
        std::size_t next = 0;
        EventLoop::TimerId timer = 0;
    };

    explicit State(EventLoop& loop) : loop(loop) {}

    // This does nothing once every step has played. A read whose script ends on a plain progress
    // step, or that has no steps, stays running until it is cancelled.
    void schedule(const std::string& key, Read& read) {
        if (read.next >= read.steps.size()) return;
        // Captures the key and id rather than the Read, since the map entry may be erased before
        // the callback runs.
        auto play_it = [weak = weak_from_this(), key, id = read.id] {
            if (auto self = weak.lock()) self->play(key, id);
        };
        const int after = read.steps[read.next].after_ms;
        // A delay of zero or less is posted rather than timed, so cancel cannot stop it. play's id
        // check is what drops it.
        if (after <= 0) loop.post(std::move(play_it));
        else read.timer = loop.start_timer(after, std::move(play_it));
    }

    void play(const std::string& key, std::uint64_t id) {
        auto it = reads.find(key);
        if (it == reads.end() || it->second.id != id) return;
        Read& read = it->second;
        // The timer has already fired. Zeroing it keeps cancel and the destructor from cancelling
        // this id again.
        if (read.timer != 0) loop.cancel_timer(std::exchange(read.timer, 0));
        ReadStep step = std::move(read.steps[read.next++]);
        ReadEvents& events = *read.events;
        // A completion, and an error progress below, erase the read before the handler runs, so
        // the handler sees running(key) false and may start a new read under the same key.
        if (auto* completion = std::get_if<ReadCompletion>(&step.what)) {
            reads.erase(it);
            auto bytes = std::make_unique<ScriptedBytes>(std::move(completion->bytes));
            // The size is read before bytes is moved into the call.
            const std::int32_t size = bytes->size();
            events.read_complete(size, std::move(bytes));
            return;
        }
        const auto& progress = std::get<ReadProgress>(step.what);
        if (progress.status == read_status::error) {
            reads.erase(it);
            events.read_progress(progress);
            return;
        }
        events.read_progress(progress);
        // The handler may have cancelled this read, or started another under the same key.
        it = reads.find(key);
        if (it != reads.end() && it->second.id == id) schedule(key, it->second);
    }

    EventLoop& loop;
    std::map<std::string, std::vector<ReadStep>> scripts;
    // Used up by the next start.
    std::optional<ReadStartFailure> next_failure;
    std::vector<std::string> requests;
    std::map<std::string, Read> reads;
    std::uint64_t next_id = 1;
};

ScriptedUrlReader::ScriptedUrlReader(EventLoop& loop) : state_(std::make_shared<State>(loop)) {}

// Posted tasks stay on the loop, but their weak pointers fail once State is gone.
ScriptedUrlReader::~ScriptedUrlReader() {
    for (auto& [key, read] : state_->reads)
        if (read.timer != 0) state_->loop.cancel_timer(read.timer);
}

// Replaces any earlier script for the URL. Reads already started keep their own copy.
void ScriptedUrlReader::script(const std::string& url, std::vector<ReadStep> steps) {
    state_->scripts[url] = std::move(steps);
}

void ScriptedUrlReader::fail_next_start(ReadStartFailure failure) { state_->next_failure = std::move(failure); }

const std::vector<std::string>& ScriptedUrlReader::requests() const { return state_->requests; }

bool ScriptedUrlReader::running(const std::string& key) const { return state_->reads.count(key) != 0; }

// The request is logged even when the start fails. With no script for the URL, the read starts
// with no steps and runs until it is cancelled.
std::optional<ReadStartFailure> ScriptedUrlReader::start(const std::string& key, const std::string& url,
                                                         ReadOptions options, ReadEvents& events) {
    state_->requests.push_back("start " + key + " " + url + (options.force_update ? " force" : ""));
    if (state_->next_failure) return std::exchange(state_->next_failure, std::nullopt);
    if (state_->reads.count(key) != 0) return ReadStartFailure{1, "a read with this key is running"};
    State::Read read;
    read.id = state_->next_id++;
    read.events = &events;
    if (const auto it = state_->scripts.find(url); it != state_->scripts.end()) read.steps = it->second;
    state_->schedule(key, state_->reads.emplace(key, std::move(read)).first->second);
    return std::nullopt;
}

// Logs the call even when no read runs under the key.
bool ScriptedUrlReader::cancel(const std::string& key) {
    const auto it = state_->reads.find(key);
    if (it == state_->reads.end()) {
        state_->requests.push_back("cancel " + key + " (none)");
        return false;
    }
    state_->requests.push_back("cancel " + key);
    if (it->second.timer != 0) state_->loop.cancel_timer(it->second.timer);
    state_->reads.erase(it);
    return true;
}

}  // namespace headless
