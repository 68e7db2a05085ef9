#pragma once
// The network adapters of this machine as the kernel lists them, in the network
// namespace the program runs in.
#include "platform/adapters.h"

namespace posix {

class KernelAdapters : public Adapters {
public:
    // Links that are up and carry an IPv4 or IPv6 address, the loopback left out, in
    // interface-index order; empty when the kernel cannot be asked.
    std::vector<std::string> ip_enabled() override;
};

}  // namespace posix
