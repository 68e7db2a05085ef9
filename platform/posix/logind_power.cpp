/*
 * Builds a systemctl poweroff command line and starts it detached, so power_off returns without
 * waiting for the system to stop.
 */
#include "platform/posix/logind_power.h"

#include "platform/posix/detached_start.h"
#include "platform/posix/program_search.h"

namespace posix {

std::vector<std::string> poweroff_command(bool force) {
    const std::string systemctl = find_program("systemctl");
    // An empty command tells power_off there is nothing to run.
    if (systemctl.empty()) return {};
    std::vector<std::string> command{systemctl, "poweroff"};
    if (force) command.push_back("-i");
    return command;
}

void LogindPower::power_off(bool force) {
    const std::vector<std::string> command = poweroff_command(force);
    if (!command.empty()) start_detached(command);
}

}  // namespace posix
