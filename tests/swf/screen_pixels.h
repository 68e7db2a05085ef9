#pragma once
// What the virtual display shows: a grab of the whole screen, read back pixel by pixel.
#include <cstdint>
#include <string>
#include <vector>

#include "site/swf/records.h"

class ScreenPixels {
public:
    // Grabs the screen into `png` (kept for a person to look at); empty on failure.
    static ScreenPixels grab(const std::string& png);

    bool empty() const { return pixels_.empty(); }
    int width() const { return width_; }
    int height() const { return height_; }
    // Black outside the picture.
    swf::Rgb at(int x, int y) const;

private:
    int width_ = 0;
    int height_ = 0;
    std::vector<std::uint8_t> pixels_;
};

// Within a few levels on each channel, which rendering may shift.
bool close_to(const swf::Rgb& seen, const swf::Rgb& expected);
std::string describe(const swf::Rgb& colour);
