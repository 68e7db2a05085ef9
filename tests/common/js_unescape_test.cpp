#include "common/js_unescape.h"

#include <gtest/gtest.h>

namespace {

TEST(JsUnescape, DecodesPercentEscapesAndTreatsBrokenOnesAsDocumented) {
    const std::pair<const char*, const char*> cases[] = {
        {"%u4E2D%41%zz%", "中Azz%"},  // a bad two-digit escape loses its "%", a final "%" stays
        {"", ""},
        {"plain text", "plain text"},
        {"%20%3C%3e", " <>"},
        {"%E4%B8", "\xC3\xA4\xC2\xB8"},     // each %XX is one code point, not a UTF-8 byte
        {"%u4e2d%u6587", "中文"},
        {"%uZZZZ", "%uZZZZ"},               // "%u" before four non-digits keeps its "%"
        {"%u12", "u12"},                   // too short for %uXXXX: a bad %XX, whose "%" is left out
        {"%4", "%4"},                      // fewer than two characters after "%"
        {"%", "%"},
        {"%uD83D%uDE00", "\xF0\x9F\x98\x80"},  // a surrogate pair is one character
        {"%uD83D", "\xEF\xBF\xBD"},            // a lone surrogate cannot be shown
        {"中%u6587", "中文"},
        {"%2541", "%41"},                      // decoded text is not decoded again
    };
    for (const auto& [text, expected] : cases) EXPECT_EQ(js_unescape(text), expected) << text;
}

}  // namespace
