#include "platform/headless/world.h"

#include "platform/files.h"

namespace headless {

World::World(const std::string& program_dir, const std::string& site_url, const Resources& resources)
    : shell(log, files::join(program_dir, "Desktop")),
      platform{loop, clock, random, dialogs, shell, adapters, components, screen, windows, browsers, http, processes, tray,
               window_search, power, instances, master_mute, url_reader, property_store, hot_key, autostart, resources,
               label_font, program_dir, site_url} {}

}  // namespace headless
