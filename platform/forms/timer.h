#pragma once
// A timer control: fires Interval ms after it was enabled, then every Interval ms
// while enabled. Changing the interval of a running timer starts it anew.
#include <functional>

#include "platform/event_loop.h"
#include "platform/forms/control.h"

namespace forms {

class Timer : public Control {
public:
    Timer(EventLoop& loop, std::string name, int interval_ms);
    ~Timer() override;

    bool enabled() const { return enabled_; }
    void set_enabled(bool enabled);
    int interval() const { return interval_; }
    void set_interval(int interval_ms);

    std::function<void()> Tick;

private:
    void restart();

    EventLoop& loop_;
    int interval_;
    bool enabled_ = false;
    EventLoop::TimerId id_ = 0;
};

}  // namespace forms
