#pragma once
// The headless event loop: a virtual clock that moves only when told. Due timers
// fire in order of their due time, then of their start; posted events run before
// the clock moves on.
#include <deque>
#include <map>
#include <utility>

#include "platform/event_loop.h"

namespace headless {

class VirtualLoop : public EventLoop {
public:
    std::int64_t now_ms() const override { return now_; }
    TimerId start_timer(int interval_ms, std::function<void()> tick) override;
    void cancel_timer(TimerId id) override;
    void post(std::function<void()> event) override { posted_.push_back(std::move(event)); }
    void pump() override;
    // Moves the clock to the next timer when nothing is pending.
    bool wait() override;
    // Moves the clock ms forward, firing every timer that falls due on the way.
    void advance(std::int64_t ms);

private:
    struct Timer {
        int interval;
        std::int64_t due;
        std::function<void()> tick;
    };
    std::map<TimerId, Timer> timers_;
    std::deque<std::function<void()>> posted_;
    std::int64_t now_ = 0;
    TimerId next_id_ = 1;
};

}  // namespace headless
