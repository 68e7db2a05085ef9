// The ANSI code page: every file the programs read goes through from_ansi, every file
// they write through to_ansi, and the list and profile parsers step over characters
// with char_length.
#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>

#include "fuzz/check.h"
#include "fuzz/strict_utf8.h"
#include "platform/codepage.h"
#include "platform/utf8.h"

namespace {

// The number of characters char_length finds in ansi, checking that every step stays
// inside the text, from whatever byte it starts.
std::size_t count_characters(std::string_view ansi) {
    for (std::size_t i = 0; i < ansi.size(); ++i) {
        const std::size_t length = codepage::char_length(ansi, i);
        FUZZ_CHECK(length == 1 || length == 2 || length == 4);
        FUZZ_CHECK(i + length <= ansi.size());
    }
    std::size_t count = 0;
    for (std::size_t i = 0; i < ansi.size(); i += codepage::char_length(ansi, i)) ++count;
    return count;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const std::string_view bytes(reinterpret_cast<const char*>(data), size);
    count_characters(bytes);

    // Any bytes read from a file decode to text that writes back as the same text.
    const std::string decoded = codepage::from_ansi(bytes);
    FUZZ_CHECK(is_strict_utf8(decoded));
    FUZZ_CHECK(codepage::from_ansi(codepage::to_ansi(decoded)) == decoded);

    // GB18030 has a form for nearly every character: text loses nothing on its way
    // through a file but the characters it does not hold, each of which becomes "?", and
    // the written form holds as many characters as the text.
    if (is_strict_utf8(bytes)) {
        const std::string ansi = codepage::to_ansi(bytes);
        bool all_held = true;
        for (std::size_t i = 0; i < bytes.size();) all_held = codepage::holds(utf8::next(bytes, i)) && all_held;
        if (all_held) FUZZ_CHECK(codepage::from_ansi(ansi) == bytes);
        FUZZ_CHECK(count_characters(ansi) == utf8::length(bytes));
    } else {
        FUZZ_CHECK(is_strict_utf8(codepage::from_ansi(codepage::to_ansi(bytes))));
    }
    return 0;
}
