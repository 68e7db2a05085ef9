#pragma once
// Byte counts as the game box's download row shows them: 500b, 2k, 1.5M, 1.2G.
#include <cstdint>
#include <string>

std::string size_text(std::int32_t bytes);
