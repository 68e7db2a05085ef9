#pragma once
// Everything outside the behaviour, handed to a program by its backend.
#include <string>

#include "platform/adapters.h"
#include "platform/autostart.h"
#include "platform/browser.h"
#include "platform/clock.h"
#include "platform/components.h"
#include "platform/dialogs.h"
#include "platform/event_loop.h"
#include "platform/hot_key.h"
#include "platform/http.h"
#include "platform/instance_channel.h"
#include "platform/master_mute.h"
#include "platform/power.h"
#include "platform/processes.h"
#include "platform/property_store.h"
#include "platform/resources.h"
#include "platform/screen.h"
#include "platform/shell.h"
#include "platform/text_metrics.h"
#include "platform/tray.h"
#include "platform/url_reader.h"
#include "platform/window_search.h"
#include "platform/window_system.h"

struct Platform {
    EventLoop& loop;
    Clock& clock;
    Random& random;
    Dialogs& dialogs;
    Shell& shell;
    Adapters& adapters;
    Components& components;
    Screen& screen;
    WindowSystem& windows;
    BrowserFactory& browsers;
    Http& http;
    Processes& processes;
    Tray& tray;
    WindowSearch& window_search;
    Power& power;
    InstanceChannel& instances;
    MasterMute& master_mute;
    // Reads of whole files, for the game box's download control.
    UrlReader& url_reader;
    // Where controls keep the properties their form gave them.
    PropertyStore& property_store;
    HotKey& hot_key;
    Autostart& autostart;
    const Resources& resources;
    // The labels' font, for labels that size themselves.
    const TextMetrics& text_metrics;
    // The folder of the program's files: the executable's folder unless overridden.
    std::string program_dir;
    // The site base URL, ending in "/".
    std::string site_url;
};
