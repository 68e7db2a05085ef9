#include "platform/posix/proc_processes.h"

#include <fcntl.h>
#include <poll.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <climits>
#include <filesystem>

#include <gtest/gtest.h>

#include "tests/posix/stand_in_programs.h"

extern char** environ;

namespace {

using posix::ProcTable;

TEST(ProcessName, TheLinksTargetThenTheCommandLineThenTheKernelsName) {
    using namespace std::string_literals;
    struct Case {
        std::string exe, cmdline, comm, name, path;
    };
    const Case cases[] = {
        {"/opt/qvod/QvodTerminal.exe", "sleep\0"s "30\0"s, "QvodTerminal.ex\n", "QvodTerminal.exe",
         "/opt/qvod/QvodTerminal.exe"},
        {"/opt/qvod/QvodPlayer.exe (deleted)", "", "QvodPlayer.exe\n", "QvodPlayer.exe", "/opt/qvod/QvodPlayer.exe"},
        {"/opt/my dir/a b", "", "", "a b", "/opt/my dir/a b"},
        {"", "/usr/sbin/QvodTerminal.exe\0"s "-d\0"s, "QvodTerminal.ex\n", "QvodTerminal.exe", ""},
        {"", "nginx: master process\0"s, "nginx\n", "nginx: master process", ""},
        {"", "", "kthreadd\n", "kthreadd", ""},
        {"", "", "", "", ""},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(posix::process_name(c.exe, c.cmdline, c.comm), c.name) << c.exe << "|" << c.cmdline;
        EXPECT_EQ(posix::executable_path(c.exe), c.path) << c.exe;
    }
}

// Copies of sleep under the player's names, started by the test itself so that it can
// see how each one ended.
class RunningCopies : public ::testing::Test {
protected:
    pid_t run_copy(const std::string& name) {
        const std::string path = programs.folder / name;
        std::filesystem::copy_file("/bin/sleep", path);
        std::filesystem::permissions(path, std::filesystem::perms::owner_all);
        // argv[0] differs from the file's name: the name must come from the file.
        char* argv[] = {const_cast<char*>("sleeper"), const_cast<char*>("60"), nullptr};
        pid_t pid = 0;
        EXPECT_EQ(::posix_spawn(&pid, path.c_str(), nullptr, nullptr, argv, environ), 0);
        return pid;
    }
    static const ProcessInfo* find(const std::vector<ProcessInfo>& list, pid_t pid) {
        const auto it = std::find_if(list.begin(), list.end(), [pid](const ProcessInfo& p) { return p.pid == pid; });
        return it == list.end() ? nullptr : &*it;
    }

