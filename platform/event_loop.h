#pragma once
// The one user-interface thread: timers and posted events. The headless loop runs on
// a virtual clock that moves only when told; the desktop loop on the real one.
#include <cstdint>
#include <functional>

class EventLoop {
public:
    using TimerId = std::uint64_t;

    virtual ~EventLoop() = default;
    // Milliseconds since the loop started.
    virtual std::int64_t now_ms() const = 0;
    // Calls tick every interval_ms, the first time interval_ms from now, until cancelled.
    virtual TimerId start_timer(int interval_ms, std::function<void()> tick) = 0;
    virtual void cancel_timer(TimerId id) = 0;
    // Runs event after the handler that posts it has returned.
    virtual void post(std::function<void()> event) = 0;
    // Lets pending events run.
    virtual void pump() = 0;
    // Lets pending events run, or waits for the next event or timer and runs it: a
    // loop of these waits without spinning. False when nothing could ever come,
    // which only a loop on a virtual clock can know.
    virtual bool wait() = 0;
};
