/*
 * Grabs the whole screen of the display with ImageMagick's import tool into the given PNG,
 * converts it to an 8-bit binary PPM beside it, and reads that file's P6 header and raw RGB bytes
 * into a ScreenPixels. The PPM is removed on every path once opened, while the PNG is kept. Any
 * failure along the way gives an empty ScreenPixels. at() then reads pixels back, and close_to and
 * describe compare and print colours for test messages.
 */
#include "tests/swf/screen_pixels.h"

#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <sstream>

namespace {

// Largest difference close_to accepts on any one channel: a seen 100 against an expected 103
// passes, but 104 does not.
constexpr int colour_tolerance = 3;

// True only when the shell reports exit status zero, so a failure of either command in the chain
// counts as a failed grab.
bool run(const std::string& command) { return std::system(command.c_str()) == 0; }

}  // namespace

ScreenPixels ScreenPixels::grab(const std::string& png) {
    ScreenPixels screen;
    const std::string ppm = png + ".ppm";
    // The && runs convert only after a successful grab, and -depth 8 gives one byte per channel,
    // which the max_value check of 255 below relies on.
    if (!run("import -window root '" + png + "' 2>/dev/null && convert '" + png + "' -depth 8 'ppm:" + ppm + "'"))
        return screen;
    std::ifstream in(ppm, std::ios::binary);
    std::string magic;
    int max_value = 0;
    in >> magic >> screen.width_ >> screen.height_ >> max_value;
    // Consumes the single whitespace byte after the max value, so the read below starts at the
    // first pixel byte.
    in.get();
    // Accepts only a binary RGB image with 8-bit channels and dimensions from 1 to 16384, which
    // bounds the buffer allocated below.
    if (!in || magic != "P6" || max_value != 255 || screen.width_ <= 0 || screen.height_ <= 0 ||
        screen.width_ > 16384 || screen.height_ > 16384) {
        std::remove(ppm.c_str());
        return {};
    }
    // Three bytes per pixel, row by row: 1366 x 768 gives 3147264 bytes. The size_t casts keep the
    // product out of int arithmetic.
    screen.pixels_.resize(static_cast<std::size_t>(screen.width_) * static_cast<std::size_t>(screen.height_) * 3);
    in.read(reinterpret_cast<char*>(screen.pixels_.data()), static_cast<std::streamsize>(screen.pixels_.size()));
    const bool complete = static_cast<bool>(in);
    in.close();
    std::remove(ppm.c_str());
    // A short read counts as a failure, so callers only need to check empty().
    return complete ? screen : ScreenPixels{};
}

swf::Rgb ScreenPixels::at(int x, int y) const {
    if (x < 0 || y < 0 || x >= width_ || y >= height_) return {};
    // Row-major offset (y * width + x) * 3: at width 10, pixel (2, 1) starts at byte 36.
    const std::size_t i = (static_cast<std::size_t>(y) * static_cast<std::size_t>(width_) + static_cast<std::size_t>(x)) * 3;
    return {pixels_[i], pixels_[i + 1], pixels_[i + 2]};
}

bool close_to(const swf::Rgb& seen, const swf::Rgb& expected) {
    return std::abs(seen.red - expected.red) <= colour_tolerance &&
           std::abs(seen.green - expected.green) <= colour_tolerance &&
           std::abs(seen.blue - expected.blue) <= colour_tolerance;
}

std::string describe(const swf::Rgb& colour) {
    std::ostringstream out;
    // int{} prints each channel as a decimal number, giving text such as rgb(18,52,86).
    out << "rgb(" << int{colour.red} << "," << int{colour.green} << "," << int{colour.blue} << ")";
    return out.str();
}
