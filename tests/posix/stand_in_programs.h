#pragma once
// Programs on PATH in place of the system's, each recording the arguments it was run
// with, for code that starts programs detached. While it lives the test process is the
// reaper of the programs such code starts: each one that ran is waited for, and
// whatever is left when the fixture goes is killed and reaped, also after a failure.
#include <signal.h>
#include <stdlib.h>
#include <sys/prctl.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <filesystem>
#include <fstream>
#include <optional>
#include <sstream>
#include <string>
#include <thread>
#include <vector>

#include "tests/support/temp_folder.h"

// The ids of this process's children, ended or not.
inline std::vector<pid_t> own_children() {
    std::vector<pid_t> children;
    for (const auto& entry : std::filesystem::directory_iterator("/proc")) {
        const std::string name = entry.path().filename();
        if (name.find_first_not_of("0123456789") != std::string::npos) continue;
        std::ifstream in(entry.path() / "stat");
        std::string stat((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
        const std::size_t name_end = stat.rfind(')');
        if (name_end == std::string::npos) continue;
        std::istringstream rest(stat.substr(name_end + 1));
        char state = 0;
        pid_t parent = 0;
        rest >> state >> parent;
        if (parent == ::getpid()) children.push_back(std::stoi(name));
    }
    return children;
}

class StandInPrograms {
public:
    // PATH becomes the stand-ins' folder alone, so that no program of the system is found.
    StandInPrograms() : bin_(folder / "bin") {
        std::filesystem::create_directory(bin_);
        const char* path = std::getenv("PATH");
        saved_path_ = path ? std::optional<std::string>(path) : std::nullopt;
        ::setenv("PATH", bin_.c_str(), 1);
        ::prctl(PR_SET_CHILD_SUBREAPER, 1);
    }
    ~StandInPrograms() {
        for (const pid_t child : own_children()) {
            ::kill(child, SIGKILL);
            ::waitpid(child, nullptr, 0);
        }
        ::prctl(PR_SET_CHILD_SUBREAPER, 0);
        if (saved_path_) ::setenv("PATH", saved_path_->c_str(), 1);
        else ::unsetenv("PATH");
    }
    StandInPrograms(const StandInPrograms&) = delete;
    StandInPrograms& operator=(const StandInPrograms&) = delete;

    const std::string& bin() const { return bin_; }

    // A program at path that records its id and its arguments, one a line, in
    // record_path; the record appears whole once the program has run.
    static void write_recorder(const std::string& path, const std::string& record_path) {
        {
            std::ofstream script(path);
            script << "#!/bin/sh\n{ echo $$; for a in \"$@\"; do printf '%s\\n' \"$a\"; done; } > '" << record_path
                   << ".part'\n/bin/mv '" << record_path << ".part' '" << record_path << "'\n";
        }
        ::chmod(path.c_str(), 0700);
    }
    // A recorder called name on PATH.
    void add(const std::string& name) { write_recorder(bin_ + "/" + name, record_of(name)); }
    std::string record_of(const std::string& name) const { return folder / (name + ".args"); }

    // The arguments of the recorder whose record is record_path, once it has run and
    // been reaped; nothing when it did not run within ten seconds.
    static std::optional<std::vector<std::string>> arguments_in(const std::string& record_path) {
        const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(10);
        while (!std::filesystem::exists(record_path)) {
            if (std::chrono::steady_clock::now() > deadline) return std::nullopt;
            std::this_thread::sleep_for(std::chrono::milliseconds(10));
        }
        std::ifstream in(record_path);
        std::string line;
        std::getline(in, line);
        ::waitpid(std::stoi(line), nullptr, 0);
        std::vector<std::string> arguments;
        while (std::getline(in, line)) arguments.push_back(line);
        return arguments;
    }
    std::optional<std::vector<std::string>> arguments(const std::string& name) const {
        return arguments_in(record_of(name));
    }

    TempFolder folder;

private:
    std::string bin_;
    std::optional<std::string> saved_path_;
};
