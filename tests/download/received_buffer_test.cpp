// The libcurl reader's buffer: bytes appended in pieces, with or without room taken
// beforehand, held in memory or gathered in a file beside their destination (without a
// name, or hidden where the file system makes no files without one), come out whole in
// the file; a file that cannot be written, bytes let go, and a process that dies leave
// nothing behind.
#include <fcntl.h>
#include <gtest/gtest.h>
#include <linux/filter.h>
#include <linux/seccomp.h>
#include <stdlib.h>
#include <sys/prctl.h>
#include <sys/resource.h>
#include <sys/stat.h>
#include <sys/syscall.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cerrno>
#include <csignal>
#include <cstddef>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <functional>
#include <iterator>
#include <memory>
#include <optional>
#include <string>
#include <thread>
#include <vector>

#include "platform/posix/received_buffer.h"
#include "tests/download/hidden_file.h"
#include "tests/support/temp_folder.h"

namespace {

// Byte i is (i * 131 + i / 4099) & 0xFF. Because 131 is odd, the first term alone repeats every
// 256 bytes, so a piece written at a wrong offset that is a multiple of 256 would still match; the
// i / 4099 term shifts the sequence every 4099 bytes to prevent that. For example, i = 4099 gives
// (536969 + 1) & 0xFF = 138.
std::string pattern(std::size_t size) {
    std::string bytes(size, '\0');
    for (std::size_t i = 0; i < size; ++i) bytes[i] = static_cast<char>((i * 131 + i / 4099) & 0xFF);
    return bytes;
}

// Reads the whole file as raw bytes, including through a /proc/self/fd link; a file that cannot be
// opened reads as empty.
std::string bytes_of(const std::string& path) {
    std::ifstream in(path, std::ios::binary);
    return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

// Where the bytes are held: the second is what the folders here give, the third what a
// file system that makes no files without a name gives.
enum class Held { in_memory, nameless_file, hidden_file };

// all_ways is for tests that also hold in memory, in_files for tests about the file alone.
const Held all_ways[] = {Held::in_memory, Held::nameless_file, Held::hidden_file};
const Held in_files[] = {Held::nameless_file, Held::hidden_file};

std::string name_of(Held held) {
    switch (held) {
        case Held::in_memory: return "in memory";
        case Held::nameless_file: return "in a file without a name";
        case Held::hidden_file: return "in a hidden file";
    }
    // Reached only for a value outside the enum, which the switch does not return for.
    return {};
}

// Only the in-memory buffer is built without a destination. The other two are built the same way;
// which kind of file appears is decided by made, not here.
std::unique_ptr<posix::ReceivedBuffer> buffer_for(Held held, const std::string& destination) {
    if (held == Held::in_memory) return std::make_unique<posix::ReceivedBuffer>();
    return std::make_unique<posix::ReceivedBuffer>(destination);
}

// Runs work on a thread of its own on which opening a file without a name fails as on
// a file system that makes none; the filter goes with the thread.
bool without_nameless_files(const std::function<bool()>& work) {
    // O_TMPFILE includes the O_DIRECTORY bit, so removing that bit leaves only the flag that makes
    // a nameless file, and opening a folder still passes the filter.
    const unsigned int nameless = O_TMPFILE & ~O_DIRECTORY;
    // Loads the call number; anything other than openat jumps 2 ahead to allow. For openat it
    // loads the flags argument and, if the nameless bit is set, returns EOPNOTSUPP; otherwise it
    // allows.
    sock_filter refuse[] = {
        BPF_STMT(BPF_LD | BPF_W | BPF_ABS, offsetof(seccomp_data, nr)),
        BPF_JUMP(BPF_JMP | BPF_JEQ | BPF_K, SYS_openat, 0, 2),
        BPF_STMT(BPF_LD | BPF_W | BPF_ABS, offsetof(seccomp_data, args[2])),
        BPF_JUMP(BPF_JMP | BPF_JSET | BPF_K, nameless, 1, 0),
        BPF_STMT(BPF_RET | BPF_K, SECCOMP_RET_ALLOW),
        BPF_STMT(BPF_RET | BPF_K, SECCOMP_RET_ERRNO | EOPNOTSUPP),
    };
    const sock_fprog program{static_cast<unsigned short>(std::size(refuse)), refuse};
    bool installed = false, done = false;
    // The filter is installed on a fresh thread that is then joined, because a filter binds only
    // the thread that installs it, so the test thread keeps opening nameless files. Setting
    // no-new-privileges first lets the filter be installed without privilege.
    std::thread([&] {
        installed = ::prctl(PR_SET_NO_NEW_PRIVS, 1, 0, 0, 0) == 0 &&
                    ::prctl(PR_SET_SECCOMP, SECCOMP_MODE_FILTER, &program) == 0;
        // If the filter is not in place, work never runs and done stays false, so the caller's
        // ASSERT_TRUE fails too.
        if (installed) done = work();
    }).join();
    EXPECT_TRUE(installed) << std::strerror(errno);
    return done;
}

// Runs work, which makes the buffer's file if it has one, the way held says.
bool made(Held held, const std::function<bool()>& work) {
    // work must contain the call that makes the file, since the filter ends with its thread; later
    // appends on the test thread only write through a descriptor that is already open.
    return held == Held::hidden_file ? without_nameless_files(work) : work();
}

bool append_in_pieces(posix::ReceivedBuffer& buffer, const std::string& bytes, std::size_t piece) {
    // The last piece takes what is left: 4096 bytes in pieces of 1000 go as 1000, 1000, 1000, 1000
    // and 96. The loop stops at the first append that fails.
    for (std::size_t at = 0; at < bytes.size(); at += piece)
        if (!buffer.append(bytes.data() + at, std::min(piece, bytes.size() - at))) return false;
    return true;
}

struct BufferCase {
    // Total bytes appended.
    std::size_t size;
    // Passed to reserve before any append; 0 announces nothing, and it may be smaller than size.
    std::size_t reserved;
    // Bytes per append call.
    std::size_t piece;
};

TEST(ReceivedBuffer, SavesEverythingAppended) {
    const BufferCase cases[] = {
        {1, 0, 1},
        {4096, 4096, 1000},
        {3 * 1024 * 1024 + 3, 0, 65536},                     // grows past its first room, twice
        {9 * 1024 * 1024 + 5, 9 * 1024 * 1024 + 5, 524288},  // saved in several pieces
        {5 * 1024 * 1024, 1024, 300000},                     // more than was announced
    };
    for (const Held held : all_ways) {
        for (const auto& c : cases) {
            SCOPED_TRACE(name_of(held) + ", " + std::to_string(c.size) + " reserved " + std::to_string(c.reserved));
            TempFolder folder;
            const std::string bytes = pattern(c.size);
            const auto buffer = buffer_for(held, folder / "game.swf");
            // Reserving and appending in one work makes the file under the filter when it is to be
            // hidden.
            ASSERT_TRUE(made(held, [&] { return buffer->reserve(c.reserved) && append_in_pieces(*buffer, bytes, c.piece); }));
            EXPECT_EQ(buffer->size(), static_cast<std::int32_t>(c.size));

            // Before saving, the three ways differ. In memory leaves no entry and no open file in
            // the folder. Nameless leaves no entry but exactly one open descriptor with a link
            // count of 0, whose link reads back the bytes. Hidden leaves one dot-named entry.
            const auto listed = folder.entries();
            const auto open = files_open_in(folder.path());
            if (held == Held::in_memory) {
                EXPECT_TRUE(listed.empty());
                EXPECT_TRUE(open.empty());
            } else if (held == Held::nameless_file) {
                EXPECT_TRUE(listed.empty()) << ::testing::PrintToString(listed);
                ASSERT_EQ(open.size(), 1u);
                EXPECT_EQ(open[0].names, 0u);
                EXPECT_TRUE(bytes_of(open[0].link) == bytes);
            } else {
                ASSERT_EQ(listed.size(), 1u);
                EXPECT_TRUE(is_hidden_file_of(listed[0], "game.swf")) << listed[0];
                EXPECT_TRUE(folder.get(listed[0]) == bytes);
            }

            // nullopt means success; a failure comes back as the strerror text, as the tests below
            // check.
            EXPECT_EQ(buffer->save(folder / "game.swf"), std::nullopt);
            EXPECT_EQ(folder.entries(), std::vector<std::string>{"game.swf"});
            EXPECT_TRUE(folder.get("game.swf") == bytes);
            // After saving, no descriptor into the folder stays open.
            EXPECT_TRUE(files_open_in(folder.path()).empty());
            struct stat status {};
            ASSERT_EQ(::stat((folder / "game.swf").c_str(), &status), 0);
            // Only the permission bits are compared, and they must be exactly 0644.
            EXPECT_EQ(status.st_mode & 0777, 0644u);
        }
    }
}

TEST(ReceivedBuffer, NoFileUntilRoomIsTaken) {
    for (const Held held : in_files) {
        SCOPED_TRACE(name_of(held));
        TempFolder folder;
        posix::ReceivedBuffer buffer(folder / "game.swf");
        // Taking no room makes no file; the first room taken does.
        ASSERT_TRUE(made(held, [&] { return buffer.reserve(0); }));
        EXPECT_TRUE(files_open_in(folder.path()).empty());
        ASSERT_TRUE(made(held, [&] { return buffer.reserve(10); }));
        EXPECT_EQ(files_open_in(folder.path()).size(), 1u);
        // Only the hidden file appears in the listing.
        EXPECT_EQ(folder.entries().size(), held == Held::hidden_file ? 1u : 0u);
    }
}

TEST(ReceivedBuffer, ReplacesAnExistingFileWhole) {
    for (const Held held : all_ways) {
        SCOPED_TRACE(name_of(held));
        TempFolder folder;
        folder.put("game.swf", "an older and longer file");
        const auto buffer = buffer_for(held, folder / "game.swf");
        ASSERT_TRUE(made(held, [&] { return buffer->append("new", 3); }));
        // Until save, the older file stays untouched.
        EXPECT_EQ(folder.get("game.swf"), "an older and longer file");
        EXPECT_EQ(buffer->save(folder / "game.swf"), std::nullopt);
        // It is replaced whole, giving "new" rather than "new" written over the start of the older
        // bytes.
        EXPECT_EQ(folder.get("game.swf"), "new");
        EXPECT_EQ(folder.entries(), std::vector<std::string>{"game.swf"});
    }
}

TEST(ReceivedBuffer, SavedUnderAnotherNameOrInAnotherFolder) {
    TempFolder near, elsewhere;
    const std::string bytes = pattern(200000);
    // folder is a reference; near and elsewhere outlive every Target.
    struct Target {
        std::string path;
        const TempFolder& folder;
        std::string name;
    };
    for (const Held held : in_files) {
        // The first as when a redirect renames the file.
        for (const auto& target :
             {Target{near / "abc.swf", near, "abc.swf"}, Target{elsewhere / "abc.swf", elsewhere, "abc.swf"}}) {
            SCOPED_TRACE(name_of(held) + ", " + target.path);
            // The buffer's file is always made beside near/game.swf, whatever the target.
            posix::ReceivedBuffer buffer(near / "game.swf");
            ASSERT_TRUE(made(held, [&] { return append_in_pieces(buffer, bytes, 65536); }));
            EXPECT_EQ(buffer.save(target.path), std::nullopt);
            EXPECT_EQ(target.folder.entries(), std::vector<std::string>{target.name});
            EXPECT_TRUE(target.folder.get(target.name) == bytes);
            // For the first target the saved file lies in near, so it must go before near is
            // checked for leftovers.
            std::filesystem::remove(target.path);
            EXPECT_TRUE(near.entries().empty());
            EXPECT_TRUE(files_open_in(near.path()).empty());
        }
    }
}

// A rename cannot cross file systems, so here the bytes must reach the target some other way; only
// the outcome is checked.
TEST(ReceivedBuffer, SavedOnAnotherFileSystem) {
    TempFolder near;
    // Equal device ids mean /dev/shm is on the same file system, which would test nothing new.
    struct stat near_status {}, shm_status {};
    if (::stat(near.path().c_str(), &near_status) != 0 || ::stat("/dev/shm", &shm_status) != 0 ||
        near_status.st_dev == shm_status.st_dev)
        GTEST_SKIP() << "no second file system at /dev/shm";
    const std::string bytes = pattern(9 * 1024 * 1024 + 1);
    for (const Held held : in_files) {
        SCOPED_TRACE(name_of(held));
        // mkdtemp rewrites the XXXXXX in place, so the string must be writable.
        std::string other = "/dev/shm/received_buffer_test.XXXXXX";
        ASSERT_NE(::mkdtemp(other.data()), nullptr);
        posix::ReceivedBuffer buffer(near / "game.swf");
        ASSERT_TRUE(made(held, [&] { return append_in_pieces(buffer, bytes, 524288); }));
        // Everything is read before remove_all, so the folder is gone before any expectation is
        // checked.
        const auto failure = buffer.save(other + "/game.swf");
        std::vector<std::string> saved;
        for (const auto& entry : std::filesystem::directory_iterator(other)) saved.push_back(entry.path().filename());
        const std::string copy = bytes_of(other + "/game.swf");
        std::filesystem::remove_all(other);
        EXPECT_EQ(failure, std::nullopt);
        EXPECT_EQ(saved, std::vector<std::string>{"game.swf"});
        EXPECT_TRUE(copy == bytes);
        EXPECT_TRUE(near.entries().empty());
        EXPECT_TRUE(files_open_in(near.path()).empty());
    }
}

// A missing parent folder must give ENOENT and a parent that is a regular file ENOTDIR. Reserving
// and appending must still succeed; the error shows only from save.
TEST(ReceivedBuffer, FolderThatIsMissingOrAFileSaysWhy) {
    TempFolder folder;
    folder.put("plain", "x");
    struct Blocked {
        std::string path;
        int error;
    };
    for (const Held held : all_ways) {
        for (const auto& b : {Blocked{folder / "missing/game.swf", ENOENT}, Blocked{folder / "plain/game.swf", ENOTDIR}}) {
            SCOPED_TRACE(name_of(held) + ", " + b.path);
            const auto buffer = buffer_for(held, b.path);
            ASSERT_TRUE(made(held, [&] { return buffer->reserve(3) && buffer->append("abc", 3); }));
            EXPECT_EQ(buffer->save(b.path), std::optional<std::string>(std::strerror(b.error)));
        }
    }
    // Neither way leaves anything in the folder.
    EXPECT_EQ(folder.entries(), std::vector<std::string>{"plain"});
}

// Destroying an unsaved buffer must remove its file.
TEST(ReceivedBuffer, FileGoesWhenTheBytesDo) {
    for (const Held held : in_files) {
        SCOPED_TRACE(name_of(held));
        TempFolder folder;
        {
            posix::ReceivedBuffer unsaved(folder / "game.swf");
            ASSERT_TRUE(made(held, [&] { return unsaved.append("abc", 3); }));
            ASSERT_EQ(files_open_in(folder.path()).size(), 1u);
        }
        EXPECT_TRUE(folder.entries().empty());
        EXPECT_TRUE(files_open_in(folder.path()).empty());

        // A folder of the target's name cannot be replaced by the file.
        std::filesystem::create_directory(folder / "game.swf");
        // A save that fails must still remove the file while the buffer lives, as the last check
        // shows.
        posix::ReceivedBuffer refused(folder / "game.swf");
        ASSERT_TRUE(made(held, [&] { return refused.append("abc", 3); }));
        EXPECT_EQ(refused.save(folder / "game.swf"), std::optional<std::string>(std::strerror(EISDIR)));
        EXPECT_EQ(folder.entries(), std::vector<std::string>{"game.swf"});
        EXPECT_TRUE(files_open_in(folder.path()).empty());
    }
}

// The child uses the default way, since no filter is installed.
TEST(ReceivedBuffer, ProcessThatDiesLeavesNothingBehind) {
    TempFolder folder;
    const std::string bytes = pattern(300000);
    const pid_t child = ::fork();
    ASSERT_NE(child, -1) << std::strerror(errno);
    if (child == 0) {
        posix::ReceivedBuffer buffer(folder / "game.swf");
        // The child kills itself only once exactly one file is open in the folder, so no
        // destructor can run. Any other outcome takes _exit(1), which skips gtest's exit handlers
        // and makes the parent's WIFSIGNALED check fail with its message.
        const bool gathering = append_in_pieces(buffer, bytes, 65536) && files_open_in(folder.path()).size() == 1;
        // Killed with the bytes in the file, before anything could clean up.
        if (gathering) ::kill(::getpid(), SIGKILL);
        ::_exit(1);
    }
    int status = 0;
    ASSERT_EQ(::waitpid(child, &status, 0), child);
    ASSERT_TRUE(WIFSIGNALED(status)) << "the child could not gather the bytes in a file";
    EXPECT_EQ(WTERMSIG(status), SIGKILL);
    // Nothing is left once the kill has closed every descriptor.
    EXPECT_TRUE(folder.entries().empty());
}

// Files of this process can grow no larger than limit while it lives.
class FileSizeLimit {
public:
    // Ignoring SIGXFSZ makes a write past the limit fail with an error instead of ending the
    // process. Only the soft limit is lowered; the hard limit is kept so the destructor can raise
    // it back.
    explicit FileSizeLimit(rlim_t limit) {
        // Past the limit a write fails instead of ending the process.
        old_handler_ = std::signal(SIGXFSZ, SIG_IGN);
        ::getrlimit(RLIMIT_FSIZE, &old_);
        rlimit lower = old_;
        lower.rlim_cur = limit;
        ::setrlimit(RLIMIT_FSIZE, &lower);
    }
    // Restores the limit, then the handler, the reverse of the constructor's order.
    ~FileSizeLimit() {
        ::setrlimit(RLIMIT_FSIZE, &old_);
        std::signal(SIGXFSZ, old_handler_);
    }
    FileSizeLimit(const FileSizeLimit&) = delete;
    FileSizeLimit& operator=(const FileSizeLimit&) = delete;

private:
    rlimit old_{};
    void (*old_handler_)(int) = SIG_DFL;
};

// Under a 1 MiB limit, 3 MiB + 11 bytes are reserved and appended. Every append must succeed and
// the file must vanish; after the limit is lifted, size and save show that every byte was kept.
TEST(ReceivedBuffer, FileThatTakesNoMoreHandsTheBytesToMemory) {
    const std::string bytes = pattern(3 * 1024 * 1024 + 11);
    for (const Held held : in_files) {
        SCOPED_TRACE(name_of(held));
        TempFolder folder;
        posix::ReceivedBuffer buffer(folder / "game.swf");
        {
            const FileSizeLimit limit(1024 * 1024);
            ASSERT_TRUE(made(held, [&] { return buffer.reserve(bytes.size()); }));
            ASSERT_TRUE(append_in_pieces(buffer, bytes, 100000));
            EXPECT_TRUE(folder.entries().empty());
            EXPECT_TRUE(files_open_in(folder.path()).empty());
        }
        EXPECT_EQ(buffer.size(), static_cast<std::int32_t>(bytes.size()));
        EXPECT_EQ(buffer.save(folder / "game.swf"), std::nullopt);
        EXPECT_EQ(folder.entries(), std::vector<std::string>{"game.swf"});
        EXPECT_TRUE(folder.get("game.swf") == bytes);
    }
}

}  // namespace
