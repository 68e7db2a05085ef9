// The desktop's pieces that need no display: key codes, the rounded window region,
// where controls lie and which one takes the mouse, and the GLib loop's timers and
// posted events.
#include <gtest/gtest.h>

#include <glib.h>

#include <thread>
#include <vector>

#include "platform/forms/form.h"
#include "platform/forms/timer.h"
#include "platform/gtk/control_placement.h"
#include "platform/gtk/glib_loop.h"
#include "platform/gtk/key_codes.h"
#include "platform/gtk/window_region.h"

namespace {

TEST(KeyCodes, GdkKeysMapToTheKeyCodesTheBehaviourKnows) {
    struct Case {
        guint keyval;
        int code;
    } cases[] = {{GDK_KEY_Left, 37},  {GDK_KEY_Up, 38},     {GDK_KEY_Right, 39},     {GDK_KEY_Down, 40},
                 {GDK_KEY_space, 32}, {GDK_KEY_a, 65},      {GDK_KEY_Z, 90},         {GDK_KEY_5, 53},
                 {GDK_KEY_F1, 112},   {GDK_KEY_F12, 123},   {GDK_KEY_Escape, 27},    {GDK_KEY_Return, 13},
                 {GDK_KEY_KP_Enter, 13}, {GDK_KEY_Delete, 46}, {GDK_KEY_KP_3, 99},   {GDK_KEY_dead_acute, 0}};
    for (const Case& c : cases) EXPECT_EQ(desktop::windows_key_code(c.keyval), c.code) << c.keyval;
    EXPECT_EQ(desktop::shift_state(GDK_SHIFT_MASK | GDK_MOD1_MASK), 5);
    EXPECT_EQ(desktop::shift_state(GDK_CONTROL_MASK | GDK_BUTTON1_MASK), 2);
}

TEST(WindowRegion, TheCornersAreCutAlongTheEllipseAndTheRestIsWhole) {
    cairo_region_t* region = desktop::round_region(100, 50, 8, 8);
    struct Case {
        int x, y;
        bool inside;
    } cases[] = {{0, 0, false}, {99, 0, false}, {0, 49, false}, {99, 49, false}, {4, 0, true},
                 {0, 4, true},  {50, 25, true}, {99, 25, true}, {50, 49, true},  {100, 25, false}};
    for (const Case& c : cases) EXPECT_EQ(cairo_region_contains_point(region, c.x, c.y), c.inside) << c.x << "," << c.y;
    cairo_region_destroy(region);
    region = desktop::round_region(0, 10, 4, 4);
    EXPECT_TRUE(cairo_region_is_empty(region));
    cairo_region_destroy(region);
}

// Two pictures side by side, the second holding a picture and a label; a hidden holder
// with a child under them; a timer.
struct Layers : forms::Form {
    explicit Layers(EventLoop& loop) : Form("Layers"), timer(loop, "timer", 100) {
        Width = 200 * 15;
        Height = 100 * 15;
        left.Move(0, 0, 120, 100);
        right.Move(100, 0, 100, 100);
        inner.Container = &right;
        inner.Move(10, 10, 30, 30);
        text.Container = &right;
        text.Move(5, 5, 60, 20);
        hidden.Move(0, 0, 200, 100);
        hidden.Visible = false;
        hidden_child.Container = &hidden;
        hidden_child.Move(0, 0, 200, 100);
        off.Container = &right;
        off.Move(50, 50, 40, 40);
        off.Enabled = false;
        for (forms::Control* c : std::initializer_list<forms::Control*>{&hidden, &hidden_child, &left, &inner, &text,
                                                                        &right, &off, &timer})
            add(*c);
    }
    forms::Picture left{"left"}, right{"right"}, inner{"inner"}, hidden{"hidden"}, hidden_child{"hidden_child"},
        off{"off"};
    forms::Label text{"text"};
    forms::Timer timer;
};

TEST(ControlPlacement, TheMouseGoesToTheTopmostVisibleEnabledControl) {
    desktop::GlibLoop loop;
    Layers form(loop);
    struct Case {
        int x, y;
        const char* taker;  // "" for the form
    } cases[] = {
        {5, 50, "left"},       // only the first picture
        {110, 50, "right"},    // where both pictures lie, the later one
        {115, 15, "inner"},    // a picture in its container
        {107, 7, "text"},      // the label where nothing windowed covers it
        {145, 15, "text"},     // past the inner picture, still in the label
        {160, 60, "right"},    // a disabled control lets the mouse through to its container
        {250, 50, ""},         // outside the window's controls
    };
    for (const Case& c : cases) {
        const forms::Control* taker = desktop::control_at(form, c.x, c.y);
        EXPECT_EQ(taker ? taker->name() : "", c.taker) << c.x << "," << c.y;
    }
    const auto inner = desktop::place(form, form.inner);
    ASSERT_TRUE(inner);
    EXPECT_EQ(inner->own.x0, 110);
    EXPECT_EQ(inner->own.y1, 40);
    form.inner.Left = 90;
    const auto clipped = desktop::place(form, form.inner);
    ASSERT_TRUE(clipped);
    EXPECT_EQ(clipped->own.x1, 220);
    EXPECT_EQ(clipped->shown.x1, 200);
    EXPECT_FALSE(desktop::place(form, form.hidden_child));
}

// Runs the default GLib context until done() holds or a second has passed.
bool spin(const std::function<bool()>& done) {
    const gint64 end = g_get_monotonic_time() + 1000000;
    while (!done() && g_get_monotonic_time() < end) g_main_context_iteration(nullptr, FALSE);
    return done();
}

TEST(GlibLoop, TimersRepeatUntilCancelledAlsoFromTheirOwnTick) {
    desktop::GlibLoop loop;
    int after = 0;
    loop.after_event = [&] { ++after; };
    int ticks = 0;
    EventLoop::TimerId id = 0;
    id = loop.start_timer(5, [&] {
        if (++ticks == 3) loop.cancel_timer(id);
    });
    const std::int64_t started = loop.now_ms();
    ASSERT_TRUE(spin([&] { return ticks == 3; }));
    EXPECT_GE(loop.now_ms() - started, 15);
    spin([] { return false; });
    EXPECT_EQ(ticks, 3);
    EXPECT_EQ(after, 3);
}

TEST(GlibLoop, PostedEventsRunAfterThePosterOnTheLoopsThreadInOrder) {
    desktop::GlibLoop loop;
    std::vector<int> ran;
    const std::thread::id loop_thread = std::this_thread::get_id();
    bool on_loop_thread = true;
    loop.post([&] {
        ran.push_back(1);
        loop.post([&] { ran.push_back(3); });
        ran.push_back(2);
    });
    std::thread worker([&] {
        loop.post([&] {
            on_loop_thread = on_loop_thread && std::this_thread::get_id() == loop_thread;
            ran.push_back(4);
        });
    });
    worker.join();
    EXPECT_TRUE(ran.empty());
    ASSERT_TRUE(spin([&] { return ran.size() == 4; }));
    EXPECT_EQ(ran, (std::vector<int>{1, 2, 4, 3}));
    EXPECT_TRUE(on_loop_thread);
}

TEST(GlibLoop, ALoopGoneLeavesNoTimerOrEventBehind) {
    int fired = 0;
    {
        desktop::GlibLoop loop;
        loop.start_timer(1, [&] { ++fired; });
        loop.post([&] { ++fired; });
    }
    spin([] { return false; });
    EXPECT_EQ(fired, 0);
}

}  // namespace
