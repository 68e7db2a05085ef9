/*
 * Builds the Platform from World's simulated members, and uses a system service instead wherever
 * RealServices supplies one. advance then lets time pass on whichever loop the program runs on.
 */
#include "platform/headless/world.h"

#include <chrono>

#include "platform/files.h"

namespace headless {
namespace {

// The real service where there is one, else the scripted one.
template <class Service, class Real>
Service& either(const std::unique_ptr<Real>& real, Service& scripted) {
    // A null pointer means RealServices has no such service, so the simulated one is used.
    return real ? static_cast<Service&>(*real) : scripted;
}

}  // namespace

// real is the first member, so it is set before every later initializer tests it, including
// event_loop() called for browsers. Real HTTP is used only when real->http exists, and even then
// it goes through real_http, which was built with the same log.
World::World(const std::string& program_dir, const std::string& site_url, const Resources& resources,
             std::unique_ptr<RealServices> real_services)
    : real(std::move(real_services)),
      shell(log, files::join(program_dir, "Desktop")),
      platform{event_loop(),
               real ? static_cast<Clock&>(real->clock) : clock,
               real ? static_cast<Random&>(real->random) : random,
               dialogs,
               shell,
               real ? either<Adapters>(real->adapters, adapters) : adapters,
               components,
               screen,
               windows,
               browsers,
               real && real->http ? static_cast<Http&>(real_http) : http,
               real ? either<Processes>(real->processes, processes) : processes,
               tray,
               window_search,
               power,
               real ? either<InstanceChannel>(real->instances, instances) : instances,
               master_mute,
               real ? static_cast<UrlReader&>(real->url_reader) : url_reader,
               property_store,
               hot_key,
               autostart,
               resources,
               label_font,
               program_dir,
               site_url} {}

EventLoop& World::event_loop() { return real ? static_cast<EventLoop&>(real->loop) : loop; }

void World::advance(std::int64_t ms) {
    // The predicate always returns false, so only the time limit ends the run.
    if (real) real->loop.run_until([] { return false; }, std::chrono::milliseconds(ms));
    else loop.advance(ms);
}

}  // namespace headless
