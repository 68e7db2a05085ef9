/*
 * Runs timers and posted events on a clock that moves only through wait and advance. Both of these
 * drain the posted queue before and between timer ticks, so the order of events does not change
 * from run to run.
 */
#include "platform/headless/virtual_loop.h"

#include <algorithm>

namespace headless {

EventLoop::TimerId VirtualLoop::start_timer(int interval_ms, std::function<void()> tick) {
    // Ids only grow, so the map's key order is start order, and advance picks the lowest id among
    // timers due at the same time.
    const TimerId id = next_id_++;
    timers_.emplace(id, Timer{interval_ms, now_ + interval_ms, std::move(tick)});
    return id;
}

void VirtualLoop::cancel_timer(TimerId id) { timers_.erase(id); }

void VirtualLoop::pump() {
    while (!posted_.empty()) {
        auto event = std::move(posted_.front());
        posted_.pop_front();
        event();
    }
}

bool VirtualLoop::wait() {
    if (!posted_.empty()) {
        pump();
        return true;
    }
    if (timers_.empty()) return false;
    std::int64_t next_due = timers_.begin()->second.due;
    for (const auto& [id, timer] : timers_) next_due = std::min(next_due, timer.due);
    // An overdue timer gives a step of zero, and advance(0) still fires it.
    advance(std::max<std::int64_t>(next_due - now_, 0));
    return true;
}

void VirtualLoop::advance(std::int64_t ms) {
    const std::int64_t end = now_ + ms;
    pump();
    for (;;) {
        auto next = timers_.end();
        for (auto it = timers_.begin(); it != timers_.end(); ++it)
            if (it->second.due <= end && (next == timers_.end() || it->second.due < next->second.due)) next = it;
        if (next == timers_.end()) break;
        now_ = next->second.due;
        // A zero or negative interval reschedules 1 ms on, so such a timer cannot fire endlessly
        // at one instant.
        next->second.due += next->second.interval > 0 ? next->second.interval : 1;
        // The tick may cancel or restart its own timer, so it runs from a copy.
        auto tick = next->second.tick;
        tick();
        pump();
    }
    // The clock always ends at end, even when the last timer fell earlier.
    now_ = end;
}

}  // namespace headless
