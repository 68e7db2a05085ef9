#pragma once
// The programs' application icons, drawn at any size: a rounded tile with a gradient and
// a white sign, transparent around the tile.
#include "platform/forms/image.h"

namespace packaging {

// The video box: a play sign in a ring on a blue tile.
forms::Image video_box_icon(int size);
// The game box: a game pad on an orange tile.
forms::Image game_box_icon(int size);

}  // namespace packaging
