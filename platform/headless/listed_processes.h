#pragma once
#include <algorithm>
#include <string>
#include <vector>

#include "platform/headless/effect_log.h"
#include "platform/processes.h"

namespace headless {

// The processes a scenario lists, each with an id of its own. Ending one takes it off
// the list and is recorded; starting a program is recorded, nothing runs.
class ListedProcesses : public Processes {
public:
    explicit ListedProcesses(EffectLog& log) : log_(log) {}
    std::vector<ProcessInfo> list() override { return running_; }
    bool end(int pid) override {
        const auto it =
            std::find_if(running_.begin(), running_.end(), [pid](const ProcessInfo& p) { return p.pid == pid; });
        if (it == running_.end()) return false;
        log_.add("kill " + it->name + " " + std::to_string(pid));
        running_.erase(it);
        return true;
    }
    void start(const std::string& path, const std::string& args, bool) override {
        log_.add("start " + path + (args.empty() ? "" : " " + args));
    }

    // Lists a running process; ids count up from 1000 and are never given twice.
    void add(const std::string& name, const std::string& path) { running_.push_back({name, path, next_pid_++}); }
    void clear() { running_.clear(); }

private:
    EffectLog& log_;
    std::vector<ProcessInfo> running_;
    int next_pid_ = 1000;
};

}  // namespace headless
