/*
 * Builds the program's machine services in one object and hands them out as a DesktopServices of
 * pointers into it, so this object must outlive whatever uses them. The product name also chooses
 * the player's per-user prefetch folder.
 */
#include "platform/gtk/machine_services.h"

#include <cctype>
#include <cstdlib>

namespace desktop {

namespace {

std::string lower(std::string text) {
    for (char& c : text) c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
    return text;
}

}  // namespace

std::string prefetch_folder(const std::string& product) {
    const char* cache = std::getenv("XDG_CACHE_HOME");
    const char* home = std::getenv("HOME");
    std::string base;
    // Only absolute paths count, so a relative XDG_CACHE_HOME or HOME falls through. Example:
    // product "Demo" with HOME=/home/u and no cache variable gives /home/u/.cache/demo/prefetch.
    if (cache && *cache == '/') base = cache;
    else if (home && *home == '/') base = std::string(home) + "/.cache";
    else base = "/tmp";
    return base + "/" + lower(product) + "/prefetch";
}

// The tray receives both the product name and its lower-case form.
MachineServices::MachineServices(const std::string& product, const std::string& program_dir)
    : product(product),
      components(PlayerOptions{"", prefetch_folder(product)}),
      browsers(program_dir),
      tray(product, lower(product)) {}

DesktopServices MachineServices::services() {
    return DesktopServices{&browsers, &components, &tray, &hot_key, &shell, &adapters, &processes, &power, &master_mute,
                           product};
}

}  // namespace desktop
