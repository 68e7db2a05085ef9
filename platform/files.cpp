/*
 * Thin POSIX wrappers over the program folder's files that turn every failure into false, nothing
 * or an empty list. write_atomic is the one with steps: it checks and copies the old file's mode,
 * writes the bytes into an unnamed file in the same folder, sets the mode, names the file if it
 * has no name yet, and renames it over the target, unlinking the temporary name on any failure.
 */
#include "platform/files.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <cstdio>
#include <filesystem>

#include "platform/unnamed_file.h"

namespace files {

bool exists(const std::string& path) {
    struct stat st {};
    // stat follows links, so a link to an ordinary file counts; a folder does not.
    return ::stat(path.c_str(), &st) == 0 && S_ISREG(st.st_mode);
}

std::optional<std::string> read(const std::string& path) {
    const int fd = ::open(path.c_str(), O_RDONLY | O_CLOEXEC);
    if (fd < 0) return std::nullopt;
    std::string bytes;
    char buffer[65536];
    ssize_t n;
    while ((n = ::read(fd, buffer, sizeof buffer)) > 0) bytes.append(buffer, static_cast<std::size_t>(n));
    ::close(fd);
    // A read error after some bytes discards them all rather than returning part of the file.
    if (n < 0) return std::nullopt;
    return bytes;
}

bool write_atomic(const std::string& path, std::string_view bytes) {
    // A file that may not be written is not replaced either; a replaced one keeps its mode.
    mode_t mode = 0644;
    struct stat st {};
    if (::stat(path.c_str(), &st) == 0) {
        if (::access(path.c_str(), W_OK) != 0) return false;
        // Keeps all permission bits of the old file, including the special ones; a new file gets
        // 0644.
        mode = st.st_mode & 07777;
    }
    const std::size_t slash = path.rfind('/');
    // "data/a.ini" gives folder "data/" and stem "data/a.ini."; a bare "a.ini" gives folder "."
    // and stem "a.ini.".
    const std::string folder = slash == std::string::npos ? "." : path.substr(0, slash + 1);
    const std::string stem = path + ".";
    // The new text has no name until it is complete, so a process killed while writing
    // leaves nothing behind.
    std::string temp;
    const int fd = open_unnamed(folder, stem, O_WRONLY | O_CLOEXEC, 0600, temp);
    if (fd < 0) return false;
    bool ok = true;
    // write may take fewer bytes than asked, so the loop continues from where it left off.
    for (std::size_t done = 0; ok && done < bytes.size();) {
        const ssize_t n = ::write(fd, bytes.data() + done, bytes.size() - done);
        if (n <= 0) ok = false;
        else done += static_cast<std::size_t>(n);
    }
    // fchmod comes first in the expression so it runs even after a failed write; ok still keeps an
    // earlier failure.
    ok = ::fchmod(fd, mode) == 0 && ok;
    // Only a file with a name can be renamed onto the old one.
    if (ok && temp.empty()) ok = name_unnamed(fd, stem, temp) == 0;
    // close always runs for the same reason, so the descriptor is released on every path.
    ok = ::close(fd) == 0 && ok;
    if (ok && ::rename(temp.c_str(), path.c_str()) == 0) return true;
    // A file that never got a name has no entry to unlink.
    if (!temp.empty()) ::unlink(temp.c_str());
    return false;
}

bool folder_exists(const std::string& path) {
    struct stat st {};
    return ::stat(path.c_str(), &st) == 0 && S_ISDIR(st.st_mode);
}

// mkdir fails when the folder is already there, so that case is still true; parents are not made.
bool make_folder(const std::string& path) { return ::mkdir(path.c_str(), 0755) == 0 || folder_exists(path); }

std::vector<std::string> file_names(const std::string& folder) {
    std::vector<std::string> names;
    std::error_code ec;
    // An error ends the listing early, keeping the names found so far.
    for (std::filesystem::directory_iterator it(folder, ec), end; !ec && it != end; it.increment(ec))
        if (it->is_regular_file(ec)) names.push_back(it->path().filename().string());
    std::sort(names.begin(), names.end());
    return names;
}

// A file already missing counts as removed.
bool remove(const std::string& path) { return ::unlink(path.c_str()) == 0 || !exists(path); }

std::string join(std::string_view folder, std::string_view name) {
    std::string out(folder);
    // join("d", "a") and join("d/", "a") both give "d/a"; an empty folder gives "a".
    if (!out.empty() && out.back() != '/') out += '/';
    out.append(name);
    return out;
}

}  // namespace files
