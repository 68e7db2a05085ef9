#include <gtest/gtest.h>
#include <gtk/gtk.h>

#include <cstdlib>

#include "platform/session/keybinder_hot_key.h"

namespace {

// Where GTK has no X11 display (a Wayland session, or none at all) no key can be
// grabbed: the boss key counts as taken, and nothing else goes wrong.
TEST(HotKeyWithoutX11, EveryKeyIsTaken) {
    ::unsetenv("DISPLAY");
    ::unsetenv("WAYLAND_DISPLAY");
    EXPECT_FALSE(gtk_init_check(nullptr, nullptr));
    desktop::KeybinderHotKey keys;
    EXPECT_FALSE(keys.register_key(0, 2, 83));
}

}  // namespace
