#pragma once
// The headless backend: real files in the program folder, everything else
// simulated and recorded, or, with real services, taken from the system where those
// have a real one.
#include <cstdint>
#include <memory>
#include <string>

#include "platform/fonts/label_font.h"
#include "platform/headless/effect_log.h"
#include "platform/headless/fixed_screen.h"
#include "platform/headless/listed_adapters.h"
#include "platform/headless/listed_processes.h"
#include "platform/headless/local_instances.h"
#include "platform/headless/memory_property_store.h"
#include "platform/headless/offered_windows.h"
#include "platform/headless/real_services.h"
#include "platform/headless/recorded_http.h"
#include "platform/headless/recorded_windows.h"
#include "platform/headless/recording_autostart.h"
#include "platform/headless/recording_browser.h"
#include "platform/headless/recording_hot_key.h"
#include "platform/headless/recording_mute.h"
#include "platform/headless/recording_power.h"
#include "platform/headless/recording_shell.h"
#include "platform/headless/recording_tray.h"
#include "platform/headless/scripted_dialogs.h"
#include "platform/headless/scripted_http.h"
#include "platform/headless/scripted_url_reader.h"
#include "platform/headless/simulated_components.h"
#include "platform/headless/virtual_clock.h"
#include "platform/headless/virtual_loop.h"
#include "platform/platform.h"

namespace headless {

struct World {
    // With real services, those that are there stand in for the scripted ones in platform.
    World(const std::string& program_dir, const std::string& site_url, const Resources& resources,
          std::unique_ptr<RealServices> real_services = nullptr);
    World(const World&) = delete;
    World& operator=(const World&) = delete;

    // The loop the program runs on: the real one with real services, else the virtual one.
    EventLoop& event_loop();
    // Lets ms pass: on the virtual clock at once, on the real loop in real time.
    void advance(std::int64_t ms);

    std::unique_ptr<RealServices> real;
    EffectLog log;
    VirtualLoop loop;
    VirtualClock clock{loop};
    VirtualRandom random{clock};
    ScriptedDialogs dialogs{log};
    RecordingShell shell;
    ListedAdapters adapters;
    PlayerState player;
    SimulatedComponents components{player, log};
    FixedScreen screen;
    RecordedWindows windows{log};
    RecordingBrowsers browsers{log, event_loop()};
    ScriptedHttp http{log};
    RecordedHttp real_http{log, real ? real->http.get() : nullptr};
    ListedProcesses processes{log};
    RecordingTray tray{log};
    OfferedWindows window_search;
    RecordingPower power{log};
    LocalInstances instances;
    RecordingMute master_mute{log};
    ScriptedUrlReader url_reader{loop};
    MemoryPropertyStore property_store;
    RecordingHotKey hot_key{log};
    RecordingAutostart autostart{log};
    fonts::LabelFont label_font;
    Platform platform;
};

}  // namespace headless
