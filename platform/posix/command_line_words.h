#pragma once
// The arguments of a command line written for the other system, split as its programs
// split theirs: blanks separate words outside double quotes; a backslash is itself
// except before a double quote, where each pair of backslashes gives one and an odd
// one makes the quote an ordinary character; inside quotes two double quotes give one.
#include <string>
#include <string_view>
#include <vector>

namespace posix {

std::vector<std::string> command_line_words(std::string_view line);

}  // namespace posix
