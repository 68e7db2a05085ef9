/*
 * Checks the configuration helpers: reading one key from an ini file, the two number parsers, and
 * prepare_config, which writes a fresh file from a product's table on first run or adds and
 * corrects keys in an existing one. Each fixture test has its own TempFolder, so files written by
 * one test never reach another.
 */
#include "common/config_file.h"

#include "common/number_text.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <optional>

#include "platform/files.h"
#include "tests/support/temp_folder.h"

namespace {

class ConfigFileTest : public testing::Test {
protected:
    // path gives a file name inside the temporary folder, and contents reads back a file's whole
    // text, line ends included, so comparisons also check key order and the CRLF separators.
    std::string path(const char* name) const { return folder_.file(name); }
    std::string contents(const char* name) const { return folder_.get(name); }

    TempFolder folder_;
};

// Section and key names match regardless of case. A key with nothing after "=" yields an empty
// string, not the default, while an absent key or an absent file yields the default.
TEST_F(ConfigFileTest, ReadIniGivesTheDefaultForMissingKeysAndEmptyForEmptyValues) {
    ASSERT_TRUE(files::write_atomic(path("c.ini"), "[S_q]\r\nts=2\r\nquit=\r\n"));
    EXPECT_EQ(read_ini(path("c.ini"), "s_q", "TS", "0"), "2");
    EXPECT_EQ(read_ini(path("c.ini"), "S_q", "quit", "0"), "");
    EXPECT_EQ(read_ini(path("c.ini"), "S_q", "h_w", "0"), "0");
    EXPECT_EQ(read_ini(path("missing.ini"), "S_q", "ts", "0"), "0");
}

// A 300-character value comes back as its first 254 characters.
TEST_F(ConfigFileTest, ReadIniCutsLongValuesAt254Characters) {
    const std::string value(300, 'x');
    ASSERT_TRUE(files::write_atomic(path("c.ini"), "[a]\r\nk=" + value + "\r\n"));
    EXPECT_EQ(read_ini(path("c.ini"), "a", "k", "0"), value.substr(0, 254));
}

// Halves go to the even neighbour: 2.5 gives 2, 3.5 gives 4 and -2.5 gives -2. Surrounding blanks
// and exponents are accepted, so " 12 " and "1.2e1" both give 12. Hex, inf, doubled signs,
// trailing letters and values outside int all give 0.
TEST(TextToInt, RoundsNumbersToTheEvenNeighbourAndCountsAnythingElseAsZero) {
    const std::pair<const char*, int> cases[] = {
        {"2", 2},     {"13260", 13260}, {"-5", -5},  {"+7", 7},          {"", 0},     {"abc", 0},
        {"12a", 0},   {"2.5", 2},       {"3.5", 4},  {"-2.5", -2},       {"0", 0},    {"99999999999", 0},
        {"- 1", 0},   {" 12 ", 12},     {"1.2e1", 12}, {"2147483647", 2147483647}, {"inf", 0}, {"0x10", 0},
        {"++1", 0},   {"+-1", 0},
    };
    for (const auto& [text, expected] : cases) EXPECT_EQ(text_to_int(text), expected) << text;
}

// Unlike text_to_int, a failure here is an empty optional, so "0" can be told apart from text
// without a number. -2147483648 still fits, while 2147483648 and 1e10 do not.
TEST(WholeNumber, TellsZeroFromTextThatHoldsNoNumberOrOneBeyond32Bits) {
    const std::pair<const char*, std::optional<int>> cases[] = {
        {"0", 0},   {"12.5", 12}, {"-2147483648", -2147483648}, {"2147483648", std::nullopt},
        {"", std::nullopt}, {"../../x", std::nullopt}, {"1e10", std::nullopt},
    };
    for (const auto& [text, expected] : cases) EXPECT_EQ(whole_number(text), expected) << text;
}

// The identity callback runs exactly once, and its answer becomes the user line of [main]; every
// key is written in table order.
TEST_F(ConfigFileTest, GameBoxFirstRunWritesItsTableInOrder) {
    int asked = 0;
    prepare_config(path("config.ini"), gamebox_config, [&] {
        ++asked;
        return std::string("00-1A-2B-3C-4D-5E");
    });
    EXPECT_EQ(asked, 1);
    EXPECT_EQ(contents("config.ini"),
              "[main]\r\nName=Tornavi\r\nuser=00-1A-2B-3C-4D-5E\r\nVer=3.0\r\n"
              "[S_q]\r\nts=3\r\nquit=2\r\ns_size=2\r\nh_w=13550\r\nh_h=9210\r\ns_kai=1\r\ns_pao=2\r\n");
}

// Existing lines keep their values, and [main] still lacks Name. The missing S_q keys are added
// after ts, with s_pao before s_kai, which is not the first-run order.
TEST_F(ConfigFileTest, GameBoxRepairsInItsOwnOrder) {
    ASSERT_TRUE(files::write_atomic(path("config.ini"), "[main]\r\nuser=X\r\nVer=3.0\r\n[S_q]\r\nts=1\r\n"));
    prepare_config(path("config.ini"), gamebox_config, [] { return std::string("unused"); });
    EXPECT_EQ(contents("config.ini"),
              "[main]\r\nuser=X\r\nVer=3.0\r\n[S_q]\r\nts=1\r\nquit=2\r\ns_size=2\r\nh_w=13550\r\nh_h=9210\r\n"
              "s_pao=2\r\ns_kai=1\r\n");
}

// For the video box, ts keeps 1 or 2 and turns anything else into 3. h_w is reset to 13260 only
// when it is zero or empty, so 100 survives, and so does h_h at -1. quit keeps 1, while junk
// becomes 2. In every case the stored User name is kept rather than replaced by the callback's
// answer.
TEST_F(ConfigFileTest, RepairsEachKindOfKeyAsItsRuleSays) {
    struct Case {
        const char* stored;  // S_q and version lines of an otherwise complete file
        const char* key;
        const char* expected;
    };
    const Case cases[] = {
        {"ts=2", "ts", "2"},   {"ts=1", "ts", "1"},       {"ts=7", "ts", "3"},         {"ts=", "ts", "3"},
        {"ts=x", "ts", "3"},   {"ts=0", "ts", "3"},       {"h_w=0", "h_w", "13260"},   {"h_w=", "h_w", "13260"},
        {"h_w=100", "h_w", "100"}, {"h_h=-1", "h_h", "-1"}, {"quit=1", "quit", "1"}, {"quit=junk", "quit", "2"},
    };
    for (const Case& c : cases) {
        // The file is rewritten before each case, so each repair starts from the same file with a
        // single S_q line.
        ASSERT_TRUE(files::write_atomic(path("config.dll"), std::string("[User]\r\nName=id\r\n[Ver]\r\nName=6.0\r\n[S_q]\r\n") +
                                                                c.stored + "\r\n"));
        prepare_config(path("config.dll"), videobox_config, [] { return std::string("new-id"); });
        EXPECT_EQ(read_ini(path("config.dll"), "S_q", c.key, "0"), c.expected) << c.stored;
        EXPECT_EQ(read_ini(path("config.dll"), "User", "Name", "0"), "id") << c.stored;
    }
}

TEST_F(ConfigFileTest, AFileThatCannotBeWrittenIsLeftAsItWas) {
    // The target lies inside a folder that does not exist, so the write fails and no file appears.
    const std::string inside_missing_folder = folder_.file("gone/config.dll");
    prepare_config(inside_missing_folder, videobox_config, [] { return std::string("id"); });
    EXPECT_FALSE(std::filesystem::exists(inside_missing_folder));
}

}  // namespace
