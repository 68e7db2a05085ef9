#include "videobox/play_lists.h"

#include <gtest/gtest.h>

#include "platform/codepage.h"
#include "tests/support/temp_folder.h"

namespace {

using videobox::ListKind;
using videobox::PlayLists;

// Network task records "id|name|episode|link|source|episode no|position" in the file's code page.
std::string task(int id, int position = 0) {
    // Seven fields; only the id and the last field, the position, vary.
    return std::to_string(id) + "|name" + std::to_string(id) + "|ep|link|1|2|" + std::to_string(position);
}

std::string lines_of(std::initializer_list<std::string> lines) {
    std::string out;
    // Every line, the last included, ends in CRLF, as the lists write them.
    for (const std::string& line : lines) out += line + "\r\n";
    return out;
}

// A name no operation may change: bytes that are no GB18030, a "|" that is the second
// byte of a double-byte character, and ten thousand characters.
std::string odd_name() { return "\xFF\x80" + codepage::to_ansi("亅") + std::string(10000, 'x'); }

class PlayListsTest : public ::testing::Test {
protected:
    TempFolder folder;
    // Members are built in declaration order, so the folder exists before PlayLists is handed its
    // path.
    PlayLists lists{folder.path()};
};

TEST_F(PlayListsTest, AddingAListedFilmMovesItToTheTopWithPositionZero) {
    folder.put("date.dat", lines_of({task(5), task(12, 300), "plain line", task(7)}));
    // The new record goes first with its position, while the old record for id 12 and the line
    // without a separator both disappear.
    lists.add_network_task(12, "名字", "第一集", "qvod%3A//x", 1, 3, 0);
    EXPECT_EQ(folder.get("date.dat"),
              lines_of({"12|" + codepage::to_ansi("名字|第一集") + "|qvod%3A//x|1|3|0", task(5), task(7)}));
}

TEST_F(PlayListsTest, AddMatchesTheIdAsANumber) {
    // An old id counts as 12 if it reads as that number: leading zeros, spaces, a plus sign, ".0"
    // or an exponent still match, but trailing letters, hex, a minus sign or a fraction do not.
    const std::pair<const char*, bool> field0[] = {
        {"12", true}, {"012", true}, {" 12 ", true}, {"12.0", true}, {"+12", true}, {"1.2e1", true},
        {"12a", false}, {"abc", false}, {"", false}, {"0x0C", false}, {"-12", false}, {"12.5", false},
    };
    for (const auto& [id_text, same] : field0) {
        const std::string old_line = std::string(id_text) + "|old|e|l|1|1|9";
        folder.put("date.dat", lines_of({old_line}));
        lists.add_network_task(12, "new", "e", "l", 1, 1, 0);
        // With nothing kept, the empty kept text still gets its line break.
        const std::string expected_rest = same ? "\r\n" : old_line + "\r\n";
        EXPECT_EQ(folder.get("date.dat"), "12|new|e|l|1|1|0\r\n" + expected_rest) << '"' << id_text << '"';
    }
}

TEST_F(PlayListsTest, AddKeepsTheFirstHundredLinesOfTheOldFile) {
    std::string old;
    for (int id = 1; id <= 150; ++id) old += task(id) + "\r\n";
    folder.put("date.dat", old);
    lists.add_network_task(500, "n", "e", "l", 1, 1, 0);

    std::string expected = "500|n|e|l|1|1|0\r\n";
    // Of 150 old lines only ids 1 to 100 follow the new record; 101 to 150 are dropped.
    for (int id = 1; id <= 100; ++id) expected += task(id) + "\r\n";
    EXPECT_EQ(folder.get("date.dat"), expected);
}

TEST_F(PlayListsTest, AddDropsLinesWithoutSeparatorAndTheyCountTowardsTheHundred) {
    // The empty line and the line without a separator use up two of the hundred places, so only
    // tasks 1 to 98 are kept.
    std::string old = "\r\nno separator\r\n";
    for (int id = 1; id <= 100; ++id) old += task(id) + "\r\n";
    folder.put("date.dat", old);
    lists.add_network_task(500, "n", "e", "l", 1, 1, 0);

    std::string expected = "500|n|e|l|1|1|0\r\n";
    for (int id = 1; id <= 98; ++id) expected += task(id) + "\r\n";
    EXPECT_EQ(folder.get("date.dat"), expected);
}

TEST_F(PlayListsTest, AddToAFreshOrMissingListLeavesTheRecordAndAnEmptyLine) {
    lists.add_local_item("a.avi", "/films/a.avi", 0);
    // A list that did not exist ends up with the record, then an empty line.
    EXPECT_EQ(folder.get("date_f.dat"), "a.avi|/films/a.avi|0\r\n\r\n");

    lists.clear_list(ListKind::network);
    // Clearing leaves exactly one CRLF, and adding to it again leaves the record and an empty
    // line.
    EXPECT_EQ(folder.get("date.dat"), "\r\n");
    lists.add_network_task(1, "n", "e", "l", 1, 1, 0);
    EXPECT_EQ(folder.get("date.dat"), "1|n|e|l|1|1|0\r\n\r\n");
}

TEST_F(PlayListsTest, AddLocalItemReplacesOnlyTheSamePathInTheSameCase) {
    folder.put("date_f.dat", lines_of({"a.avi|/films/a.avi|40", "A.avi|/films/A.avi|50"}));
    lists.add_local_item("a.avi", "/films/a.avi", 0);
    // Paths are compared with case counting, so the "/films/A.avi" record stays.
    EXPECT_EQ(folder.get("date_f.dat"), lines_of({"a.avi|/films/a.avi|0", "A.avi|/films/A.avi|50"}));
}

TEST_F(PlayListsTest, SavingAPositionRewritesTheMatchingRecordsOnly) {
    folder.put("date.dat", lines_of({task(5, 10), "12|n|e|l|1|2|3|extra|more", "", "no separator", "12|short",
                                     task(7, 20)}));
    lists.save_task_position(12, 345);
    // The match with extra fields is cut back to seven fields, the short one is padded with empty
    // fields to seven, and the empty and separator-less lines are dropped.
    EXPECT_EQ(folder.get("date.dat"),
              lines_of({task(5, 10), "12|n|e|l|1|2|345", "12|short|||||345", task(7, 20)}));

    folder.put("date_f.dat", lines_of({"a|/f/a|1", "b|/f/b|2|x", "c"}));
    lists.save_local_position("/f/b", 77);
    // Local records match on their path field, are cut back to three fields, and "c" is dropped
    // for lacking a separator.
    EXPECT_EQ(folder.get("date_f.dat"), lines_of({"a|/f/a|1", "b|/f/b|77"}));
}

TEST_F(PlayListsTest, SavingIntoAListWithNoRecordsLeavesOneEmptyLine) {
    folder.put("date.dat", lines_of({"", "no separator"}));
    lists.save_task_position(1, 5);
    // With every line dropped, the file keeps a single empty line.
    EXPECT_EQ(folder.get("date.dat"), "\r\n");
}

TEST_F(PlayListsTest, DeleteRemovesOnlyThatPhysicalLine) {
    struct Case {
        std::string before;
        int n;
        std::string after;
    } const cases[] = {
        {lines_of({"a|1", "", "note", "b|2"}), 1, lines_of({"", "note", "b|2"})},
        {lines_of({"a|1", "", "note", "b|2"}), 3, lines_of({"a|1", "", "b|2"})},
        {lines_of({"a|1", "b|2", ""}), 1, lines_of({"b|2"})},          // one trailing empty line goes
        {lines_of({"a|1", "", "", "b|2"}), 4, lines_of({"a|1", ""})},  // but only one
        {lines_of({"a|1"}), 1, "\r\n"},
        {lines_of({"a|1", "b|2"}), 9, lines_of({"a|1", "b|2"})},
        {"a|1\r\nb|2\rc|3", 2, lines_of({"a|1", "c|3"})},  // a lone CR ends a line too
        {"a|1\nb|2\r\nc|3", 2, lines_of({"a|1\nb|2"})},  // a lone LF does not
    };
    for (const auto& c : cases) {
        folder.put("date_f.dat", c.before);
        lists.delete_list_line(ListKind::local, c.n);
        EXPECT_EQ(folder.get("date_f.dat"), c.after) << "line " << c.n << " of " << c.before;
    }
}

TEST_F(PlayListsTest, AFileNameHoldingALineFeedKeepsItsRecordWhole) {
    lists.add_local_item("a\nb.avi", "/x/a\nb.avi", 0);
    lists.add_local_item("c.avi", "/x/c.avi", 0);
    EXPECT_EQ(lists.line_fields(ListKind::local, 2), (std::vector<std::string>{"a\nb.avi", "/x/a\nb.avi", "0"}));
}

TEST_F(PlayListsTest, SavesAndDeletesLeaveAMissingListMissing) {
    lists.save_task_position(1, 5);
    lists.save_local_position("/f/a", 5);
    lists.delete_list_line(ListKind::network, 1);
    // Neither save nor delete creates a list file that is missing.
    EXPECT_EQ(folder.get("date.dat"), "<none>");
    EXPECT_EQ(folder.get("date_f.dat"), "<none>");
}

TEST_F(PlayListsTest, ALineInABrokenCodePageSurvivesOperationsOnOtherLinesByteForByte) {
    const std::string odd = "99|" + odd_name() + "|ep|l|1|1|5";
    folder.put("date.dat", lines_of({task(1), odd, task(2)}));
    lists.add_network_task(3, "n", "e", "l", 1, 1, 0);
    lists.save_task_position(1, 60);
    lists.delete_list_line(ListKind::network, 4);
    // Compared without printing: the files hold ten thousand characters.
    EXPECT_TRUE(folder.get("date.dat") == lines_of({"3|n|e|l|1|1|0", task(1, 60), odd}));

    // Only the position of the odd record changes; its name keeps every byte.
    lists.save_task_position(99, 7);
    EXPECT_TRUE(folder.get("date.dat") == lines_of({"3|n|e|l|1|1|0", task(1, 60), "99|" + odd_name() + "|ep|l|1|1|7"}));
}

TEST_F(PlayListsTest, ASeparatorByteInsideADoubleByteCharacterSplitsNoField) {
    lists.add_local_item("亅亅.avi", "/films/亅亅.avi", 0);
    lists.save_local_position("/films/亅亅.avi", 42);
    const auto fields = lists.line_fields(ListKind::local, 1);
    ASSERT_TRUE(fields);
    // The name and path come back whole, although "|" appears inside their double-byte characters.
    EXPECT_EQ(*fields, (std::vector<std::string>{"亅亅.avi", "/films/亅亅.avi", "42"}));
}

TEST_F(PlayListsTest, LineFieldsCountEveryPhysicalLine) {
    folder.put("date.dat", lines_of({"1|a", "", "note", codepage::to_ansi("2|名字|%u4E2D")}));
    // Fields are converted out of the code page, but "%u" escapes stay undecoded here.
    EXPECT_EQ(lists.line_fields(ListKind::network, 4), (std::vector<std::string>{"2", "名字", "%u4E2D"}));
    EXPECT_EQ(lists.line_fields(ListKind::network, 3), (std::vector<std::string>{"note"}));
    EXPECT_EQ(lists.line_fields(ListKind::network, 2), (std::vector<std::string>{""}));
    EXPECT_EQ(lists.line_fields(ListKind::network, 5), std::nullopt);
    EXPECT_EQ(lists.line_fields(ListKind::network, 0), std::nullopt);
    EXPECT_EQ(lists.line_fields(ListKind::local, 1), std::nullopt) << "no local list yet";
}

// The rows a rendered page links to, as "n:title" in page order.
std::vector<std::string> linked_rows(const std::string& page_bytes) {
    // The page is converted out of the code page, and titles are taken as they appear, so any
    // escaped characters would stay escaped.
    const std::string page = codepage::from_ansi(page_bytes);
    std::vector<std::string> rows;
    const std::string title = "<a title=";
    const std::string open = " href=open://";
    for (std::size_t at = page.find(title); at != std::string::npos; at = page.find(title, at + 1)) {
        const std::size_t name_end = page.find(open, at);
        const std::size_t n_end = page.find('>', name_end);
        rows.push_back(page.substr(name_end + open.size(), n_end - name_end - open.size()) + ":" +
                       page.substr(at + title.size(), name_end - at - title.size()));
    }
    return rows;
}

TEST_F(PlayListsTest, PagesLinkRecordsByTheirPhysicalLineAndShowNamesUnescaped) {
    folder.put("date.dat", lines_of({task(1), "no separator", "", "3||e|l|1|1|0", task(4),
                                     codepage::to_ansi("5|%u4E2D%u6587|e|l|1|1|0"), "6"}));
    const std::string page = lists.render_list(ListKind::network);
    // render_list writes the page into the folder and returns that file's path.
    EXPECT_EQ(page, folder.file("c.htm"));
    EXPECT_EQ(linked_rows(folder.get("c.htm")), (std::vector<std::string>{"1:name1", "5:name4", "6:中文"}));

    folder.put("date_f.dat", lines_of({"x%41y.avi|/f/x%41y.avi|0", codepage::to_ansi("中文.avi|/f/中文.avi|0")}));
    lists.render_list(ListKind::local);
    // Local pages take their name from the first field and decode "%41" to "A".
    EXPECT_EQ(linked_rows(folder.get("f.htm")), (std::vector<std::string>{"1:xAy.avi", "2:中文.avi"}));
}

TEST_F(PlayListsTest, ClearingAListLeavesOneEmptyLineAndAnEmptyPage) {
    const std::string no_records = codepage::to_ansi("暂无记录");
    folder.put("date_f.dat", lines_of({"a|/f/a|1"}));
    lists.clear_list(ListKind::local);
    EXPECT_EQ(folder.get("date_f.dat"), "\r\n");
    lists.render_list(ListKind::local);
    EXPECT_NE(folder.get("f.htm").find(no_records), std::string::npos);
    EXPECT_TRUE(linked_rows(folder.get("f.htm")).empty());

    lists.render_list(ListKind::network);
    // A network list that was never written renders the same message row as an empty one.
    EXPECT_NE(folder.get("c.htm").find(no_records), std::string::npos) << "a missing list shows as empty";
}

TEST_F(PlayListsTest, FieldsHoldingTheSeparatorOrALineEndKeepTheirRecordWhole) {
    lists.add_local_item("a|b.mp4", "/x/a|b.mp4", 0);
    lists.add_local_item("c.mp4", "/x/c.mp4", 0);
    lists.save_local_position("/x/a|b.mp4", 42);
    // A stored "|" comes back as part of its field, and the save matched the path that holds it.
    EXPECT_EQ(lists.line_fields(ListKind::local, 2), (std::vector<std::string>{"a|b.mp4", "/x/a|b.mp4", "42"}));
    lists.add_local_item("a|b.mp4", "/x/a|b.mp4", 0);
    // Re-adding replaces the old record and moves it to the top; in the file the separator inside
    // a field is written as an escape sequence, so no field is split.
    EXPECT_EQ(folder.get("date_f.dat"), lines_of({"a\xFF" "7Cb.mp4|/x/a\xFF" "7Cb.mp4|0", "c.mp4|/x/c.mp4|0"}));
    lists.render_list(ListKind::local);
    // The page shows the name with its separator restored.
    EXPECT_EQ(linked_rows(folder.get("f.htm")), (std::vector<std::string>{"1:a|b.mp4", "2:c.mp4"}));

    // A title from the site may hold a carriage return, which would end the record's line.
    lists.add_network_task(7, "x|y", "e\rf", "l", 1, 2, 0);
    // The carriage return is escaped as well, so the record stays on one line, and the fresh file
    // ends with an empty line.
    EXPECT_EQ(folder.get("date.dat"), lines_of({"7|x\xFF" "7Cy|e\xFF" "0Df|l|1|2|0", ""}));
    EXPECT_EQ(lists.line_fields(ListKind::network, 1),
              (std::vector<std::string>{"7", "x|y", "e\rf", "l", "1", "2", "0"}));
}

}  // namespace
