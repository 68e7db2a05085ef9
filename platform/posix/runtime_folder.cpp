/*
 * Picks the runtime folder, making the /tmp fallback when XDG_RUNTIME_DIR is unset or empty. It
 * accepts the folder only after an lstat check shows a private directory of this user.
 */
#include "platform/posix/runtime_folder.h"

#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstdlib>
#include <cstring>

namespace posix {

bool is_private_folder(const std::string& path) {
    struct stat info {};
    if (::lstat(path.c_str(), &info) != 0) return false;
    // The mask 077 covers every permission of group and others; since lstat does not follow links,
    // a symbolic link to a folder fails S_ISDIR.
    return S_ISDIR(info.st_mode) && info.st_uid == ::geteuid() && (info.st_mode & 077) == 0;
}

std::optional<std::string> runtime_folder(const std::string& name, std::string* problem) {
    const char* given = std::getenv("XDG_RUNTIME_DIR");
    const bool from_variable = given && *given;
    std::string folder = from_variable ? std::string(given) : "/tmp/" + name + "-" + std::to_string(::geteuid());
    const auto refuse = [&](const std::string& why) -> std::optional<std::string> {
        if (problem) *problem = why;
        return std::nullopt;
    };
    // EEXIST is allowed because an existing folder, even another user's, is judged by
    // is_private_folder next.
    if (!from_variable && ::mkdir(folder.c_str(), 0700) != 0 && errno != EEXIST)
        return refuse("cannot make " + folder + ": " + std::strerror(errno));
    if (!is_private_folder(folder))
        return refuse(folder + (from_variable ? " (XDG_RUNTIME_DIR)" : "") +
                      " is not a folder of this user's that no one else may enter");
    return folder;
}

}  // namespace posix
