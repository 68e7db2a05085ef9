#include "tests/site/demo_site_process.h"

#include <fcntl.h>
#include <poll.h>
#include <signal.h>
#include <sys/prctl.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <regex>

extern char** environ;

namespace {

constexpr int start_deadline_ms = 20000;

// The first line the site prints, or what it printed before it stopped or the time ran out.
std::string first_line(int fd) {
    std::string text;
    const auto deadline = std::chrono::steady_clock::now() + std::chrono::milliseconds(start_deadline_ms);
    while (text.find('\n') == std::string::npos) {
        const auto left = std::chrono::duration_cast<std::chrono::milliseconds>(deadline - std::chrono::steady_clock::now());
        if (left.count() <= 0) break;
        pollfd p{fd, POLLIN, 0};
        if (::poll(&p, 1, static_cast<int>(left.count())) <= 0) break;
        char buffer[256];
        const ssize_t n = ::read(fd, buffer, sizeof buffer);
        if (n <= 0) break;
        text.append(buffer, static_cast<std::size_t>(n));
    }
    return text;
}

}  // namespace

DemoSiteProcess::DemoSiteProcess(const std::vector<std::string>& options) {
    int out[2];
    if (::pipe2(out, O_CLOEXEC) != 0) {
        failure_ = "no pipe";
        return;
    }
    std::vector<std::string> args = {DEMO_SITE_PROGRAM, "--port", "0"};
    args.insert(args.end(), options.begin(), options.end());
    std::vector<char*> argv;
    for (auto& arg : args) argv.push_back(arg.data());
    argv.push_back(nullptr);
    const pid_t parent = ::getpid();
    pid_ = ::fork();
    if (pid_ == 0) {
        // A test that dies without its destructors still takes the site with it: the
        // site would otherwise keep serving, and keep the test's output open.
        if (::prctl(PR_SET_PDEATHSIG, SIGTERM) != 0 || ::getppid() != parent) ::_exit(127);
        ::dup2(out[1], STDOUT_FILENO);
        ::execve(DEMO_SITE_PROGRAM, argv.data(), environ);
        ::_exit(127);
    }
    ::close(out[1]);
    if (pid_ < 0) {
        ::close(out[0]);
        failure_ = "cannot start " DEMO_SITE_PROGRAM;
        return;
    }
    const std::string line = first_line(out[0]);
    // The site keeps its standard output; it writes nothing more to it.
    ::close(out[0]);
    std::smatch match;
    if (std::regex_search(line, match, std::regex("http://127\\.0\\.0\\.1:([0-9]+)/")))
        port_ = std::stoi(match[1]);
    else
        failure_ = "the site did not say where it listens: " + line;
}

int DemoSiteProcess::stop() {
    int status = -1;
    if (pid_ > 0) {
        ::kill(pid_, SIGTERM);
        ::waitpid(pid_, &status, 0);
        pid_ = -1;
    }
    return status;
}

DemoSiteProcess::~DemoSiteProcess() { stop(); }
