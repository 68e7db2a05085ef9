#include "platform/posix/proc_processes.h"

#include <dirent.h>
#include <signal.h>
#include <unistd.h>

#include <algorithm>
#include <charconv>
#include <chrono>
#include <limits.h>
#include <thread>

#include "platform/files.h"
#include "platform/posix/command_line_words.h"
#include "platform/posix/detached_start.h"
#include "platform/posix/program_search.h"

namespace posix {
namespace {

constexpr std::string_view deleted_mark = " (deleted)";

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

// The process's state letter from its stat line, whose name field may hold any
// character, even ")"; 0 when the process is gone.
char process_state(int pid) {
    const std::string stat = files::read(proc_file(pid, "stat")).value_or("");
    const std::size_t name_end = stat.rfind(')');
    if (name_end == std::string::npos || name_end + 2 >= stat.size()) return 0;
    return stat[name_end + 2];
}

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
    for (const int pid : process_ids()) {
        if (has_ended(process_state(pid))) continue;
        const std::string exe = read_link(proc_file(pid, "exe"));
        const std::string name = process_name(exe, files::read(proc_file(pid, "cmdline")).value_or(""),
                                               files::read(proc_file(pid, "comm")).value_or(""));
        // Without even the kernel's name the process ended while it was being read.
        if (name.empty()) continue;
        running.push_back({name, executable_path(exe), pid});
    }
    return running;
}

bool ProcTable::end(int pid) {
    // Zero and negative ids stand for whole groups of processes.
    if (pid <= 0 || ::kill(pid, SIGKILL) != 0) return false;
    for (int wait = 0; wait < 200 && !has_ended(process_state(pid)); ++wait)
        std::this_thread::sleep_for(std::chrono::milliseconds(5));
    return true;
}

void ProcTable::start(const std::string& path, const std::string& args, bool) {
    const std::string program = path.find('/') == std::string::npos ? find_program(path) : path;
    if (program.empty() || ::access(program.c_str(), X_OK) != 0) return;
    std::vector<std::string> arguments{program};
    for (std::string& word : command_line_words(args)) arguments.push_back(std::move(word));
    start_detached(arguments);
}

}  // namespace posix
