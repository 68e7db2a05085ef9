// The event loop on the system clock, as the libcurl reader needs it: events posted
// from other threads run on the loop's thread, and timers fire in order of due time.
#include <gtest/gtest.h>

#include <thread>
#include <vector>

#include "platform/posix/system_loop.h"

namespace {

using namespace std::chrono_literals;

// 100 events are posted from another thread while run_until turns the loop for at most 10 s. Each
// event notes whether it ran off the loop thread, and their order must be the posting order.
TEST(SystemLoop, EventsPostedFromOtherThreadsRunOnTheLoopThreadInOrder) {
    posix::SystemLoop loop;
    const auto loop_thread = std::this_thread::get_id();
    std::vector<int> ran;
    bool elsewhere = false;
    std::thread poster([&] {
        for (int i = 0; i < 100; ++i)
            loop.post([&, i] {
                elsewhere = elsewhere || std::this_thread::get_id() != loop_thread;
                ran.push_back(i);
            });
    });
    EXPECT_TRUE(loop.run_until([&] { return ran.size() == 100; }, 10s));
    poster.join();
    EXPECT_FALSE(elsewhere);
    for (int i = 0; i < 100; ++i) EXPECT_EQ(ran[static_cast<std::size_t>(i)], i);
}

// The ids are captured by reference, so each callback cancels its own timer by the id already
// stored. The cancelled 20 ms timer must never fire, though it falls between the other two.
TEST(SystemLoop, TimersFireByDueTimeAndCancelledOnesNever) {
    posix::SystemLoop loop;
    std::vector<std::string> fired;
    EventLoop::TimerId late = 0, early = 0;
    late = loop.start_timer(40, [&] {
        fired.push_back("late");
        loop.cancel_timer(late);
    });
    early = loop.start_timer(10, [&] {
        fired.push_back("early");
        loop.cancel_timer(early);
    });
    const auto cancelled = loop.start_timer(20, [&] { fired.push_back("cancelled"); });
    loop.cancel_timer(cancelled);
    EXPECT_TRUE(loop.run_until([&] { return fired.size() == 2; }, 10s));
    EXPECT_EQ(fired, (std::vector<std::string>{"early", "late"}));
}

// A pump runs only what was queued when it began; the event posted from inside waits for the next
// pump.
TEST(SystemLoop, PumpRunsWhatWasPostedBeforeIt) {
    posix::SystemLoop loop;
    std::vector<int> ran;
    loop.post([&] {
        ran.push_back(1);
        loop.post([&] { ran.push_back(2); });
    });
    loop.pump();
    EXPECT_EQ(ran, std::vector<int>{1});
    loop.pump();
    EXPECT_EQ(ran, (std::vector<int>{1, 2}));
}

}  // namespace
