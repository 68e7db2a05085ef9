#include "platform/gtk/desktop_world.h"

#include "platform/posix/xdg_desktop.h"

namespace desktop {

DesktopWorld::DesktopWorld(const std::string& program_dir, const std::string& site_url, const Resources& resources,
                           DesktopServices services)
    : shell(log, xdg_desktop_folder()),
      autostart(xdg_autostart_folder()),
      platform{loop,
               clock,
               random,
               dialogs,
               shell,
               adapters,
               services.components ? *services.components : recorded_components,
               screen,
               windows,
               services.browsers ? *services.browsers : recorded_browsers,
               http,
               processes,
               services.tray ? *services.tray : recorded_tray,
               window_search,
               power,
               instances,
               master_mute,
               url_reader,
               property_store,
               services.hot_key ? *services.hot_key : recorded_hot_key,
               autostart,
               resources,
               label_font,
               program_dir,
               site_url} {
    loop.after_event = [this] { form_windows.sync(); };
}

}  // namespace desktop
