#pragma once
// The compact form strips are stored in: runs of equal pixels and stretches of literal pixels, each
// introduced by one count byte. Gradients and flat bars repeat along their rows, so most rows shrink
// to a few runs.
#include <cstdint>
#include <optional>
#include <span>
#include <vector>

#include "platform/forms/image.h"

namespace skins {

std::vector<std::uint8_t> encode_pixels(std::span<const forms::Pixel> pixels);
// Exactly `count` pixels, or nothing when the bytes are not a whole encoding of that many.
std::optional<std::vector<forms::Pixel>> decode_pixels(std::span<const std::uint8_t> bytes, std::size_t count);

}  // namespace skins
