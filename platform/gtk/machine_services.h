#pragma once
// The machine's own services for a program on the desktop: browser panes on WebKitGTK,
// the player on GStreamer, the tray icon, balloons and hot key of the session, the shell,
// processes, network adapters, power-off and the master mute.
#include <string>

#include "platform/gstreamer/gst_components.h"
#include "platform/gtk/desktop_world.h"
#include "platform/posix/kernel_adapters.h"
#include "platform/posix/logind_power.h"
#include "platform/posix/mixer_mute.h"
#include "platform/posix/proc_processes.h"
#include "platform/posix/xdg_shell.h"
#include "platform/session/keybinder_hot_key.h"
#include "platform/session/session_tray.h"
#include "platform/webkit/webkit_browsers.h"

namespace desktop {

// GTK must have been initialised on this thread first. product names the program: its
// tray icon (the icon of that name in the icon theme), its single-instance channel and
// its folder of media fetched in advance.
struct MachineServices {
    MachineServices(const std::string& product, const std::string& program_dir);
    MachineServices(const MachineServices&) = delete;
    MachineServices& operator=(const MachineServices&) = delete;

    // What a DesktopWorld takes them as.
    DesktopServices services();

    std::string product;
    posix::XdgShell shell;
    posix::KernelAdapters adapters;
    GstComponents components;
    WebKitBrowsers browsers;
    posix::ProcTable processes;
    SessionTray tray;
    posix::LogindPower power;
    posix::MixerMute master_mute;
    KeybinderHotKey hot_key;
};

// The user's folder for the program's media fetched in advance:
// $XDG_CACHE_HOME/PRODUCT/prefetch, or ~/.cache/PRODUCT/prefetch.
std::string prefetch_folder(const std::string& product);

}  // namespace desktop
