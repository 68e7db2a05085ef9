#include "platform/headless/real_services.h"

#include "platform/posix/socket_instances.h"

namespace headless {

RealServices::RealServices(const std::string& program, const std::string& runtime_folder)
    : instances(std::make_unique<posix::SocketInstances>(loop, runtime_folder, program)) {}

}  // namespace headless
