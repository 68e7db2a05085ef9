/*
 * Runs XdgShell against StandInPrograms, whose recording xdg-open is alone on PATH, to check that
 * open and explore each hand their target to xdg-open as exactly one argument, that nothing is
 * started when xdg-open is absent, and that desktop_folder makes a missing desktop folder but
 * gives an empty string when a file blocks it.
 */
#include "platform/posix/xdg_shell.h"

#include <stdlib.h>

#include <filesystem>

#include <gtest/gtest.h>

#include "tests/posix/stand_in_programs.h"

namespace {

using Arguments = std::vector<std::string>;

TEST(XdgShell, AddressesFilesAndFoldersGoToXdgOpenAsOneArgumentEach) {
    // A leading dash, a semicolon and quotes would be split or acted on by a shell or an option
    // parser; a record equal to the target alone shows each target arrived whole.
    const char* targets[] = {"http://www.example.com/update/setup.exe", "/home/u/视频 下载/", "-x; rm -rf x",
                             "it's \"quoted\""};
    for (const char* target : targets) {
        // A fresh fixture for each target, so that one run's record cannot answer for the next.
        StandInPrograms programs;
        programs.add("xdg-open");
        posix::XdgShell().open(target);
        EXPECT_EQ(programs.arguments("xdg-open"), Arguments{target});
    }
    StandInPrograms programs;
    programs.add("xdg-open");
    posix::XdgShell().explore("/data/下载/");
    EXPECT_EQ(programs.arguments("xdg-open"), Arguments{"/data/下载/"});
}

TEST(XdgShell, WithoutXdgOpenNothingIsStarted) {
    StandInPrograms programs;
    posix::XdgShell().open("http://www.example.com/");
    posix::XdgShell().explore("/tmp");
    EXPECT_EQ(own_children(), std::vector<pid_t>{});
}

TEST(XdgShell, TheDesktopFolderIsMadeWhenMissingAndEmptyWhenItCannotBe) {
    TempFolder home;
    const char* saved_home = std::getenv("HOME");
    const char* saved_config = std::getenv("XDG_CONFIG_HOME");
    const std::string old_home = saved_home ? saved_home : "", old_config = saved_config ? saved_config : "";
    ::setenv("HOME", home.path().c_str(), 1);
    ::unsetenv("XDG_CONFIG_HOME");

    EXPECT_EQ(posix::XdgShell().desktop_folder(), home / "Desktop");
    EXPECT_TRUE(std::filesystem::is_directory(home / "Desktop"));
    std::filesystem::create_directory(home / ".config");
    // The configured desktop lies under "blocked", which is made a file, so the folder cannot be
    // created; desktop_folder must give an empty string and leave the file as it was.
    home.put(".config/user-dirs.dirs", "XDG_DESKTOP_DIR=\"$HOME/blocked/桌面\"\n");
    home.put("blocked", "a file where the folder would go");
    EXPECT_EQ(posix::XdgShell().desktop_folder(), "");
    EXPECT_EQ(home.get("blocked"), "a file where the folder would go");

    if (saved_home) ::setenv("HOME", old_home.c_str(), 1);
    else ::unsetenv("HOME");
    if (saved_config) ::setenv("XDG_CONFIG_HOME", old_config.c_str(), 1);
}

}  // namespace
