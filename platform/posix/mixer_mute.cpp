/*
 * Chooses a command that toggles the mute: pactl when a sound server looks reachable, else amixer.
 * toggle starts it detached and does nothing when neither program is found.
 */
#include "platform/posix/mixer_mute.h"

#include <unistd.h>

#include <cstdlib>

#include "platform/posix/detached_start.h"
#include "platform/posix/program_search.h"

namespace posix {
namespace {

// A sound server named by the environment, or listening where the user's session puts it.
bool sound_server_reachable() {
    // Any non-empty PULSE_SERVER counts as reachable without checking that a server answers there.
    if (const char* server = std::getenv("PULSE_SERVER"); server && *server) return true;
    const char* runtime = std::getenv("XDG_RUNTIME_DIR");
    return runtime && *runtime && ::access((std::string(runtime) + "/pulse/native").c_str(), F_OK) == 0;
}

}  // namespace

std::vector<std::string> mute_command() {
    // pactl is looked up only when a server is reachable, so with no server a pactl on PATH falls
    // through to amixer.
    if (const std::string pactl = sound_server_reachable() ? find_program("pactl") : std::string(); !pactl.empty())
        return {pactl, "set-sink-mute", "@DEFAULT_SINK@", "toggle"};
    if (const std::string amixer = find_program("amixer"); !amixer.empty())
        return {amixer, "-q", "set", "Master", "toggle"};
    return {};
}

void MixerMute::toggle() {
    const std::vector<std::string> command = mute_command();
    if (!command.empty()) start_detached(command);
}

}  // namespace posix
