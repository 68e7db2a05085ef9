#include "platform/posix/runtime_folder.h"

#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstdlib>

namespace posix {

bool is_private_folder(const std::string& path) {
    struct stat info {};
    if (::lstat(path.c_str(), &info) != 0) return false;
    return S_ISDIR(info.st_mode) && info.st_uid == ::geteuid() && (info.st_mode & 077) == 0;
}

std::optional<std::string> runtime_folder(const std::string& name) {
    const char* given = std::getenv("XDG_RUNTIME_DIR");
    std::string folder = given && *given ? std::string(given)
                                         : "/tmp/" + name + "-" + std::to_string(::geteuid());
    if (!(given && *given) && ::mkdir(folder.c_str(), 0700) != 0 && errno != EEXIST) return std::nullopt;
    if (!is_private_folder(folder)) return std::nullopt;
    return folder;
}

}  // namespace posix
