#pragma once
// The desktop shell through xdg-open, which hands addresses, files and folders to the
// programs the user's desktop chose for them.
#include "platform/shell.h"

namespace posix {

class XdgShell : public Shell {
public:
    // Does nothing when xdg-open is not on PATH.
    void open(const std::string& target) override;
    // The folder opens in the desktop's file manager.
    void explore(const std::string& folder) override;
    // The XDG desktop folder, made when it is missing, as the programs save into it
    // the way they would into a desktop that is always there; empty when it cannot be.
    std::string desktop_folder() override;
};

}  // namespace posix
