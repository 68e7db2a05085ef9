// Fetches one large file from a local nginx with the download control and with the
// curl command, in turns, and prints wall time and peak memory of each, and their
// ratios. Each fetch runs in a process of its own so that its peak memory is its own.
//
//   download_bench [--mib N] [--runs N] [--out FOLDER]   (FOLDER: where both write; the temp folder by default)
//   download_bench --fetch URL PATH      (one fetch by the control; used by the above)
#include <fcntl.h>
#include <stdlib.h>
#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <cstdint>
#include <cstdlib>
#include <cstdio>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "download/bk_dl_control.h"
#include "platform/headless/effect_log.h"
#include "platform/headless/memory_property_store.h"
#include "platform/headless/scripted_dialogs.h"
#include "platform/posix/curl_url_reader.h"
#include "platform/posix/system_loop.h"
#include "tests/support/nginx_server.h"

namespace {

// Bytes per MiB as a double, so that print_run's size / mib / seconds is a floating-point
// MiB-per-second figure.
constexpr double mib = 1024.0 * 1024.0;

// Runs one download through bkDLControl in this process and returns 0 only when the completion
// handler reported more than zero bytes. dl is declared last, so it is destroyed before the loop,
// reader, dialogs and store it was given.
int fetch_with_control(const std::string& url, const std::string& path) {
    posix::SystemLoop loop;
    posix::CurlUrlReader reader(loop);
    headless::EffectLog log;
    headless::ScriptedDialogs dialogs(log);
    headless::MemoryPropertyStore store;
    bkDLControl dl(DLControlHost{loop, reader, dialogs, store, Font{}});
    // Starts at -1 so that the wait below ends only once DLComplete has set it. A completion with
    // 0 bytes still ends the wait, but the check after it counts that as a failure.
    std::int32_t bytes = -1;
    std::string error;
    // Where the time goes: until the data begins, until its last byte, and the write.
    const auto start = std::chrono::steady_clock::now();
    auto since_start = [start] { return std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count(); };
    double data_begins = 0, data_ends = 0, written = 0;
    dl.DLBeginDownload = [&] { data_begins = since_start(); };
    // Overwritten on every progress report, so data_ends ends up as the time of the last report,
    // which is taken as the arrival of the last byte.
    dl.DLProgress = [&](float, std::int32_t, std::int32_t) { data_ends = since_start(); };
    dl.DLError = [&](std::int32_t code, const std::string& text) { error = std::to_string(code) + " " + text; };
    // The gap between the last progress report and this call is printed as the time spent writing
    // the file.
    dl.DLComplete = [&](std::int32_t received) {
        written = since_start();
        bytes = received;
    };
    dl.set_FileURL(url);
    dl.set_SaveFilePath(path);
    // A false start ends the fetch at once. error holds whatever DLError reported, which may be
    // nothing.
    if (!dl.BeginDownload()) {
        std::fprintf(stderr, "the transfer did not start: %s\n", error.c_str());
        return 1;
    }
    // After a ten-minute timeout, bytes is still -1 and the check below reports the failure.
    loop.run_until([&] { return bytes >= 0; }, std::chrono::minutes(10));
    // Covers both the timeout (-1) and a completion that received nothing (0).
    if (bytes <= 0) {
        std::fprintf(stderr, "the transfer failed: %s\n", error.c_str());
        return 1;
    }
    // Worked example: data begins at 0.010 s, the last progress at 1.210 s and completion at 1.250
    // s print data in 1.200 s and file written 0.040 s. The child shares the parent's standard
    // output, so this line appears among the table's rows.
    std::printf("     control inside: data begins %.3f s, data in %.3f s, file written %.3f s\n", data_begins,
                data_ends - data_begins, written - data_ends);
    return 0;
}

// One measured child process: seconds is the wall time from just before fork until the child is
// reaped, peak_mib comes from its ru_maxrss, and ok is true only for a normal exit with status 0.
struct Run {
    double seconds = 0;
    double peak_mib = 0;
    bool ok = false;
};

// The program file a name runs: a path as it is, otherwise the first match on PATH.
std::string program_path(const std::string& name) {
    // A name containing a slash is passed to execv unchanged, so a relative one is taken from the
    // working directory.
    if (name.find('/') != std::string::npos) return name;
    const char* path = std::getenv("PATH");
    // Without PATH, only two standard folders are searched.
    std::string folders = path != nullptr ? path : "/usr/bin:/bin";
    // end is clamped to the string's size when no colon remains, and start = end + 1 then passes
    // the size and ends the loop. Example: for "/a:/b" it tries "/a/name" (0 to 2), then "/b/name"
    // (3 to 5), and start becomes 6. An empty entry gives "/name".
    for (std::size_t start = 0; start <= folders.size();) {
        const std::size_t end = std::min(folders.find(':', start), folders.size());
        const std::string candidate = folders.substr(start, end - start) + "/" + name;
        if (::access(candidate.c_str(), X_OK) == 0) return candidate;
        start = end + 1;
    }
    // With no match, execv gets the bare name and fails, the child exits with 127, and the run
    // counts as failed.
    return name;
}

// fork and exec rather than spawn: a spawned child starts with the peak memory of the
// process that spawned it, a forked one with its own.
Run measure(std::vector<std::string> args) {
    // execv does not search PATH, so the program file is looked up first.
    args[0] = program_path(args[0]);
    std::vector<char*> argv;
    // The argv pointers point into args' strings, which live as this by-value parameter until the
    // function returns.
    for (auto& arg : args) argv.push_back(arg.data());
    argv.push_back(nullptr);
    Run run;
    // Lines already printed here come out before anything the child writes to the same output.
    std::fflush(stdout);
    const auto start = std::chrono::steady_clock::now();
    const pid_t pid = ::fork();
    // If fork fails, the Run comes back with ok false and zero figures.
    if (pid < 0) return run;
    if (pid == 0) {
        ::execv(argv[0], argv.data());
        ::_exit(127);
    }
    // wait4 reaps this one child and fills usage with that child's resource use only.
    int status = 0;
    rusage usage{};
    ::wait4(pid, &status, 0, &usage);
    // The time includes fork, exec and the child's start-up, not just the transfer.
    run.seconds = std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
    // On Linux, ru_maxrss is in KiB, so 65536 becomes 64.0 MiB.
    run.peak_mib = static_cast<double>(usage.ru_maxrss) / 1024.0;
    // An exit status of 127 from a failed execv, any other nonzero status, or death by a signal
    // all count as failure.
    run.ok = WIFEXITED(status) && WEXITSTATUS(status) == 0;
    return run;
}

// Bytes that do not compress and are quick to make.
void write_served_file(const std::string& path, std::size_t size) {
    // The file is filled in 1 MiB blocks (1 << 17 words of 8 bytes) of a 64-bit xor-shift
    // sequence, with the last block cut to what remains. Example: 2.5 MiB gives two full blocks
    // and half of a third.
    std::ofstream out(path, std::ios::binary);
    std::vector<std::uint64_t> block(1 << 17);
    // The state must start nonzero, because the shifts and xors of zero stay zero.
    std::uint64_t state = 0x9E3779B97F4A7C15ULL;
    for (std::size_t written = 0; written < size;) {
        for (auto& word : block) {
            state ^= state << 13;
            state ^= state >> 7;
            state ^= state << 17;
            word = state;
        }
        const std::size_t n = std::min(size - written, block.size() * sizeof(std::uint64_t));
        out.write(reinterpret_cast<const char*>(block.data()), static_cast<std::streamsize>(n));
        written += n;
    }
}

// Compares both files 1 MiB at a time. Each round asks for the same count, so unequal counts mean
// one file ended first. The result is true only when both run out in the same round and every
// round matched.
bool same_bytes(const std::string& a, const std::string& b) {
    std::ifstream x(a, std::ios::binary), y(b, std::ios::binary);
    std::vector<char> p(1 << 20), q(1 << 20);
    for (;;) {
        x.read(p.data(), static_cast<std::streamsize>(p.size()));
        y.read(q.data(), static_cast<std::streamsize>(q.size()));
        if (x.gcount() != y.gcount()) return false;
        if (x.gcount() == 0) return true;
        if (std::memcmp(p.data(), q.data(), static_cast<std::size_t>(x.gcount())) != 0) return false;
    }
}

// Example: 256 MiB in 0.8 s shows 320.0 MiB/s. A failed run shows FAILED, whatever its bytes.
void print_run(int number, const char* tool, const Run& run, bool same, std::size_t size) {
    std::printf("%-4d %-8s %8.3f %9.1f %10.1f  %s\n", number, tool, run.seconds, static_cast<double>(size) / mib / run.seconds,
                run.peak_mib, !run.ok ? "FAILED" : same ? "bytes identical" : "BYTES DIFFER");
}

}  // namespace

