#include "platform/posix/logind_power.h"

#include <gtest/gtest.h>

#include "tests/posix/stand_in_programs.h"

namespace {

using Arguments = std::vector<std::string>;

TEST(LogindPower, AsksSystemctlToPowerOffIgnoringInhibitorsOnlyWhenForced) {
    const std::pair<bool, Arguments> cases[] = {{false, {"poweroff"}}, {true, {"poweroff", "-i"}}};
    for (const auto& [force, expected] : cases) {
        StandInPrograms programs;
        programs.add("systemctl");
        posix::LogindPower().power_off(force);
        EXPECT_EQ(programs.arguments("systemctl"), expected) << force;
    }
}

TEST(LogindPower, WithoutSystemctlThereIsNothingToRun) {
    StandInPrograms programs;
    EXPECT_EQ(posix::poweroff_command(true), Arguments{});
    posix::LogindPower().power_off(true);
    EXPECT_EQ(own_children(), std::vector<pid_t>{});
}

}  // namespace
