#pragma once
#include <string>
#include <vector>

#include "platform/headless/effect_log.h"
#include "platform/processes.h"

namespace headless {

// The processes a scenario lists; starting a program is recorded, nothing runs.
class ListedProcesses : public Processes {
public:
    explicit ListedProcesses(EffectLog& log) : log_(log) {}
    std::vector<ProcessInfo> list() override { return running; }
    void start(const std::string& path, const std::string& args, bool) override {
        log_.add("start " + path + (args.empty() ? "" : " " + args));
    }
    std::vector<ProcessInfo> running;

private:
    EffectLog& log_;
};

}  // namespace headless
