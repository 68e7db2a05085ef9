#include "platform/posix/detached_start.h"

#include <fcntl.h>
#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cerrno>
#include <csignal>

extern char** environ;

namespace posix {
namespace {

// Where closing every descriptor at once is not offered, the child closes them one by
// one up to the limit on open files; past this many it would take too long.
constexpr rlim_t most_descriptors_closed = 65536;

int descriptor_limit() {
    rlimit limit{};
    if (::getrlimit(RLIMIT_NOFILE, &limit) != 0 || limit.rlim_cur == RLIM_INFINITY ||
        limit.rlim_cur > most_descriptors_closed)
        return static_cast<int>(most_descriptors_closed);
    return static_cast<int>(limit.rlim_cur);
}

}  // namespace

bool start_detached(const std::vector<std::string>& arguments) {
    if (arguments.empty()) return false;
    // Everything the new process needs is made before the fork: with other threads
    // running, the child may only make calls that are safe in a signal handler.
    std::vector<char*> argv;
    for (const std::string& argument : arguments) argv.push_back(const_cast<char*>(argument.c_str()));
    argv.push_back(nullptr);
    const int descriptors = descriptor_limit();

    const pid_t child = ::fork();
    if (child < 0) return false;
    if (child == 0) {
        // The child only forks the program and ends, so that the program is handed to
        // the system's reaper and this one is reaped at once below.
        const pid_t program = ::fork();
        if (program != 0) ::_exit(program < 0 ? 1 : 0);
        ::setsid();
        sigset_t none;
        ::sigemptyset(&none);
        ::sigprocmask(SIG_SETMASK, &none, nullptr);
        ::signal(SIGPIPE, SIG_DFL);
        // The program must not hold this one's sockets and files, such as the channel a
        // second instance talks to, nor take lines meant for its input, nor keep open
        // the output of whoever reads what this one prints.
        const int nothing = ::open("/dev/null", O_RDWR);
        if (nothing >= 0)
            for (const int standard : {STDIN_FILENO, STDOUT_FILENO, STDERR_FILENO})
                if (nothing != standard) ::dup2(nothing, standard);
        if (::close_range(3, ~0U, 0) != 0)
            for (int fd = 3; fd < descriptors; ++fd) ::close(fd);
        ::execve(argv[0], argv.data(), environ);
        ::_exit(127);
    }
    int status = 0;
    pid_t waited = 0;
    do waited = ::waitpid(child, &status, 0);
    while (waited < 0 && errno == EINTR);
    return waited == child && WIFEXITED(status) && WEXITSTATUS(status) == 0;
}

}  // namespace posix
