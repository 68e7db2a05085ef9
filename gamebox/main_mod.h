#pragma once
#include "gamebox/game_box.h"

namespace gamebox::Main_Mod {

// The start-up routine: prepares the configuration file, the data folder, the list
// files and their pages, and shows the main window. A step that fails is skipped.
void Main(GameBox& app);

}  // namespace gamebox::Main_Mod
