#pragma once
// Labels drawn with a font file at build time, antialiased.
#include <memory>
#include <string>
#include <string_view>

#include "platform/forms/image.h"
#include "skins/skin_table.h"

namespace skins {

class Typeface {
public:
    // Throws std::runtime_error when the font cannot be read.
    explicit Typeface(const std::string& path);
    ~Typeface();
    Typeface(const Typeface&) = delete;
    Typeface& operator=(const Typeface&) = delete;

    // Width in pixels of the text at that pixel size.
    int width(std::string_view text, int pixels) const;
    // Draws the text in a line box `pixels` high whose top left is (x, y), inside clip only.
    // Throws std::runtime_error when the font lacks one of its characters.
    void draw(forms::Image& image, Rect clip, int x, int y, std::string_view text, int pixels,
              forms::Pixel colour) const;

private:
    struct Face;
    std::unique_ptr<Face> face_;
};

}  // namespace skins
