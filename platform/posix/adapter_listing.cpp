/*
 * Turns the kernel's link list into adapter addresses. Links are sorted by index. A link is kept
 * when it is up, is not the loopback, and is named by some address label. Each kept link is then
 * formatted.
 */
#include "platform/posix/adapter_listing.h"

#include <algorithm>

namespace posix {

std::string hardware_address_text(const std::vector<unsigned char>& bytes) {
    static constexpr char digits[] = "0123456789ABCDEF";
    std::string text;
    for (const unsigned char byte : bytes) {
        if (!text.empty()) text += ':';
        // High nibble first: byte 0x1A gives "1A". An empty vector gives "".
        text += digits[byte >> 4];
        text += digits[byte & 0xF];
    }
    return text;
}

// With no ':', find returns npos and substr keeps the whole label, so "eth0" maps to itself.
std::string_view link_of_label(std::string_view label) { return label.substr(0, label.find(':')); }

std::vector<std::string> ip_enabled_addresses(std::vector<NetworkLink> links,
                                              const std::vector<std::string>& addressed) {
    // The sort is stable, so links with equal indexes keep their given order.
    std::stable_sort(links.begin(), links.end(),
                     [](const NetworkLink& a, const NetworkLink& b) { return a.index < b.index; });
    std::vector<std::string> addresses;
    for (const NetworkLink& link : links) {
        if (!link.up || link.loopback) continue;
        const bool has_ip = std::any_of(addressed.begin(), addressed.end(),
                                        [&](const std::string& label) { return link_of_label(label) == link.name; });
        if (!has_ip) continue;
        // A point-to-point link reports dial_up_address even when it has hardware bytes.
        addresses.push_back(link.point_to_point ? std::string(dial_up_address) : hardware_address_text(link.hardware));
    }
    return addresses;
}

}  // namespace posix
