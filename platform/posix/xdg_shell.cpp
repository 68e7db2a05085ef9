/*
 * Opens targets and folders by starting xdg-open detached, and finds the desktop folder, making it
 * when it is missing.
 */
#include "platform/posix/xdg_shell.h"

#include <filesystem>
#include <system_error>

#include "platform/files.h"
#include "platform/posix/detached_start.h"
#include "platform/posix/program_search.h"
#include "platform/posix/xdg_desktop.h"

namespace posix {
namespace {

void xdg_open(const std::string& target) {
    const std::string program = find_program("xdg-open");
    if (!program.empty()) start_detached({program, target});
}

}  // namespace

void XdgShell::open(const std::string& target) { xdg_open(target); }

void XdgShell::explore(const std::string& folder) { xdg_open(folder); }

std::string XdgShell::desktop_folder() {
    const std::string folder = xdg_desktop_folder();
    if (folder.empty()) return {};
    std::error_code ignored;
    // Errors are ignored here because the existence check below decides: a folder that already
    // existed and one just made both count.
    std::filesystem::create_directories(folder, ignored);
    return files::folder_exists(folder) ? folder : std::string();
}

}  // namespace posix
