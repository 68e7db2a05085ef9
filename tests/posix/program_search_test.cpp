/*
 * Tests find_program, which searches the PATH folders in order for an executable regular file of
 * the given name.
 */
#include "platform/posix/program_search.h"

#include <stdlib.h>
#include <sys/stat.h>

#include <filesystem>

#include <gtest/gtest.h>

#include "tests/support/temp_folder.h"

namespace {

void put_program(const std::string& path, mode_t mode) {
    std::filesystem::create_directories(std::filesystem::path(path).parent_path());
    { std::ofstream(path) << "#!/bin/sh\n"; }
    ::chmod(path.c_str(), mode);
}

TEST(ProgramSearch, TakesTheFirstExecutableFileInTheAbsoluteFoldersOfPath) {
    TempFolder folder;
    const std::string first = folder / "first", second = folder / "second";
    put_program(first + "/plain", 0600);
    put_program(second + "/plain", 0700);
    std::filesystem::create_directories(first + "/folder");
    put_program(second + "/folder", 0700);
    put_program(first + "/both", 0700);
    put_program(second + "/both", 0700);
    put_program(folder / "relative/here", 0700);

    const char* saved = std::getenv("PATH");
    const std::string saved_path = saved ? saved : "";
    // The working folder becomes the temp folder, so a relative entry would reach relative/here if
    // it were used; PATH then holds a relative entry, an empty one and two absolute folders, the
    // last with a trailing slash.
    std::filesystem::current_path(folder.path());
    ::setenv("PATH", ("relative::" + first + ":" + second + "/").c_str(), 1);
    struct Case {
        const char* name;
        std::string expected;
    };
    // Non-executable files and folders are passed over; a name only in the relative folder, a name
    // with a slash and an empty name give nothing.
    const Case cases[] = {
        {"both", first + "/both"},
        {"plain", second + "/plain"},
        {"folder", second + "/folder"},
        {"here", ""},
        {"missing", ""},
        {"", ""},
        {"first/both", ""},
    };
    for (const Case& c : cases) EXPECT_EQ(posix::find_program(c.name), c.expected) << c.name;
    ::unsetenv("PATH");
    // With PATH unset, nothing is found.
    EXPECT_EQ(posix::find_program("both"), "");
    std::filesystem::current_path("/");
    if (saved) ::setenv("PATH", saved_path.c_str(), 1);
}

}  // namespace
