#pragma once
// Saving a picture as a Windows bitmap file (BMP).
#include <string>

#include "platform/forms/image.h"

namespace forms {

// The image as the bytes of a bitmap file: 24 bits to the pixel, rows from the bottom
// up, each padded to four bytes. Empty for an empty image, or one too large for the
// format's 32-bit sizes, since neither makes a file an image tool can read.
std::string bitmap_file(const Image& image);

}  // namespace forms
