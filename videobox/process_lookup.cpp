/*
 * Picks processes out of a listing by executable name and derives an executable's folder from its
 * path. processes_named needs the whole name to match with ASCII letter case ignored.
 * find_process_id takes the first name containing the text with case counting, and 0 stands for
 * none. end_process_by_name ends only that process.
 */
#include "videobox/process_lookup.h"

#include <algorithm>
#include <cctype>

namespace videobox {
namespace {

bool same_ignoring_case(std::string_view a, std::string_view b) {
    // The four-iterator std::equal returns false on different lengths. Each char is converted to
    // unsigned char before toupper, so bytes of 0x80 and up are valid arguments.
    return std::equal(a.begin(), a.end(), b.begin(), b.end(), [](char x, char y) {
        return std::toupper(static_cast<unsigned char>(x)) == std::toupper(static_cast<unsigned char>(y));
    });
}

}  // namespace

std::vector<ProcessInfo> processes_named(const std::vector<ProcessInfo>& processes, std::string_view name) {
    std::vector<ProcessInfo> found;
    for (const ProcessInfo& process : processes)
        if (same_ignoring_case(process.name, name)) found.push_back(process);
    return found;
}

int find_process_id(const std::vector<ProcessInfo>& processes, std::string_view text) {
    for (const ProcessInfo& process : processes)
        if (process.name.find(text) != std::string::npos) return process.pid;
    return 0;
}

void end_process_by_name(Processes& processes, std::string_view text) {
    // A pid of 0 means nothing matched, so no process is ended.
    if (const int pid = find_process_id(processes.list(), text); pid != 0) processes.end(pid);
}

std::string folder_of(const std::string& path, std::string_view executable) {
    if (path.size() < executable.size()) return path;
    const std::size_t name_at = path.size() - executable.size();
    // The name must start right after a separator or at the start. "C:\Q\player.exe" with
    // "PLAYER.EXE" gives name_at 5 and returns "C:\Q\", while "C:\Xplayer.exe" comes back
    // unchanged.
    const bool after_separator = name_at == 0 || path[name_at - 1] == '\\' || path[name_at - 1] == '/';
    if (!after_separator || !same_ignoring_case(std::string_view(path).substr(name_at), executable)) return path;
    return path.substr(0, name_at);
}

}  // namespace videobox
