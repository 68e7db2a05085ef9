#pragma once
// The running processes as /proc shows them; programs started detached.
#include <map>
#include <string>
#include <string_view>

#include "platform/processes.h"

namespace posix {

// The executable name of a process: the base name of its executable link's target,
// which keeps the whole name of a copied program (the kernel's own name for a process
// is cut at 15 bytes); else the base name of the first word of its command line; else
// that kernel name. An empty link target or command line means it could not be read.
std::string process_name(std::string_view exe_target, std::string_view cmdline, std::string_view comm);

// The executable's path from the link's target, without the mark of a deleted file.
std::string executable_path(std::string_view exe_target);

class ProcTable : public Processes {
public:
    // Processes that have ended but are not yet reaped are not listed, nor are those
    // that end while the list is made. Names and paths come from what this user may
    // read: another user's process may be listed by its kernel name with no path.
    std::vector<ProcessInfo> list() override;
    // Ends the process at once, as the kill signal does: it is given no chance to run
    // on, for instance to write its settings back over a file the caller changes next.
    // Waits a moment (at most a fifth of a second) for it to be gone, so that it can be
    // started again straight away. A process of the last list whose id now belongs to
    // another one, started since, is left alone.
    bool end(int pid) override;
    // Runs path (looked up on PATH when it names no folder) with args split as a
    // command line, detached. Windows are not asked to open minimised here.
    void start(const std::string& path, const std::string& args, bool minimized) override;

private:
    // The start time of each process of the last list, by id.
    std::map<int, std::string> started_at_;
};

}  // namespace posix
