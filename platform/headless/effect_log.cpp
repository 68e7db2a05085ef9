/*
 * Renders line breaks in recorded text as a visible \n, and a CR LF pair becomes a single one:
 * "a\r\nb" gives "a\nb".
 */
#include "platform/headless/effect_log.h"

namespace headless {

std::string visible_breaks(const std::string& text) {
    std::string out;
    for (std::size_t i = 0; i < text.size(); ++i) {
        if (text[i] == '\r' && i + 1 < text.size() && text[i + 1] == '\n') continue;
        if (text[i] == '\r' || text[i] == '\n') out += "\\n";
        else out += text[i];
    }
    return out;
}

}  // namespace headless
