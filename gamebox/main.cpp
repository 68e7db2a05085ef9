// The game box's executable `play`.
#include "gamebox/constants.h"
#include "gamebox/main_mod.h"
#include "gamebox/texts.h"
#include "platform/headless/play_command.h"
#include "skins/gamebox_resources.h"

int main(int argc, char** argv) {
    const skins::GameboxResources resources;
    return headless::play_main<gamebox::GameBox, gamebox::Main_Mod::Main>(argc, argv, gamebox::texts::product_name, gamebox::default_site_url,
                                                                          resources);
}
