/*
 * Checks the profile reader and writer on an app.ini in a fresh temporary folder, where the file
 * holds GB18030 bytes while sections, keys, values and defaults pass through the API as UTF-8.
 * Reads are table-driven: each case puts raw bytes or no file, reads once with a given buffer
 * size, and compares the text with the character count returned. Writes are table-driven too: each
 * makes one write_string call and compares the whole file afterwards. Robustness tests then mix in
 * garbage bytes, very long lines, unwritable paths and text that would break a line.
 */
#include "platform/profile.h"

#include <gtest/gtest.h>
#include <stdlib.h>

#include <filesystem>
#include <fstream>
#include <optional>
#include <stdexcept>
#include <string>
#include <system_error>
#include <vector>

#include "platform/files.h"
#include "platform/utf8.h"
#include "tests/support/temp_folder.h"

namespace {

using namespace std::string_literals;

// GB18030 bytes of the Chinese text used below.
const std::string kGbZhongWen = "\xD6\xD0\xCE\xC4";  // 中文
const std::string kGbZi = "\xD7\xD6";                // 字
const std::string kGbGrin = "\x94\x39\xFC\x36";      // 😀, a four-byte character
// A two-byte character whose trail byte equals the closing bracket, so a section name may not end
// at the first ] byte.
const std::string kGbTrailBracket = "\x81]";         // 乚, trail byte 0x5D
// Its trail byte is a lowercase ASCII letter, so ASCII case folding of names must not touch bytes
// inside a multi-byte character.
const std::string kGbTrailLowerA = "\x81" "a";       // 乤, trail byte 0x61

class ProfileFile {
protected:
    // Each test object owns its TempFolder, so every test starts without an app.ini.
    std::string ini() const { return files::join(folder_.path(), "app.ini"); }

    // Binary mode, so the bytes reach the file exactly as given, CRLF line ends included.
    void put(const std::string& bytes) const {
        std::ofstream file(ini(), std::ios::binary);
        file << bytes;
        ASSERT_TRUE(file.flush());
    }

    // The marker stands for an absent or unreadable file, so a write that created nothing shows up
    // as a mismatch.
    std::string contents() const { return files::read(ini()).value_or("<no file>"); }

