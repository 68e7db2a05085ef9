/*
 * Resolves the /proc/self/exe link to the executable's path and returns its parent folder, or "."
 * when the link cannot be read.
 */
#include "platform/program_folder.h"

#include <filesystem>
#include <system_error>

std::string executable_folder() {
    std::error_code ec;
    const auto exe = std::filesystem::read_symlink("/proc/self/exe", ec);
    return ec ? std::string(".") : exe.parent_path().string();
}
