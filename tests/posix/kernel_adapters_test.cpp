#include "platform/posix/kernel_adapters.h"

#include <gtest/gtest.h>
#include <sched.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <cctype>
#include <cerrno>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <map>
#include <set>
#include <sstream>

#include "common/machine_identity.h"

namespace {

// Exit status of a child whose system would not make it a network namespace.
constexpr int no_namespace = 77;

std::string output_of(const std::string& command) {
    std::string out;
    FILE* pipe = ::popen(command.c_str(), "r");
    if (pipe == nullptr) return out;
    char chunk[4096];
    for (size_t got; (got = std::fread(chunk, 1, sizeof chunk, pipe)) > 0;) out.append(chunk, got);
    ::pclose(pipe);
    return out;
}

struct ChildRun {
    int status = -1;
    std::string output;
};

// Runs body in a child process of a network namespace of its own, which goes away with
// the child and everything made in it; body's return is the child's exit status.
template <typename Body>
ChildRun in_new_network_namespace(Body body) {
    int pipe_fds[2];
    if (::pipe(pipe_fds) != 0) return {};
    const pid_t pid = ::fork();
    if (pid == 0) {
        ::close(pipe_fds[0]);
        std::string out;
        int status = no_namespace;
        if (::unshare(CLONE_NEWNET) == 0) status = body(out);
        else out = std::strerror(errno);
        for (size_t done = 0; done < out.size();) {
            const ssize_t put = ::write(pipe_fds[1], out.data() + done, out.size() - done);
            if (put <= 0) break;
            done += static_cast<size_t>(put);
        }
        ::_exit(status);
    }
    ::close(pipe_fds[1]);
    ChildRun run;
    char chunk[4096];
    for (ssize_t got; (got = ::read(pipe_fds[0], chunk, sizeof chunk)) > 0;)
        run.output.append(chunk, static_cast<size_t>(got));
    ::close(pipe_fds[0]);
    if (pid > 0) ::waitpid(pid, &run.status, 0);
    return run;
}

TEST(KernelAdapters, ListsTheLinksOfANetworkNamespace) {
    const ChildRun run = in_new_network_namespace([](std::string& out) {
        const char* setup[] = {
            "ip link set lo up",
            "ip link add ua index 2 address 02:00:00:00:00:02 type veth peer name ub index 30",
            "ip addr add 10.4.4.4/24 dev ua",
            "ip link set ua up",
            // A point-to-point link without a hardware address, as a dial-up connection is;
            // it gets a free index below 30.
            "ip tuntap add tun7 mode tun",
            "ip link set tun7 up",
            "ip addr add 10.1.1.1 peer 10.1.1.2 dev tun7",
            "ip link add va index 70 address 02:1a:2b:3c:4d:5e type veth peer name vb index 50 address 02:00:00:00:00:50",
            "ip addr add 10.2.2.2/24 dev va",
            "ip addr add 10.2.2.3/24 dev va label va:1",
            "ip link set va up",
            // Only the address given here, no link-local one.
            "ip link set vb addrgenmode none",
            "ip -6 addr add fd00::5/64 dev vb nodad",
            "ip link set vb up",
            // Up without an address, and an address on a link that is down.
            "ip link add wa index 90 type veth peer name wb index 40",
            "ip link set wa addrgenmode none",
            "ip link set wa up",
            "ip addr add 10.3.3.3/24 dev wb",
        };
        for (const char* command : setup) {
            if (std::system(command) != 0) {
                out = std::string("failed: ") + command;
                return 1;
            }
        }
        posix::KernelAdapters adapters;
        for (const std::string& address : adapters.ip_enabled()) out += address + "\n";
        out += "identity=" + mac_identity(adapters) + "\n";
        // With the dial-up link first, the installation has no address to go by.
        if (std::system("ip link set ua down") != 0) return 1;
        out += "identity=" + mac_identity(adapters) + "\n";
        return 0;
    });
    if (WIFEXITED(run.status) && WEXITSTATUS(run.status) == no_namespace)
        GTEST_SKIP() << "this machine makes no network namespace here (needs CAP_SYS_ADMIN): " << run.output;
    ASSERT_TRUE(WIFEXITED(run.status) && WEXITSTATUS(run.status) == 0) << run.output;
    EXPECT_EQ(run.output,
              "02:00:00:00:00:02\n00:53:45:00:00:00\n02:00:00:00:00:50\n02:1A:2B:3C:4D:5E\n"
              "identity=02-00-00-00-00-02\nidentity=\n");
}

// What `ip` says the IP-enabled adapters of this machine are: the links that are up with
// an address, the loopback left out, by index, point-to-point ones as dial-up.
std::vector<std::string> adapters_as_ip_lists_them() {
    std::set<int> addressed;
    std::istringstream addresses(output_of("ip -o addr show"));
    for (std::string line; std::getline(addresses, line);) addressed.insert(std::atoi(line.c_str()));
    std::map<int, std::string> listed;
    std::istringstream links(output_of("ip -o link show"));
    for (std::string line; std::getline(links, line);) {
        const int index = std::atoi(line.c_str());
        const std::size_t open = line.find('<'), close = line.find('>');
        if (open == std::string::npos || close == std::string::npos || !addressed.count(index)) continue;
        const std::string flags = "," + line.substr(open + 1, close - open - 1) + ",";
        if (flags.find(",UP,") == std::string::npos || flags.find(",LOOPBACK,") != std::string::npos) continue;
        if (flags.find(",POINTOPOINT,") != std::string::npos) {
            listed[index] = "00:53:45:00:00:00";
            continue;
        }
        std::istringstream words(line.substr(std::min(line.find("link/"), line.size())));
        std::string kind, hardware;
        words >> kind >> hardware;
        if (hardware == "brd") hardware.clear();
        std::transform(hardware.begin(), hardware.end(), hardware.begin(),
                       [](unsigned char c) { return static_cast<char>(std::toupper(c)); });
        listed[index] = hardware;
    }
    std::vector<std::string> expected;
    for (const auto& [index, hardware] : listed) expected.push_back(hardware);
    return expected;
}

TEST(KernelAdapters, ListsThisMachinesAdaptersAsIpDoes) {
    ASSERT_NE(output_of("ip -o link show"), "") << "the ip command from iproute2 is needed";
    EXPECT_EQ(posix::KernelAdapters().ip_enabled(), adapters_as_ip_lists_them());
}

}  // namespace
