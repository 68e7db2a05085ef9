/*
 * Checks that accelerator_for writes modifier bits and key codes as GTK accelerator names, and
 * gives an empty name for keys it cannot name.
 */
#include "platform/session/hot_key_accelerator.h"

#include <gtest/gtest.h>

namespace {

TEST(HotKeyAccelerator, KeysAndModifiersAsGtkNamesThem) {
    struct Case {
        int modifiers, key;
        const char* expected;
    };
    // Bit 1 is Alt, 2 Ctrl and 4 Shift. Codes 112 to 123 are F1 to F12, and an upper-case letter
    // code gives a lower-case name.
    const Case cases[] = {
        {2, 83, "<Ctrl>s"},          // the boss key, Ctrl+S
        {1 | 2 | 4, 'A', "<Ctrl><Alt><Shift>a"},
        {4, '7', "<Shift>7"},
        {0, 112, "F1"},
        {2, 123, "<Ctrl>F12"},
        {2, 124, ""},                // F13: no name
        {2, 'a', ""},                // key codes are upper-case letters
        {2, -83, ""},
    };
    for (const Case& c : cases)
        EXPECT_EQ(desktop::accelerator_for(c.modifiers, c.key), c.expected) << c.modifiers << " " << c.key;
}

}  // namespace
