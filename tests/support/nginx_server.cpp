/*
 * Starts nginx as a child process from a configuration written into a fresh mkdtemp folder,
 * retrying on a new port when a launch fails. The constructor makes the folder and its www root,
 * then calls launch up to start_attempts times. Each launch picks a port, writes nginx.conf,
 * spawns nginx with the folder as its prefix, and polls until the port accepts a connection, the
 * process ends, or the deadline passes. failure_ keeps the last reason and is cleared on success;
 * pid_ is -1 whenever no launch is running. The destructor stops the process and deletes the
 * folder, logs included.
 */
#include "tests/support/nginx_server.h"

#include <arpa/inet.h>
#include <netinet/in.h>
#include <fcntl.h>
#include <signal.h>
#include <sys/prctl.h>
#include <sys/socket.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cerrno>
#include <chrono>
#include <cstdint>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <thread>

namespace {

// Each attempt may wait up to start_deadline, so a server that never answers holds the constructor
// for up to 5 × 10 = 50 seconds.
constexpr int start_attempts = 5;
constexpr auto start_deadline = std::chrono::seconds(10);

sockaddr_in loopback(int port) {
    sockaddr_in address{};
    address.sin_family = AF_INET;
    address.sin_port = htons(static_cast<std::uint16_t>(port));
    address.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
    return address;
}

// A port nobody listens on now; another process may take it before nginx does,
// which the caller notices and retries.
int free_port() {
    // Binding port 0 lets the kernel pick an unused port, which getsockname reads back; if the
    // socket, bind or getsockname fails, 0 is returned.
    const int fd = ::socket(AF_INET, SOCK_STREAM, 0);
    sockaddr_in address = loopback(0);
    socklen_t size = sizeof address;
    int port = 0;
    if (::bind(fd, reinterpret_cast<sockaddr*>(&address), size) == 0 &&
        ::getsockname(fd, reinterpret_cast<sockaddr*>(&address), &size) == 0)
        port = ntohs(address.sin_port);
    ::close(fd);
    return port;
}

bool accepts_connections(int port) {
    const int fd = ::socket(AF_INET, SOCK_STREAM, 0);
    sockaddr_in address = loopback(port);
    // Success means something listens on the port; the probe is closed at once without sending a
    // request.
    const bool ok = ::connect(fd, reinterpret_cast<sockaddr*>(&address), sizeof address) == 0;
    ::close(fd);
    return ok;
}

// Runs argv[0] (looked up on PATH when it names no folder) as posix_spawnp does: -1 when
// it cannot be run. The server is stopped when the thread that started it ends, so that
// a test that dies, however it dies, leaves no server behind.
pid_t spawn_bound_to_this_thread(char* const argv[]) {
    // The pipe is close-on-exec, so a successful execvp closes the child's write end and the
    // parent reads end of file; a failed exec writes errno into the pipe first.
    int exec_error[2];
    if (::pipe2(exec_error, O_CLOEXEC) != 0) return -1;
    // Taken before fork so the child can compare it with getppid after arming the death signal.
    const pid_t parent = ::getpid();
    const pid_t child = ::fork();
    if (child == 0) {
        ::close(exec_error[0]);
        // The parent may have died before the child asked to follow it.
        if (::prctl(PR_SET_PDEATHSIG, SIGTERM) != 0 || ::getppid() != parent) ::_exit(127);
        ::execvp(argv[0], argv);
        // errno is copied to a local so its address can be written to the pipe.
        const int error = errno;
        [[maybe_unused]] const ssize_t written = ::write(exec_error[1], &error, sizeof error);
        ::_exit(127);
    }
    ::close(exec_error[1]);
    // fork failed; the write end is already closed, so only the read end remains.
    if (child < 0) {
        ::close(exec_error[0]);
        return -1;
    }
    // The pipe closes unread when the program has been run.
    int error = 0;
    ssize_t got = 0;
    // Retried on EINTR so a signal is not mistaken for a failed exec; any other read result except
    // 0 counts as failure.
    do got = ::read(exec_error[0], &error, sizeof error);
    while (got < 0 && errno == EINTR);
    ::close(exec_error[0]);
    // End of file without data means the exec succeeded; otherwise the child, which has exited
    // with 127, is reaped so it leaves no zombie.
    if (got == 0) return child;
    ::waitpid(child, nullptr, 0);
    return -1;
}

std::string nginx_program() {
    // The usual install folders are tried first because PATH may not include sbin folders.
    for (const char* candidate : {"/usr/sbin/nginx", "/usr/local/sbin/nginx"})
        if (::access(candidate, X_OK) == 0) return candidate;
    return "nginx";
}

std::string configuration(int port, const std::string& server_directives) {
    // With master_process and daemon off, nginx stays the one spawned process, so pid_ is the
    // server itself. Relative paths (pid, logs, temp folders, root www) resolve against the -p
    // prefix, so everything stays in the test's folder.
    return "master_process off;\n"
           "daemon off;\n"
           "worker_processes 1;\n"
           "pid nginx.pid;\n"
           "error_log error.log;\n"
           "events { worker_connections 64; }\n"
           "http {\n"
           "  log_format fixture '$request_uri $status $bytes_sent $http_cache_control $request_completion';\n"
           "  access_log access.log fixture;\n"
           "  client_body_temp_path tmp_body;\n"
           "  proxy_temp_path tmp_proxy;\n"
           "  fastcgi_temp_path tmp_fastcgi;\n"
           "  uwsgi_temp_path tmp_uwsgi;\n"
           "  scgi_temp_path tmp_scgi;\n"
           "  types { application/x-shockwave-flash swf; text/plain txt; }\n"
           "  default_type application/octet-stream;\n"
           "  sendfile on;\n"
           "  server {\n"
           "    listen 127.0.0.1:" +
           std::to_string(port) +
           ";\n"
           "    root www;\n" +
           server_directives +
           "\n  }\n"
           "}\n";
}

}  // namespace

