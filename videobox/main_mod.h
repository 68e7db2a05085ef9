#pragma once
#include "videobox/video_box.h"

namespace videobox::Main_Mod {

// The start-up routine: makes sure the player control can be created, prepares the
// configuration file and shows the main window. Without a player control that can be
// registered it offers the player's download page instead and opens no window.
void Main(VideoBox& app);

}  // namespace videobox::Main_Mod
