// Two video boxes started at the same instant on one program folder, each with a file
// to play: exactly one keeps running, and it plays the other's file too. A box killed
// while it runs does not stop the next one from starting.
//
// Each box runs on the real process table: its settings are written first so that its
// start-up step leaves the player's processes alone, whoever else's they are.
#include <fcntl.h>
#include <gtest/gtest.h>
#include <netinet/in.h>
#include <poll.h>
#include <signal.h>
#include <sys/socket.h>
#include <sys/wait.h>
#include <unistd.h>

#include <array>
#include <chrono>
#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "tests/support/temp_folder.h"

extern char** environ;

namespace {

using namespace std::chrono_literals;
using Clock = std::chrono::steady_clock;

// A loopback address that nobody listens on, so the site refuses at once.
std::string closed_site() {
    const int fd = ::socket(AF_INET, SOCK_STREAM, 0);
    sockaddr_in address{};
    address.sin_family = AF_INET;
    address.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
    socklen_t size = sizeof address;
    ::bind(fd, reinterpret_cast<sockaddr*>(&address), sizeof address);
    ::getsockname(fd, reinterpret_cast<sockaddr*>(&address), &size);
    ::close(fd);
    return "http://127.0.0.1:" + std::to_string(ntohs(address.sin_port)) + "/video/";
}

// The video box's `play --headless --real-services` with its commands on a pipe and its
// output, errors included, read line by line. Given a barrier pipe, it waits until
// every write end is closed before it runs, so that several start at the same instant.
class Play {
public:
    Play(const std::string& program_dir, const std::string& runtime_dir, const std::string& site,
         const int* barrier = nullptr) {
        // Ticked "do not start the player at program start": the start-up step then
        // neither ends the player's processes on this machine nor starts its helper.
        std::ofstream(program_dir + "/config.dll", std::ios::binary) << "[S_q]\r\nqvodqi=1\r\n";
        std::vector<std::string> env = {"XDG_RUNTIME_DIR=" + runtime_dir};
        for (char** entry = environ; *entry; ++entry)
            if (std::string(*entry).rfind("XDG_RUNTIME_DIR=", 0) != 0) env.emplace_back(*entry);
        const std::vector<std::string> args = {VIDEOBOX_PLAY, "--headless", "--real-services", "--program-dir",
                                               program_dir, "--site", site};
        std::vector<char*> argv, envp;
        for (const auto& arg : args) argv.push_back(const_cast<char*>(arg.c_str()));
        for (const auto& entry : env) envp.push_back(const_cast<char*>(entry.c_str()));
        argv.push_back(nullptr);
        envp.push_back(nullptr);
        int in[2], out[2];
        if (::pipe2(in, O_CLOEXEC) != 0 || ::pipe2(out, O_CLOEXEC) != 0) throw std::runtime_error("pipe failed");
        pid_ = ::fork();
        if (pid_ == 0) {
            ::dup2(in[0], 0);
            ::dup2(out[1], 1);
            ::dup2(out[1], 2);
            char go = 0;
            if (barrier && (::close(barrier[1]) != 0 || ::read(barrier[0], &go, 1) < 0)) ::_exit(127);
            ::execve(argv[0], argv.data(), envp.data());
            ::_exit(127);
        }
        ::close(in[0]);
        ::close(out[1]);
        in_ = in[1];
        out_ = out[0];
    }
    ~Play() {
        close_input();
        if (out_ >= 0) ::close(out_);
        if (pid_ > 0) {
            ::kill(pid_, SIGKILL);
            ::waitpid(pid_, nullptr, 0);
        }
    }
    Play(const Play&) = delete;
    Play& operator=(const Play&) = delete;

