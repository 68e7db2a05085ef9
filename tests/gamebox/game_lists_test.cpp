// The list files of the game box: adding, removing, reading a line and clearing, on real
// files, with lists as the program and as damaged or hostile folders leave them.
#include "gamebox/game_lists.h"

#include <gtest/gtest.h>

#include <filesystem>

#include "platform/codepage.h"
#include "tests/support/temp_folder.h"

namespace {

using gamebox::GameList;
using gamebox::GameLists;
using gamebox::GameRecord;

// The app folder is made here, but no list file is. Each test writes the files it needs, and one
// test checks that none appear on their own.
class GameListsTest : public testing::Test {
protected:
    GameListsTest() { std::filesystem::create_directory(folder / "app"); }
    void put(GameList list, const std::string& bytes) { folder.put("app/" + name(list), bytes); }
    std::string get(GameList list) const { return folder.get("app/" + name(list)); }
    static std::string name(GameList list) { return std::string(gamebox::list_file_name(list)); }
    // n records "gN|N|uN|1", newest first.
    static std::string records(int n) {
        std::string out;
        for (int i = n; i >= 1; --i) out += "g" + std::to_string(i) + "|" + std::to_string(i) + "|u|1\r\n";
        return out;
    }
    // Each CRLF is counted as one line, including an empty line.
    static std::size_t line_count(const std::string& bytes) {
        std::size_t n = 0;
        for (std::size_t at = 0; (at = bytes.find("\r\n", at)) != std::string::npos; at += 2) ++n;
        return n;
    }

