#pragma once
// The video box's skin: 19 strips, ppt(0) to ppt(18), in three colour schemes.
#include "skins/skin_table.h"

namespace skins {

const SkinTable& videobox_table();

}  // namespace skins
