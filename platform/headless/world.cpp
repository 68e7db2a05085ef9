#include "platform/headless/world.h"

#include "platform/files.h"

namespace headless {

World::World(const std::string& program_dir, const std::string& site_url)
    : shell(log, files::join(program_dir, "Desktop")),
      platform{loop, clock, random, dialogs, shell, adapters, components, screen, windows, browsers, program_dir, site_url} {}

}  // namespace headless
