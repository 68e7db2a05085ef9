#pragma once
// Numbers stored and passed as text: in the configuration, in links and in lists.
#include <optional>
#include <string_view>

// The decimal number a text holds (blanks around it, a sign, a fraction and an
// exponent allowed), or nothing when it holds none.
std::optional<double> parse_number(std::string_view text);

// The text as a 32-bit integer, halves rounded to the even neighbour; nothing when the
// text is no number or the number does not fit.
std::optional<int> whole_number(std::string_view text);

// The same, 0 when the text is no number or the number does not fit.
int text_to_int(std::string_view text);
