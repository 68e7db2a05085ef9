/*
 * Wraps a FreeType library and face to measure and draw UTF-8 labels. The constructor opens the
 * font file, and the destructor releases both handles. The private Face sets the pixel size, then
 * loads and renders one glyph at a time into the face's glyph slot. width and draw read that slot
 * right after each load. Both public calls set the size first, since the slot follows whatever
 * size was set last.
 */
#include "skins/generator/typeface.h"

#include <ft2build.h>
#include FT_FREETYPE_H

#include <cmath>
#include <cstdio>
#include <stdexcept>

#include "platform/utf8.h"
#include "skins/generator/canvas.h"

namespace skins {
namespace {

// Where the baseline sits in a line box, as a share of its height: Chinese characters fill the em
// square, which runs from a little below the baseline to the top of the box.
constexpr double baseline_share = 0.86;

std::string code_point(char32_t cp) {
    char text[16];
    std::snprintf(text, sizeof text, "U+%04X", static_cast<unsigned>(cp));
    return text;
}

}  // namespace

struct Typeface::Face {
    FT_Library library = nullptr;
    FT_Face face = nullptr;

    // Loads and renders one character at the size last set; the glyph slot holds the result.
    void load(char32_t cp) const {
        const FT_UInt index = FT_Get_Char_Index(face, cp);
        // Glyph index 0 means the font maps no glyph to the character, so it is reported as an
        // error.
        if (index == 0) throw std::runtime_error("the label font has no character " + code_point(cp));
        if (FT_Load_Glyph(face, index, FT_LOAD_DEFAULT | FT_LOAD_TARGET_LIGHT) != 0 ||
            FT_Render_Glyph(face->glyph, FT_RENDER_MODE_LIGHT) != 0)
            throw std::runtime_error("the label font cannot draw " + code_point(cp));
    }

    void size(int pixels) const {
        if (FT_Set_Pixel_Sizes(face, 0, static_cast<FT_UInt>(pixels)) != 0)
            throw std::runtime_error("the label font has no size " + std::to_string(pixels));
    }
};

Typeface::Typeface(const std::string& path) : face_(std::make_unique<Face>()) {
    if (FT_Init_FreeType(&face_->library) != 0) throw std::runtime_error("FreeType cannot start");
    if (FT_New_Face(face_->library, path.c_str(), 0, &face_->face) != 0) {
        // The constructor is failing, so the destructor will not run; the library handle is
        // released here.
        FT_Done_FreeType(face_->library);
        throw std::runtime_error("cannot read the label font " + path);
    }
}

Typeface::~Typeface() {
    FT_Done_Face(face_->face);
    FT_Done_FreeType(face_->library);
}

int Typeface::width(std::string_view text, int pixels) const {
    face_->size(pixels);
    long advance = 0;
    for (std::size_t i = 0; i < text.size();) {
        face_->load(utf8::next(text, i));
        advance += face_->face->glyph->advance.x;
    }
    // Advances are in 64ths of a pixel, and adding 32 before dividing rounds to nearest: 1000
    // units give 1032 / 64 = 16 pixels.
    return static_cast<int>((advance + 32) / 64);
}

void Typeface::draw(forms::Image& image, Rect clip, int x, int y, std::string_view text, int pixels,
                    forms::Pixel colour) const {
    face_->size(pixels);
    // For pixels 20 the baseline is lround(17.2) = 17 rows below y.
    const int baseline = y + static_cast<int>(std::lround(pixels * baseline_share));
    // The pen stays in 64ths so fractional advances add up unrounded; only each glyph's left edge
    // is rounded.
    long pen = static_cast<long>(x) * 64;
    for (std::size_t i = 0; i < text.size();) {
        face_->load(utf8::next(text, i));
        const FT_GlyphSlot glyph = face_->face->glyph;
        const FT_Bitmap& bitmap = glyph->bitmap;
        const int left = static_cast<int>((pen + 32) / 64) + glyph->bitmap_left;
        const int top = baseline - glyph->bitmap_top;
        for (unsigned row = 0; row < bitmap.rows; ++row) {
            for (unsigned col = 0; col < bitmap.width; ++col) {
                const int px = left + static_cast<int>(col);
                const int py = top + static_cast<int>(row);
                // Pixels outside the clip or the image are skipped one at a time, so a label may
                // be cut at a cell's edge.
                if (px < clip.x || py < clip.y || px >= clip.x + clip.w || py >= clip.y + clip.h) continue;
                if (px < 0 || py < 0 || px >= image.width || py >= image.height) continue;
                const int coverage = bitmap.buffer[static_cast<long>(row) * bitmap.pitch + col];
                // Coverage 0 to 255 is the blend weight between the existing pixel and the colour.
                if (coverage > 0) image.at(px, py) = mix(image.at(px, py), colour, coverage / 255.0);
            }
        }
        pen += glyph->advance.x;
    }
}

}  // namespace skins
