#include "platform/gtk/glib_loop.h"

#include <glib.h>

#include <algorithm>

namespace desktop {

// What a timeout source carries: the loop and the timer it fires.
struct GlibLoop::TimerCall {
    GlibLoop* loop;
    TimerId id;
};

GlibLoop::GlibLoop() : start_us_(g_get_monotonic_time()) {}

GlibLoop::~GlibLoop() {
    for (const auto& [id, timer] : timers_) g_source_remove(timer.source);
    const std::lock_guard lock(posted_mutex_);
    if (drain_source_ != 0) g_source_remove(drain_source_);
}

std::int64_t GlibLoop::now_ms() const { return (g_get_monotonic_time() - start_us_) / 1000; }

EventLoop::TimerId GlibLoop::start_timer(int interval_ms, std::function<void()> tick) {
    const TimerId id = next_id_++;
    auto* call = new TimerCall{this, id};
    const unsigned source =
        g_timeout_add_full(G_PRIORITY_DEFAULT, static_cast<unsigned>(std::max(interval_ms, 0)), &GlibLoop::fire, call,
                           [](void* c) { delete static_cast<TimerCall*>(c); });
    timers_[id] = Timer{source, std::make_shared<std::function<void()>>(std::move(tick))};
    return id;
}

void GlibLoop::cancel_timer(TimerId id) {
    const auto it = timers_.find(id);
    if (it == timers_.end()) return;
    g_source_remove(it->second.source);
    timers_.erase(it);
}

int GlibLoop::fire(void* data) {
    const auto* call = static_cast<TimerCall*>(data);
    GlibLoop& loop = *call->loop;
    const TimerId id = call->id;
    const auto it = loop.timers_.find(id);
    if (it == loop.timers_.end()) return G_SOURCE_REMOVE;
    // The tick may cancel its own timer, which frees this call; keep what runs alive.
    const auto tick = it->second.tick;
    (*tick)();
    loop.notify();
    return loop.timers_.count(id) != 0 ? G_SOURCE_CONTINUE : G_SOURCE_REMOVE;
}

void GlibLoop::post(std::function<void()> event) {
    const std::lock_guard lock(posted_mutex_);
    posted_.push_back(std::move(event));
    if (drain_source_ == 0) drain_source_ = g_idle_add(&GlibLoop::drain, this);
}

int GlibLoop::drain(void* self) {
    auto& loop = *static_cast<GlibLoop*>(self);
    {
        const std::lock_guard lock(loop.posted_mutex_);
        loop.drain_source_ = 0;
    }
    loop.run_posted();
    loop.notify();
    return G_SOURCE_REMOVE;
}

void GlibLoop::run_posted() {
    // Events posted while these run wait for the next round, as posted events do.
    std::deque<std::function<void()>> now;
    {
        const std::lock_guard lock(posted_mutex_);
        now.swap(posted_);
    }
    for (auto& event : now) event();
}

void GlibLoop::notify() {
    if (after_event) after_event();
}

void GlibLoop::pump() {
    // What is pending now runs; a timer that keeps falling due cannot hold the caller.
    for (int round = 0; round < 1000 && g_main_context_pending(nullptr); ++round)
        g_main_context_iteration(nullptr, FALSE);
}

bool GlibLoop::wait() {
    g_main_context_iteration(nullptr, TRUE);
    return true;
}

}  // namespace desktop
