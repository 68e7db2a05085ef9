#pragma once
#include <algorithm>
#include <string>
#include <vector>

#include "platform/headless/effect_log.h"
#include "platform/processes.h"

namespace headless {

// The processes a scenario lists; ending one takes it off the list, and that and starting
// a program are recorded; nothing runs.
class ListedProcesses : public Processes {
public:
    explicit ListedProcesses(EffectLog& log) : log_(log) {}
    std::vector<ProcessInfo> list() override { return running; }
    bool terminate(int pid) override {
        const auto found = std::find_if(running.begin(), running.end(), [pid](const ProcessInfo& p) { return p.pid == pid; });
        if (found == running.end()) return false;
        log_.add("kill " + found->name + " " + std::to_string(pid));
        running.erase(found);
        return true;
    }
    void start(const std::string& path, const std::string& args, bool) override {
        log_.add("start " + path + (args.empty() ? "" : " " + args));
    }
    std::vector<ProcessInfo> running;

private:
    EffectLog& log_;
};

}  // namespace headless
