/*
 * Starts Chromium with posix_spawnp in a kiosk window of fixed position and size, with its profile
 * in the given folder, stdout and stderr in the log file, and TMPDIR pointing into the profile.
 * The child leads a new process group, so the destructor signals the whole group: SIGTERM first,
 * SIGKILL after ten seconds, and SIGKILL again for leftover helpers. pid_ stays -1 when spawning
 * fails, and the destructor then does nothing.
 */
#include "tests/swf/browser_window.h"

#include <fcntl.h>
#include <signal.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <filesystem>
#include <string_view>
#include <thread>
#include <vector>

// The environment is copied from here so it can be passed explicitly with TMPDIR replaced.
extern char** environ;

BrowserWindow::BrowserWindow(const std::string& url, const std::string& profile_folder, const std::string& log_file) {
    std::vector<std::string> args = {"chromium",
                                     "--no-sandbox",
                                     "--no-first-run",
                                     "--disable-gpu",
                                     "--disable-background-networking",
                                     "--disable-component-update",
                                     "--disable-sync",
                                     "--autoplay-policy=no-user-gesture-required",
                                     "--kiosk",
                                     "--window-position=0,0",
                                     "--window-size=1280,860",
                                     "--user-data-dir=" + profile_folder,
                                     url};
    std::vector<char*> argv;
    for (auto& arg : args) argv.push_back(arg.data());
    argv.push_back(nullptr);
    // The browser's temporary files go into the profile, which the caller removes.
    const std::string temporary = profile_folder + "/tmp";
    std::error_code ignored;
    std::filesystem::create_directories(temporary, ignored);
    std::vector<std::string> variables{"TMPDIR=" + temporary};
    for (char** variable = environ; *variable != nullptr; ++variable)
        if (std::string_view(*variable).substr(0, 7) != "TMPDIR=") variables.emplace_back(*variable);
    std::vector<char*> envp;
    for (auto& variable : variables) envp.push_back(variable.data());
    envp.push_back(nullptr);

    posix_spawnattr_t attributes;
    posix_spawnattr_init(&attributes);
    // A process group of its own, so that the browser's helpers end with it.
    posix_spawnattr_setflags(&attributes, POSIX_SPAWN_SETPGROUP);
    // Group 0 makes the child's pid its group id, so -pid_ reaches the browser and every process
    // in its group.
    posix_spawnattr_setpgroup(&attributes, 0);
    posix_spawn_file_actions_t files;
    posix_spawn_file_actions_init(&files);
    // The log is opened in the child, truncated, with mode 0600; stderr is duplicated from the
    // same descriptor, so both streams share one file.
    posix_spawn_file_actions_addopen(&files, STDOUT_FILENO, log_file.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0600);
    posix_spawn_file_actions_adddup2(&files, STDOUT_FILENO, STDERR_FILENO);
    // posix_spawnp returns an error number instead of setting errno, and pid_ is reset so
    // started() reports the failure.
    if (::posix_spawnp(&pid_, "chromium", &files, &attributes, argv.data(), envp.data()) != 0) pid_ = -1;
    posix_spawn_file_actions_destroy(&files);
    posix_spawnattr_destroy(&attributes);
}

BrowserWindow::~BrowserWindow() {
    if (pid_ <= 0) return;
    ::kill(-pid_, SIGTERM);
    const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(10);
    // WNOHANG returns 0 while the browser runs, which lets the loop check the deadline between
    // polls.
    while (::waitpid(pid_, nullptr, WNOHANG) == 0) {
        if (std::chrono::steady_clock::now() > deadline) {
            ::kill(-pid_, SIGKILL);
            ::waitpid(pid_, nullptr, 0);
            break;
        }
        std::this_thread::sleep_for(std::chrono::milliseconds(50));
    }
    // Helpers that outlived the browser.
    ::kill(-pid_, SIGKILL);
}
