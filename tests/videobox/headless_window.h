#pragma once
// The video box started on the headless backend with its real skin, in a program
// folder of its own, for tests that look at the main window's controls and pixels.
#include "platform/headless/world.h"
#include "skins/videobox_resources.h"
#include "tests/support/temp_folder.h"
#include "videobox/ba1.h"
#include "videobox/main_mod.h"
#include "videobox/video_box.h"

struct HeadlessWindow {
    HeadlessWindow() {
        videobox::Main_Mod::Main(app);
        window = app.main_window();
    }

    // The size of a text in the labels' font.
    int text_width(const std::string& text) const { return world.label_font.measure(text).width; }
    int line_height() const { return world.label_font.measure("").height; }

    TempFolder folder;
    skins::VideoboxResources resources;
    headless::World world{folder.path(), "http://site.invalid/", resources};
    videobox::VideoBox app{world.platform};
    videobox::BA1* window = nullptr;
};
