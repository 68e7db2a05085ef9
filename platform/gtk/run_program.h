#pragma once
// A program on the desktop: its start-up routine runs on a desktop world, and the GLib
// loop runs until the program has unloaded its last form.
#include <gtk/gtk.h>

#include <iostream>
#include <memory>

#include "platform/gtk/desktop_world.h"
#include "platform/gtk/machine_services.h"
#include "platform/headless/play_command.h"

namespace desktop {

// Runs App's start-up routine Main on the machine's services and then its windows until
// the last form is gone: 0, or 2 when there is no display to show them on.
template <class App, void (*Main)(App&)>
int run_program(const headless::PlayOptions& options, const std::string& product, const Resources& resources) {
    if (!gtk_init_check(nullptr, nullptr)) {
        std::cerr << "play: no display to show the program on; run with --headless\n";
        return 2;
    }
    MachineServices machine(product, options.program_dir);
    DesktopWorld world(options.program_dir, options.site_url, resources, machine.services());
    machine.browsers.after_event = machine.tray.after_event = machine.hot_key.after_event = [&world] {
        world.form_windows.sync();
    };
    {
        auto app = std::make_unique<App>(world.platform);
        world.form_windows.set_forms([&app] { return app->forms(); });
        Main(*app);
        world.form_windows.sync();
        while (world.form_windows.any_loaded()) world.loop.wait();
        world.form_windows.set_forms({});
        world.form_windows.sync();
    }
    machine.browsers.after_event = machine.tray.after_event = machine.hot_key.after_event = nullptr;
    return 0;
}

}  // namespace desktop
