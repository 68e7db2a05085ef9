/*
 * Posted events queue under a mutex and condition variable, while timers live in a map touched
 * only by the loop's thread. pump runs the queued batch, then the due timers. wait and run_until
 * sleep until a post, the next due timer or a deadline, and then pump.
 */
#include "platform/posix/system_loop.h"

#include <utility>

namespace posix {

using std::chrono::milliseconds;
using std::chrono::steady_clock;

SystemLoop::SystemLoop() : start_(steady_clock::now()) {}

std::int64_t SystemLoop::now_ms() const {
    return std::chrono::duration_cast<milliseconds>(steady_clock::now() - start_).count();
}

EventLoop::TimerId SystemLoop::start_timer(int interval_ms, std::function<void()> tick) {
    const TimerId id = next_id_++;
    // The first tick falls due one interval from now, counted in milliseconds since construction.
    timers_.emplace(id, Timer{interval_ms, now_ms() + interval_ms, std::move(tick)});
    return id;
}

void SystemLoop::cancel_timer(TimerId id) { timers_.erase(id); }

void SystemLoop::post(std::function<void()> event) {
    {
        const std::lock_guard lock(posted_mutex_);
        posted_.push_back(std::move(event));
    }
    posted_cv_.notify_one();
}

void SystemLoop::pump() {
    std::deque<std::function<void()>> batch;
    {
        const std::lock_guard lock(posted_mutex_);
        // Swapping the queue out lets the batch run without the lock, so events may post again;
        // those events wait for the next pump.
        batch.swap(posted_);
    }
    for (auto& event : batch) event();
    run_due_timers();
}

void SystemLoop::run_due_timers() {
    const std::int64_t now = now_ms();
    for (;;) {
        auto next = timers_.end();
        // The earliest due timer is searched afresh each round, because a tick may add or remove
        // timers and invalidate iterators.
        for (auto it = timers_.begin(); it != timers_.end(); ++it)
            if (it->second.due <= now && (next == timers_.end() || it->second.due < next->second.due)) next = it;
        if (next == timers_.end()) return;
        // The timer is moved past now before its tick runs, so each timer fires at most once per
        // call. An interval of 0 counts as 1: with now at 100, due becomes 101.
        next->second.due = now + (next->second.interval > 0 ? next->second.interval : 1);
        // The tick may cancel or restart its own timer, so it runs from a copy.
        auto tick = next->second.tick;
        tick();
    }
}

steady_clock::time_point SystemLoop::wake_time(steady_clock::time_point deadline) const {
    for (const auto& [id, timer] : timers_) deadline = std::min(deadline, start_ + milliseconds(timer.due));
    return deadline;
}

bool SystemLoop::wait() {
    {
        std::unique_lock lock(posted_mutex_);
        // With no timer, wake at least hourly; a post wakes it at once.
        posted_cv_.wait_until(lock, wake_time(steady_clock::now() + std::chrono::hours(1)),
                              [this] { return !posted_.empty(); });
    }
    pump();
    return true;
}

bool SystemLoop::run_until(const std::function<bool()>& done, milliseconds timeout) {
    const auto deadline = steady_clock::now() + timeout;
    for (;;) {
        pump();
        if (done()) return true;
        if (steady_clock::now() >= deadline) return false;
        std::unique_lock lock(posted_mutex_);
        posted_cv_.wait_until(lock, wake_time(deadline), [this] { return !posted_.empty(); });
    }
}

}  // namespace posix
