/*
 * Checks how adapters are listed from links and the names that carry IP addresses. Hardware bytes
 * become colon-separated upper-case hex pairs, and an address label maps to the link name before
 * its first colon. Only links that are up, not loopback and named by some address are listed,
 * ordered by index.
 */
#include "platform/posix/adapter_listing.h"

#include <gtest/gtest.h>

namespace {

using posix::NetworkLink;

const std::vector<unsigned char> ether = {0x00, 0x1a, 0x2b, 0x3c, 0x4d, 0x5e};

// Builds a link that is up and not loopback, with the given hardware bytes; each case then changes
// a single field.
NetworkLink link(std::string name, unsigned index, std::vector<unsigned char> hardware = ether) {
    NetworkLink l;
    l.name = std::move(name);
    l.index = index;
    l.up = true;
    l.hardware = std::move(hardware);
    return l;
}

TEST(AdapterListing, HardwareAddressesAreUpperCaseHexPairs) {
    const std::pair<std::vector<unsigned char>, const char*> cases[] = {
        {ether, "00:1A:2B:3C:4D:5E"},
        {{0xff, 0x00, 0x0f, 0xf0, 0xa5, 0x5a}, "FF:00:0F:F0:A5:5A"},
        {{}, ""},
        {{0x7f, 0x00, 0x00, 0x01}, "7F:00:00:01"},
    };
    // Empty bytes give empty text and four bytes give four pairs, so the length is not fixed at
    // six.
    for (const auto& [bytes, expected] : cases) EXPECT_EQ(posix::hardware_address_text(bytes), expected) << expected;
}

TEST(AdapterListing, AnAddressLabelBelongsToItsLink) {
    const std::pair<const char*, const char*> cases[] = {
        {"eth0", "eth0"}, {"eth0:1", "eth0"}, {"eth0:", "eth0"}, {":x", ""}, {"", ""},
    };
    // Everything before the first colon is the link, so a label starting with a colon names no
    // link.
    for (const auto& [label, expected] : cases) EXPECT_EQ(posix::link_of_label(label), expected) << label;
}

TEST(AdapterListing, ListsLinksThatAreUpWithAnAddressInIndexOrder) {
    NetworkLink down = link("down0", 2);
    down.up = false;
    NetworkLink loopback = link("lo", 1, {0, 0, 0, 0, 0, 0});
    loopback.loopback = true;
    NetworkLink ppp = link("ppp0", 6, {});
    ppp.point_to_point = true;
    NetworkLink gre = link("gre1", 8, {10, 0, 0, 1});
    gre.point_to_point = true;
    const NetworkLink late = link("wlan0", 9, {0x02, 0, 0, 0, 0, 0x09});
    const NetworkLink early = link("eth1", 3, {0x02, 0, 0, 0, 0, 0x03});
    const NetworkLink bare = link("eth2", 4, {0x02, 0, 0, 0, 0, 0x04});
    // Neither point-to-point nor with hardware bytes: it is still listed, with empty text.
    const NetworkLink no_hardware = link("wg0", 7, {});

    struct Case {
        const char* what;
        std::vector<NetworkLink> links;
        std::vector<std::string> addressed;
        std::vector<std::string> expected;
    };
    // In the point-to-point case, index order puts eth1 (3) before ppp0 (6) and gre1 (8), and both
    // point-to-point links show one fixed text instead of their own bytes, even gre1 with its
    // four.
    const Case cases[] = {
        {"listed by index, not in the order given", {late, early}, {"wlan0", "eth1"}, {"02:00:00:00:00:03", "02:00:00:00:00:09"}},
        {"a link that is down", {down, early}, {"down0", "eth1"}, {"02:00:00:00:00:03"}},
        {"the loopback", {loopback, early}, {"lo", "eth1"}, {"02:00:00:00:00:03"}},
        {"a link without an address", {bare, early}, {"eth1"}, {"02:00:00:00:00:03"}},
        {"an address under a label", {bare}, {"eth2:0"}, {"02:00:00:00:00:04"}},
        {"an address on a name that is no link", {early}, {"eth1x", "eth"}, {}},
        {"point-to-point links dial up", {gre, ppp, early}, {"ppp0", "gre1", "eth1"},
         {"02:00:00:00:00:03", "00:53:45:00:00:00", "00:53:45:00:00:00"}},
        {"a link without a hardware address", {no_hardware}, {"wg0"}, {""}},
        {"one link, several addresses", {early}, {"eth1", "eth1", "eth1:2"}, {"02:00:00:00:00:03"}},
        {"nothing", {}, {"eth1"}, {}},
    };
    // A name must match a link exactly or through a label, so eth1x and eth match nothing, and a
    // link named by several addresses is listed once.
    for (const Case& c : cases) EXPECT_EQ(posix::ip_enabled_addresses(c.links, c.addressed), c.expected) << c.what;
}

}  // namespace
