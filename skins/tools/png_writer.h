#pragma once
// Writes an image as a PNG file, uncompressed, which is all a contact sheet needs.
#include <string>

#include "platform/forms/image.h"

namespace skins {

bool write_png(const std::string& path, const forms::Image& image);

}  // namespace skins
