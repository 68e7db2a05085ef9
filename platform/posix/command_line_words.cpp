/*
 * Splits in one left-to-right scan that tracks whether a word has begun and whether a quote is
 * open. Any non-blank character begins a word, so "" on its own yields one empty word.
 */
#include "platform/posix/command_line_words.h"

namespace posix {

std::vector<std::string> command_line_words(std::string_view line) {
    std::vector<std::string> words;
    std::string word;
    bool in_word = false, quoted = false;
    for (std::size_t i = 0; i < line.size();) {
        const char c = line[i];
        if ((c == ' ' || c == '\t') && !quoted) {
            if (in_word) words.push_back(std::move(word));
            word.clear();
            in_word = false;
            ++i;
            continue;
        }
        in_word = true;
        if (c == '\\') {
            std::size_t count = 0;
            while (i < line.size() && line[i] == '\\') ++count, ++i;
            if (i < line.size() && line[i] == '"') {
                word.append(count / 2, '\\');
                if (count % 2 == 1) word += '"', ++i;
            } else {
                word.append(count, '\\');
            }
        } else if (c == '"') {
            // Inside quotes a doubled quote gives one literal quote and keeps quoting open.
            if (quoted && i + 1 < line.size() && line[i + 1] == '"') {
                word += '"';
                i += 2;
            } else {
                quoted = !quoted;
                ++i;
            }
        } else {
            word += c;
            ++i;
        }
    }
    // An unclosed quote simply runs to the end of the line.
    if (in_word) words.push_back(std::move(word));
    return words;
}

}  // namespace posix
