/*
 * Builds an installation identity from the first IP-enabled adapter's address, rejecting
 * placeholder addresses. When no usable address exists it falls back to a run of time fields plus
 * a random three-digit part.
 */
#include "common/machine_identity.h"

#include <algorithm>

#include "common/random_number_text.h"

std::string mac_identity(Adapters& adapters) {
    const auto listed = adapters.ip_enabled();
    if (listed.empty()) return {};
    std::string mac = listed.front();
    // Colons are turned into dashes before the checks, so the rejected patterns match addresses
    // written either way.
    std::replace(mac.begin(), mac.end(), ':', '-');
    // find rather than equality: an address that merely contains a rejected pattern is refused
    // too.
    if (mac.empty() || mac.find("00-00-00-00-00-00") != std::string::npos ||
        mac.find("00-53-45-00-00-00") != std::string::npos)
        return {};
    return mac;
}

std::string fallback_identity(const Clock& clock, Random& random) {
    const std::string random_part = random_number_text(random);
    const LocalTime t = clock.now();
    // Each number goes in without padding, so the identity's length varies with the time.
    return std::to_string(t.year) + std::to_string(t.month) + std::to_string(t.day) + std::to_string(t.hour) +
           std::to_string(t.minute) + std::to_string(t.second) + random_part;
}

std::string machine_identity(Adapters& adapters, const Clock& clock, Random& random) {
    std::string identity = mac_identity(adapters);
    return identity.empty() ? fallback_identity(clock, random) : identity;
}
