#pragma once
// Character operations on UTF-8 text. Lengths and positions count code points,
// so that a Chinese character is one character as it is for the user.
#include <cstddef>
#include <string>
#include <string_view>

namespace utf8 {

// Number of code points; a stray byte of a broken sequence counts as one.
std::size_t length(std::string_view s);
// The first n code points.
std::string left(std::string_view s, std::size_t n);
// The last n code points.
std::string right(std::string_view s, std::size_t n);
// n code points from the 0-based code point position start (all when n is npos).
std::string mid(std::string_view s, std::size_t start, std::size_t n = std::string_view::npos);
// 0-based code point position of needle at or after code point position from, or npos.
std::size_t find(std::string_view s, std::string_view needle, std::size_t from = 0);
// Decodes the code point at byte offset i and advances i; a broken byte decodes as U+FFFD.
char32_t next(std::string_view s, std::size_t& i);
void append(std::string& out, char32_t cp);

}  // namespace utf8
