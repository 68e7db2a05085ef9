/*
 * Keeps at most one event-loop timer per control; restart cancels it and schedules a new one
 * whenever enabled or the interval changes.
 */
#include "platform/forms/timer.h"

namespace forms {

Timer::Timer(EventLoop& loop, std::string name, int interval_ms)
    : Control(std::move(name)), loop_(loop), interval_(interval_ms) {
    Visible = false;
}

Timer::~Timer() {
    if (id_ != 0) loop_.cancel_timer(id_);
}

void Timer::set_enabled(bool enabled) {
    if (enabled == enabled_) return;
    enabled_ = enabled;
    restart();
}

void Timer::set_interval(int interval_ms) {
    interval_ = interval_ms;
    restart();
}

void Timer::restart() {
    if (id_ != 0) loop_.cancel_timer(id_);
    id_ = 0;
    // With a zero or negative interval the timer stays enabled, but nothing is scheduled.
    if (enabled_ && interval_ > 0)
        id_ = loop_.start_timer(interval_, [this] {
            if (Tick) Tick();
        });
}

}  // namespace forms
