#pragma once
// The user's desktop folder as the XDG user directories name it.
#include <string>
#include <string_view>

// The desktop folder that the text of a user-dirs.dirs file names for the home
// folder home, or home + "/Desktop" when the text names none.
std::string xdg_desktop_from(std::string_view user_dirs, const std::string& home);

// The desktop folder of the running user, or empty without a home folder.
std::string xdg_desktop_folder();
