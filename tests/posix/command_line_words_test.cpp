/*
 * Checks that command_line_words splits at spaces and tabs outside quotes, keeps empty quoted
 * words, ends an unclosed quote at the line's end and keeps backslashes literal unless a quote
 * follows.
 */
#include "platform/posix/command_line_words.h"

#include <gtest/gtest.h>

namespace {

using Words = std::vector<std::string>;

TEST(CommandLineWords, SplitsAtBlanksOutsideQuotesWithTheBackslashRulesOfTheOtherSystem) {
    // Before a quote, each two backslashes give one, and an odd one left makes the quote literal;
    // inside quotes a doubled quote gives one quote.
    const std::pair<const char*, Words> cases[] = {
        {"", {}},
        {"   \t ", {}},
        {"/s", {"/s"}},
        {"  a   b\tc ", {"a", "b", "c"}},
        {"\"C:\\Program Files\\Qvod\\QvodInsert.dll\" /s", {"C:\\Program Files\\Qvod\\QvodInsert.dll", "/s"}},
        {"a\"b c\"d", {"ab cd"}},
        {"\"\" x", {"", "x"}},
        {"\"unclosed quote", {"unclosed quote"}},
        {"a\\\\b \\c", {"a\\\\b", "\\c"}},
        {"\\\"a\\\"", {"\"a\""}},
        {"\"a\\\\\" b", {"a\\", "b"}},
        {"a\\\\\\\"b", {"a\\\"b"}},
        {"\"say \"\"hi\"\"\"", {"say \"hi\""}},
        {"\"C:\\dir\\\\\"", {"C:\\dir\\"}},
        {"汉字 \"空 格\"", {"汉字", "空 格"}},
    };
    for (const auto& [line, expected] : cases) EXPECT_EQ(posix::command_line_words(line), expected) << line;
}

}  // namespace
