/*
 * Decodes in two passes. The first turns the UTF-8 text into code points and the escapes into
 * 16-bit units, each "%XX" or "%uXXXX" making one unit. The second, append_units, joins surrogate
 * pairs and writes UTF-8. Because "%XX" gives one unit of its own, "%C3%A9" yields the two units
 * 0xC3 and 0xA9, not a single character.
 */
#include "common/js_unescape.h"

#include <optional>
#include <vector>

#include "platform/utf8.h"

namespace {

// Reads count hex digits of either case starting at at; the caller must make sure at + count is
// within chars. One non-hex digit makes the whole escape invalid: "%u12G4" fails at "G".
std::optional<char32_t> hex_value(const std::vector<char32_t>& chars, std::size_t at, std::size_t count) {
    char32_t value = 0;
    for (std::size_t k = 0; k < count; ++k) {
        const char32_t c = chars[at + k];
        int digit;
        if (c >= '0' && c <= '9') digit = static_cast<int>(c - '0');
        else if (c >= 'a' && c <= 'f') digit = static_cast<int>(c - 'a' + 10);
        else if (c >= 'A' && c <= 'F') digit = static_cast<int>(c - 'A' + 10);
        else return std::nullopt;
        value = value * 16 + static_cast<char32_t>(digit);
    }
    return value;
}

// Surrogate ranges of UTF-16, which "%u" escapes carry.
bool is_high_surrogate(char32_t c) { return c >= 0xD800 && c <= 0xDBFF; }
bool is_low_surrogate(char32_t c) { return c >= 0xDC00 && c <= 0xDFFF; }

// Appends the decoded units, joining surrogate pairs; a lone surrogate becomes U+FFFD.
void append_units(std::string& out, const std::vector<char32_t>& units) {
    for (std::size_t i = 0; i < units.size(); ++i) {
        const char32_t u = units[i];
        if (is_high_surrogate(u) && i + 1 < units.size() && is_low_surrogate(units[i + 1])) {
            // Example: 0xD83D followed by 0xDE00 gives 0x10000 + (0x3D << 10) + 0x200 = 0x1F600,
            // and the low unit is consumed by the extra ++i.
            utf8::append(out, 0x10000 + ((u - 0xD800) << 10) + (units[i + 1] - 0xDC00));
            ++i;
        } else {
            utf8::append(out, u);
        }
    }
}

}  // namespace

std::string js_unescape(std::string_view text) {
    std::vector<char32_t> chars;
    // Decoding to code points first means "%u" and its four digits are counted as characters, not
    // bytes.
    for (std::size_t i = 0; i < text.size();) chars.push_back(utf8::next(text, i));

    std::vector<char32_t> units;
    units.reserve(chars.size());
    for (std::size_t i = 0; i < chars.size();) {
        if (chars[i] == '%' && i + 1 < chars.size() && chars[i + 1] == 'u' && i + 6 <= chars.size()) {
            if (const auto code = hex_value(chars, i + 2, 4)) {
                units.push_back(*code);
                i += 6;
            } else {
                // Only the "%" is consumed, so the "u" and the characters after it are copied
                // literally on later turns.
                units.push_back('%');
                ++i;
            }
        } else if (chars[i] == '%' && i + 3 <= chars.size()) {
            if (const auto code = hex_value(chars, i + 1, 2)) {
                units.push_back(*code);
                i += 3;
            } else {
                // Drops the "%" alone; the two characters after it are copied on the following
                // turns.
                ++i;
            }
        } else {
            units.push_back(chars[i++]);
        }
    }
    std::string out;
    out.reserve(text.size());
    append_units(out, units);
    return out;
}
