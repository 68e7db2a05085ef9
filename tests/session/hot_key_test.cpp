/*
 * Drives KeybinderHotKey against a live X display: xdotool types keys, and the GLib loop is turned
 * until the registered id reaches the on_press callback. The fixture's callback records each
 * pressed id in order, so the tests compare the whole list. Another test first lets a second X
 * connection hold the same combination, and a third asks for a key code that has no name.
 */
#include "platform/session/keybinder_hot_key.h"

#include <gtest/gtest.h>
#include <gtk/gtk.h>

#include <cstdlib>
#include <vector>

#include "tests/session/other_client_grab.h"
#include "tests/session/session_loop.h"

namespace {

using namespace std::chrono_literals;

// boss_key_id is the id on_press must report. register_key gets it together with the other two
// values.
constexpr int control = 2, key_s = 83, boss_key_id = 0;

class HotKeyTest : public ::testing::Test {
protected:
    void SetUp() override {
        ASSERT_TRUE(gtk_init_check(nullptr, nullptr));
        keys_.on_press = [this](int id) { pressed_.push_back(id); };
    }
    desktop::KeybinderHotKey keys_;
    std::vector<int> pressed_;
};

TEST_F(HotKeyTest, BossKeyPressReachesTheProgram) {
    ASSERT_TRUE(keys_.register_key(boss_key_id, control, key_s));
    ASSERT_EQ(std::system("xdotool key ctrl+s"), 0);
    ASSERT_TRUE(spin_until([&] { return !pressed_.empty(); }));
    EXPECT_EQ(pressed_, std::vector<int>{boss_key_id});

    // S alone is not the boss key.
    ASSERT_EQ(std::system("xdotool key s"), 0);
    // A press that should not match cannot be waited for, so the loop turns for a fixed time and
    // the count must still be one.
    spin_for(300ms);
    EXPECT_EQ(pressed_.size(), 1u);
}

TEST_F(HotKeyTest, KeyHeldByAnotherProgramIsTaken) {
    const OtherClientGrab other;
    ASSERT_TRUE(other.holds());
    // The grab held by other makes registration fail, and the press that follows must reach no
    // callback.
    EXPECT_FALSE(keys_.register_key(boss_key_id, control, key_s));
    ASSERT_EQ(std::system("xdotool key ctrl+s"), 0);
    spin_for(300ms);
    EXPECT_TRUE(pressed_.empty());
}

TEST_F(HotKeyTest, KeyWithoutANameIsNotRegistered) { EXPECT_FALSE(keys_.register_key(1, control, 200)); }

}  // namespace
