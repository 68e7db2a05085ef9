// The video box's executable `play`.
#include <filesystem>
#include <fstream>
#include <iostream>
#include <string>
#include <string_view>

#include "platform/headless/scenario_driver.h"
#include "platform/headless/world.h"
#include "platform/program_folder.h"
#include "skins/videobox_resources.h"
#include "videobox/constants.h"
#include "videobox/headless_video_box.h"

namespace {

struct Options {
    bool headless = false;
    std::string program_dir = executable_folder();
    std::string script;
    std::string site_url{videobox::default_site_url};
};

bool parse(int argc, char** argv, Options& options) {
    for (int i = 1; i < argc; ++i) {
        const std::string_view arg = argv[i];
        const bool has_value = i + 1 < argc;
        if (arg == "--headless") options.headless = true;
        else if (arg == "--program-dir" && has_value) options.program_dir = argv[++i];
        else if (arg == "--script" && has_value) options.script = argv[++i];
        else if (arg == "--site" && has_value) options.site_url = argv[++i];
        else return false;
    }
    if (!options.site_url.empty() && options.site_url.back() != '/') options.site_url += '/';
    std::error_code ec;
    const auto absolute = std::filesystem::absolute(options.program_dir, ec);
    if (!ec) options.program_dir = absolute.lexically_normal().string();
    if (options.program_dir.size() > 1 && options.program_dir.back() == '/') options.program_dir.pop_back();
    return true;
}

int run_headless(const Options& options) {
    const skins::VideoboxResources resources;
    headless::World world(options.program_dir, options.site_url, resources);
    videobox::HeadlessVideoBox program(world.platform);
    headless::ScenarioDriver driver(world, program, std::cout, std::cerr);
    if (options.script.empty()) return driver.run(std::cin) ? 0 : 2;
    std::ifstream script(options.script);
    if (!script) {
        std::cerr << "play: cannot read " << options.script << "\n";
        return 2;
    }
    return driver.run(script) ? 0 : 2;
}

}  // namespace

int main(int argc, char** argv) {
    Options options;
    if (!parse(argc, argv, options)) {
        std::cerr << "usage: play --headless [--program-dir DIR] [--script FILE] [--site URL]\n";
        return 2;
    }
    if (!options.headless) {
        std::cerr << "play: the desktop interface is not built yet; run with --headless\n";
        return 2;
    }
    return run_headless(options);
}
