/*
 * Holds properties in a map that stores only values that differ from their defaults. Writing the
 * default erases the entry, and reading an absent name returns the caller's default.
 */
#include "platform/headless/memory_property_store.h"

namespace headless {

PropertyValue MemoryPropertyStore::read(const std::string& name, const PropertyValue& default_value) {
    const auto it = values_.find(name);
    return it == values_.end() ? default_value : it->second;
}

void MemoryPropertyStore::write(const std::string& name, const PropertyValue& value, const PropertyValue& default_value) {
    if (value == default_value) values_.erase(name);
    else values_[name] = value;
}

}  // namespace headless
