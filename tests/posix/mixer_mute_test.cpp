#include "platform/posix/mixer_mute.h"

#include <sys/stat.h>

#include <filesystem>

#include <gtest/gtest.h>

#include "tests/posix/stand_in_programs.h"

namespace {

using Arguments = std::vector<std::string>;

TEST(MixerMute, TogglesThroughTheSoundServerElseTheMixer) {
    struct Case {
        bool pactl, amixer;
        const char* runs;
        Arguments arguments;
    };
    const Case cases[] = {
        {true, true, "pactl", {"set-sink-mute", "@DEFAULT_SINK@", "toggle"}},
        {true, false, "pactl", {"set-sink-mute", "@DEFAULT_SINK@", "toggle"}},
        {false, true, "amixer", {"-q", "set", "Master", "toggle"}},
    };
    for (const Case& c : cases) {
        StandInPrograms programs;
        if (c.pactl) programs.add("pactl");
        if (c.amixer) programs.add("amixer");
        posix::MixerMute().toggle();
        EXPECT_EQ(programs.arguments(c.runs), c.arguments) << c.runs;
        const std::string other = c.runs == std::string("pactl") ? "amixer" : "pactl";
        EXPECT_FALSE(std::filesystem::exists(programs.record_of(other))) << "only one of them runs";
    }
}

TEST(MixerMute, ASoundServerProgramThatCannotRunIsPassedOver) {
    StandInPrograms programs;
    programs.add("amixer");
    std::filesystem::create_directory(programs.bin() + "/pactl");
    EXPECT_EQ(posix::mute_command(), (Arguments{programs.bin() + "/amixer", "-q", "set", "Master", "toggle"}));
}

TEST(MixerMute, WithNeitherNothingIsRun) {
    StandInPrograms programs;
    EXPECT_EQ(posix::mute_command(), Arguments{});
    posix::MixerMute().toggle();
    EXPECT_EQ(own_children(), std::vector<pid_t>{});
}

}  // namespace
