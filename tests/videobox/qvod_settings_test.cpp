// The rules by which the settings dialog reads the download folder from the QVOD player's
// settings text and writes a new one into it.
#include "videobox/qvod_settings.h"

#include <gtest/gtest.h>

#include <string>

namespace {

using videobox::folder_to_store;
using videobox::holds_folder;
using videobox::replace_folder;
using videobox::saved_folder;
using videobox::settings_lines;
using videobox::with_trailing_separator;

struct Pair {
    std::string given, expected;
};

TEST(SettingsLines, EndsEveryLineWithCrLfWhateverEndedItInTheFile) {
    const Pair cases[] = {
        {"", ""},
        {"a", "a\r\n"},
        {"a\r\nb\r\n", "a\r\nb\r\n"},
        {"a\nb", "a\r\nb\r\n"},
        {"a\rb\r", "a\r\nb\r\n"},
        {"a\r\n\r\nb", "a\r\n\r\nb\r\n"},  // an empty line stays
        {"a\n\rb", "a\r\n\r\nb\r\n"},      // LF then CR are two line ends
        {"a\r\r\n", "a\r\n\r\n"},
        {"\xD3\xB0\xC6\xAC\n", "\xD3\xB0\xC6\xAC\r\n"},  // bytes of the code page pass as they are
        {"\xE5\xBD\xB1\x80\xFF\n", "\xE5\xBD\xB1\x80\xFF\r\n"},  // and so do bytes it cannot read
    };
    for (const Pair& c : cases) EXPECT_EQ(settings_lines(c.given), c.expected) << c.given;
}

TEST(SavedFolder, TakesTheFirstQuotedSavePathOrNothing) {
    const Pair cases[] = {
        {"<a>\r\n<b Defaultsavepath=\"E:\\Films\\\" c=\"d\"/>\r\n", "E:\\Films\\"},
        {"<b Defaultsavepath=\"E:\\One\\\"/><b Defaultsavepath=\"E:\\Two\\\"/>", "E:\\One\\"},
        {"<b Defaultsavepath=\"E:\\\xD3\xB0\xC6\xAC\\\"/>", "E:\\\xD3\xB0\xC6\xAC\\"},
        {"<b Defaultsavepath=\"\"/>", ""},
        {"<b Defaultsavepath=\"E:\\Films\\", ""},       // no closing quote
        {"<b Defaultsavepath=E:\\Films\\ c=\"d\"/>", ""},  // not quoted
        {"<b defaultsavepath=\"E:\\Films\\\"/>", ""},     // another spelling is another key
        // Without the key nothing is found, not the text at the place the key would end.
        {"<?xml version=\"1.0\" encoding=\"gb2312\"?>\r\n", ""},
        {"", ""},
    };
    for (const Pair& c : cases) EXPECT_EQ(saved_folder(c.given), c.expected) << c.given;
}

TEST(ReplaceFolder, SetsEveryValueEqualToTheOldFolderAndNothingElse) {
    struct Case {
        std::string text, old_folder, new_folder, expected;
    };
    const Case cases[] = {
        {"<a Defaultsavepath=\"E:\\Films\\\" x=\"E:\\Films\\\"/>\r\n<b Defaultsavepath=\"E:\\Films\\\"/>\r\n",
         "E:\\Films\\", "F:\\Q\\",
         "<a Defaultsavepath=\"F:\\Q\\\" x=\"E:\\Films\\\"/>\r\n<b Defaultsavepath=\"F:\\Q\\\"/>\r\n"},
        // Another folder, a longer one that starts the same, and another spelling stay.
        {"<a Defaultsavepath=\"E:\\Other\\\"/><b Defaultsavepath=\"E:\\Films\\x\\\"/><c defaultsavepath=\"E:\\Films\\\"/>",
         "E:\\Films\\", "F:\\Q\\",
         "<a Defaultsavepath=\"E:\\Other\\\"/><b Defaultsavepath=\"E:\\Films\\x\\\"/><c defaultsavepath=\"E:\\Films\\\"/>"},
        {"<a Defaultsavepath=\"e:\\films\\\"/>", "E:\\Films\\", "F:\\Q\\", "<a Defaultsavepath=\"e:\\films\\\"/>"},
        {"<a Defaultsavepath=\"\"/>", "", "D:\\Media\\", "<a Defaultsavepath=\"D:\\Media\\\"/>"},
        {"<a Defaultsavepath=\"E:\\\xD3\xB0\\\"/>\x80", "E:\\\xD3\xB0\\", "F:\\\xC6\xAC\\",
         "<a Defaultsavepath=\"F:\\\xC6\xAC\\\"/>\x80"},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(replace_folder(c.text, c.old_folder, c.new_folder), c.expected) << c.text;
        EXPECT_EQ(holds_folder(c.text, c.old_folder), c.text != c.expected) << c.text;
    }
}

TEST(HoldsFolder, OnlyAQuotedSavePathWithExactlyThatValueCounts) {
    EXPECT_TRUE(holds_folder("<a Defaultsavepath=\"E:\\F\\\"/>", "E:\\F\\"));
    EXPECT_FALSE(holds_folder("<a Defaultsavepath=\"E:\\F\\x\"/>", "E:\\F\\"));
    EXPECT_FALSE(holds_folder("<a Defaultsavepath=\"E:\\F\\\"/>", ""));
    EXPECT_FALSE(holds_folder("", ""));
}

TEST(WithTrailingSeparator, AddsTheSeparatorTheFolderAlreadyUses) {
    const Pair cases[] = {
        {"F:\\Q", "F:\\Q\\"},      {"F:\\Q\\", "F:\\Q\\"}, {"/srv/films", "/srv/films/"},
        {"/srv/films/", "/srv/films/"}, {"C:/films", "C:/films/"}, {"E:", "E:\\"},
    };
    for (const Pair& c : cases) EXPECT_EQ(with_trailing_separator(c.given), c.expected) << c.given;
}

TEST(FolderToStore, AFolderWithoutDriveOrRootBecomesTheDefault) {
    const Pair cases[] = {
        {"F:\\Q", "F:\\Q\\"},
        {"E:\\影片\\", "E:\\影片\\"},
        {"/srv/films", "/srv/films/"},
        {"Films", "D:\\Media\\"},
        {"Films\\New", "D:\\Media\\"},
        {"\\\\server\\share", "D:\\Media\\"},
        {"", "D:\\Media\\"},
    };
    for (const Pair& c : cases) EXPECT_EQ(folder_to_store(c.given), c.expected) << c.given;
}

}  // namespace
