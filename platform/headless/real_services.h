#pragma once
// The services that `play --headless --real-services` takes from the system instead of
// the script: the event loop on the system clock, site requests and reads of whole files
// over libcurl, the single-instance channel on sockets, the process table and the network
// adapters. An empty slot keeps the scripted service.
#include <memory>
#include <string>

#include "platform/adapters.h"
#include "platform/http.h"
#include "platform/instance_channel.h"
#include "platform/processes.h"
#include "platform/posix/curl_url_reader.h"
#include "platform/posix/system_clock.h"
#include "platform/posix/system_loop.h"

namespace headless {

struct RealServices {
    // program: the product name, which names the lock of the single-instance channel;
    // runtime_folder: where that channel lives (see posix::runtime_folder), empty for none.
    RealServices(const std::string& program, const std::string& runtime_folder);
    RealServices(const RealServices&) = delete;
    RealServices& operator=(const RealServices&) = delete;

    posix::SystemLoop loop;
    posix::SystemClock clock;
    posix::SystemRandom random;
    posix::CurlUrlReader url_reader{loop};
    std::unique_ptr<InstanceChannel> instances;
    std::unique_ptr<Http> http;
    std::unique_ptr<Processes> processes;
    std::unique_ptr<Adapters> adapters;
};

}  // namespace headless
