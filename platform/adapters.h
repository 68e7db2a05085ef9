#pragma once
// Network adapters that have IP enabled, in the order the system lists them.
#include <string>
#include <vector>

class Adapters {
public:
    virtual ~Adapters() = default;
    // Each adapter's hardware address as the system reports it ("00:1A:2B:3C:4D:5E"),
    // empty for an adapter without one. A dial-up or broadband connection reports the
    // address "00:53:45:00:00:00".
    virtual std::vector<std::string> ip_enabled() = 0;
};
