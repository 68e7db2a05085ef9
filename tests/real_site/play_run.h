#pragma once
// One run of a program's `play --headless --real-services` on a program folder and a
// site: the script goes in on standard input, everything printed (errors included) comes
// back line by line once the program has ended. A run that outlasts its time limit is
// killed; a program is never left running after the run.
#include <chrono>
#include <string>
#include <vector>

struct PlayResult {
    std::vector<std::string> lines;
    int status = -1;  // the exit code, 128 + the signal's number when a signal ended it
    bool timed_out = false;
};

// runtime_folder is where the program keeps its single-instance channel: a folder of the
// test's own, so that a program of another test or of the user is never handed the run.
PlayResult run_play(const std::string& program, const std::string& program_dir, const std::string& site,
                    const std::string& runtime_folder, const std::string& script,
                    std::chrono::seconds limit = std::chrono::seconds(40));
