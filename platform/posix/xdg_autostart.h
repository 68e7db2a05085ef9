#pragma once
// Starting with the session as the XDG autostart folders do it: a desktop entry NAME.desktop
// in the user's autostart folder, whose Exec line runs the program.
#include <string>

#include "platform/autostart.h"

// The Exec value that runs the program at path with no arguments: the path quoted as desktop
// entries ask, then escaped as every string value of the file is.
std::string desktop_exec_value(const std::string& path);

// The user's autostart folder: $XDG_CONFIG_HOME/autostart, or ~/.config/autostart when that is
// unset or not absolute; empty without either.
std::string xdg_autostart_folder();

class XdgAutostart : public Autostart {
public:
    explicit XdgAutostart(std::string folder) : folder_(std::move(folder)) {}
    bool set(const std::string& name, const std::string& program_path) override;
    bool remove(const std::string& name) override;

private:
    std::string entry_path(const std::string& name) const;

    std::string folder_;
};
