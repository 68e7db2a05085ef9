/*
 * Runs a desktop program as a child process with its own XDG folders and its output in a log file,
 * and works the display through command-line tools: screenshots, pointer clicks and window
 * searches. Helper commands go through run, which silences their output and reports their exit
 * code. DesktopProgram holds the child's pid until stop sends SIGTERM, waits, and then sends
 * SIGKILL. screenshot turns the saved PNG into packed 0xRRGGBB pixels by reading a PPM stream from
 * convert, and wait_until polls any of these checks until a deadline.
 */
#include "tests/desktop_e2e/desktop_program.h"

#include <fcntl.h>
#include <signal.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cstdio>
#include <fstream>
#include <iterator>
#include <thread>

extern char** environ;

namespace {

// Builds the null-terminated array that argv and envp need. The pointers point into texts, so
// texts must outlive the result and must not be resized while it is in use.
std::vector<char*> pointers(std::vector<std::string>& texts) {
    std::vector<char*> out;
    for (auto& text : texts) out.push_back(text.data());
    out.push_back(nullptr);
    return out;
}

// rfind starting at position 0 can only match at the very start, so this is a prefix test.
bool starts_with(const std::string& text, const std::string& head) { return text.rfind(head, 0) == 0; }

// Runs a command found on PATH with stdout and stderr sent to /dev/null, waits for it and returns
// its exit code. It returns -1 when the command could not be started or was ended by a signal, so
// a caller comparing with 0 treats both as failure.
int run(std::vector<std::string> args) {
    const auto argv = pointers(args);
    pid_t pid = -1;
    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    posix_spawn_file_actions_addopen(&actions, STDOUT_FILENO, "/dev/null", O_WRONLY, 0);
    posix_spawn_file_actions_addopen(&actions, STDERR_FILENO, "/dev/null", O_WRONLY, 0);
    // posix_spawnp returns an error number rather than setting errno; any non-zero value means no
    // child exists to wait for.
    const int spawned = ::posix_spawnp(&pid, argv[0], &actions, nullptr, argv.data(), environ);
    posix_spawn_file_actions_destroy(&actions);
    if (spawned != 0) return -1;
    int status = 0;
    ::waitpid(pid, &status, 0);
    return WIFEXITED(status) ? WEXITSTATUS(status) : -1;
}

}  // namespace

// The three variables set here come first in the child's environment, and every other variable of
// the test's environment is copied after them. Existing entries with those three names are left
// out, so each name appears once.
DesktopProgram::DesktopProgram(const std::string& program, const std::vector<std::string>& arguments,
                               const std::string& runtime_folder, const std::string& cache_folder,
                               const std::string& log_file) {
    std::vector<std::string> args = {program};
    args.insert(args.end(), arguments.begin(), arguments.end());
    std::vector<std::string> env = {"XDG_RUNTIME_DIR=" + runtime_folder, "XDG_CACHE_HOME=" + cache_folder,
                                    "ASAN_OPTIONS=detect_leaks=0"};
    for (char** entry = environ; *entry; ++entry) {
        const std::string text = *entry;
        if (!starts_with(text, "XDG_RUNTIME_DIR=") && !starts_with(text, "XDG_CACHE_HOME=") &&
            !starts_with(text, "ASAN_OPTIONS="))
            env.push_back(text);
    }
    // args and env must stay alive until posix_spawn returns, because these pointer arrays point
    // into them.
    const auto argv = pointers(args), envp = pointers(env);
    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    // The actions run in order: stdin reads nothing, stdout appends to the log (created with
    // owner-only rights), and the dup2 then makes stderr a copy of that stdout. Both streams
    // therefore land in one log, and the dup2 must come after the open.
    posix_spawn_file_actions_addopen(&actions, STDIN_FILENO, "/dev/null", O_RDONLY, 0);
    posix_spawn_file_actions_addopen(&actions, STDOUT_FILENO, log_file.c_str(), O_WRONLY | O_CREAT | O_APPEND, 0600);
    posix_spawn_file_actions_adddup2(&actions, STDOUT_FILENO, STDERR_FILENO);
    // posix_spawn does not search PATH, so program must be a path. When the spawn fails, pid_ is
    // -1 and running() reports false.
    if (::posix_spawn(&pid_, program.c_str(), &actions, nullptr, argv.data(), envp.data()) != 0) pid_ = -1;
    posix_spawn_file_actions_destroy(&actions);
}

