// js_unescape decodes names and links that come from pages, lists and the site.
#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>

#include "common/js_unescape.h"
#include "fuzz/check.h"
#include "fuzz/strict_utf8.h"
#include "platform/utf8.h"
#include "videobox/text_helpers.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const std::string_view text(reinterpret_cast<const char*>(data), size);
    const std::string decoded = js_unescape(text);

    // Whatever the escapes encode, the result is text that can be shown and written.
    FUZZ_CHECK(is_strict_utf8(decoded));
    // Every escape stands for at most one character.
    FUZZ_CHECK(utf8::length(decoded) <= utf8::length(text));
    if (text.find('%') == std::string_view::npos && is_strict_utf8(text)) FUZZ_CHECK(decoded == text);

    // What the program escapes into a list or a link it reads back unchanged.
    FUZZ_CHECK(js_unescape(videobox::js_escape(decoded)) == decoded);
    return 0;
}
