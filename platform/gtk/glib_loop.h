#pragma once
// The event loop on the GLib main loop of the thread that runs GTK: timers are GLib
// timeouts, posted events run from an idle source and may be posted from any thread.
// After every timer tick and posted event the loop calls its after-event hook, which
// the desktop uses to bring the windows in line with the forms.
#include <cstdint>
#include <deque>
#include <functional>
#include <map>
#include <memory>
#include <mutex>

#include "platform/event_loop.h"

namespace desktop {

class GlibLoop : public EventLoop {
public:
    GlibLoop();
    ~GlibLoop() override;
    GlibLoop(const GlibLoop&) = delete;
    GlibLoop& operator=(const GlibLoop&) = delete;

    std::int64_t now_ms() const override;
    TimerId start_timer(int interval_ms, std::function<void()> tick) override;
    void cancel_timer(TimerId id) override;
    void post(std::function<void()> event) override;
    void pump() override;
    bool wait() override;

    std::function<void()> after_event;

private:
    struct Timer {
        unsigned source = 0;
        std::shared_ptr<std::function<void()>> tick;
    };
    struct TimerCall;
    static int fire(void* call);
    static int drain(void* self);
    void run_posted();
    void notify();

    const std::int64_t start_us_;
    std::map<TimerId, Timer> timers_;
    TimerId next_id_ = 1;
    std::mutex posted_mutex_;
    std::deque<std::function<void()>> posted_;
    unsigned drain_source_ = 0;
};

}  // namespace desktop
