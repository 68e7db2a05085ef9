// The video box's executable `play`.
#include "platform/gtk/run_program.h"
#include "platform/headless/play_command.h"
#include "skins/videobox_resources.h"
#include "videobox/constants.h"
#include "videobox/main_mod.h"
#include "videobox/video_box.h"

// Starts the program through the headless play entry point with the video box type and its
// start-up routine.
int main(int argc, char** argv) {
    const skins::VideoboxResources resources;
    // Gives play_main a runner that starts the same VideoBox and Main_Mod::Main through the GTK
    // desktop, using the same resources.
    const auto on_desktop = [&resources](const headless::PlayOptions& options) {
        return desktop::run_program<videobox::VideoBox, videobox::Main_Mod::Main>(options, std::string(videobox::product_name), resources);
    };
    // The product name, default site URL and resources go to play_main, whose result is the exit
    // code.
    return headless::play_main<videobox::VideoBox, videobox::Main_Mod::Main>(argc, argv, videobox::product_name,
                                                                            videobox::default_site_url, resources, on_desktop);
}
