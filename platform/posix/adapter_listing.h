#pragma once
// Which of the kernel's network links count as IP-enabled adapters, and the hardware
// address each one reports, worked out from what the kernel says of them.
#include <string>
#include <string_view>
#include <vector>

namespace posix {

// A network link as the kernel lists it.
struct NetworkLink {
    std::string name;
    unsigned index = 0;
    bool up = false;
    bool loopback = false;
    bool point_to_point = false;
    std::vector<unsigned char> hardware;
};

// The address dial-up and broadband connections report. Here only point-to-point links
// report it; another link without a hardware address, such as a tunnel, reports "".
inline constexpr std::string_view dial_up_address = "00:53:45:00:00:00";

// Bytes as upper-case hexadecimal pairs joined by ":", "00:1A:2B:3C:4D:5E".
std::string hardware_address_text(const std::vector<unsigned char>& bytes);

// The link that an address's interface name belongs to: "eth0:1" is a label of "eth0".
std::string_view link_of_label(std::string_view label);

// The hardware addresses of the links that are up, are not the loopback and carry an
// address (addressed holds the interface names of the IPv4 and IPv6 addresses), in
// interface-index order. A point-to-point link reports dial_up_address.
std::vector<std::string> ip_enabled_addresses(std::vector<NetworkLink> links,
                                              const std::vector<std::string>& addressed);

}  // namespace posix
