#pragma once
#include <string>
#include <string_view>

namespace gamebox {

// A tab's designed text, each "/n" in it a line break, as the tab shows it.
std::string with_line_breaks(std::string_view text);

}  // namespace gamebox
