#pragma once
// The desktop: a Platform made of GTK windows, dialogs and the screen on the GLib loop,
// the machine's clock, libcurl for reading files, the XDG autostart folder; the other
// services are given by the caller (see MachineServices). A service the caller leaves out
// is the headless backend's, recorded in `log`, which is what tests of the windows use.
#include <memory>
#include <string>

#include "platform/fonts/label_font.h"
#include "platform/gtk/form_windows.h"
#include "platform/gtk/glib_loop.h"
#include "platform/gtk/gtk_dialogs.h"
#include "platform/gtk/gtk_window_system.h"
#include "platform/gtk/monitor_screen.h"
#include "platform/headless/effect_log.h"
#include "platform/headless/listed_adapters.h"
#include "platform/headless/listed_processes.h"
#include "platform/headless/local_instances.h"
#include "platform/headless/memory_property_store.h"
#include "platform/headless/offered_windows.h"
#include "platform/headless/recording_browser.h"
#include "platform/headless/recording_hot_key.h"
#include "platform/headless/recording_mute.h"
#include "platform/headless/recording_power.h"
#include "platform/headless/recording_shell.h"
#include "platform/headless/recording_tray.h"
#include "platform/headless/scripted_http.h"
#include "platform/headless/simulated_components.h"
#include "platform/platform.h"
#include "platform/posix/curl_http.h"
#include "platform/posix/curl_url_reader.h"
#include "platform/posix/socket_instances.h"
#include "platform/posix/system_clock.h"
#include "platform/posix/xdg_autostart.h"

namespace desktop {

// The services the caller brings; nullptr takes the headless recording one.
struct DesktopServices {
    BrowserFactory* browsers = nullptr;
    Components* components = nullptr;
    Tray* tray = nullptr;
    HotKey* hot_key = nullptr;
    Shell* shell = nullptr;
    Adapters* adapters = nullptr;
    Processes* processes = nullptr;
    Power* power = nullptr;
    MasterMute* master_mute = nullptr;
    // The program's product name: when given, site requests go over libcurl and the
    // single-instance channel is the machine's, named after the product; when empty, the
    // requests are scripted and the instances local.
    std::string product;
};

// GTK must have been initialised on this thread before a world is made.
struct DesktopWorld {
    DesktopWorld(const std::string& program_dir, const std::string& site_url, const Resources& resources,
                 DesktopServices services = {});
    DesktopWorld(const DesktopWorld&) = delete;
    DesktopWorld& operator=(const DesktopWorld&) = delete;

    headless::EffectLog log;
    GlibLoop loop;
    posix::SystemClock clock;
    posix::SystemRandom random;
    GtkDialogs dialogs;
    headless::RecordingShell shell;
    headless::ListedAdapters adapters;
    headless::PlayerState player;
    headless::SimulatedComponents recorded_components{player, log};
    MonitorScreen screen;
    FormWindows form_windows;
    GtkWindowSystem windows{form_windows};
    headless::RecordingBrowsers recorded_browsers{log, loop};
    headless::ScriptedHttp http{log};
    // A site request blocks the window; while it waits, the windows still paint.
    std::unique_ptr<posix::CurlHttp> real_http;
    headless::ListedProcesses processes{log};
    headless::RecordingTray recorded_tray{log};
    headless::OfferedWindows window_search;
    headless::RecordingPower power{log};
    headless::LocalInstances instances;
    std::unique_ptr<posix::SocketInstances> real_instances;
    headless::RecordingMute master_mute{log};
    posix::CurlUrlReader url_reader{loop};
    headless::MemoryPropertyStore property_store;
    headless::RecordingHotKey recorded_hot_key{log};
    XdgAutostart autostart;
    fonts::LabelFont label_font;
    Platform platform;
};

}  // namespace desktop
