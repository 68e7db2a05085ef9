#include "platform/headless/real_services.h"

#include "platform/posix/runtime_folder.h"
#include "platform/posix/socket_instances.h"

namespace headless {

RealServices::RealServices(const std::string& program)
    : instances(std::make_unique<posix::SocketInstances>(loop, posix::runtime_folder(program).value_or(""), program)) {}

}  // namespace headless
