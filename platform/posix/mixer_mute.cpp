#include "platform/posix/mixer_mute.h"

#include "platform/posix/detached_start.h"
#include "platform/posix/program_search.h"

namespace posix {

std::vector<std::string> mute_command() {
    if (const std::string pactl = find_program("pactl"); !pactl.empty())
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
