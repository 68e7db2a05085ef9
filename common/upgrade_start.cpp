/*
 * Offers and starts an upgrade. upgrade_accepted asks a yes/no question titled for the product. On
 * yes it calls start_upgrade, which runs the updater from the program folder when that file exists
 * and otherwise opens the installer address through the shell.
 */
#include "common/upgrade_start.h"

#include "common/upgrade_offer.h"
#include "platform/files.h"

namespace {

constexpr const char* update_program = "update.exe";
constexpr const char* newest_title = "提示：";

}  // namespace

void start_upgrade(Processes& processes, Shell& shell, const std::string& program_dir,
                   const std::string& installer_url) {
    const std::string updater = files::join(program_dir, update_program);
    if (files::exists(updater)) processes.start(updater, "", true);
    else shell.open(installer_url);
}

bool upgrade_accepted(Platform& platform, std::string_view product, const std::string& latest,
                      const std::string& installer_url) {
    const Answer answer =
        platform.dialogs.message_box(upgrade_question(latest), Buttons::yes_no, Icon::none, upgrade_title(product));
    // Any answer other than yes returns false and starts nothing.
    if (answer != Answer::yes) return false;
    start_upgrade(platform.processes, platform.shell, platform.program_dir, installer_url);
    return true;
}

void tell_newest_in_use(Dialogs& dialogs) {
    dialogs.message_box(std::string(newest_in_use), Buttons::ok, Icon::none, newest_title);
}