    void write(const std::string& commands) {
        [[maybe_unused]] const ssize_t written = ::write(in_, commands.data(), commands.size());
    }
    void close_input() {
        if (in_ >= 0) ::close(in_);
        in_ = -1;
    }
    // The next line of output, or nothing when none came within timeout.
    std::optional<std::string> line(std::chrono::milliseconds timeout) {
        const auto deadline = Clock::now() + timeout;
        for (;;) {
            if (const auto end = buffer_.find('\n'); end != std::string::npos) {
                std::string text = buffer_.substr(0, end);
                buffer_.erase(0, end + 1);
                return text;
            }
            const auto left = std::chrono::duration_cast<std::chrono::milliseconds>(deadline - Clock::now());
            pollfd ready{out_, POLLIN, 0};
            if (left.count() < 0 || ::poll(&ready, 1, static_cast<int>(left.count())) <= 0) return std::nullopt;
            char chunk[4096];
            const ssize_t got = ::read(out_, chunk, sizeof chunk);
            if (got <= 0) return std::nullopt;
            buffer_.append(chunk, static_cast<std::size_t>(got));
        }
    }
    // The rest of the output once input has ended, and the exit status.
    std::pair<std::vector<std::string>, int> finish() {
        close_input();
        std::vector<std::string> rest;
        while (auto text = line(20s)) rest.push_back(*text);
        int status = 0;
        ::waitpid(pid_, &status, 0);
        pid_ = -1;
        return {rest, WIFEXITED(status) ? WEXITSTATUS(status) : 128 + WTERMSIG(status)};
    }
    void kill() {
        ::kill(pid_, SIGKILL);
        ::waitpid(pid_, nullptr, 0);
        pid_ = -1;
    }

private:
    pid_t pid_ = -1;
    int in_ = -1;
    int out_ = -1;
    std::string buffer_;
};

constexpr const char* running = "BA1 loaded=1 visible=1";
constexpr const char* ended = "BA1 loaded=0";

bool starts_with(const std::optional<std::string>& line, const std::string& prefix) {
    return line && line->rfind(prefix, 0) == 0;
}

TEST(InstanceRace, OfTwoStartedAtOnceOneRunsAndPlaysTheOthersFile) {
    const std::string site = closed_site();
    const std::array<std::string, 2> files = {"a1.mp4", "b1.mp4"};
    const auto path_of = [](const std::string& file) { return "/films/" + file; };
    for (int round = 0; round < 100; ++round) {
        SCOPED_TRACE("round " + std::to_string(round));
        TempFolder program_dir, runtime_dir;
        int barrier[2];
        ASSERT_EQ(::pipe2(barrier, O_CLOEXEC), 0);
        std::array<std::unique_ptr<Play>, 2> plays;
        for (std::size_t i = 0; i < 2; ++i) {
            plays[i] = std::make_unique<Play>(program_dir.path(), runtime_dir.path(), site, barrier);
            plays[i]->write("start " + path_of(files[i]) + "\nform BA1\n");
        }
        ::close(barrier[0]);
        ::close(barrier[1]);

        // The one that runs prints its window at once; the other's start returns only
        // once the running one has handled its command line, which takes the running
        // one's loop to turn: it does, a few milliseconds at a time.
        std::array<std::optional<std::string>, 2> shown;
        const auto deadline = Clock::now() + 20s;
        while ((!shown[0] || !shown[1]) && Clock::now() < deadline) {
            for (std::size_t i = 0; i < 2; ++i)
                if (!shown[i]) shown[i] = plays[i]->line(10ms);
            for (std::size_t i = 0; i < 2; ++i)
                if (starts_with(shown[i], running) && !shown[1 - i]) plays[i]->write("tick 10\n");
        }
        ASSERT_TRUE(shown[0] && shown[1]) << shown[0].value_or("(nothing)") << " / " << shown[1].value_or("(nothing)");
        const bool first_runs = starts_with(shown[0], running);
        const std::size_t survivor = first_runs ? 0 : 1, loser = 1 - survivor;
        ASSERT_TRUE(starts_with(shown[survivor], running)) << *shown[survivor];
        ASSERT_EQ(*shown[loser], ended);

        const auto [loser_rest, loser_status] = plays[loser]->finish();
        EXPECT_TRUE(loser_rest.empty()) << loser_rest.front();
        EXPECT_EQ(loser_status, 0);
        plays[survivor]->write("file date_f.dat\n");
        const auto [rest, status] = plays[survivor]->finish();
        EXPECT_EQ(status, 0);
        // The local-files list, newest first: the other's file, then its own.
        const std::vector<std::string> expected = {files[loser] + "|" + path_of(files[loser]) + "|0\\r\\n",
                                                   files[survivor] + "|" + path_of(files[survivor]) + "|0\\r\\n"};
        ASSERT_EQ(rest, expected);
    }
}

TEST(InstanceRace, AProgramKilledWhileRunningDoesNotStopTheNextStart) {
    const std::string site = closed_site();
    TempFolder program_dir, runtime_dir;
    Play killed(program_dir.path(), runtime_dir.path(), site);
    killed.write("start /films/a1.mp4\nform BA1\n");
    ASSERT_TRUE(starts_with(killed.line(20s), running));
    killed.kill();

    Play next(program_dir.path(), runtime_dir.path(), site);
    next.write("start /films/b1.mp4\nform BA1\n");
    ASSERT_TRUE(starts_with(next.line(20s), running));
    // The next one is the running one now: a third start hands its file over to it.
    Play third(program_dir.path(), runtime_dir.path(), site);
    third.write("start /films/c1.mp4\nform BA1\n");
    std::optional<std::string> shown;
    for (const auto deadline = Clock::now() + 20s; !shown && Clock::now() < deadline;) {
        next.write("tick 10\n");
        shown = third.line(10ms);
    }
    ASSERT_EQ(shown.value_or("(nothing)"), ended);
    const auto [third_rest, third_status] = third.finish();
    EXPECT_TRUE(third_rest.empty()) << third_rest.front();
    EXPECT_EQ(third_status, 0);
    next.write("file date_f.dat\n");
    const auto [rest, status] = next.finish();
    EXPECT_EQ(status, 0);
    // Newest first, down to the file of the killed one.
    const std::vector<std::string> expected = {"c1.mp4|/films/c1.mp4|0\\r\\n", "b1.mp4|/films/b1.mp4|0\\r\\n",
                                               "a1.mp4|/films/a1.mp4|0\\r\\n"};
    EXPECT_EQ(rest, expected);
}

// Without a runtime folder of the user's own the boxes cannot meet: each start runs on
// its own, and says so.
TEST(InstanceRace, AStartWithoutAPrivateRuntimeFolderSaysTheChannelIsUnavailableAndRuns) {
    TempFolder program_dir, runtime_dir;
    std::filesystem::permissions(runtime_dir.path(), std::filesystem::perms::owner_all |
                                                         std::filesystem::perms::group_read |
                                                         std::filesystem::perms::group_exec);
    Play play(program_dir.path(), runtime_dir.path(), closed_site());
    play.write("start /films/a1.mp4\nform BA1\n");
    EXPECT_EQ(play.line(20s).value_or("(nothing)"),
              "play: the single-instance channel is unavailable: " + runtime_dir.path() +
                  " (XDG_RUNTIME_DIR) is not a folder of this user's that no one else may enter");
    EXPECT_TRUE(starts_with(play.line(20s), running));
    const auto [rest, status] = play.finish();
    EXPECT_TRUE(rest.empty()) << rest.front();
    EXPECT_EQ(status, 0);
}

}  // namespace
