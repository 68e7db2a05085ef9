// Game ids from links and lists name files only when they are numbers in digits; every
// game file of the games folder goes when the downloads are cleared.
#include "gamebox/game_files.h"

#include <gtest/gtest.h>

#include <filesystem>

#include "tests/support/temp_folder.h"

namespace {

TEST(GameFile, OnlyAnIdOfDigitsNamesAFileInTheGamesFolder) {
    const std::string p = "/prog";
    EXPECT_EQ(gamebox::game_file(p, "123"), "/prog/flash/123.swf");
    EXPECT_EQ(gamebox::game_file(p, "007"), "/prog/flash/007.swf");
    for (const char* id : {"", "../../x", "..", "1/2", "1.5", " 12", "12 ", "-3", "+3", "1e3", "12\n", "x"})
        EXPECT_EQ(gamebox::game_file(p, id), std::nullopt) << id;
}

TEST(GameFile, ClearingTheGamesDeletesEveryGameFileAndNothingElse) {
    TempFolder folder;
    std::filesystem::create_directory(folder / "flash");
    for (const char* name : {"1.swf", "77.SWF", "unlisted.swf", "readme.txt", "swf"}) folder.put(std::string("flash/") + name, "x");
    folder.put("5.swf", "beside the folder");
    EXPECT_TRUE(gamebox::game_downloaded(folder.path(), "1"));
    gamebox::delete_all_games(folder.path());
    EXPECT_FALSE(gamebox::game_downloaded(folder.path(), "1"));
    EXPECT_EQ(folder.get("flash/readme.txt"), "x");
    EXPECT_EQ(folder.get("flash/swf"), "x");
    EXPECT_EQ(folder.get("flash/77.SWF"), "<none>");
    EXPECT_EQ(folder.get("flash/unlisted.swf"), "<none>");
    EXPECT_EQ(folder.get("5.swf"), "beside the folder");
}

}  // namespace
