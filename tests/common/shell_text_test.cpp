/*
 * Checks that the desktop folder ends in exactly one separator and that three-digit random text
 * stays in range.
 */
#include <gtest/gtest.h>

#include "common/desktop_folder.h"
#include "common/random_number_text.h"
#include "platform/headless/effect_log.h"
#include "platform/headless/recording_shell.h"
#include "platform/headless/virtual_clock.h"
#include "platform/headless/virtual_loop.h"

namespace {

// A separator is added only when it is missing, and an empty report stays empty rather than
// becoming a lone separator.
TEST(DesktopFolder, EndsInOneSeparatorAndStaysEmptyWhenUnknown) {
    headless::EffectLog log;
    const std::pair<const char*, const char*> cases[] = {
        {"/home/u/Desktop", "/home/u/Desktop/"},
        {"/home/u/桌面/", "/home/u/桌面/"},
        {"", ""},
    };
    for (const auto& [reported, expected] : cases) {
        headless::RecordingShell shell(log, reported);
        EXPECT_EQ(desktop_folder(shell), expected);
    }
}

TEST(RandomNumberText, StaysWithinThreeDigits) {
    headless::VirtualLoop loop;
    headless::VirtualClock clock(loop);
    headless::VirtualRandom random(clock);
    // Advancing the loop one second per round gives 2000 different clock readings, and every draw
    // must parse to a value from 100 to 999.
    for (int second = 0; second < 2000; ++second) {
        const int n = std::stoi(random_number_text(random));
        ASSERT_GE(n, 100);
        ASSERT_LE(n, 999);
        loop.advance(1000);
    }
}

}  // namespace
