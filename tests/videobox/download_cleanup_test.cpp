/*
 * Checks the pure helpers used to clean up a download: the file-name prefix cut from a qvod link,
 * the save folder read from the player's settings XML, the filtering of folder entries by that
 * prefix, and the text of the question asked before deleting. Every case is a plain input and
 * expected output; no window, folder or file is involved.
 */
#include "videobox/download_cleanup.h"

#include <gtest/gtest.h>

namespace {

using videobox::cleanup_question;
using videobox::download_prefix;
using videobox::matching_files;
using videobox::qvod_save_folder;

// The stem is the file name without its last extension, counted in characters: 7 gives 3.5, which
// rounds to 4; 9 gives 4.5, which rounds to 4; 11 gives 5.5, which rounds to 6. When the rounded
// half falls below 3, as with 5 or 4, the whole stem is taken. The escaped name decodes to seven
// characters, so four are kept. A link with no extension, no file field or no qvod scheme gives an
// empty prefix.
TEST(DownloadPrefix, TakesHalfTheStemRoundedToEvenOrAllOfAShortOne) {
    const std::pair<const char*, const char*> cases[] = {
        {"qvod://1|H|abcdefg.rmvb|", "abcd"},     // 3.5 goes up to 4
        {"qvod://1|H|abcdefghi.rmvb|", "abcd"},   // 4.5 goes down to 4
        {"qvod://1|H|abcdefghijk.rmvb|", "abcdef"},
        {"qvod://1|H|abcdef.rmvb|", "abc"},
        {"qvod://1|H|abcde.rmvb|", "abcde"},      // 2.5 goes down to 2: too short, the whole stem
        {"qvod://1|H|abcd.rmvb|", "abcd"},
        {"qvod://1|H|a.b.c.d.e.f.rmvb|", "a.b.c."},
        {"qvod://1|H|%u4E2D%u6587%u7535%u5F71%u7B2C%u4E00%u96C6.rmvb|", "中文电影"},
        {"qvod://1|H|noextension|", ""},
        {"qvod://1|H", ""},
        {"http://x/y.mp4", ""},
        {"", ""},
    };
    for (const auto& [link, expected] : cases) EXPECT_EQ(download_prefix(link), expected) << link;
}

// Only the first line with the attribute counts. Its value must be double-quoted and must close on
// that same line; otherwise the result is empty.
TEST(QvodSaveFolder, ReadsTheFirstLineThatSetsTheSavePath) {
    const std::pair<const char*, const char*> cases[] = {
        {"<?xml version=\"1.0\"?>\r\n<Setting Defaultsavepath=\"D:\\QvodDownload\\\" Other=\"1\"/>\r\n"
         "<Setting Defaultsavepath=\"E:\\Second\\\"/>\r\n",
         "D:\\QvodDownload\\"},
        {"<a>\n<b Defaultsavepath=\"/home/u/下载/\"/>\n", "/home/u/下载/"},
        {"<b Defaultsavepath=\"/cut\n\"/>", ""},  // the closing quote is on the next line
        {"<b Defaultsavepath=/unquoted/ />", ""},
        {"<b SavePath=\"D:\\\"/>", ""},
        {"", ""},
    };
    for (const auto& [xml, expected] : cases) EXPECT_EQ(qvod_save_folder(xml), expected) << xml;
}

// The match is only at the start of a name, so "x中文电影.rmvb" is dropped, and so is "中文.rmvb", which
// is shorter than the prefix. The kept names stay in their input order.
TEST(MatchingFiles, KeepsTheNamesThatStartWithThePrefixInOrder) {
    const std::vector<std::string> names{"中文电影第一集.rmvb", "x中文电影.rmvb", "中文电影.!qd", "中文.rmvb"};
    EXPECT_EQ(matching_files(names, "中文电影"), (std::vector<std::string>{"中文电影第一集.rmvb", "中文电影.!qd"}));
    EXPECT_TRUE(matching_files(names, "zzz").empty());
}

TEST(CleanupQuestion, NamesTheFolderThenListsEachFileOnItsOwnLine) {
    const std::string question = cleanup_question("D:\\Qvod\\", {"a.rmvb", "b.!qd"});
    const std::string empty_question = cleanup_question("D:\\Qvod\\", {});
    EXPECT_EQ(question, "确定要删除 [D:\\Qvod\\] 下面的这些文件吗？\n\na.rmvb\nb.!qd\n");
}

}  // namespace
