#pragma once
// What both programs' `play` do with their command line on the headless backend: the
// options, and a run of the scenario driver over a script or standard input.
#include <algorithm>
#include <functional>
#include <iostream>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "platform/headless/scenario_driver.h"
#include "platform/headless/world.h"
#include "platform/program_folder.h"

namespace headless {

struct PlayOptions {
    bool headless = false;
    bool real_services = false;
    std::string program_dir;
    std::string script;
    std::string site_url;
};

inline constexpr const char* play_usage =
    "usage: play --headless [--real-services] [--program-dir DIR] [--script FILE] [--site URL]\n";

// A write to a reader that has gone, be it the output's or a site's connection, fails
// with an error instead of ending the program.
void ignore_broken_pipes();

// Reads --headless, --real-services, --program-dir DIR, --script FILE and --site URL
// over the defaults options holds; false for anything else. The site ends in "/" and
// the program folder is made absolute.
bool parse_play_options(int argc, char** argv, PlayOptions& options);

// Whether there is a display to open windows on: DISPLAY or WAYLAND_DISPLAY is set.
bool display_available();

// What `play` without --headless does where there is no display: says so and what to
// run instead; the exit status.
int refuse_without_display();

// The folder of the program's single-instance channel, or empty (said on standard error
// with the reason) when the user has none that is safe to use.
std::string instance_folder(const std::string& product);

// The real services of a run of the program product, its instance channel in the
// user's runtime folder; without a usable one, says why on standard error.
std::unique_ptr<RealServices> real_services(const std::string& product);

// Runs the driver over the script, or standard input when there is none: 0, or 2 when
// a command could not be carried out or the script cannot be read.
int run_driver(World& world, Program& program, const std::string& script);

// A program whose whole is an App with the start-up routine Main. Each run is a new App
// on the same world; a second instance is another one beside the running one, which
// hands over through the world's instance channel and ends.
template <class App, void (*Main)(App&)>
class HeadlessProgram : public Program {
public:
    explicit HeadlessProgram(Platform& platform) : platform_(platform) {}
    void start(const std::string& args) override {
        app_.reset();
        app_ = std::make_unique<App>(platform_);
        app_->command_line = args;
        Main(*app_);
    }
    bool second(const std::string& args) override {
        App second(platform_);
        second.command_line = args;
        Main(second);
        const auto forms = second.forms();
        return std::none_of(forms.begin(), forms.end(), [](const forms::Form* form) { return form->loaded(); });
    }
    std::vector<forms::Form*> forms() override { return app_ ? app_->forms() : std::vector<forms::Form*>{}; }

private:
    Platform& platform_;
    std::unique_ptr<App> app_;
};

// What runs the program on the desktop when it is not run headless.
using DesktopRun = std::function<int(const PlayOptions&)>;

// The whole of a program's `play`, with its own site and skin: on the headless backend,
// or on the desktop when a desktop run is given and --headless is not; product names the
// program's lock when its services are real.
template <class App, void (*Main)(App&)>
int play_main(int argc, char** argv, std::string_view product, std::string_view default_site,
              const Resources& resources, const DesktopRun& desktop = {}) {
    ignore_broken_pipes();
    PlayOptions options{false, false, executable_folder(), "", std::string(default_site)};
    if (!parse_play_options(argc, argv, options)) {
        std::cerr << play_usage;
        return 2;
    }
    if (!options.headless) {
        if (!display_available()) return refuse_without_display();
        if (desktop) return desktop(options);
        std::cerr << "play: the desktop interface is not built yet; run with --headless\n";
        return 2;
    }
    World world(options.program_dir, options.site_url, resources,
                options.real_services ? real_services(std::string(product)) : nullptr);
    HeadlessProgram<App, Main> program(world.platform);
    return run_driver(world, program, options.script);
}

}  // namespace headless