NginxServer::NginxServer(const std::string& server_directives) {
    // mkdtemp rewrites the XXXXXX in place, so the string's own buffer is passed.
    std::string pattern = (std::filesystem::temp_directory_path() / "nginx-fixture-XXXXXX").string();
    if (::mkdtemp(pattern.data()) == nullptr) {
        failure_ = "cannot create a temporary folder";
        return;
    }
    folder_ = pattern;
    www_ = folder_ + "/www";
    std::filesystem::create_directory(www_);
    // When every attempt fails, failure_ holds the last attempt's reason.
    for (int attempt = 0; attempt < start_attempts; ++attempt)
        if (launch(server_directives)) return;
}

bool NginxServer::launch(const std::string& server_directives) {
    // A new port on each attempt, since another process may have taken the previous one before
    // nginx bound it.
    port_ = free_port();
    std::ofstream(folder_ + "/nginx.conf") << configuration(port_, server_directives);
    const std::string program = nginx_program();
    const std::string error_log = folder_ + "/error.log";
    const std::string prefix = folder_ + "/";
    // -e sets the error log before nginx.conf is read; -p makes the folder the prefix that -c and
    // the configuration's relative paths use.
    std::vector<std::string> args = {program, "-e", error_log, "-p", prefix, "-c", "nginx.conf"};
    std::vector<char*> argv;
    // The pointers refer to the strings in args, which must outlive the spawn call.
    for (auto& arg : args) argv.push_back(arg.data());
    argv.push_back(nullptr);
    pid_ = spawn_bound_to_this_thread(argv.data());
    if (pid_ < 0) {
        failure_ = "cannot start nginx; is it installed?";
        return false;
    }
    const auto deadline = std::chrono::steady_clock::now() + start_deadline;
    while (std::chrono::steady_clock::now() < deadline) {
        if (accepts_connections(port_)) {
            failure_.clear();
            return true;
        }
        int status = 0;
        // Checked after each failed probe, so an nginx that quits at once, for example because its
        // port is taken, is reported with its error log and the next attempt can start.
        if (::waitpid(pid_, &status, WNOHANG) == pid_) {
            pid_ = -1;
            std::ifstream log(error_log);
            failure_ = "nginx ended at start: " + std::string(std::istreambuf_iterator<char>(log), {});
            return false;
        }
        std::this_thread::sleep_for(std::chrono::milliseconds(20));
    }
    ::kill(pid_, SIGTERM);
    ::waitpid(pid_, nullptr, 0);
    pid_ = -1;
    failure_ = "nginx did not answer on port " + std::to_string(port_);
    return false;
}

NginxServer::~NginxServer() {
    if (pid_ > 0) {
        ::kill(pid_, SIGTERM);
        ::waitpid(pid_, nullptr, 0);
    }
    std::error_code ignored;
    // folder_ is empty only when mkdtemp failed, and then nothing is removed.
    if (!folder_.empty()) std::filesystem::remove_all(folder_, ignored);
}

std::string NginxServer::url(const std::string& path) const {
    return "http://127.0.0.1:" + std::to_string(port_) + path;
}

// Read from the file on every call; a missing log yields an empty vector.
std::vector<std::string> NginxServer::access_log() const {
    std::ifstream log(folder_ + "/access.log");
    std::vector<std::string> lines;
    for (std::string line; std::getline(log, line);) lines.push_back(line);
    return lines;
}