    std::string read(const std::string& section, const std::string& key, std::size_t buffer_size = 256,
                     const std::string& default_value = "<default>") const {
        std::string out = "<untouched>";
        const std::size_t length = profile::read_string(section, key, default_value, out, buffer_size, ini());
        // The returned length counts the characters of the UTF-8 result, not its bytes: 中文 has
        // length 2.
        EXPECT_EQ(length, utf8::length(out));
        return out;
    }

private:
    TempFolder folder_;
};

// An empty file means no file is put. buffer_size counts characters and keeps one back, so a
// buffer of 4 yields at most 3 characters. expected_length is the character count of expected.
struct ReadCase {
    std::string name;
    std::optional<std::string> file;
    std::string section;
    std::string key;
    std::string default_value;
    std::size_t buffer_size;
    std::string expected;
    std::size_t expected_length;
};

// Prints only the case name, which keeps failure messages short.
void PrintTo(const ReadCase& c, std::ostream* os) { *os << c.name; }

class ReadString : public ProfileFile, public testing::TestWithParam<ReadCase> {};

TEST_P(ReadString, ReturnsValueOrDefault) {
    const ReadCase& c = GetParam();
    if (c.file) put(*c.file);
    // Preset so that a read which left out alone would fail every case: each case expects out to
    // be replaced, down to an empty string for buffers of 0 and 1.
    std::string out = "<untouched>";
    const std::size_t length = profile::read_string(c.section, c.key, c.default_value, out, c.buffer_size, ini());
    EXPECT_EQ(out, c.expected);
    EXPECT_EQ(length, c.expected_length);
}

// Rules traced by the cases: names are trimmed and matched ignoring ASCII case; a value is
// trimmed, then loses one matching pair of outer quotes; a default loses only its trailing blanks
// (" d e  " becomes " d e"); only the first matching key counts, and only the first section of a
// name; lines without '=', comment lines and lines before any section are no keys; a cut keeps
// whole characters, so a buffer of 3 gives 中文 from 中文字.
const std::vector<ReadCase> kReadCases = {
    {"Plain", "[s]\r\nk=v\r\n", "s", "k", "d", 64, "v", 1},
    {"SectionAndKeyIgnoreAsciiCase", "[Main]\r\nWidth=640\r\n", "mAIN", "WIDTH", "d", 64, "640", 3},
    {"BlanksAndTabsAroundLinesKeysAndValues", " \t[s] \t\r\n \t k \t= \t v w \t\r\n", "s", "k", "d", 64, "v w", 3},
    {"BlanksInsideBracketsIgnored", "[ \tmy s\t ]\r\nk=v\r\n", "my s", "k", "d", 64, "v", 1},
    {"RequestedNamesTrimmed", "[s]\r\nk=v\r\n", " s ", "\tk ", "d", 64, "v", 1},
    {"DoubleQuotesRemovedInnerBlanksKept", "[s]\r\nk=  \" a b \"  \r\n", "s", "k", "d", 64, " a b ", 5},
    {"SingleQuotesRemoved", "[s]\r\nk='x'\r\n", "s", "k", "d", 64, "x", 1},
    {"UnmatchedQuotesKept", "[s]\r\nk=\"x'\r\n", "s", "k", "d", 64, "\"x'", 3},
    {"LoneQuoteKept", "[s]\r\nk=\"\r\n", "s", "k", "d", 64, "\"", 1},
    {"CommentLinesAreNoKeys", "[s]\r\n;k=1\r\n \t;k=2\r\n", "s", "k", "d", 64, "d", 1},
    {"MissingFile", std::nullopt, "s", "k", "dflt", 64, "dflt", 4},
    {"MissingSection", "[t]\r\nk=v\r\n", "s", "k", "d", 64, "d", 1},
    {"MissingKey", "[s]\r\nj=v\r\n", "s", "k", "d", 64, "d", 1},
    {"KeyOfNextSectionNotSeen", "[s]\r\nj=1\r\n[t]\r\nk=v\r\n", "s", "k", "d", 64, "d", 1},
    {"DefaultLosesTrailingSpaces", std::nullopt, "s", "k", " d e  ", 64, " d e", 4},
    {"EmptyValueIsNotTheDefault", "[s]\r\nk=\r\n", "s", "k", "d", 64, "", 0},
    {"BlankValueIsEmpty", "[s]\r\nk= \t \r\n", "s", "k", "d", 64, "", 0},
    {"CutAscii", "[s]\r\nk=abcdef\r\n", "s", "k", "d", 4, "abc", 3},
    {"CutChineseByCharacter", "[s]\r\nk=" + kGbZhongWen + kGbZi + "\r\n", "s", "k", "d", 3, "中文", 2},
    {"CutDefault", std::nullopt, "s", "k", "中文字", 2, "中", 1},
    {"BufferOfOneHoldsNothing", "[s]\r\nk=v\r\n", "s", "k", "d", 1, "", 0},
    {"BufferOfZeroHoldsNothing", "[s]\r\nk=v\r\n", "s", "k", "d", 0, "", 0},
    {"ChineseValueDecoded", "[s]\r\nk=" + kGbZhongWen + kGbZi + "\r\n", "s", "k", "d", 64, "中文字", 3},
    {"ChineseSectionAndKey", "[" + kGbZhongWen + "]\r\n" + kGbZi + "=1\r\n", "中文", "字", "d", 64, "1", 1},
    {"FourByteCharacterIsOne", "[s]\r\nk=" + kGbGrin + "x\r\n", "s", "k", "d", 2, "😀", 1},
    {"TrailByteIsNoClosingBracket", "[" + kGbTrailBracket + "]\r\nk=v\r\n", "乚", "k", "d", 64, "v", 1},
    {"TrailBytesKeepTheirCase", "[" + kGbTrailLowerA + "]\r\nk=v\r\n", "丄", "k", "d", 64, "d", 1},
    {"FirstKeyWins", "[s]\r\nk=1\r\nK=2\r\n", "s", "k", "d", 64, "1", 1},
    {"OnlyFirstOfRepeatedSectionsCounts", "[s]\r\nj=1\r\n[S]\r\nk=2\r\n", "s", "k", "d", 64, "d", 1},
    {"LineWithoutEqualsIsNoKey", "[s]\r\nk\r\nk v\r\n", "s", "k", "d", 64, "d", 1},
    {"KeyAfterLineWithoutEquals", "[s]\r\nk\r\nk=2\r\n", "s", "k", "d", 64, "2", 1},
    {"LinesBeforeAnySectionBelongToNone", "k=1\r\n[s]\r\nj=2\r\n", "s", "k", "d", 64, "d", 1},
    {"LinesBeforeAnySectionAreNotSectionEmpty", "k=1\r\n[t]\r\n", "", "k", "d", 64, "d", 1},
    {"ValueMayHoldEquals", "[s]\r\nk=a=b\r\n", "s", "k", "d", 64, "a=b", 3},
    {"TextAfterClosingBracketIgnored", "[s] ; main\r\nk=v\r\n", "s", "k", "d", 64, "v", 1},
    {"UnclosedBracketStartsNoSection", "[s]\r\n[t\r\nk=v\r\n", "s", "k", "d", 64, "v", 1},
    {"BlankLinesDoNotEndSection", "[s]\r\n\r\n \t\r\nk=v\r\n", "s", "k", "d", 64, "v", 1},
    {"GarbageLinesSkipped", "\xFF\x00\r\n[s]\r\n\x81\r\n\x00=\x01\r\n\xFE\xFE\xFE\r\nk=v\r\n\x80"s, "s", "k", "d", 64,
     "v", 1},
    {"MixedLineEnds", "[a]\nx=1\r\n[s]\r\nj=2\nk=v\n", "s", "k", "d", 64, "v", 1},
    {"LastLineWithoutLineEnd", "[s]\r\nk=v", "s", "k", "d", 64, "v", 1},
};

// Names each instance after its case, so case names must be unique and usable as test names.
INSTANTIATE_TEST_SUITE_P(Cases, ReadString, testing::ValuesIn(kReadCases),
                         [](const testing::TestParamInfo<ReadCase>& info) { return info.param.name; });

// An empty before means no file exists before the write; after is the complete file expected, byte
// for byte.
struct WriteCase {
    std::string name;
    std::optional<std::string> before;
    std::string section;
    std::string key;
    std::string value;
    std::string after;
};

void PrintTo(const WriteCase& c, std::ostream* os) { *os << c.name; }

class WriteString : public ProfileFile, public testing::TestWithParam<WriteCase> {};

TEST_P(WriteString, ChangesOnlyTheKeyLine) {
    const WriteCase& c = GetParam();
    if (c.before) put(*c.before);
    ASSERT_TRUE(profile::write_string(c.section, c.key, c.value, ini()));
    EXPECT_EQ(contents(), c.after);
}

// Rules traced by the cases: a new section is appended with CRLF lines, after the unterminated
// last line is ended; a replaced key line keeps the file's spelling of the key and its old line
// end, but loses the blanks around '=' and the old value; a new key goes after the section's last
// non-blank line, comments included, ahead of any blank lines; new lines are CRLF even in an LF
// file; the value is written with its blanks; lines that cannot be parsed stay byte for byte.
const std::vector<WriteCase> kWriteCases = {
    {"CreatesFile", std::nullopt, "s", "k", "v", "[s]\r\nk=v\r\n"},
    {"FillsEmptyFile", "", "s", "k", "v", "[s]\r\nk=v\r\n"},
    {"NamesTrimmedValueKept", std::nullopt, " s ", "\tk ", " v ", "[s]\r\nk= v \r\n"},
    {"AppendsSection", "[a]\r\nx=1\r\n", "s", "k", "v", "[a]\r\nx=1\r\n[s]\r\nk=v\r\n"},
    {"EndsUnterminatedLastLineBeforeNewSection", "[a]\r\nx=1", "s", "k", "v", "[a]\r\nx=1\r\n[s]\r\nk=v\r\n"},
    {"AppendsToLfFile", "[a]\nx=1\n", "s", "k", "v", "[a]\nx=1\n[s]\r\nk=v\r\n"},
    {"ReplacesKeyKeepingSpellingAndLineEnd", "[S]\nKey = old \n;c\n", "s", "key", "new", "[S]\nKey=new\n;c\n"},
    {"ReplacesUnterminatedLastLineEndingIt", "[s]\r\nk=old", "s", "k", "new", "[s]\r\nk=new\r\n"},
    {"AddsKeyBeforeBlankLines", "[s]\r\na=1\r\n\r\n[t]\r\nb=2\r\n", "s", "k", "v",
     "[s]\r\na=1\r\nk=v\r\n\r\n[t]\r\nb=2\r\n"},
    {"AddsKeyAfterTrailingComment", "[s]\r\na=1\r\n;note\r\n \r\n", "s", "k", "v",
     "[s]\r\na=1\r\n;note\r\nk=v\r\n \r\n"},
    {"AddsKeyToEmptySection", "[s]\r\n\r\n[t]\r\n", "s", "k", "v", "[s]\r\nk=v\r\n\r\n[t]\r\n"},
    {"AddsKeyAfterUnterminatedHeader", "[s]", "s", "k", "v", "[s]\r\nk=v\r\n"},
    {"AddsKeyAfterUnterminatedLastLine", "[s]\r\na=1", "s", "k", "v", "[s]\r\na=1\r\nk=v\r\n"},
    {"AddsKeyAfterLfLine", "[s]\na=1\n", "s", "k", "v", "[s]\na=1\nk=v\r\n"},
    {"AddsKeyToHeaderWithBlanks", "[ S ]\r\n", "s", "k", "v", "[ S ]\r\nk=v\r\n"},
    {"ChangesFirstKeyOfFirstSection", "[s]\r\nk=1\r\nk=2\r\n[s]\r\nk=3\r\n", "s", "k", "v",
     "[s]\r\nk=v\r\nk=2\r\n[s]\r\nk=3\r\n"},
    {"LeavesKeysBeforeAnySection", "k=0\r\n[s]\r\n", "s", "k", "v", "k=0\r\n[s]\r\nk=v\r\n"},
    {"LineWithoutEqualsNotReplaced", "[s]\r\nk\r\n", "s", "k", "v", "[s]\r\nk\r\nk=v\r\n"},
    {"EmptyValue", "[s]\r\nk=old\r\n", "s", "k", "", "[s]\r\nk=\r\n"},
    {"ChineseWrittenInGb18030", std::nullopt, "中文", "字", "中文字",
     "[" + kGbZhongWen + "]\r\n" + kGbZi + "=" + kGbZhongWen + kGbZi + "\r\n"},
    {"FindsSectionWithTrailByteBracket", "[" + kGbTrailBracket + "]\r\nk=1\r\n", "乚", "k", "2",
     "[" + kGbTrailBracket + "]\r\nk=2\r\n"},
    {"KeepsGarbageLinesByteForByte", "\xFF\x00\r\n[s]\r\n\x81\r\n k=1\n\xFE"s, "s", "k", "v",
     "\xFF\x00\r\n[s]\r\n\x81\r\nk=v\n\xFE"s},
};

INSTANTIATE_TEST_SUITE_P(Cases, WriteString, testing::ValuesIn(kWriteCases),
                         [](const testing::TestParamInfo<WriteCase>& info) { return info.param.name; });

class Robustness : public ProfileFile, public testing::Test {};

TEST_F(Robustness, GarbageFileKeepsEveryByte) {
    std::string garbage;
    // Four runs of every byte value from 0 to 255, then a lone 0x81, a lead byte with no trail
    // byte at the end of the file.
    for (int round = 0; round < 4; ++round)
        for (int b = 0; b < 256; ++b) garbage += static_cast<char>(b);
    garbage += "\x81";
    put(garbage);

    EXPECT_EQ(read("s", "k"), "<default>");
    ASSERT_TRUE(profile::write_string("s", "k", "v", ini()));
    // The write ends the garbage's unterminated last line with CRLF and appends the section after
    // it, leaving every earlier byte in place.
    EXPECT_EQ(contents(), garbage + "\r\n[s]\r\nk=v\r\n");
    EXPECT_EQ(read("s", "k"), "v");
}

TEST_F(Robustness, LongLinesKept) {
    // A 10000-byte line without '=' inside the section, and a value of 5000 two-byte characters.
    const std::string long_line(10000, 'x');
    std::string long_value;
    for (int i = 0; i < 5000; ++i) long_value += kGbZi;
    const std::string before = "[s]\r\n" + long_line + "\r\nk=" + long_value + "\r\n";
    put(before);

    std::string out;
    // With a buffer bigger than the value, the length is 5000 characters, though the value takes
    // 10000 bytes in the file.
    EXPECT_EQ(profile::read_string("s", "k", "", out, 100000, ini()), 5000U);
    EXPECT_EQ(read("s", "k", 4), "字字字");
    ASSERT_TRUE(profile::write_string("s", "j", "v", ini()));
    // The new key goes after the section's last line, the long value line, and nothing else in the
    // file changes.
    EXPECT_EQ(contents(), before + "j=v\r\n");
}

TEST_F(Robustness, UnwritablePathsFail) {
    // ini() does not exist yet, so this path lies under a folder that is missing.
    const std::string in_missing_folder = files::join(ini(), "missing/app.ini");
    EXPECT_FALSE(profile::write_string("s", "k", "v", in_missing_folder));

    // Turns the profile path into a folder: reads then fall back to the default ("d", length 1),
    // and writes fail without removing the folder.
    std::filesystem::create_directory(ini());
    std::string out;
    EXPECT_EQ(profile::read_string("s", "k", "d", out, 64, ini()), 1U);
    EXPECT_EQ(out, "d");
    EXPECT_FALSE(profile::write_string("s", "k", "v", ini()));
    EXPECT_TRUE(std::filesystem::is_directory(ini()));
}

// Such text would break the line apart or turn it into another kind of line.
TEST_F(Robustness, RefusesTextThatBreaksTheLine) {
    const std::string before = "[s]\r\nk=1\r\n";
    put(before);
    struct Write {
        std::string section, key, value;
    };
    // Each write would put a line break into the line, end the section name early with ], split
    // the key at '=', or make the key line start as a comment or a section header.
    const std::vector<Write> writes = {
        {"s", "k", "2\r\n[t]"}, {"s", "k", "2\n"},  {"s\r", "k", "2"}, {"s", "k\n", "2"},
        {"s]", "k", "2"},       {"s", "k=j", "2"}, {"s", " ;k", "2"}, {"s", "[k", "2"},
    };
    for (const Write& w : writes) {
        SCOPED_TRACE(w.section + "|" + w.key + "|" + w.value);
        EXPECT_FALSE(profile::write_string(w.section, w.key, w.value, ini()));
        // A refused write leaves the file exactly as it was put, byte for byte.
        EXPECT_EQ(contents(), before);
    }
}

}  // namespace
