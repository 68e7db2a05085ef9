#pragma once
// Taking the control's target path apart and putting it together. Both "\" and "/"
// separate path elements, so a path written either way works.
#include <string>
#include <string_view>

namespace target_path {

// The text after the last separator; all of path when it has none.
std::string last_element(std::string_view path);
// path without its last element: everything up to and including the last separator.
std::string folder_of(std::string_view path);
// folder and name, with a separator between them unless folder already ends in one.
std::string join(std::string_view folder, std::string_view name);

}  // namespace target_path
