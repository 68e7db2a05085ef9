// Whole-file rewrites: what a reader sees and what a process killed midway leaves behind.
#include "platform/files.h"

#include <gtest/gtest.h>
#include <sys/resource.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <csignal>
#include <string>
#include <vector>

#include "tests/support/temp_folder.h"

namespace {

TEST(WriteAtomic, ReplacesTheFileKeepingItsModeAndLeavesNoOtherFile) {
    TempFolder folder;
    folder.put("date.dat", "old");
    ASSERT_EQ(::chmod(folder.file("date.dat").c_str(), 0640), 0);
    ASSERT_TRUE(files::write_atomic(folder / "date.dat", "new\r\n"));
    EXPECT_EQ(folder.get("date.dat"), "new\r\n");
    struct stat st {};
    ASSERT_EQ(::stat(folder.file("date.dat").c_str(), &st), 0);
    EXPECT_EQ(st.st_mode & 07777, 0640u);
    EXPECT_EQ(folder.entries(), std::vector<std::string>{"date.dat"});
}

// A process that dies in the middle of a rewrite (here: stopped by the file size limit
// while writing, as a kill would stop it) leaves the old file and nothing else.
TEST(WriteAtomic, AProcessKilledWhileWritingLeavesNoTemporaryFile) {
    TempFolder folder;
    folder.put("c.htm", "old page");
    const pid_t child = ::fork();
    ASSERT_GE(child, 0);
    if (child == 0) {
        const rlimit limit{4096, 4096};
        ::setrlimit(RLIMIT_FSIZE, &limit);
        files::write_atomic(folder / "c.htm", std::string(1 << 20, 'x'));
        ::_exit(0);
    }
    int status = 0;
    ASSERT_EQ(::waitpid(child, &status, 0), child);
    ASSERT_TRUE(WIFSIGNALED(status) && WTERMSIG(status) == SIGXFSZ) << "the write was not stopped midway";
    EXPECT_EQ(folder.get("c.htm"), "old page");
    EXPECT_EQ(folder.entries(), std::vector<std::string>{"c.htm"});
}

TEST(WriteAtomic, FailsInAMissingFolderWithoutLeavingAnything) {
    TempFolder folder;
    EXPECT_FALSE(files::write_atomic(folder / "missing/date.dat", "x"));
    EXPECT_TRUE(folder.entries().empty());
}

TEST(MakeFolder, MakesOneFolderKeepsOneThereAndFailsOnAFileOrAMissingParent) {
    TempFolder folder;
    EXPECT_TRUE(files::make_folder(folder / "app"));
    EXPECT_TRUE(files::make_folder(folder / "app"));
    folder.put("flash", "a file");
    EXPECT_FALSE(files::make_folder(folder / "flash"));
    EXPECT_FALSE(files::make_folder(folder / "missing/app"));
    EXPECT_EQ(folder.entries(), (std::vector<std::string>{"app", "flash"}));
    EXPECT_TRUE(files::folder_exists(folder / "app"));
}

}  // namespace
