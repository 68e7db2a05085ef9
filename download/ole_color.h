#pragma once
// Colours as the control's properties hold them: 0x00BBGGRR, or 0x800000nn for the
// desktop's colour number nn (button face, button text ...).
#include <cstdint>

#include "platform/forms/image.h"

inline constexpr std::uint32_t system_color_flag = 0x80000000;
inline constexpr std::uint32_t color_button_face = system_color_flag | 15;
inline constexpr std::uint32_t color_button_text = system_color_flag | 18;
inline constexpr std::uint32_t color_window_frame = system_color_flag | 6;

// The opaque pixel of a colour; a desktop colour number the desktop does not know shows black.
forms::Pixel ole_color_pixel(std::uint32_t color);
