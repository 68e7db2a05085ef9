#pragma once
// The services of a download control on the headless backend: a virtual loop, a
// scripted reader, recorded message boxes and a property store in memory.
#include <memory>
#include <string>

#include "download/bk_dl_control.h"
#include "platform/headless/effect_log.h"
#include "platform/headless/memory_property_store.h"
#include "platform/headless/scripted_dialogs.h"
#include "platform/headless/scripted_url_reader.h"
#include "platform/headless/virtual_loop.h"

struct HeadlessHost {
    inline static const Font ambient_font{"SimSun", 9, false, false, false, false};

    headless::VirtualLoop loop;
    headless::ScriptedUrlReader reader{loop};
    headless::EffectLog log;
    headless::ScriptedDialogs dialogs{log};
    headless::MemoryPropertyStore store;

    std::unique_ptr<bkDLControl> make_control() {
        return std::make_unique<bkDLControl>(DLControlHost{loop, reader, dialogs, store, ambient_font});
    }
};
