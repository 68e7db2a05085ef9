/*
 * Starts a program in headless play mode with a runtime folder of its own, feeds it a script on
 * standard input and collects its standard output and standard error together until the pipe ends
 * or the time limit passes. run_play builds argv and an edited copy of the environment with
 * environment_with and pointers, spawns the program with pipe ends duplicated onto its standard
 * streams, writes the whole script, then reads with read_all and splits the text with split_lines.
 * A run past its limit, or one whose script could not be fully written, is killed, and a child
 * that was started is waited for on every path.
 */
#include "tests/real_site/play_run.h"

#include <fcntl.h>
#include <poll.h>
#include <signal.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

extern char** environ;

namespace {

using Clock = std::chrono::steady_clock;

// The environment of this process with XDG_RUNTIME_DIR replaced.
std::vector<std::string> environment_with(const std::string& runtime_folder) {
    // The replacement comes first and any inherited XDG_RUNTIME_DIR is dropped, so the program
    // sees only the test's folder.
    std::vector<std::string> env = {"XDG_RUNTIME_DIR=" + runtime_folder};
    for (char** entry = environ; *entry; ++entry)
        if (std::string(*entry).rfind("XDG_RUNTIME_DIR=", 0) != 0) env.emplace_back(*entry);
    return env;
}

// The pointers point into the strings' own buffers, so texts must outlive the result and stay
// unchanged while it is used.
std::vector<char*> pointers(std::vector<std::string>& texts) {
    std::vector<char*> out;
    for (auto& text : texts) out.push_back(text.data());
    out.push_back(nullptr);
    return out;
}

// Everything fd gives until it ends or the deadline passes; false when the deadline passed.
bool read_all(int fd, Clock::time_point deadline, std::string& text) {
    for (;;) {
        const auto left = std::chrono::duration_cast<std::chrono::milliseconds>(deadline - Clock::now());
        if (left.count() <= 0) return false;
        pollfd ready{fd, POLLIN, 0};
        // A poll that times out or is interrupted goes round again, and the deadline check above
        // then decides.
        if (::poll(&ready, 1, static_cast<int>(left.count())) <= 0) continue;
        char chunk[4096];
        const ssize_t got = ::read(fd, chunk, sizeof chunk);
        // End of input, once every writer has closed, ends the read, and a read error is taken as
        // the end too.
        if (got <= 0) return true;
        text.append(chunk, static_cast<std::size_t>(got));
    }
}

// A trailing newline makes no empty last line, while text after the last newline becomes a line of
// its own: "a\nb" and "a\nb\n" both give {"a", "b"}.
std::vector<std::string> split_lines(const std::string& text) {
    std::vector<std::string> lines;
    std::size_t start = 0;
    for (std::size_t end; (end = text.find('\n', start)) != std::string::npos; start = end + 1)
        lines.push_back(text.substr(start, end - start));
    if (start < text.size()) lines.push_back(text.substr(start));
    return lines;
}

}  // namespace

PlayResult run_play(const std::string& program, const std::string& program_dir, const std::string& site,
                    const std::string& runtime_folder, const std::string& script, std::chrono::seconds limit) {
    PlayResult result;
    int in[2], out[2];
    // O_CLOEXEC keeps the parent's pipe ends out of the child; only the dup2 copies reach it, and
    // without this a child holding in[1] would never see the end of its input.
    if (::pipe2(in, O_CLOEXEC) != 0) return result;
    if (::pipe2(out, O_CLOEXEC) != 0) {
        ::close(in[0]);
        ::close(in[1]);
        // With no pipe there is no child; the result keeps status -1 and no lines.
        return result;
    }
    std::vector<std::string> args = {program, "--headless", "--real-services", "--program-dir", program_dir,
                                     "--site", site};
    std::vector<std::string> env = environment_with(runtime_folder);
    const auto argv = pointers(args), envp = pointers(env);
    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    posix_spawn_file_actions_adddup2(&actions, in[0], STDIN_FILENO);
    posix_spawn_file_actions_adddup2(&actions, out[1], STDOUT_FILENO);
    // Standard output and standard error share one pipe, so messages come back in the order they
    // were written.
    posix_spawn_file_actions_adddup2(&actions, out[1], STDERR_FILENO);
    pid_t pid = -1;
    const int spawned = ::posix_spawn(&pid, program.c_str(), &actions, nullptr, argv.data(), envp.data());
    posix_spawn_file_actions_destroy(&actions);
    ::close(in[0]);
    ::close(out[1]);
    // The parent's copy of out[1] is already closed here; if it stayed open, read_all could never
    // see the end.
    if (spawned != 0) {
        ::close(in[1]);
        ::close(out[0]);
        // A failed start is reported as a line, and the status stays -1.
        result.lines = {"cannot start " + program};
        return result;
    }
    // A script is far smaller than the pipe, so the whole of it goes in before any reading.
    const ssize_t written = ::write(in[1], script.data(), script.size());
    ::close(in[1]);
    std::string text;
    // A short write skips reading and counts as not ended, so the program is killed.
    const bool ended = written == static_cast<ssize_t>(script.size()) && read_all(out[0], Clock::now() + limit, text);
    ::close(out[0]);
    if (!ended) {
        ::kill(pid, SIGKILL);
        result.timed_out = true;
    }
    int status = 0;
    ::waitpid(pid, &status, 0);
    // A run killed for its time limit ends by SIGKILL, 9, so its status is 137.
    result.status = WIFEXITED(status) ? WEXITSTATUS(status) : 128 + WTERMSIG(status);
    result.lines = split_lines(text);
    return result;
}
