#pragma once
// The bars that buttons sit on, row by row. Every surface is the same across its width, so a button
// that repeats its rows cannot be told from the bar beside it.
#include "skins/skin_table.h"

namespace skins {

forms::Pixel surface_colour(const SkinTable& table, const Palette& palette, Surface surface, int row);

}  // namespace skins
