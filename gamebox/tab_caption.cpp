/*
 * Turns a tab's designed text into the text the tab shows.
 */
#include "gamebox/tab_caption.h"

#include "common/text_fields.h"
#include "gamebox/texts.h"

namespace gamebox {

std::string with_line_breaks(std::string_view text) {
    const auto lines = split_fields(text, texts::tab_line_break);
    std::string out;
    // Pieces are joined by CR LF, one per "/n".
    for (std::size_t i = 0; i < lines.size(); ++i) out += (i > 0 ? "\r\n" : "") + lines[i];
    return out;
}

}  // namespace gamebox
