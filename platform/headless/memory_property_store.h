#pragma once
// A property store held in memory: what a designer saved, and which properties
// were marked changed since, in order.
#include <map>
#include <string>
#include <vector>

#include "platform/property_store.h"

namespace headless {

class MemoryPropertyStore : public PropertyStore {
public:
    PropertyValue read(const std::string& name, const PropertyValue& default_value) override;
    void write(const std::string& name, const PropertyValue& value, const PropertyValue& default_value) override;
    void mark_changed(const std::string& name) override { changed_.push_back(name); }

    const std::map<std::string, PropertyValue>& values() const { return values_; }
    const std::vector<std::string>& changed() const { return changed_; }

private:
    std::map<std::string, PropertyValue> values_;
    std::vector<std::string> changed_;
};

}  // namespace headless
