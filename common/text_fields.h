#pragma once
// Splitting the "|", "-", "$" and "&&&" separated texts of links, answers and lists.
#include <string>
#include <string_view>
#include <vector>

// Every field between separators; an empty text is one empty field.
std::vector<std::string> split_fields(std::string_view text, std::string_view separator);
// Field i, or the empty text when there are fewer fields.
std::string field(const std::vector<std::string>& fields, std::size_t i);
// text without any occurrence of what.
std::string remove_all(std::string text, std::string_view what);
// text without one trailing "/".
std::string drop_trailing_slash(std::string text);
// text without the line ends (CR and LF) at its end: a server may close its answer with one.
std::string drop_trailing_line_ends(std::string text);
