#include "platform/posix/kernel_adapters.h"

#include <ifaddrs.h>
#include <net/if.h>
#include <netpacket/packet.h>
#include <sys/socket.h>

#include <algorithm>
#include <cstring>
#include <memory>

#include "platform/posix/adapter_listing.h"

namespace posix {
namespace {

// InfiniBand's 20 bytes are the longest hardware address a link has; the C library
// keeps 24 bytes of room for it, past the 8 that the structure declares.
constexpr std::size_t max_hardware_bytes = 20;

// A link with a hardware address is listed as a packet address; one without, with no address.
NetworkLink link_of(const ifaddrs& entry) {
    NetworkLink link;
    link.name = entry.ifa_name;
    link.up = (entry.ifa_flags & IFF_UP) != 0;
    link.loopback = (entry.ifa_flags & IFF_LOOPBACK) != 0;
    link.point_to_point = (entry.ifa_flags & IFF_POINTOPOINT) != 0;
    if (entry.ifa_addr == nullptr) {
        link.index = ::if_nametoindex(entry.ifa_name);
        return link;
    }
    const auto* packet = reinterpret_cast<const sockaddr_ll*>(entry.ifa_addr);
    link.index = static_cast<unsigned>(packet->sll_ifindex);
    link.hardware.resize(std::min<std::size_t>(packet->sll_halen, max_hardware_bytes));
    std::memcpy(link.hardware.data(), packet->sll_addr, link.hardware.size());
    return link;
}

}  // namespace

std::vector<std::string> KernelAdapters::ip_enabled() {
    ifaddrs* list = nullptr;
    if (::getifaddrs(&list) != 0) return {};
    const std::unique_ptr<ifaddrs, decltype(&::freeifaddrs)> owned(list, &::freeifaddrs);
    std::vector<NetworkLink> links;
    std::vector<std::string> addressed;
    for (const ifaddrs* entry = list; entry != nullptr; entry = entry->ifa_next) {
        const int family = entry->ifa_addr == nullptr ? AF_UNSPEC : entry->ifa_addr->sa_family;
        if (family == AF_PACKET || family == AF_UNSPEC) links.push_back(link_of(*entry));
        else if (family == AF_INET || family == AF_INET6) addressed.emplace_back(entry->ifa_name);
    }
    return ip_enabled_addresses(std::move(links), addressed);
}

}  // namespace posix
