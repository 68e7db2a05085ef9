#pragma once
// The size of a text in the labels' font, for labels that size themselves to their text.
#include <string_view>

struct TextSize {
    int width = 0, height = 0;
};

class TextMetrics {
public:
    virtual ~TextMetrics() = default;
    // Pixels a line of UTF-8 text takes: its advance and the font's line height.
    virtual TextSize measure(std::string_view text) const = 0;
};
