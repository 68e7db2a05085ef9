// The game box's executable `play`.
#include "gamebox/constants.h"
#include "gamebox/main_mod.h"
#include "gamebox/texts.h"
#include "platform/gtk/run_program.h"
#include "platform/headless/play_command.h"
#include "skins/gamebox_resources.h"

int main(int argc, char** argv) {
    const skins::GameboxResources resources;
    // The desktop runner receives play_main's options together with the same app type, start
    // routine, product name and resources, which are made once here and captured by reference.
    const auto on_desktop = [&resources](const headless::PlayOptions& options) {
        return desktop::run_program<gamebox::GameBox, gamebox::Main_Mod::Main>(options, std::string(gamebox::texts::product_name), resources);
    };
    return headless::play_main<gamebox::GameBox, gamebox::Main_Mod::Main>(argc, argv, gamebox::texts::product_name,
                                                                          gamebox::default_site_url, resources, on_desktop);
}
