#include "common/upgrade_start.h"

#include "platform/files.h"

namespace {

constexpr const char* update_program = "update.exe";

}  // namespace

void start_upgrade(Processes& processes, Shell& shell, const std::string& program_dir,
                   const std::string& installer_url) {
    const std::string updater = files::join(program_dir, update_program);
    if (files::exists(updater)) processes.start(updater, "", true);
    else shell.open(installer_url);
}
