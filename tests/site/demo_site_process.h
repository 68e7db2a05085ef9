#pragma once
// The demo site's executable, started for one test on a free loopback port and stopped
// (SIGTERM, then waited for) when the test ends, whether it passed or not.
#include <string>
#include <vector>

#include <sys/types.h>

class DemoSiteProcess {
public:
    explicit DemoSiteProcess(const std::vector<std::string>& options);
    ~DemoSiteProcess();
    DemoSiteProcess(const DemoSiteProcess&) = delete;
    DemoSiteProcess& operator=(const DemoSiteProcess&) = delete;

    // Empty when the site runs, otherwise why it does not.
    const std::string& failure() const { return failure_; }
    int port() const { return port_; }
    // Stops the site; its exit status as waitpid gives it.
    int stop();

private:
    pid_t pid_ = -1;
    int port_ = 0;
    std::string failure_;
};
