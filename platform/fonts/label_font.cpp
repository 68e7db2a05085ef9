/*
 * Measures label text with FreeType so the headless layout matches the drawn one. Face owns the
 * library and the face and frees them in reverse order; the constructor fills one step by step and
 * keeps it only when all steps succeed, so a failure leaves face_ null and frees what was made.
 * measure then sums glyph advances per line.
 */
#include "platform/fonts/label_font.h"

#include <ft2build.h>
#include FT_FREETYPE_H

#include "platform/utf8.h"

#include <algorithm>

namespace fonts {

struct LabelFont::Face {
    FT_Library library = nullptr;
    FT_Face face = nullptr;
    int line_height = 0;

    ~Face() {
        if (face) FT_Done_Face(face);
        if (library) FT_Done_FreeType(library);
    }
};

// Delegates with the font path the build supplies as LABEL_FONT_FILE.
LabelFont::LabelFont() : LabelFont(LABEL_FONT_FILE) {}

LabelFont::LabelFont(const std::string& path) {
    auto face = std::make_unique<Face>();
    if (FT_Init_FreeType(&face->library) != 0) return;
    if (FT_New_Face(face->library, path.c_str(), 0, &face->face) != 0) return;
    // A width of 0 makes FreeType use the height for both.
    if (FT_Set_Pixel_Sizes(face->face, 0, label_pixels) != 0) return;
    // Metrics are 26.6 fixed point; adding 63 rounds up, e.g. 900 becomes 15 pixels.
    face->line_height = static_cast<int>((face->face->size->metrics.height + 63) / 64);
    face_ = std::move(face);
}

LabelFont::~LabelFont() = default;

TextSize LabelFont::measure(std::string_view text) const {
    if (!face_) return {};
    // Advances are in 1/64 pixel; a character the font lacks takes the advance of its
    // missing-glyph box, as it is drawn. Each line break starts a line of its own.
    long widest = 0, advance = 0;
    int lines = 1;
    for (std::size_t i = 0; i < text.size();) {
        const char32_t c = utf8::next(text, i);
        // A carriage return is skipped, so "\r\n" is one line break.
        if (c == '\r') continue;
        if (c == '\n') {
            widest = std::max(widest, advance);
            advance = 0;
            ++lines;
            continue;
        }
        const FT_UInt index = FT_Get_Char_Index(face_->face, c);
        if (FT_Load_Glyph(face_->face, index, FT_LOAD_DEFAULT | FT_LOAD_TARGET_LIGHT) == 0)
            advance += face_->face->glyph->advance.x;
    }
    widest = std::max(widest, advance);
    // Adding 32 rounds the width to the nearest pixel, e.g. 700 gives 11; empty text still has one
    // line's height.
    return {static_cast<int>((widest + 32) / 64), lines * face_->line_height};
}

}  // namespace fonts
