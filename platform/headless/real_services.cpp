/*
 * Builds the system-backed services. The socket instance channel and the curl reader both run on
 * the loop member, which is declared first and so is constructed before either of them.
 */
#include "platform/headless/real_services.h"

#include "platform/posix/curl_http.h"
#include "platform/posix/kernel_adapters.h"
#include "platform/posix/proc_processes.h"
#include "platform/posix/socket_instances.h"

namespace headless {

RealServices::RealServices(const std::string& program, const std::string& runtime_folder)
    : instances(std::make_unique<posix::SocketInstances>(loop, runtime_folder, program)),
      http(std::make_unique<posix::CurlHttp>()),
      processes(std::make_unique<posix::ProcTable>()),
      adapters(std::make_unique<posix::KernelAdapters>()) {}

}  // namespace headless
