#pragma once
// AVM1 action records, the bytecode of a frame's script.
#include <cstdint>
#include <string>

#include "site/swf/records.h"

namespace swf {

enum ActionCode : std::uint8_t {
    action_not = 0x12,
    action_get_variable = 0x1C,
    action_get_property = 0x22,
    action_set_property = 0x23,
    action_add2 = 0x47,
    action_call_method = 0x52,
};

// The properties GetProperty and SetProperty take by number.
enum Property : std::int32_t {
    property_x = 0,
    property_y = 1,
};

Bytes action(ActionCode code);
Bytes push_string(const std::string& text);
Bytes push_integer(std::int32_t value);
// Pops a value and, when it is true, skips `offset` bytes of actions after this one.
Bytes branch_if(std::int16_t offset);

}  // namespace swf
