#pragma once
// One cell of a button strip, drawn over its surface as the strip's kind and the cell's state ask.
#include "skins/generator/typeface.h"
#include "skins/skin_table.h"

namespace skins {

void paint_cell(forms::Image& image, const Strip& strip, const Cell& cell, const Palette& palette,
                const Typeface& typeface);

}  // namespace skins
