#pragma once
// The event loop on the system's monotonic clock. Events may be posted from any
// thread, which is how services working on threads of their own report back to the
// user-interface thread; everything else belongs to the thread that runs the loop.
#include <chrono>
#include <condition_variable>
#include <deque>
#include <map>
#include <mutex>

#include "platform/event_loop.h"

namespace posix {

class SystemLoop : public EventLoop {
public:
    SystemLoop();
    std::int64_t now_ms() const override;
    TimerId start_timer(int interval_ms, std::function<void()> tick) override;
    void cancel_timer(TimerId id) override;
    void post(std::function<void()> event) override;
    // Runs the events posted so far, then the timers that are due.
    void pump() override;
    bool wait() override;
    // Runs events as they come, sleeping while none is pending, until done() holds or
    // timeout has passed; whether done() holds.
    bool run_until(const std::function<bool()>& done, std::chrono::milliseconds timeout);

private:
    struct Timer {
        int interval;
        std::int64_t due;
        std::function<void()> tick;
    };
    void run_due_timers();
    // When the next timer falls due, or when the deadline comes if that is sooner.
    std::chrono::steady_clock::time_point wake_time(std::chrono::steady_clock::time_point deadline) const;

    const std::chrono::steady_clock::time_point start_;
    std::map<TimerId, Timer> timers_;
    TimerId next_id_ = 1;
    std::mutex posted_mutex_;
    std::condition_variable posted_cv_;
    std::deque<std::function<void()>> posted_;
};

}  // namespace posix
