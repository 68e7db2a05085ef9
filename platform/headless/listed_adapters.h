#pragma once
#include <string>
#include <vector>

#include "platform/adapters.h"

namespace headless {

// The adapters a scenario lists, in its order.
class ListedAdapters : public Adapters {
public:
    std::vector<std::string> ip_enabled() override { return macs; }
    std::vector<std::string> macs;
};

}  // namespace headless
