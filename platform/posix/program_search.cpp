/*
 * Walks PATH entry by entry, split on ':', and returns the first candidate that stat shows as a
 * regular file and that access lets this process execute.
 */
#include "platform/posix/program_search.h"

#include <sys/stat.h>
#include <unistd.h>

#include <cstdlib>

namespace posix {

std::string find_program(std::string_view name) {
    const char* path = std::getenv("PATH");
    // A name with a slash is already a path, not something to search for.
    if (name.empty() || name.find('/') != std::string_view::npos || !path) return {};
    const std::string_view folders(path);
    // The <= visits the empty entry after a trailing ':', as in "/bin:", which is then skipped
    // like any other empty entry.
    for (std::size_t start = 0; start <= folders.size();) {
        std::size_t end = folders.find(':', start);
        if (end == std::string_view::npos) end = folders.size();
        const std::string_view folder = folders.substr(start, end - start);
        start = end + 1;
        if (folder.empty() || folder.front() != '/') continue;
        std::string candidate(folder);
        if (candidate.back() != '/') candidate += '/';
        candidate += name;
        struct stat info {};
        if (::stat(candidate.c_str(), &info) == 0 && S_ISREG(info.st_mode) && ::access(candidate.c_str(), X_OK) == 0)
            return candidate;
    }
    return {};
}

}  // namespace posix
