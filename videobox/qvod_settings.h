#pragma once
// The download folder in the QVOD player's settings file QvodPlayer.xml, as the settings
// dialog reads and rewrites it. The file belongs to the player: these steps work on its
// bytes as they are (the ANSI code page, or whatever else the player wrote) and change
// nothing but the folder's value and the line ends.
#include <string>
#include <string_view>

namespace videobox {

// The file's text as the dialog keeps it: every line followed by CR LF, a line ending at
// CR LF, at a lone LF or at a lone CR.
std::string settings_lines(std::string_view bytes);

// The value after the first Defaultsavepath=" up to the next double quote; empty when
// there is none.
std::string saved_folder(std::string_view settings);

// Whether the settings hold the folder as a Defaultsavepath=" value, so that it can be
// replaced.
bool holds_folder(std::string_view settings, std::string_view folder);

// The settings with every Defaultsavepath=" value equal to old_folder set to new_folder.
std::string replace_folder(std::string_view settings, std::string_view old_folder, std::string_view new_folder);

// The folder ending in a path separator: the last one it already holds, "\" when it holds none.
std::string with_trailing_separator(std::string folder);

// The folder the player is given for what the user typed or chose: one that names no drive
// and does not start at this system's root would land wherever the player runs, so the
// default download folder stands in for it.
std::string folder_to_store(std::string_view typed);

}  // namespace videobox
