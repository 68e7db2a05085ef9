#pragma once
#include <string>
#include <string_view>

// Makes a name from the site, a list or a file name safe inside a list page: the
// characters that could end an unquoted attribute value or open markup become
// character references; every other byte stays as it is.
std::string html_escape_name(std::string_view name);
