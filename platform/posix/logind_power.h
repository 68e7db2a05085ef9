#pragma once
// Powering off through systemd, which asks logind and its policy whether this user may.
#include <string>
#include <vector>

#include "platform/power.h"

namespace posix {

// The systemctl command line that powers off, or nothing when systemctl is not on PATH.
// A forced power-off ignores the inhibitor locks through which programs hold a shutdown
// up (-i); it does not skip the orderly stop of the system's services (systemctl's --force),
// which could lose their data.
std::vector<std::string> poweroff_command(bool force);

class LogindPower : public Power {
public:
    void power_off(bool force) override;
};

}  // namespace posix
