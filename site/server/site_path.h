#pragma once
// Where a request's path (already percent-decoded) lies inside the site folder, or
// nothing when it would leave it: a ".." step, a NUL byte, a path not starting with
// "/", or a symbolic link that leads out of the folder.
#include <filesystem>
#include <optional>
#include <string_view>

namespace site {

// root must be the folder's canonical path.
std::optional<std::filesystem::path> path_inside(const std::filesystem::path& root, std::string_view request_path);

}  // namespace site
