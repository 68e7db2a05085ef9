#pragma once
// The folder where a user's programs meet: sockets and lock files that only that user
// may reach. $XDG_RUNTIME_DIR when it is set, otherwise a private folder of the user's
// own under /tmp.
#include <optional>
#include <string>

namespace posix {

// Whether path is a real folder (not a link) owned by this process's user that no one
// else may enter, list or write.
bool is_private_folder(const std::string& path);

// $XDG_RUNTIME_DIR when set, otherwise /tmp/NAME-UID, made with mode 0700 when missing;
// nothing when the folder is not private to this user or cannot be made, and then why
// in problem, when given.
std::optional<std::string> runtime_folder(const std::string& name, std::string* problem = nullptr);

}  // namespace posix
