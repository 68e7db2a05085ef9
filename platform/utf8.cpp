/*
 * Decodes and encodes UTF-8 one code point at a time. length, left, right, mid and find walk the
 * string with next to turn code-point counts into byte offsets, so each takes time linear in the
 * bytes it passes.
 */
#include "platform/utf8.h"

namespace utf8 {
namespace {

std::size_t sequence_length(unsigned char lead) {
    // Lead bytes 110xxxxx, 1110xxxx and 11110xxx start 2-, 3- and 4-byte sequences; a continuation
    // byte, or any byte of 0xF8 and above, counts as a single byte.
    if (lead < 0x80) return 1;
    if ((lead & 0xE0) == 0xC0) return 2;
    if ((lead & 0xF0) == 0xE0) return 3;
    if ((lead & 0xF8) == 0xF0) return 4;
    return 1;
}

// Byte offset of the code point at position n (or the end).
std::size_t byte_offset(std::string_view s, std::size_t n) {
    std::size_t i = 0;
    while (n > 0 && i < s.size()) {
        next(s, i);
        --n;
    }
    return i;
}

}  // namespace

char32_t next(std::string_view s, std::size_t& i) {
    const auto lead = static_cast<unsigned char>(s[i]);
    const std::size_t len = sequence_length(lead);
    // A sequence cut off at the end uses up only its lead byte, so the bytes after it are decoded
    // on their own.
    if (len == 1 || i + len > s.size()) {
        ++i;
        return lead < 0x80 ? lead : 0xFFFD;
    }
    // 0x7F >> len keeps the lead byte's payload bits: for len 3 the mask is 0x0F, so 0xE4 gives 4.
    char32_t cp = lead & (0x7F >> len);
    for (std::size_t k = 1; k < len; ++k) {
        const auto b = static_cast<unsigned char>(s[i + k]);
        if ((b & 0xC0) != 0x80) {
            // On a bad continuation byte only the lead byte is skipped, and the bad byte is read
            // again as a character of its own.
            ++i;
            return 0xFFFD;
        }
        cp = (cp << 6) | (b & 0x3F);
    }
    i += len;
    return cp;
}

void append(std::string& out, char32_t cp) {
    // Values past U+10FFFF and surrogates are written as U+FFFD. For example, 0x4E2D becomes E4 B8
    // AD.
    if (cp > 0x10FFFF || (cp >= 0xD800 && cp <= 0xDFFF)) cp = 0xFFFD;
    if (cp < 0x80) {
        out += static_cast<char>(cp);
    } else if (cp < 0x800) {
        out += static_cast<char>(0xC0 | (cp >> 6));
        out += static_cast<char>(0x80 | (cp & 0x3F));
    } else if (cp < 0x10000) {
        out += static_cast<char>(0xE0 | (cp >> 12));
        out += static_cast<char>(0x80 | ((cp >> 6) & 0x3F));
        out += static_cast<char>(0x80 | (cp & 0x3F));
    } else {
        out += static_cast<char>(0xF0 | (cp >> 18));
        out += static_cast<char>(0x80 | ((cp >> 12) & 0x3F));
        out += static_cast<char>(0x80 | ((cp >> 6) & 0x3F));
        out += static_cast<char>(0x80 | (cp & 0x3F));
    }
}

std::size_t length(std::string_view s) {
    std::size_t n = 0;
    for (std::size_t i = 0; i < s.size(); ++n) next(s, i);
    return n;
}

std::string left(std::string_view s, std::size_t n) {
    return std::string(s.substr(0, byte_offset(s, n)));
}

std::string right(std::string_view s, std::size_t n) {
    const std::size_t total = length(s);
    return n >= total ? std::string(s) : std::string(s.substr(byte_offset(s, total - n)));
}

std::string mid(std::string_view s, std::size_t start, std::size_t n) {
    const std::size_t from = byte_offset(s, start);
    const std::string_view rest = s.substr(from);
    return n == std::string_view::npos ? std::string(rest) : std::string(rest.substr(0, byte_offset(rest, n)));
}

std::size_t find(std::string_view s, std::string_view needle, std::size_t from) {
    const std::size_t at = s.find(needle, byte_offset(s, from));
    // The byte position found is turned back into a code-point position by counting the code
    // points before it.
    return at == std::string_view::npos ? at : length(s.substr(0, at));
}

}  // namespace utf8
