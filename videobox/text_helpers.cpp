/*
 * Escaping walks UTF-8 code points and writes UTF-16 code units in hex. Width fitting measures
 * each character by its byte count in the ANSI code page. The rest are searches and arithmetic on
 * byte offsets.
 */
#include "videobox/text_helpers.h"

#include <algorithm>

#include "platform/codepage.h"
#include "platform/utf8.h"

namespace videobox {
namespace {

bool escape_keeps(char32_t c) {
    if ((c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z') || (c >= '0' && c <= '9')) return true;
    return std::u32string_view(U"@*_+-./").find(c) != std::u32string_view::npos;
}

void append_hex(std::string& out, unsigned value, int digits) {
    static constexpr char hex[] = "0123456789ABCDEF";
    for (int shift = (digits - 1) * 4; shift >= 0; shift -= 4) out += hex[(value >> shift) & 0xF];
}

void append_escaped_unit(std::string& out, unsigned unit) {
    if (unit < 256) {
        out += '%';
        append_hex(out, unit, 2);
    } else {
        out += "%u";
        append_hex(out, unit, 4);
    }
}

int display_width(std::string_view character) {
    // A single ASCII byte is 1 wide without asking the code page.
    if (character.size() == 1 && static_cast<unsigned char>(character[0]) < 0x80) return 1;
    // Otherwise the converted byte count decides: one byte is 1 wide, more is 2.
    return codepage::to_ansi(character).size() > 1 ? 2 : 1;
}

std::string two_digits(long long value) {
    std::string text = std::to_string(value);
    // Only single digits are padded; the minutes and seconds passed here stay below 60.
    return text.size() == 1 ? "0" + text : text;
}

}  // namespace

std::string js_escape(std::string_view text) {
    std::string out;
    out.reserve(text.size() * 3);
    for (std::size_t i = 0; i < text.size();) {
        const char32_t c = utf8::next(text, i);
        if (c < 0x10000 && escape_keeps(c)) {
            out += static_cast<char>(c);
        } else if (c < 0x10000) {
            append_escaped_unit(out, static_cast<unsigned>(c));
        } else {
            // Example: U+1F600 gives offset 0xF600, so %uD83D then %uDE00.
            const unsigned offset = static_cast<unsigned>(c - 0x10000);
            append_escaped_unit(out, 0xD800 + (offset >> 10));
            append_escaped_unit(out, 0xDC00 + (offset & 0x3FF));
        }
    }
    return out;
}

std::string fit_width(std::string_view text, int width) {
    // Fast path: no character is wider than 2, so twice the code-point count within width means
    // the whole text fits. A negative width skips this, and the loop then stops at the first
    // character, giving empty.
    if (width >= 0 && 2 * utf8::length(text) <= static_cast<std::size_t>(width)) return std::string(text);
    long long used = 0;
    std::size_t i = 0;
    while (i < text.size()) {
        std::size_t after = i;
        utf8::next(text, after);
        used += display_width(text.substr(i, after - i));
        // Example: "ab" followed by a character of two bytes, width 3: used goes 1, 2, 4, so "ab".
        if (used > width) break;
        i = after;
    }
    return std::string(text.substr(0, i));
}

std::string format_clock(long long seconds) {
    // A player that knows no time yet may report less than nothing.
    seconds = std::max(seconds, 0LL);
    const long long hours = seconds / 3600;
    const long long minutes = seconds % 3600 / 60;
    const std::string rest = two_digits(minutes) + ":" + two_digits(seconds % 3600 % 60);
    // Example: 3725 gives 1:02:05 and 65 gives 01:05; hours are not padded.
    return hours == 0 ? rest : std::to_string(hours) + ":" + rest;
}

std::string file_name_of(std::string_view path) {
    const std::size_t at = path.find_last_of("\\/");
    return at == std::string_view::npos ? std::string() : std::string(path.substr(at + 1));
}

std::string strip_extension(std::string_view name) {
    const std::size_t at = name.rfind('.');
    // Only the last dot counts: "a.b.c" gives "a.b".
    return at == std::string_view::npos ? std::string() : std::string(name.substr(0, at));
}

std::string text_between(std::string_view text, std::string_view start, std::string_view end, int mode) {
    const std::size_t from = text.find(start);
    if (from == std::string_view::npos) return {};
    const std::size_t inner = from + start.size();
    // The end marker is searched for only after the whole start marker, so the two never overlap.
    const std::size_t to = text.find(end, inner);
    if (to == std::string_view::npos) return {};
    if (mode == 1) return std::string(text.substr(from, to + end.size() - from));
    // Example: "x<a>y</a>" with markers <a> and </a> gives "<a>y</a>" in mode 1 and "y" in mode 2.
    if (mode == 2) return std::string(text.substr(inner, to - inner));
    return {};
}

}  // namespace videobox
