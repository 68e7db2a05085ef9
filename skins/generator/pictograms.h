#pragma once
// The pictograms on the buttons, drawn on a grid of 16 by 16 units. The side bar's grips are the
// exception: they are drawn in pixels on their 3 by 43 cell.
#include "skins/generator/canvas.h"
#include "skins/skin_table.h"

namespace skins {

constexpr double pictogram_grid = 16.0;

Shape pictogram_shape(Pictogram pictogram);

}  // namespace skins
