#include "platform/posix/mixer_mute.h"

#include <sys/stat.h>

#include <cstdlib>
#include <filesystem>
#include <optional>
#include <string>

#include <gtest/gtest.h>

#include "tests/posix/stand_in_programs.h"

namespace {

using Arguments = std::vector<std::string>;

// Sets an environment variable, or unsets it for nullptr, for as long as it lives.
class Variable {
public:
    Variable(const char* name, const char* value) : name_(name) {
        // The previous value is saved before any change so the destructor can put it back; a
        // variable that was unset is unset again.
        if (const char* old = std::getenv(name)) saved_ = old;
        if (value) ::setenv(name, value, 1);
        else ::unsetenv(name);
    }
    ~Variable() {
        if (saved_) ::setenv(name_, saved_->c_str(), 1);
        else ::unsetenv(name_);
    }
    Variable(const Variable&) = delete;
    Variable& operator=(const Variable&) = delete;

private:
    const char* name_;
    std::optional<std::string> saved_;
};

// named sets PULSE_SERVER, session_socket puts pulse/native in the runtime folder, and none leaves
// both absent.
enum class Server { none, named, session_socket };

TEST(MixerMute, TogglesThroughAReachableSoundServerElseTheMixer) {
    struct Case {
        bool pactl, amixer;
        Server server;
        const char* runs;  // nullptr: neither
    };
    const Arguments pactl_toggle = {"set-sink-mute", "@DEFAULT_SINK@", "toggle"};
    const Arguments amixer_toggle = {"-q", "set", "Master", "toggle"};
    // The last case shows pactl is not used without a reachable server, even when it is the only
    // program present.
    const Case cases[] = {
        {true, true, Server::named, "pactl"},
        {true, true, Server::session_socket, "pactl"},
        {true, false, Server::named, "pactl"},
        {true, true, Server::none, "amixer"},
        {false, true, Server::named, "amixer"},
        {false, true, Server::none, "amixer"},
        {true, false, Server::none, nullptr},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.pactl ? "pactl " : "") + (c.amixer ? "amixer " : "") + "server " +
                     std::to_string(static_cast<int>(c.server)));
        StandInPrograms programs;
        if (c.pactl) programs.add("pactl");
        if (c.amixer) programs.add("amixer");
        TempFolder runtime;
        if (c.server == Server::session_socket) {
            std::filesystem::create_directory(runtime / "pulse");
            runtime.put("pulse/native", "");
        }
        const Variable pulse_server("PULSE_SERVER", c.server == Server::named ? "unix:/run/pulse/native" : nullptr);
        const Variable runtime_dir("XDG_RUNTIME_DIR", runtime.path().c_str());
        posix::MixerMute().toggle();
        for (const char* program : {"pactl", "amixer"}) {
            if (c.runs && c.runs == std::string(program)) {
                EXPECT_EQ(programs.arguments(program), program == std::string("pactl") ? pactl_toggle : amixer_toggle);
            } else {
                EXPECT_FALSE(std::filesystem::exists(programs.record_of(program))) << program << " ran";
            }
        }
    }
}

TEST(MixerMute, ASoundServerProgramThatCannotRunIsPassedOver) {
    StandInPrograms programs;
    const Variable pulse_server("PULSE_SERVER", "unix:/run/pulse/native");
    programs.add("amixer");
    // A folder named pactl sits on the search path but cannot be run, so the command falls to
    // amixer, given by its full path.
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
