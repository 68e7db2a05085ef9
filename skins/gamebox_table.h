#pragma once
// The game box's skin: 13 strips, ppt(0) to ppt(12), in its one colour scheme.
#include "skins/skin_table.h"

namespace skins {

const SkinTable& gamebox_table();

}  // namespace skins