DesktopProgram::~DesktopProgram() { stop(); }

void DesktopProgram::stop() {
    // Returns at once when no child was started or it was already stopped, so the destructor can
    // run safely after an explicit stop.
    if (pid_ <= 0) return;
    ::kill(pid_, SIGTERM);
    int status = 0;
    // Gives the child up to 50 polls 100 ms apart, about five seconds, to exit after SIGTERM.
    // waitpid with WNOHANG returns 0 while the child still runs and reaps it once it has ended.
    for (int tries = 0; tries < 50 && ::waitpid(pid_, &status, WNOHANG) == 0; ++tries)
        std::this_thread::sleep_for(std::chrono::milliseconds(100));
    // The child is still running after the grace period, so SIGKILL and a blocking wait reap it.
    if (::waitpid(pid_, &status, WNOHANG) == 0) {
        ::kill(pid_, SIGKILL);
        ::waitpid(pid_, &status, 0);
    }
    pid_ = -1;
}

Screen screenshot(const std::string& png_file) {
    Screen screen;
    // The screenshot of the root window is written to png_file first; when that fails, the empty
    // Screen signals the failure.
    if (run({"import", "-window", "root", png_file}) != 0) return screen;
    // convert writes the PNG as a binary PPM (P6) at 8 bits per channel to its stdout, which is
    // read through the pipe.
    FILE* pipe = ::popen(("convert '" + png_file + "' -depth 8 ppm:-").c_str(), "r");
    if (pipe == nullptr) return screen;
    int width = 0, height = 0, top = 0;
    // Accepts only a maximum value of 255, so each channel is one byte, and sizes from 1 to 10000
    // to bound the buffer. For example, 1920x1080 needs 1920*1080*3 = 6220800 bytes.
    if (std::fscanf(pipe, "P6 %d %d %d", &width, &height, &top) == 3 && top == 255 && width > 0 && height > 0 &&
        width <= 10000 && height <= 10000) {
        // Skips the single whitespace byte that fscanf leaves between the header's last number and
        // the pixel data.
        std::fgetc(pipe);
        std::vector<unsigned char> bytes(static_cast<std::size_t>(width) * static_cast<std::size_t>(height) * 3);
        // width and height are set only when every pixel byte arrived, so a short read also leaves
        // an empty Screen.
        if (std::fread(bytes.data(), 1, bytes.size(), pipe) == bytes.size()) {
            screen.width = width;
            screen.height = height;
            // Packs each RGB triple as 0xRRGGBB; for example, bytes 0x0B, 0x16, 0x3A give
            // 0x0B163A.
            for (std::size_t i = 0; i < bytes.size(); i += 3)
                screen.pixels.push_back(std::uint32_t{bytes[i]} << 16 | std::uint32_t{bytes[i + 1]} << 8 | bytes[i + 2]);
        }
    }
    ::pclose(pipe);
    return screen;
}

// Moves and clicks in one xdotool run; the exit code is ignored.
void click_at(int x, int y) { run({"xdotool", "mousemove", std::to_string(x), std::to_string(y), "click", "1"}); }

// xdotool search exits with 0 only when it found a matching window, so the exit code alone gives
// the answer.
bool window_shown(const std::string& title) { return run({"xdotool", "search", "--onlyvisible", "--name", title}) == 0; }

// ready is checked before the deadline test, so it is checked at least once even with a zero
// limit. A check made after sleeping past the deadline still counts as success.
bool wait_until(const std::function<bool()>& ready, std::chrono::seconds limit) {
    const auto deadline = std::chrono::steady_clock::now() + limit;
    for (;;) {
        if (ready()) return true;
        if (std::chrono::steady_clock::now() >= deadline) return false;
        std::this_thread::sleep_for(std::chrono::milliseconds(300));
    }
}

// A missing file leaves the stream failed, so the iterator range is empty and the result is an
// empty string. Binary mode keeps the bytes unchanged.
std::string file_text(const std::string& path) {
    std::ifstream in(path, std::ios::binary);
    return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}
