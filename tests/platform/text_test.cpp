/*
 * Checks the utf8 helpers, which count and cut strings by code point, and the codepage helpers,
 * which convert between UTF-8 and GB18030, replace what they cannot convert, step over whole
 * characters and tell which code points survive a round trip.
 */
#include <gtest/gtest.h>

#include "platform/codepage.h"
#include "platform/utf8.h"

namespace {

TEST(Utf8, CountsAndCutsByCodePoints) {
    // One, three, four and one bytes: four code points in nine bytes, so every position and count
    // below is in characters, not bytes.
    const std::string s = "a中😀b";
    EXPECT_EQ(utf8::length(s), 4u);
    EXPECT_EQ(utf8::left(s, 2), "a中");
    EXPECT_EQ(utf8::right(s, 2), "😀b");
    EXPECT_EQ(utf8::mid(s, 1, 2), "中😀");
    EXPECT_EQ(utf8::mid(s, 2), "😀b");
    EXPECT_EQ(utf8::find(s, "b"), 3u);
    // The search starts at code point 1, past the only a, so nothing is found.
    EXPECT_EQ(utf8::find(s, "a", 1), std::string::npos);
    EXPECT_EQ(utf8::left(s, 10), s);
    EXPECT_EQ(utf8::length("\xFF\xE4"), 2u) << "each broken byte is one character";
}

TEST(CodePage, RoundTripsEveryKindOfCharacterThroughGb18030) {
    const std::pair<const char*, const char*> cases[] = {
        {"abc", "abc"},
        {"中文", "\xD6\xD0\xCE\xC4"},
        {"😀", "\x94\x39\xFC\x36"},
        {"€", "\xA2\xE3"},
        {"", ""},
    };
    for (const auto& [utf8_text, ansi] : cases) {
        EXPECT_EQ(codepage::to_ansi(utf8_text), ansi);
        EXPECT_EQ(codepage::from_ansi(ansi), utf8_text);
    }
}

TEST(CodePage, ReplacesWhatCannotBeConverted) {
    EXPECT_EQ(codepage::from_ansi("a\xFF" "b"), "a\xEF\xBF\xBD" "b");
    EXPECT_EQ(codepage::from_ansi("a\x81"), "a\xEF\xBF\xBD") << "a cut double-byte character";
    EXPECT_EQ(codepage::to_ansi("a\xC3"), "a?");
}

TEST(CodePage, StepsOverWholeCharacters) {
    // An ASCII byte at 0, a two-byte character at 1, a four-byte one at 3, and a lone lead byte at
    // 7 that ends the string.
    const std::string s = "a\xD6\xD0\x94\x39\xFC\x36\x81";
    EXPECT_EQ(codepage::char_length(s, 0), 1u);
    EXPECT_EQ(codepage::char_length(s, 1), 2u);
    EXPECT_EQ(codepage::char_length(s, 3), 4u);
    EXPECT_EQ(codepage::char_length(s, 7), 1u);
    EXPECT_EQ(codepage::char_length("\x81\x30|a", 0), 1u) << "a broken four-byte form must not swallow a separator";
}

}  // namespace

TEST(CodePage, CharactersItCannotHoldBackBecomeAQuestionMark) {
    // U+E817 would be written as the code that reads back as U+FE11.
    EXPECT_EQ(codepage::to_ansi("a\xEE\xA0\x97" "b"), "a?b");
    EXPECT_FALSE(codepage::holds(0xE817));
    EXPECT_TRUE(codepage::holds(0xE000));
    EXPECT_EQ(codepage::from_ansi(codepage::to_ansi("\xEE\x80\x80")), "\xEE\x80\x80");
}