    TempFolder folder;
    // lists must stay declared after folder, so that folder's path exists when lists is built.
    GameLists lists{folder.path()};
};

// The file starts as one empty line. Adding Snake a second time, after another game, leaves a
// single Snake record at the top with the other game below it, and the empty line is gone.
TEST_F(GameListsTest, AnAddPutsTheRecordFirstAndMovesAGamePlayedAgainToTheTop) {
    put(GameList::recent, "\r\n");
    ASSERT_TRUE(lists.add(GameList::recent, {"Snake", "8", "s8", 1}));
    EXPECT_EQ(get(GameList::recent), "Snake|8|s8|1\r\n\r\n") << "the first record of a freshly written file is line 1";
    ASSERT_TRUE(lists.add(GameList::recent, {"%u8D85%u7EA7", "7", "http://g.example/7.swf", 0}));
    ASSERT_TRUE(lists.add(GameList::recent, {"Snake", "8", "s8", 1}));
    EXPECT_EQ(get(GameList::recent), "Snake|8|s8|1\r\n%u8D85%u7EA7|7|http://g.example/7.swf|0\r\n");
}

// The line "no record" is dropped. "short|9" and the GBK-encoded bytes are kept unchanged. "007"
// is not taken for "7", because ids are compared as written. The name's "|" is stored as the bytes
// shown and reads back as "|".
TEST_F(GameListsTest, AnAddKeepsOtherLinesAsTheyAreAndComparesIdsAsWritten) {
    put(GameList::favourite, "no record\r\nold|007|o|1\r\nshort|9\r\n\xB3\xAC\xBC\xB6|5|\xFF\xFE|1\r\n");
    ASSERT_TRUE(lists.add(GameList::favourite, {"a|b", "7", "u", 1}));
    EXPECT_EQ(get(GameList::favourite), "a\xFF" "7Cb|7|u|1\r\nold|007|o|1\r\nshort|9\r\n\xB3\xAC\xBC\xB6|5|\xFF\xFE|1\r\n")
        << "lines without a record go, other records keep their bytes; a name's \"|\" is kept inside its field";
    const auto fields = lists.line_fields(GameList::favourite, 1);
    ASSERT_TRUE(fields);
    EXPECT_EQ(*fields, (std::vector<std::string>{"a|b", "7", "u", "1"}));
}

// Favourite and recent keep the new record plus at most 100 older ones, so 150 records become 101
// lines. Downloaded keeps up to 2000 older records, so 2001 records become 2001 lines and 1999
// become 2000.
TEST_F(GameListsTest, AnAddReadsNoMoreThanTheListsLimitOfOlderRecords) {
    struct Case {
        GameList list;
        int records;
        std::size_t after;
    };
    const Case cases[] = {
        {GameList::favourite, 150, 101},
        {GameList::recent, 100, 101},
        {GameList::downloaded, 2001, 2001},
        {GameList::downloaded, 1999, 2000},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(name(c.list) + " of " + std::to_string(c.records));
        put(c.list, records(c.records));
        ASSERT_TRUE(lists.add(c.list, {"new", "99999", "n", 1}));
        const std::string after = get(c.list);
        EXPECT_EQ(line_count(after), c.after);
        // rfind with a start of 0 tests only whether the file begins with the new record.
        EXPECT_EQ(after.rfind("new|99999|n|1\r\n", 0), 0u);
    }
}

TEST_F(GameListsTest, ARemoveTakesOutLineNAndAnEmptyLastLine) {
    struct Case {
        std::string before;
        int n;
        std::string after;
    };
    const Case cases[] = {
        {"a|1|u|1\r\nb|2|u|1\r\nc|3|u|1\r\n", 3, "a|1|u|1\r\nb|2|u|1\r\n"},
        {"a|1|u|1\r\nb|2|u|1\r\n\r\n", 1, "b|2|u|1\r\n"},
        {"a|1|u|1\r\n\r\n", 1, "\r\n"},
        {"a|1|u|1\r\n", 5, "a|1|u|1\r\n"},
        {"a|1|u|1\r\n", 0, "a|1|u|1\r\n"},
        {"a|1|u|1\r\n\r\n\r\n", 9, "a|1|u|1\r\n\r\n"},
    };
    for (const Case& c : cases) {
        put(GameList::downloaded, c.before);
        ASSERT_TRUE(lists.remove(GameList::downloaded, c.n));
        EXPECT_EQ(get(GameList::downloaded), c.after) << c.before << " without " << c.n;
    }
}

// An empty line and any n outside the file give no fields. A line without "|" gives one field
// holding the whole line.
TEST_F(GameListsTest, ALineReadsAsItsFieldsAndAnEmptyOrMissingLineAsNone) {
    put(GameList::recent, "Puzzle|1|p1|1\r\n\r\nno record\r\n");
    const std::pair<int, std::vector<std::string>> cases[] = {
        {1, {"Puzzle", "1", "p1", "1"}}, {2, {}}, {3, {"no record"}}, {4, {}}, {0, {}}, {-3, {}},
    };
    for (const auto& [n, fields] : cases) EXPECT_EQ(lists.line_fields(GameList::recent, n), fields) << n;
}

// Without the file, every call fails and the app folder stays empty.
TEST_F(GameListsTest, WithoutAListFileNothingIsReadWrittenOrMade) {
    EXPECT_FALSE(lists.add(GameList::recent, {"a", "1", "u", 1}));
    EXPECT_FALSE(lists.remove(GameList::recent, 1));
    EXPECT_FALSE(lists.render(GameList::recent));
    EXPECT_FALSE(lists.clear(GameList::recent));
    EXPECT_FALSE(lists.line_fields(GameList::recent, 1));
    EXPECT_TRUE(std::filesystem::is_empty(folder / "app"));
}

// Clearing keeps the file but leaves only one empty line.
TEST_F(GameListsTest, ClearingLeavesOneEmptyLine) {
    put(GameList::favourite, records(3));
    ASSERT_TRUE(lists.clear(GameList::favourite));
    EXPECT_EQ(get(GameList::favourite), "\r\n");
}

// The page for the recent list is n.htm. The %u escapes in a name become characters encoded in the
// ANSI code page, here GB18030, and not in UTF-8.
TEST_F(GameListsTest, ThePageIsWrittenInTheAnsiCodePage) {
    put(GameList::recent, "%u4E2D%u6587|3|u|1\r\n");
    ASSERT_TRUE(lists.render(GameList::recent));
    const std::string page = folder.get("app/n.htm");
    EXPECT_NE(page.find("\xD6\xD0\xCE\xC4"), std::string::npos) << "中文 in GB18030";
    EXPECT_EQ(page.find("中文"), std::string::npos) << "and not in UTF-8";
    EXPECT_NE(page.find("<li><a href=open://1>"), std::string::npos);
}

// The file holds a 1 MiB name and 4096 bytes of patterned garbage. Rendering must succeed both
// before and after an add.
TEST_F(GameListsTest, AHugeLineAndBinaryGarbageAreReadWithoutHarmAndKept) {
    const std::string huge(1 << 20, 'x');
    std::string garbage;
    for (int i = 0; i < 4096; ++i) garbage += static_cast<char>((i * 37 + 11) & 0xFF);
    const std::string before = huge + "|1|u|1\r\n" + garbage + "\r\n";
    put(GameList::downloaded, before);
    EXPECT_TRUE(lists.render(GameList::downloaded));
    ASSERT_TRUE(lists.add(GameList::downloaded, {"new", "2", "2", 1}));
    const std::string after = get(GameList::downloaded);
    EXPECT_EQ(after.rfind("new|2|2|1\r\n", 0), 0u);
    EXPECT_NE(after.find(huge + "|1|u|1\r\n"), std::string::npos) << "the record with the huge name is kept whole";
    EXPECT_TRUE(lists.render(GameList::downloaded));
}

}  // namespace
