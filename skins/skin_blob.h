#pragma once
// The file the generator writes and the program carries: one record per strip, each its resource
// number, width and height, the length of its pixels in the compact form, and those bytes. Numbers
// are little-endian, 16 bits wide except the length, which is 32.
#include <cstdint>
#include <optional>
#include <span>
#include <vector>

#include "platform/forms/image.h"

namespace skins {

void append_strip(std::vector<std::uint8_t>& blob, int id, const forms::Image& image);
// The strip with that resource number, or nothing when the blob has none (or a damaged record).
std::optional<forms::Image> find_strip(std::span<const std::uint8_t> blob, int id);

}  // namespace skins
