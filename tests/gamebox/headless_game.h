#pragma once
// The game box started on the headless backend with its real skin, in a program folder
// of its own, for tests that look at the main window's controls, files and pixels.
#include <filesystem>
#include <string>

#include "gamebox/ba1.h"
#include "gamebox/game_box.h"
#include "gamebox/main_mod.h"
#include "platform/headless/world.h"
#include "skins/gamebox_resources.h"
#include "tests/support/temp_folder.h"

struct HeadlessGame {
    // The program folder is "program" inside the test's folder, so that a test can see
    // that nothing was written beside it.
    explicit HeadlessGame(const std::string& site = "http://site.invalid/game/") : world(program_dir(), site, resources) {
        gamebox::Main_Mod::Main(app);
        window = app.main_window();
        world.loop.pump();
    }

    std::string program_dir() {
        std::filesystem::create_directory(folder / "program");
        return folder / "program";
    }

    TempFolder folder;
    skins::GameboxResources resources;
    headless::World world;
    gamebox::GameBox app{world.platform};
    gamebox::BA1* window = nullptr;
};
