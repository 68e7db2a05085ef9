#pragma once
#include <filesystem>
#include <string>

#include "platform/headless/effect_log.h"
#include "platform/shell.h"

namespace headless {

// Records what would be opened; the desktop folder is a folder "Desktop" below the
// program folder, so that files the program puts there stay with the scenario. Like a
// real desktop it is there once the program asks where it is.
class RecordingShell : public Shell {
public:
    RecordingShell(EffectLog& log, std::string desktop) : log_(log), desktop_(std::move(desktop)) {}
    void open(const std::string& target) override { log_.add("shell open " + target); }
    void explore(const std::string& folder) override { log_.add("explore " + folder); }
    std::string desktop_folder() override {
        std::error_code ignored;
        std::filesystem::create_directory(desktop_, ignored);
        return desktop_;
    }

private:
    EffectLog& log_;
    std::string desktop_;
};

}  // namespace headless
