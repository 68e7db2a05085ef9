#pragma once
// Starting an accepted upgrade, the same in both programs.
#include <string>

#include "platform/processes.h"
#include "platform/shell.h"

// Starts the update program shipped in the program folder, or, when it is not there,
// hands the installer's address to the shell. Failures are not reported: the caller
// quits all the same.
void start_upgrade(Processes& processes, Shell& shell, const std::string& program_dir,
                   const std::string& installer_url);
