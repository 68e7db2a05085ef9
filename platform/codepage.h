#pragma once
// The ANSI code page of the programs' text files. We use GB18030: every GBK file
// reads the same and every Unicode character has a form, so nothing is lost.
#include <string>
#include <string_view>

namespace codepage {

// Whether the code page writes the character so that it reads back as the same one. The
// private-use characters that GB18030's 2005 edition gave to other characters do not.
bool holds(char32_t cp);
// UTF-8 to GB18030. A broken UTF-8 byte, and a character the code page does not hold,
// becomes "?".
std::string to_ansi(std::string_view utf8);
// GB18030 to UTF-8. A byte that starts no valid character becomes U+FFFD.
std::string from_ansi(std::string_view ansi);
// Byte length of the GB18030 character that starts at s[i] (1, 2 or 4); a broken
// or cut sequence counts as one byte.
std::size_t char_length(std::string_view ansi, std::size_t i);

}  // namespace codepage
