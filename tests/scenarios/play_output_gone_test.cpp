// `play` whose output nobody reads any more goes on and ends as it would have: writing
// to a reader that has gone, its output or a site's connection, does not kill it.
#include <fcntl.h>
#include <gtest/gtest.h>
#include <sys/wait.h>
#include <unistd.h>

#include <csignal>
#include <string>

#include "tests/support/temp_folder.h"

namespace {

// The exit status of play run over script, its output and errors on a pipe whose reader
// has already gone; 128 + the signal when one ended it.
int run_unread(const char* play, const std::string& program_dir, const std::string& script) {
    int commands[2], output[2];
    if (::pipe2(commands, O_CLOEXEC) != 0 || ::pipe2(output, O_CLOEXEC) != 0) return -1;
    ::close(output[0]);
    const pid_t child = ::fork();
    if (child == 0) {
        ::dup2(commands[0], STDIN_FILENO);
        ::dup2(output[1], STDOUT_FILENO);
        ::dup2(output[1], STDERR_FILENO);
        ::execl(play, play, "--headless", "--program-dir", program_dir.c_str(), static_cast<char*>(nullptr));
        ::_exit(127);
    }
    ::close(commands[0]);
    ::close(output[1]);
    // The test itself must not die writing commands to a play that ended early.
    const auto previous = std::signal(SIGPIPE, SIG_IGN);
    [[maybe_unused]] const ssize_t written = ::write(commands[1], script.data(), script.size());
    ::close(commands[1]);
    std::signal(SIGPIPE, previous);
    int status = 0;
    if (child < 0 || ::waitpid(child, &status, 0) != child) return -1;
    return WIFEXITED(status) ? WEXITSTATUS(status) : 128 + WTERMSIG(status);
}

TEST(PlayOutputGone, ACommandThatCannotBeDoneStillEndsWithItsStatus) {
    for (const char* play : {VIDEOBOX_PLAY, GAMEBOX_PLAY}) {
        SCOPED_TRACE(play);
        TempFolder program_dir;
        EXPECT_EQ(run_unread(play, program_dir.path(), "no-such-command\n"), 2);
    }
}

}  // namespace