int main(int argc, char** argv) {
    // The child mode used by measure: exactly --fetch URL PATH.
    if (argc == 4 && std::string(argv[1]) == "--fetch") return fetch_with_control(argv[2], argv[3]);
    std::size_t size_mib = 256;
    int runs = 3;
    std::filesystem::path out_parent = std::filesystem::temp_directory_path();
    // Options are read in name-value pairs. An unknown name is skipped together with its value,
    // and a lone last argument is ignored.
    for (int i = 1; i + 1 < argc; i += 2) {
        if (std::string(argv[i]) == "--mib") size_mib = std::stoul(argv[i + 1]);
        if (std::string(argv[i]) == "--runs") runs = std::stoi(argv[i + 1]);
        if (std::string(argv[i]) == "--out") out_parent = argv[i + 1];
    }
    // Example: the default 256 gives 268,435,456 bytes.
    const std::size_t size = size_mib * 1024 * 1024;

    NginxServer server("");
    if (!server.failure().empty()) {
        std::fprintf(stderr, "%s\n", server.failure().c_str());
        return 1;
    }
    const std::string served = server.www() + "/big.bin";
    // The served file is placed in the server's web folder, under the name the URL below asks for.
    write_served_file(served, size);
    // On disk before the first fetch, so that writing it out slows neither tool.
    if (const int fd = ::open(served.c_str(), O_RDONLY | O_CLOEXEC); fd >= 0) {
        ::fsync(fd);
        ::close(fd);
    }
    // mkdtemp replaces the XXXXXX in place, so it is given the string's own writable buffer.
    std::string out = (out_parent / "download-bench-XXXXXX").string();
    if (::mkdtemp(out.data()) == nullptr) return 1;
    // This program's own file, run again with --fetch, so that the control's memory is measured in
    // a process of its own.
    const std::string self = std::filesystem::read_symlink("/proc/self/exe");
    const std::string url = server.url("/big.bin");
    const std::string control_file = out + "/control.bin", curl_file = out + "/curl.bin";

    // Receives the one-minute load average and stays 0 if getloadavg fails.
    double load[1] = {0};
    ::getloadavg(load, 1);
    std::printf("file %zu bytes (%zu MiB) from nginx on 127.0.0.1 into %s, %d runs each, %ld processors, load %.2f\n",
                size, size_mib, out_parent.c_str(), runs, ::sysconf(_SC_NPROCESSORS_ONLN), load[0]);
    std::printf("%-4s %-8s %8s %9s %10s\n", "run", "tool", "wall s", "MiB/s", "peak MiB");
    double control_total = 0, curl_total = 0, control_peak = 0, curl_peak = 0;
    bool all_ok = true;
    // Each round runs the control and then curl. Each output file is compared and removed before
    // the next fetch writes a new one.
    for (int number = 1; number <= runs; ++number) {
        const Run control = measure({self, "--fetch", url, control_file});
        const bool control_same = control.ok && same_bytes(served, control_file);
        print_run(number, "control", control, control_same, size);
        std::filesystem::remove(control_file);

        // --fail makes curl exit nonzero on an HTTP error status, so Run.ok catches it.
        const Run curl = measure({"curl", "--silent", "--show-error", "--fail", "--output", curl_file, url});
        const bool curl_same = curl.ok && same_bytes(served, curl_file);
        print_run(number, "curl", curl, curl_same, size);
        std::filesystem::remove(curl_file);

        all_ok = all_ok && control_same && curl_same;
        control_total += control.seconds;
        curl_total += curl.seconds;
        control_peak = std::max(control_peak, control.peak_mib);
        curl_peak = std::max(curl_peak, curl.peak_mib);
        // A throughput ratio above 1 means the control was faster. Example: curl 1.0 s and control
        // 1.25 s print 0.800. A memory ratio above 1 means the control used more.
        std::printf("     throughput control/curl %.3f   peak memory control/curl %.2f\n", curl.seconds / control.seconds,
                    control.peak_mib / curl.peak_mib);
    }
    // Example: 256 MiB gives 1.1 × 256 + 32 = 313.6 MiB. The limit is only printed and does not
    // change the exit status.
    const double limit_mib = 1.1 * static_cast<double>(size_mib) + 32;
    std::printf("all runs: throughput control/curl %.3f (at least 0.9 wanted)\n", curl_total / control_total);
    std::printf("          peak memory control %.1f MiB, curl %.1f MiB, ratio %.2f; control limit %.1f MiB (%s)\n",
                control_peak, curl_peak, control_peak / curl_peak, limit_mib, control_peak <= limit_mib ? "within" : "OVER");
    std::filesystem::remove_all(out);
    // The exit status depends only on every fetch succeeding with identical bytes, not on the
    // speed or memory figures.
    return all_ok ? 0 : 1;
}
