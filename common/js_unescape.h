#pragma once
#include <string>
#include <string_view>

// Decodes the percent escapes that pages and lists use: "%uXXXX" and "%XX". A "%"
// before "u" and four characters that are not all hexadecimal is kept; a "%" before
// two characters that are not both hexadecimal is left out; a "%" too near the end
// is kept. A pair of "%u" surrogate escapes decodes to the one character they encode.
std::string js_unescape(std::string_view text);
