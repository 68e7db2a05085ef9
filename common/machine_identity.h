#pragma once
// The identity an installation reports to the site: the hardware address of the
// first IP-enabled network adapter, or a number made from the date, the time and
// a random part when that address is not usable.
#include <string>

#include "platform/adapters.h"
#include "platform/clock.h"

// The first IP-enabled adapter's address with "-" between the groups, or empty when
// there is none or it is not usable (all zeros, or the dial-up adapter's address).
std::string mac_identity(Adapters& adapters);

// Year, month, day, hour, minute and second without leading zeros, then a random
// number from 100 to 999, all run together.
std::string fallback_identity(const Clock& clock, Random& random);

// The MAC identity, or the fallback when it is empty.
std::string machine_identity(Adapters& adapters, const Clock& clock, Random& random);
