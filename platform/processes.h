#pragma once
// Running processes: listing and ending them, and starting programs.
#include <string>
#include <vector>

struct ProcessInfo {
    std::string name;  // executable name, e.g. "QvodTerminal.exe"
    std::string path;  // full path of the executable
    int pid = 0;
};

class Processes {
public:
    virtual ~Processes() = default;
    // Every running process, in the order the system lists them.
    virtual std::vector<ProcessInfo> list() = 0;
    // Ends the process with that id; false when it could not be opened or ended.
    virtual bool end(int pid) = 0;
    // Starts path with args without waiting for it; minimized asks for a minimised window.
    virtual void start(const std::string& path, const std::string& args, bool minimized) = 0;
};
