#pragma once
// A form's outer size is in twips; everything inside it is in pixels.

namespace forms {

inline constexpr int twips_per_pixel = 15;

constexpr int to_pixels(int twips) { return twips / twips_per_pixel; }
constexpr int to_twips(int pixels) { return pixels * twips_per_pixel; }

}  // namespace forms
