#pragma once
// Offering an upgrade and starting it, the same in both programs.
#include <string>
#include <string_view>

#include "platform/platform.h"

// Starts the update program shipped in the program folder, or, when it is not there,
// hands the installer's address to the shell. Failures are not reported: the caller
// quits all the same.
void start_upgrade(Processes& processes, Shell& shell, const std::string& program_dir,
                   const std::string& installer_url);

// Asks, titled for the product, whether to upgrade to latest, and on yes starts the
// upgrade from installer_url. True when the user said yes: the caller then quits.
bool upgrade_accepted(Platform& platform, std::string_view product, const std::string& latest,
                      const std::string& installer_url);

// What the menu's upgrade item says when it has nothing to offer.
void tell_newest_in_use(Dialogs& dialogs);
