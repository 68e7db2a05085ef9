#pragma once
// The window frame: a title band with the program's logo over a flat border.
#include "skins/skin_table.h"

namespace skins {

void paint_frame(forms::Image& image, const SkinTable& table, const Palette& palette);

}  // namespace skins
