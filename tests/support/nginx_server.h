#pragma once
// A real HTTP server for tests: nginx from the system, started on a free loopback
// port from a configuration written into a temporary folder, as one process that
// needs no system service and runs as whoever runs the test.
#include <string>
#include <vector>

#include <sys/types.h>

class NginxServer {
public:
    // server_directives go inside the server block; the folder www() is its root.
    explicit NginxServer(const std::string& server_directives);
    ~NginxServer();
    NginxServer(const NginxServer&) = delete;
    NginxServer& operator=(const NginxServer&) = delete;

    // Empty when the server runs, otherwise why it does not.
    const std::string& failure() const { return failure_; }
    std::string url(const std::string& path) const;
    const std::string& www() const { return www_; }
    pid_t pid() const { return pid_; }
    // One line per finished request: "URI STATUS BYTES_SENT CACHE_CONTROL COMPLETION",
    // where CACHE_CONTROL is the request's Cache-Control header ("-" without one) and
    // COMPLETION is "OK" for a response sent in full and empty otherwise.
    std::vector<std::string> access_log() const;

private:
    bool launch(const std::string& server_directives);

    std::string folder_;
    std::string www_;
    int port_ = 0;
    pid_t pid_ = -1;
    std::string failure_;
};
