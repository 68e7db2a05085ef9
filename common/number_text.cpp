/*
 * Parses text into numbers with std::from_chars. whole_number and text_to_int build on
 * parse_number, each adding rounding, a range check or a default of 0.
 */
#include "common/number_text.h"

#include <charconv>
#include <cmath>
#include <limits>

std::optional<double> parse_number(std::string_view text) {
    const std::size_t first = text.find_first_not_of(' ');
    if (first == std::string_view::npos) return std::nullopt;
    // Trims only spaces; tabs or line ends make the text fail to parse.
    text = text.substr(first, text.find_last_not_of(' ') + 1 - first);
    // from_chars rejects a leading "+", so one is removed, but not before another sign; that way
    // "+-1" and "++1" still fail.
    if (text.front() == '+' && text.size() > 1 && text[1] != '-' && text[1] != '+') text.remove_prefix(1);
    double value = 0;
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
    // The whole trimmed text must be consumed, so "12abc" fails. "inf", "nan" and out-of-range
    // values such as "1e400" are also refused.
    if (error != std::errc() || end != text.data() + text.size() || !std::isfinite(value)) return std::nullopt;
    return value;
}

std::optional<int> whole_number(std::string_view text) {
    const auto value = parse_number(text);
    if (!value) return std::nullopt;
    // Example: " 2.5 " gives 2.5, which rounds to 2, while 3.5 rounds to 4.
    const double rounded = std::nearbyint(*value);  // the default rounding mode sends halves to the even neighbour
    // Checked before the cast, since converting an out-of-range double to int is undefined.
    if (rounded < std::numeric_limits<int>::min() || rounded > std::numeric_limits<int>::max()) return std::nullopt;
    return static_cast<int>(rounded);
}

int text_to_int(std::string_view text) { return whole_number(text).value_or(0); }
