#pragma once
// Text helpers of the video box, shared by the play lists, the link dispatcher and the
// status display. Texts are UTF-8; lengths and positions count code points.
#include <string>
#include <string_view>

namespace videobox {

// ECMAScript escape(): letters, digits and @*_+-./ stay; other UTF-16 code units
// below 256 become "%XX", the rest "%uXXXX" (a character outside the BMP gives its
// two surrogates).
std::string js_escape(std::string_view text);

// The longest prefix of text whose display width is at most width, a character
// being 2 wide when the ANSI code page needs more than one byte for it.
std::string fit_width(std::string_view text, int width);

// "m:ss" style clock text: "01:05", or "1:02:05" once there are hours; "00:00" for
// less than nothing.
std::string format_clock(long long seconds);

// Text after the last path separator ("\" or "/"); empty when there is none.
std::string file_name_of(std::string_view path);

// Text before the last "."; empty when there is none.
std::string strip_extension(std::string_view name);

// Mode 1: from the first start marker through the next end marker after it, both
// included. Mode 2: what lies between them. Empty when a marker is missing or the
// mode is neither.
std::string text_between(std::string_view text, std::string_view start, std::string_view end, int mode);

}  // namespace videobox
