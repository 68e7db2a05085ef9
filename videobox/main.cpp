// The video box's executable `play`.
#include "platform/headless/play_command.h"
#include "skins/videobox_resources.h"
#include "videobox/constants.h"
#include "videobox/main_mod.h"
#include "videobox/video_box.h"

int main(int argc, char** argv) {
    const skins::VideoboxResources resources;
    return headless::play_main<videobox::VideoBox, videobox::Main_Mod::Main>(argc, argv, videobox::product_name, videobox::default_site_url,
                                                                            resources);
}
