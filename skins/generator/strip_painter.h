#pragma once
// A whole strip in one colour scheme: its surface, then each of its cells.
#include "skins/generator/typeface.h"
#include "skins/skin_table.h"

namespace skins {

forms::Image paint_strip(const SkinTable& table, const Strip& strip, const Palette& palette, const Typeface& typeface);

}  // namespace skins
