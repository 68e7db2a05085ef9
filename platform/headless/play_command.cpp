/*
 * Carries out the command-line side of play: it parses the options, checks for a display, finds
 * the single-instance folder for real services, and feeds a script or standard input to the
 * scenario driver. play_main in the header parses first, then takes either the display path or the
 * headless run.
 */
#include "platform/headless/play_command.h"

#include <csignal>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iostream>
#include <string_view>

#include "platform/posix/runtime_folder.h"

namespace headless {

// With SIGPIPE ignored, a write to a closed pipe or socket returns an error instead of killing the
// process.
void ignore_broken_pipes() { std::signal(SIGPIPE, SIG_IGN); }

bool parse_play_options(int argc, char** argv, PlayOptions& options) {
    for (int i = 1; i < argc; ++i) {
        const std::string_view arg = argv[i];
        // A value option given as the last argument has no value, falls through to the final else
        // and fails the parse.
        const bool has_value = i + 1 < argc;
        if (arg == "--headless") options.headless = true;
        else if (arg == "--real-services") options.real_services = true;
        else if (arg == "--program-dir" && has_value) options.program_dir = argv[++i];
        else if (arg == "--script" && has_value) options.script = argv[++i];
        else if (arg == "--site" && has_value) options.site_url = argv[++i];
        else return false;
    }
    // An empty site stays empty; any other site gets a trailing slash if it lacks one.
    if (!options.site_url.empty() && options.site_url.back() != '/') options.site_url += '/';
    std::error_code ec;
    // When absolute() fails, the folder is kept as given. A normalised path such as "/a/b/."
    // becomes "/a/b/", and its trailing slash is dropped unless the path is just "/".
    const auto absolute = std::filesystem::absolute(options.program_dir, ec);
    if (!ec) options.program_dir = absolute.lexically_normal().string();
    if (options.program_dir.size() > 1 && options.program_dir.back() == '/') options.program_dir.pop_back();
    return true;
}

bool display_available() {
    for (const char* name : {"DISPLAY", "WAYLAND_DISPLAY"})
        if (const char* value = std::getenv(name); value && *value) return true;
    return false;
}

int refuse_without_display() {
    std::cerr << "play: there is no display (neither DISPLAY nor WAYLAND_DISPLAY is set); run play --headless, "
                 "or the desktop on a virtual display with xvfb-run play\n";
    return 2;
}

std::string instance_folder(const std::string& product) {
    std::string problem;
    const std::optional<std::string> folder = posix::runtime_folder(product, &problem);
    // Every start then runs as the first one: the user should know why.
    if (!folder) std::cerr << "play: the single-instance channel is unavailable: " << problem << "\n";
    // With no usable folder this gives empty, which RealServices takes as no channel folder.
    return folder.value_or("");
}

std::unique_ptr<RealServices> real_services(const std::string& product) {
    return std::make_unique<RealServices>(product, instance_folder(product));
}

int run_driver(World& world, Program& program, const std::string& script) {
    ScenarioDriver driver(world, program, std::cout, std::cerr);
    // The status is 0 only when every line of the script ran, and 2 otherwise.
    if (script.empty()) return driver.run(std::cin) ? 0 : 2;
    std::ifstream in(script);
    if (!in) {
        std::cerr << "play: cannot read " << script << "\n";
        return 2;
    }
    return driver.run(in) ? 0 : 2;
}

}  // namespace headless
