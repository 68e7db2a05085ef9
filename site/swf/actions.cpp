/*
 * Encodes AVM1 actions as bytes. One-byte actions are just the code; push and branch put a body
 * behind the code and a 16-bit little-endian length.
 */
#include "site/swf/actions.h"

namespace swf {

namespace {

constexpr std::uint8_t code_push = 0x96;
constexpr std::uint8_t code_if = 0x9D;
constexpr std::uint8_t push_type_string = 0;
constexpr std::uint8_t push_type_integer = 7;

// Actions from 0x80 up carry a length and a body.
Bytes long_action(std::uint8_t code, const Bytes& body) {
    Bytes out{code};
    append_u16(out, static_cast<std::uint16_t>(body.size()));
    append(out, body);
    return out;
}

}  // namespace

Bytes action(ActionCode code) { return {code}; }

Bytes push_string(const std::string& text) {
    // Type 0 is a string: its bytes, then a terminating zero.
    Bytes body{push_type_string};
    body.insert(body.end(), text.begin(), text.end());
    body.push_back(0);
    return long_action(code_push, body);
}

Bytes push_integer(std::int32_t value) {
    // Type 7 is a 32-bit integer, written little-endian; a negative value keeps its two's
    // complement bits.
    Bytes body{push_type_integer};
    append_u32(body, static_cast<std::uint32_t>(value));
    return long_action(code_push, body);
}

Bytes branch_if(std::int16_t offset) {
    Bytes body;
    // A negative offset, jumping back, is carried as its two's complement.
    append_u16(body, static_cast<std::uint16_t>(offset));
    return long_action(code_if, body);
}

}  // namespace swf