    StandInPrograms programs;
    ProcTable table;
};

TEST_F(RunningCopies, AreListedByTheirWholeFileNameAndPathInOrderOfTheirIds) {
    const pid_t player = run_copy("QvodPlayer.exe");
    const pid_t terminal = run_copy("QvodTerminal.exe");
    const std::string folder = std::filesystem::canonical(programs.folder.path());

    const std::vector<ProcessInfo> list = table.list();
    const ProcessInfo* listed_player = find(list, player);
    const ProcessInfo* listed_terminal = find(list, terminal);
    ASSERT_NE(listed_player, nullptr);
    ASSERT_NE(listed_terminal, nullptr);
    EXPECT_EQ(listed_player->name, "QvodPlayer.exe");
    EXPECT_EQ(listed_player->path, folder + "/QvodPlayer.exe");
    EXPECT_EQ(listed_terminal->name, "QvodTerminal.exe");
    EXPECT_EQ(listed_terminal->path, folder + "/QvodTerminal.exe");
    EXPECT_NE(find(list, ::getpid()), nullptr);
    EXPECT_TRUE(std::is_sorted(list.begin(), list.end(),
                               [](const ProcessInfo& a, const ProcessInfo& b) { return a.pid <= b.pid; }));
}

TEST_F(RunningCopies, AnEndedOneIsKilledAndNoLongerListedThoughNotYetReaped) {
    const pid_t player = run_copy("QvodPlayer.exe");
    const pid_t terminal = run_copy("QvodTerminal.exe");
    ASSERT_TRUE(table.end(player));

    const std::vector<ProcessInfo> list = table.list();
    EXPECT_EQ(find(list, player), nullptr);
    EXPECT_NE(find(list, terminal), nullptr) << "only the one asked for ends";
    int status = 0;
    ASSERT_EQ(::waitpid(player, &status, 0), player);
    EXPECT_TRUE(WIFSIGNALED(status) && WTERMSIG(status) == SIGKILL);
    EXPECT_FALSE(table.end(player)) << "a reaped process is no more";
    EXPECT_FALSE(table.end(INT_MAX));
}

// Runs what in a process of its own session and user, so that a fault that signals a
// whole group or ends what it must not stays inside; its exit status, or -1 when it was
// killed.
template <typename What>
int in_own_session(What what) {
    const pid_t child = ::fork();
    if (child == 0) {
        ::setsid();
        ::_exit(what());
    }
    int status = 0;
    ::waitpid(child, &status, 0);
    return WIFEXITED(status) ? WEXITSTATUS(status) : -1;
}

TEST_F(RunningCopies, IdsThatNameAGroupOrAnotherUsersProcessAreNotEnded) {
    EXPECT_EQ(in_own_session([] { return ProcTable().end(0) ? 1 : 0; }), 0);
    const pid_t player = run_copy("QvodPlayer.exe");
    // As root the child gives up its rights; otherwise the first process is root's.
    const pid_t target = ::getuid() == 0 ? player : 1;
    EXPECT_EQ(in_own_session([target] {
                  if (::getuid() == 0 && ::setuid(65534) != 0) return 2;
                  return ProcTable().end(target) ? 1 : 0;
              }),
              0);
    EXPECT_NE(find(table.list(), player), nullptr);
}

// Reads from fd until every writer has closed it: false when one still holds it after
// ten seconds.
bool reaches_end(int fd) {
    char chunk[256];
    for (;;) {
        pollfd ready{fd, POLLIN, 0};
        if (::poll(&ready, 1, 10000) <= 0) return false;
        const ssize_t got = ::read(fd, chunk, sizeof chunk);
        if (got == 0) return true;
        if (got < 0 && errno != EINTR) return false;
    }
}

// The started program waits for the test's word, then records its arguments, what its
// input and output are and whether a descriptor the test holds open reached it. The
// test's own output is a pipe meanwhile, as when a caller reads what play prints.
TEST(ProcTableStart, RunsTheProgramWithItsCommandLineSplitAndLeavesNothingBehind) {
    StandInPrograms programs;
    const std::string qvod = programs.folder / "Qvod Player/";
    std::filesystem::create_directory(qvod);
    const std::string record = programs.folder / "record";
    const std::string go = programs.folder / "go";
    {
        std::ofstream script(qvod + "QvodTerminal.exe");
        script << "#!/bin/sh\nout=$(readlink /proc/$$/fd/1); err=$(readlink /proc/$$/fd/2)\n"
                  "while [ ! -e '" << go << "' ]; do sleep 0.05; done\n"
                  "{ echo $$; for a in \"$@\"; do printf '%s\\n' \"$a\"; done; readlink /proc/$$/fd/0; "
                  "echo \"$out\"; echo \"$err\"; "
                  "if [ -e /proc/$$/fd/$OPEN_FD ]; then echo fd-inherited; else echo fd-closed; fi; } > '"
               << record << ".part'\n/bin/mv '" << record << ".part' '" << record << "'\n";
    }
    ::chmod((qvod + "QvodTerminal.exe").c_str(), 0700);
    ::setenv("PATH", "/usr/bin:/bin", 1);
    const int open_fd = ::open("/dev/zero", O_RDONLY);
    ASSERT_GE(open_fd, 3);
    ::setenv("OPEN_FD", std::to_string(open_fd).c_str(), 1);
    int output[2];
    ASSERT_EQ(::pipe2(output, O_CLOEXEC), 0);
    const int saved_out = ::dup(STDOUT_FILENO), saved_err = ::dup(STDERR_FILENO);
    ::dup2(output[1], STDOUT_FILENO);
    ::dup2(output[1], STDERR_FILENO);
    ::close(output[1]);

    ProcTable().start(qvod + "QvodTerminal.exe", "/s \"C:\\Program Files\\x.dll\" a\"b c\"d \"\"", true);
    ::dup2(saved_out, STDOUT_FILENO);
    ::dup2(saved_err, STDERR_FILENO);
    ::close(saved_out);
    ::close(saved_err);
    EXPECT_TRUE(reaches_end(output[0])) << "the program holds the caller's output";
    ::close(output[0]);
    EXPECT_FALSE(std::filesystem::exists(record)) << "the program ended before its output was looked at";
    std::ofstream{go};
    const auto arguments = StandInPrograms::arguments_in(record);
    ::close(open_fd);
    ::unsetenv("OPEN_FD");
    ASSERT_TRUE(arguments);
    EXPECT_EQ(*arguments, (std::vector<std::string>{"/s", "C:\\Program Files\\x.dll", "ab cd", "", "/dev/null",
                                                    "/dev/null", "/dev/null", "fd-closed"}));
    // The program, handed to the test as the reaper, was reaped when it had run; a process
    // between the two that start() did not reap would be left.
    EXPECT_EQ(own_children(), std::vector<pid_t>{});
}

TEST(ProcTableStart, FindsABareNameOnPathAndIgnoresOneThatIsNowhere) {
    StandInPrograms programs;
    programs.add("updater");
    ProcTable table;
    table.start("nowhere", "x", false);
    table.start(programs.folder / "missing/updater", "x", false);
    table.start("updater", "--now", false);
    EXPECT_EQ(programs.arguments("updater"), std::vector<std::string>{"--now"});
    EXPECT_EQ(own_children(), std::vector<pid_t>{});
}

}  // namespace
