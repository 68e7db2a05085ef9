#include "videobox/text_helpers.h"

#include <gtest/gtest.h>

#include <cstdio>
#include <sstream>
#include <vector>

#include "platform/utf8.h"
#include "tests/support/temp_folder.h"

namespace {

using videobox::file_name_of;
using videobox::fit_width;
using videobox::format_clock;
using videobox::js_escape;
using videobox::strip_extension;
using videobox::text_between;

// The strings as a JSON array of "\uXXXX" UTF-16 units, so that no character needs
// quoting rules of its own.
std::string json_array(const std::vector<std::string>& texts) {
    // Characters above U+FFFF become a surrogate pair. For U+1F600: 0x1F600 - 0x10000 = 0xF600, so
    // the high unit is 0xD800 + (0xF600 >> 10) = 0xD83D and the low unit is 0xDC00 + (0xF600 &
    // 0x3FF) = 0xDE00.
    std::string out = "[";
    // Each unit prints as six characters, because no unit exceeds 0xFFFF, so 16 bytes leave room
    // for the terminating zero.
    char unit[16];
    const auto append_unit = [&](unsigned u) {
        std::snprintf(unit, sizeof unit, "\\u%04X", u);
        out += unit;
    };
    for (std::size_t k = 0; k < texts.size(); ++k) {
        out += k == 0 ? "\"" : ",\"";
        for (std::size_t i = 0; i < texts[k].size();) {
            // utf8::next has to move i past the character it reads, or this loop never ends.
            const char32_t c = utf8::next(texts[k], i);
            if (c < 0x10000) {
                append_unit(static_cast<unsigned>(c));
            } else {
                append_unit(0xD800 + ((c - 0x10000) >> 10));
                append_unit(0xDC00 + ((c - 0x10000) & 0x3FF));
            }
        }
        out += '"';
    }
    return out + "]";
}

// What the script engine's own escape() makes of each text, one line each.
std::vector<std::string> node_escape(const std::vector<std::string>& texts) {
    TempFolder folder;
    folder.put("texts.json", json_array(texts));
    // With node -e, process.argv[1] is the first argument after the script, here the quoted path
    // of the JSON file. Passing a file keeps the texts out of the shell's quoting.
    const std::string command =
        "node -e \"const a=JSON.parse(require('fs').readFileSync(process.argv[1],'utf8'));"
        "process.stdout.write(a.map(escape).join('\\n')+'\\n')\" '" +
        folder.file("texts.json") + "'";
    FILE* pipe = ::popen(command.c_str(), "r");
    // An empty result makes the size check in the test fail with its hint that node is needed,
    // instead of the comparison going out of range.
    if (pipe == nullptr) return {};
    std::string output;
    char buffer[4096];
    // Reads until end of file, so output of any length is collected.
    for (std::size_t n; (n = std::fread(buffer, 1, sizeof buffer, pipe)) > 0;) output.append(buffer, n);
    if (::pclose(pipe) != 0) return {};
    std::vector<std::string> lines;
    std::istringstream in(output);
    // The trailing newline written by node makes an empty last text still produce an empty line
    // here. escape() never outputs a raw newline, so texts holding \r\n still come back one line
    // each.
    for (std::string line; std::getline(in, line);) lines.push_back(line);
    return lines;
}

// 545 texts in all: 512 single code points, 14 chosen code points and 19 strings.
std::vector<std::string> escape_samples() {
    std::vector<std::string> texts;
    const auto add_code_point = [&](char32_t c) {
        std::string s;
        utf8::append(s, c);
        texts.push_back(s);
    };
    // Every control character, all of Latin-1 and the step to two-byte units.
    for (char32_t c = 0; c < 0x200; ++c) add_code_point(c);
    // Boundaries of UTF-8 and UTF-16: 0x7FF/0x800 is where UTF-8 goes from two to three bytes,
    // 0xD7FF/0xE000 sit on either side of the surrogate range, 0xFFFF/0x10000 is where a surrogate
    // pair begins, and 0x10FFFF is the last code point.
    for (char32_t c : {0x7FFu, 0x800u, 0x2028u, 0x3000u, 0x4E2Du, 0xD7FFu, 0xE000u, 0xFEFFu, 0xFF0Cu, 0xFFFDu,
                       0xFFFFu, 0x10000u, 0x1F600u, 0x10FFFFu})
        add_code_point(c);
    for (const char* s : {"", "it's", "'", "\\", "\"", "C:\\dir\\file.rmvb", "a b+c", "中文", "《电影》第1集",
                          "ｆｕｌｌ，ｗｉｄｔｈ", "a😀b中", "😀😀", "%41", "%u4E2D", "~!#$^&()=[]{};:,<>?`|",
                          "@*_+-./AZaz09", "qvod://123|ABC|名字.rmvb|", "tab\there\r\nnext", "\\u0041\\x41\\'"})
        texts.emplace_back(s);
    return texts;
}

TEST(JsEscape, AgreesWithTheScriptEnginesEscape) {
    const std::vector<std::string> texts = escape_samples();
    const std::vector<std::string> expected = node_escape(texts);
    // Without one line per text, the index-wise comparison below would pair the wrong texts.
    ASSERT_EQ(expected.size(), texts.size()) << "node must be installed and run";
    for (std::size_t i = 0; i < texts.size(); ++i) EXPECT_EQ(js_escape(texts[i]), expected[i]) << "text #" << i;
}

TEST(JsEscape, EscapesABrokenUtf8ByteAsTheReplacementCharacter) {
    // EF BF BD is the UTF-8 form of U+FFFD, so a stray 0xFF must escape exactly as that character
    // does.
    EXPECT_EQ(js_escape("a\xFF" "b"), js_escape("a\xEF\xBF\xBD" "b"));
}

TEST(FitWidth, CutsWhereTheDisplayWidthWouldPassTheLimit) {
    // Each of these eight characters counts 2, so eight of them are width 16 and fit 18. Ten are
    // width 20, so nine (width 18) are kept.
    const std::string eight = "中文电影第一集啊";
    const std::string ten = eight + "好的";
    struct Case {
        std::string text;
        int width;
        std::string expected;
    } const cases[] = {
        {eight, 18, eight},
        {ten, 18, "中文电影第一集啊好"},
        {std::string(18, 'a'), 18, std::string(18, 'a')},
        {std::string(19, 'a'), 18, std::string(18, 'a')},
        {std::string(17, 'a') + "中", 18, std::string(17, 'a')},  // the wide character would pass 18
        {std::string(16, 'a') + "中b", 18, std::string(16, 'a') + "中"},
        {"éé·€x", 7, "éé·"},                                      // two-byte in the code page, one code point
        {"😀😀😀x", 6, "😀😀😀"},                                    // four bytes in the code page count 2
        {"abc", 2, "ab"},
        {"abc", 0, ""},
        {"", 18, ""},
    };
    for (const auto& c : cases) EXPECT_EQ(fit_width(c.text, c.width), c.expected) << c.text << " / " << c.width;
}

TEST(FormatClock, PadsMinutesAndSecondsAndShowsHoursOnlyWhenThereAreAny) {
    // Hours are not padded, and negative input gives 00:00. For 2147483647: 596523 hours make
    // 2147482800 seconds, and the remaining 847 seconds are 14 minutes and 7 seconds.
    const std::pair<long long, const char*> cases[] = {
        {3725, "1:02:05"}, {65, "01:05"}, {0, "00:00"},          {59, "00:59"},
        {600, "10:00"},    {3599, "59:59"}, {3600, "1:00:00"}, {360000 + 61, "100:01:01"},
        {-1, "00:00"},     {-2147483648LL, "00:00"}, {2147483647, "596523:14:07"},
    };
    for (const auto& [seconds, expected] : cases) EXPECT_EQ(format_clock(seconds), expected) << seconds;
}

TEST(PathParts, TakeTheNameAfterEitherSeparatorAndTheStemBeforeTheLastDot) {
    // Either separator counts, and the last one wins. A path with no separator, or one ending in a
    // separator, gives an empty name.
    const std::pair<const char*, const char*> names[] = {
        {"C:\\films\\a.rmvb", "a.rmvb"}, {"/home/u/films/中文.mkv", "中文.mkv"}, {"/home/u\\x/b.avi", "b.avi"},
        {"C:\\a/b\\c.avi", "c.avi"},     {"plain.avi", ""},                       {"/films/", ""},
    };
    for (const auto& [path, expected] : names) EXPECT_EQ(file_name_of(path), expected) << path;

    // A name without a dot gives an empty stem, as does one whose only dot comes first. A trailing
    // dot gives everything before it.
    const std::pair<const char*, const char*> stems[] = {
        {"a.b.rmvb", "a.b"}, {"中文.mkv", "中文"}, {"noext", ""}, {".hidden", ""}, {"dot.", "dot"},
    };
    for (const auto& [name, expected] : stems) EXPECT_EQ(strip_extension(name), expected) << name;
}

TEST(TextBetween, TakesTheFirstStartAndTheNextEndAfterIt) {
    struct Case {
        const char* text;
        const char* start;
        const char* end;
        int mode;
        const char* expected;
    } const cases[] = {
        {"x<a>1</a><a>2</a>", "<a>", "</a>", 1, "<a>1</a>"},
        {"x<a>1</a><a>2</a>", "<a>", "</a>", 2, "1"},
        {"end] [start] end]", "[", "]", 2, "start"},  // an end before the start does not count
        {"key=\"\"", "key=\"", "\"", 2, ""},           // the end right after the start
        {"key=\"\"", "key=\"", "\"", 1, "key=\"\""},
        {"key=\"中文\" more\"", "key=\"", "\"", 2, "中文"},
        {"no start here", "[", "]", 2, ""},
        {"[no end", "[", "]", 1, ""},
        {"[a]", "[", "]", 3, ""},
    };
    for (const auto& c : cases)
        EXPECT_EQ(text_between(c.text, c.start, c.end, c.mode), c.expected) << c.text << " mode " << c.mode;
}

}  // namespace
