/*
 * Maps a request path onto a file below the site root, or nothing if it would escape. It first
 * checks the raw steps, then compares the resolved path with the root step by step.
 */
#include "site/server/site_path.h"

#include <algorithm>

namespace site {

std::optional<std::filesystem::path> path_inside(const std::filesystem::path& root, std::string_view request_path) {
    if (request_path.empty() || request_path.front() != '/' || request_path.find('\0') != std::string_view::npos)
        return std::nullopt;
    const std::filesystem::path relative(request_path.substr(1));
    // A ".." step is refused outright, even one that would land back inside the root.
    for (const auto& step : relative)
        if (step == "..") return std::nullopt;
    std::error_code error;
    const std::filesystem::path resolved = std::filesystem::weakly_canonical(root / relative, error);
    if (error) return std::nullopt;
    // Compared step by step: "/srv/www-old" does not lie inside "/srv/www".
    const auto [root_end, unused] = std::mismatch(root.begin(), root.end(), resolved.begin(), resolved.end());
    if (root_end != root.end()) return std::nullopt;
    return resolved;
}

}  // namespace site
