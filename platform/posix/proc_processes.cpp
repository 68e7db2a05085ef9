#include "platform/posix/proc_processes.h"

#include <dirent.h>
#include <poll.h>
#include <signal.h>
#include <sys/syscall.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <charconv>
#include <limits.h>
#include <sstream>

#include "platform/files.h"
#include "platform/posix/command_line_words.h"
#include "platform/posix/detached_start.h"
#include "platform/posix/program_search.h"

namespace posix {
namespace {

constexpr std::string_view deleted_mark = " (deleted)";
// How long end() waits for the process to be gone; the caller's window waits as long.
constexpr int end_wait_ms = 200;

std::string_view base_name(std::string_view path) {
    const std::size_t slash = path.rfind('/');
    return slash == std::string_view::npos ? path : path.substr(slash + 1);
}

std::string proc_file(int pid, const char* name) { return "/proc/" + std::to_string(pid) + "/" + name; }

std::string read_link(const std::string& path) {
    char target[PATH_MAX];
    const ssize_t size = ::readlink(path.c_str(), target, sizeof target);
    // A target that fills the buffer may have been cut short; it counts as unreadable.
    if (size <= 0 || static_cast<std::size_t>(size) >= sizeof target) return {};
    return std::string(target, static_cast<std::size_t>(size));
}

// The fields of the process's stat line after its name, which may hold any character,
// even ")": the state letter first, the start time twentieth. Empty when it is gone.
std::vector<std::string> stat_fields(int pid) {
    const std::string stat = files::read(proc_file(pid, "stat")).value_or("");
    const std::size_t name_end = stat.rfind(')');
    if (name_end == std::string::npos) return {};
    std::istringstream rest(stat.substr(name_end + 1));
    std::vector<std::string> fields;
    for (std::string field; rest >> field;) fields.push_back(std::move(field));
    return fields;
}

constexpr std::size_t state_field = 0;
constexpr std::size_t start_time_field = 19;

std::string stat_field(const std::vector<std::string>& fields, std::size_t index) {
    return index < fields.size() ? fields[index] : std::string();
}

char process_state(const std::vector<std::string>& fields) {
    const std::string state = stat_field(fields, state_field);
    return state.empty() ? 0 : state[0];
}

// Called directly: not every C library of the systems this runs on offers them.
int pidfd_open(int pid) { return static_cast<int>(::syscall(SYS_pidfd_open, pid, 0)); }
bool pidfd_kill(int handle) { return ::syscall(SYS_pidfd_send_signal, handle, SIGKILL, nullptr, 0) == 0; }

bool has_ended(char state) { return state == 0 || state == 'Z' || state == 'X' || state == 'x'; }

std::vector<int> process_ids() {
    std::vector<int> pids;
    DIR* proc = ::opendir("/proc");
    if (!proc) return pids;
    while (const dirent* entry = ::readdir(proc)) {
        const std::string_view name(entry->d_name);
        int pid = 0;
        const auto [end, error] = std::from_chars(name.data(), name.data() + name.size(), pid);
        if (error == std::errc() && end == name.data() + name.size() && pid > 0) pids.push_back(pid);
    }
    ::closedir(proc);
    std::sort(pids.begin(), pids.end());
    return pids;
}

}  // namespace

std::string process_name(std::string_view exe_target, std::string_view cmdline, std::string_view comm) {
    if (!exe_target.empty()) return std::string(base_name(executable_path(exe_target)));
    const std::string_view first = cmdline.substr(0, cmdline.find('\0'));
    if (!first.empty()) return std::string(base_name(first));
    if (!comm.empty() && comm.back() == '\n') comm.remove_suffix(1);
    return std::string(comm);
}

std::string executable_path(std::string_view exe_target) {
    if (exe_target.size() > deleted_mark.size() &&
        exe_target.substr(exe_target.size() - deleted_mark.size()) == deleted_mark)
        exe_target.remove_suffix(deleted_mark.size());
    return std::string(exe_target);
}

std::vector<ProcessInfo> ProcTable::list() {
    std::vector<ProcessInfo> running;
    started_at_.clear();
    for (const int pid : process_ids()) {
        const std::vector<std::string> fields = stat_fields(pid);
        if (has_ended(process_state(fields))) continue;
        const std::string exe = read_link(proc_file(pid, "exe"));
        // Reading another process's command line waits while its memory is being
        // changed, which may take long: it is read only when the link tells nothing.
        const std::string name =
            !exe.empty() ? process_name(exe, {}, {})
                         : process_name(exe, files::read(proc_file(pid, "cmdline")).value_or(""),
                                        files::read(proc_file(pid, "comm")).value_or(""));
        // Without even the kernel's name the process ended while it was being read.
        if (name.empty()) continue;
        running.push_back({name, executable_path(exe), pid});
        started_at_[pid] = stat_field(fields, start_time_field);
    }
    return running;
}

bool ProcTable::end(int pid) {
    // Zero and negative ids stand for whole groups of processes.
    if (pid <= 0) return false;
    // The handle stays with the process it was opened for, even once its id is reused.
    const int handle = pidfd_open(pid);
    if (handle < 0) return false;
    // A listed process that has ended since may have left its id to another one.
    const auto listed = started_at_.find(pid);
    const bool same = listed == started_at_.end() || listed->second == stat_field(stat_fields(pid), start_time_field);
    const bool signalled = same && pidfd_kill(handle);
    if (signalled) {
        // The handle turns readable once the process has ended, reaped or not.
        pollfd gone{handle, POLLIN, 0};
        while (::poll(&gone, 1, end_wait_ms) < 0 && errno == EINTR) continue;
    }
    ::close(handle);
    return signalled;
}

void ProcTable::start(const std::string& path, const std::string& args, bool) {
    const std::string program = path.find('/') == std::string::npos ? find_program(path) : path;
    if (program.empty() || ::access(program.c_str(), X_OK) != 0) return;
    std::vector<std::string> arguments{program};
    for (std::string& word : command_line_words(args)) arguments.push_back(std::move(word));
    start_detached(arguments);
}

}  // namespace posix
