/*
 * Builds the GTK desktop. Each Platform slot holds either the caller's service or a member that
 * records to log. The libcurl HTTP client and the socket instance channel are made only when a
 * product name is given. platform is declared last, so every reference handed to it is to a member
 * already built.
 */
#include "platform/gtk/desktop_world.h"

#include "platform/headless/play_command.h"
#include "platform/posix/xdg_desktop.h"

namespace desktop {

// The HTTP client calls form_windows.paint_pending while it waits, and form_windows is declared
// before real_http. The static_casts give both arms of each conditional the same interface type.
DesktopWorld::DesktopWorld(const std::string& program_dir, const std::string& site_url, const Resources& resources,
                           DesktopServices services)
    : shell(log, xdg_desktop_folder()),
      real_http(services.product.empty() ? nullptr
                                         : std::make_unique<posix::CurlHttp>([this] { form_windows.paint_pending(); })),
      real_instances(services.product.empty()
                         ? nullptr
                         : std::make_unique<posix::SocketInstances>(
                               loop, headless::instance_folder(services.product), services.product)),
      autostart(xdg_autostart_folder()),
      platform{loop,
               clock,
               random,
               dialogs,
               services.shell ? *services.shell : shell,
               services.adapters ? *services.adapters : adapters,
               services.components ? *services.components : recorded_components,
               screen,
               windows,
               services.browsers ? *services.browsers : recorded_browsers,
               real_http ? static_cast<Http&>(*real_http) : http,
               services.processes ? *services.processes : processes,
               services.tray ? *services.tray : recorded_tray,
               window_search,
               services.power ? *services.power : power,
               real_instances ? static_cast<InstanceChannel&>(*real_instances) : instances,
               services.master_mute ? *services.master_mute : master_mute,
               url_reader,
               property_store,
               services.hot_key ? *services.hot_key : recorded_hot_key,
               autostart,
               resources,
               label_font,
               program_dir,
               site_url} {
    // form_windows.sync runs after every event the loop handles. It is set in the body, so it
    // cannot run before all members exist.
    loop.after_event = [this] { form_windows.sync(); };
}

}  // namespace desktop
