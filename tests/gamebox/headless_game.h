#pragma once
// The game box started on the headless backend with its real skin, in a program folder
// of its own, for tests that look at the main window's controls, files and pixels.
#include <filesystem>
#include <optional>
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
    // screen: a screen of that size, all of it work area, instead of the driver's.
    explicit HeadlessGame(std::optional<Rect> screen = std::nullopt) : world(program_dir(), "http://site.invalid/game/", resources) {
        if (screen) world.screen.screen_bounds = world.screen.work = *screen;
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
