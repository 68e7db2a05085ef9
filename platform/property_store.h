#pragma once
// The container's store of a control's design-time properties: what the form
// designer saved for one instance, read back when the form loads.
#include <cstdint>
#include <string>
#include <variant>

// A font as a control surface keeps it; stored in the property store like any other value.
struct Font {
    std::string name;
    float size = 0;
    bool bold = false;
    bool italic = false;
    bool underline = false;
    bool strikethrough = false;
    bool operator==(const Font&) const = default;
};

using PropertyValue = std::variant<bool, std::int64_t, std::string, Font>;

class PropertyStore {
public:
    virtual ~PropertyStore() = default;
    // The stored value of name, or default_value when none is stored.
    virtual PropertyValue read(const std::string& name, const PropertyValue& default_value) = 0;
    // Stores value under name; a value equal to its default is not kept, so that
    // reading gives the default of the reader.
    virtual void write(const std::string& name, const PropertyValue& value, const PropertyValue& default_value) = 0;
    // Tells the container that the property changed, so that it saves the instance again.
    virtual void mark_changed(const std::string& name) = 0;
};
