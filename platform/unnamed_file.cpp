#include "platform/unnamed_file.h"

#include <fcntl.h>
#include <stdlib.h>
#include <unistd.h>

#include <cerrno>
#include <random>

namespace files {
namespace {

// As many names as mkstemp tries before it gives up.
constexpr int name_attempts = 238328;

// Six letters or digits, as mkstemp puts in place of its XXXXXX.
std::string random_suffix() {
    static constexpr char letters[] = "abcdefghijklmnopqrstuvwxyzABCDEFGHIJKLMNOPQRSTUVWXYZ0123456789";
    std::random_device random;
    std::uniform_int_distribution<std::size_t> pick(0, sizeof letters - 2);
    std::string suffix(6, '\0');
    for (char& letter : suffix) letter = letters[pick(random)];
    return suffix;
}

}  // namespace

int open_unnamed(const std::string& folder, const std::string& stem, int flags, mode_t mode, std::string& named) {
    const int fd = ::open(folder.c_str(), O_TMPFILE | flags, mode);
    // File systems that make no such files say so in one of these ways.
    if (fd >= 0 || (errno != EOPNOTSUPP && errno != EISDIR && errno != EINVAL)) return fd;
    std::string file = stem + "XXXXXX";
    const int named_fd = ::mkostemp(file.data(), flags & O_CLOEXEC);
    if (named_fd >= 0) named = std::move(file);
    return named_fd;
}

int name_unnamed(int fd, const std::string& stem, std::string& named) {
    const std::string open_file = "/proc/self/fd/" + std::to_string(fd);
    for (int attempt = 0; attempt < name_attempts; ++attempt) {
        std::string file = stem + random_suffix();
        if (::linkat(AT_FDCWD, open_file.c_str(), AT_FDCWD, file.c_str(), AT_SYMLINK_FOLLOW) == 0) {
            named = std::move(file);
            return 0;
        }
        if (errno != EEXIST) return errno;
    }
    return EEXIST;
}

}  // namespace files
