/*
 * Checks how the machine identity is formed. It comes from the first network adapter's address
 * with colons turned into dashes, or, when that yields nothing, from the virtual clock's date and
 * time followed by three random digits.
 */
#include "common/machine_identity.h"

#include <gtest/gtest.h>

#include <vector>

#include "platform/headless/listed_adapters.h"
#include "platform/headless/virtual_clock.h"
#include "platform/headless/virtual_loop.h"

namespace {

// Only the first listed adapter counts: a good second address does not rescue a first one that
// yields nothing, and letter case is kept as reported.
TEST(MacIdentity, TakesTheFirstAdapterOnly) {
    struct Case {
        std::vector<std::string> macs;
        std::string expected;
    };
    const Case cases[] = {
        {{"00:1A:2B:3C:4D:5E"}, "00-1A-2B-3C-4D-5E"},
        {{"00:1A:2B:3C:4D:5E", "11:22:33:44:55:66"}, "00-1A-2B-3C-4D-5E"},
        {{"00:53:45:00:00:00", "00:1A:2B:3C:4D:5E"}, ""},  // a dial-up adapter first decides
        {{"00:00:00:00:00:00"}, ""},
        {{""}, ""},                                          // an adapter without an address
        {{}, ""},
        {{"00-1a-2b-3c-4d-5e"}, "00-1a-2b-3c-4d-5e"},
    };
    for (const Case& c : cases) {
        headless::ListedAdapters adapters;
        adapters.macs = c.macs;
        EXPECT_EQ(mac_identity(adapters), c.expected);
    }
}

// The random source reads the virtual clock, which runs off the virtual loop, so advancing the
// loop moves both.
class FallbackIdentityTest : public testing::Test {
protected:
    headless::VirtualLoop loop;
    headless::VirtualClock clock{loop};
    headless::VirtualRandom random{clock};
};

// Date and time fields are joined without padding: 2026, 12, 6, 8, 5, 9 give the ten characters
// "2026126859", followed by three digits from 100 to 999.
TEST_F(FallbackIdentityTest, RunsDateAndTimeTogetherWithoutLeadingZerosThenThreeRandomDigits) {
    // The virtual day starts on 2026-12-06 at 08:05:09.
    const std::string id = fallback_identity(clock, random);
    ASSERT_EQ(id.size(), std::string("2026126859").size() + 3);
    EXPECT_EQ(id.substr(0, 10), "2026126859");
    const int random_part = std::stoi(id.substr(10));
    EXPECT_GE(random_part, 100);
    EXPECT_LE(random_part, 999);
}

// Half a second later the date part is unchanged but the random digits differ. Another half second
// makes the seconds 10, so the date part grows to eleven characters.
TEST_F(FallbackIdentityTest, IdentitiesOfOneSecondDifferInTheRandomPartOnly) {
    const std::string first = fallback_identity(clock, random);
    loop.advance(500);
    const std::string second = fallback_identity(clock, random);
    EXPECT_EQ(second.substr(0, 10), first.substr(0, 10));
    EXPECT_NE(second.substr(10), first.substr(10));
    loop.advance(500);
    EXPECT_EQ(fallback_identity(clock, random).substr(0, 11), "20261268510");
}

// A usable address is returned as it is; an address that yields nothing switches to the date-based
// identity.
TEST_F(FallbackIdentityTest, MachineIdentityFallsBackOnlyWithoutAUsableAddress) {
    headless::ListedAdapters adapters;
    adapters.macs = {"00:1A:2B:3C:4D:5E"};
    EXPECT_EQ(machine_identity(adapters, clock, random), "00-1A-2B-3C-4D-5E");
    adapters.macs = {"00:53:45:00:00:00"};
    EXPECT_EQ(machine_identity(adapters, clock, random).substr(0, 10), "2026126859");
}

}  // namespace
