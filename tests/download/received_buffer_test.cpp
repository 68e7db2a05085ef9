// The libcurl reader's buffer: bytes appended in pieces, with or without room taken
// beforehand, held in memory or gathered in a hidden file beside their destination,
// come out whole in the file; a file that cannot be written, and bytes let go, leave
// nothing behind.
#include <gtest/gtest.h>
#include <stdlib.h>
#include <sys/resource.h>
#include <sys/stat.h>

#include <cerrno>
#include <csignal>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <memory>

#include "platform/posix/received_buffer.h"
#include "tests/download/hidden_file.h"
#include "tests/support/temp_folder.h"

namespace {

std::string pattern(std::size_t size) {
    std::string bytes(size, '\0');
    for (std::size_t i = 0; i < size; ++i) bytes[i] = static_cast<char>((i * 131 + i / 4099) & 0xFF);
    return bytes;
}

enum class Held { in_memory, beside_destination };

const Held both[] = {Held::in_memory, Held::beside_destination};

std::string name_of(Held held) { return held == Held::in_memory ? "in memory" : "beside the destination"; }

std::unique_ptr<posix::ReceivedBuffer> buffer_for(Held held, const std::string& destination) {
    if (held == Held::in_memory) return std::make_unique<posix::ReceivedBuffer>();
    return std::make_unique<posix::ReceivedBuffer>(destination);
}

bool append_in_pieces(posix::ReceivedBuffer& buffer, const std::string& bytes, std::size_t piece) {
    for (std::size_t at = 0; at < bytes.size(); at += piece)
        if (!buffer.append(bytes.data() + at, std::min(piece, bytes.size() - at))) return false;
    return true;
}

struct BufferCase {
    std::size_t size;
    std::size_t reserved;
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
    for (const Held held : both) {
        for (const auto& c : cases) {
            SCOPED_TRACE(name_of(held) + ", " + std::to_string(c.size) + " reserved " + std::to_string(c.reserved));
            TempFolder folder;
            const std::string bytes = pattern(c.size);
            const auto buffer = buffer_for(held, folder / "game.swf");
            ASSERT_TRUE(buffer->reserve(c.reserved));
            ASSERT_TRUE(append_in_pieces(*buffer, bytes, c.piece));
            EXPECT_EQ(buffer->size(), static_cast<std::int32_t>(c.size));

            const auto gathered = folder.entries();
            if (held == Held::in_memory) {
                EXPECT_TRUE(gathered.empty());
            } else {
                ASSERT_EQ(gathered.size(), 1u);
                EXPECT_TRUE(is_hidden_file_of(gathered[0], "game.swf")) << gathered[0];
                EXPECT_TRUE(folder.get(gathered[0]) == bytes);
            }

            EXPECT_EQ(buffer->save(folder / "game.swf"), std::nullopt);
            EXPECT_EQ(folder.entries(), std::vector<std::string>{"game.swf"});
            EXPECT_TRUE(folder.get("game.swf") == bytes);
            struct stat status {};
            ASSERT_EQ(::stat((folder / "game.swf").c_str(), &status), 0);
            EXPECT_EQ(status.st_mode & 0777, 0644u);
        }
    }
}

TEST(ReceivedBuffer, NoFileUntilRoomIsTaken) {
    TempFolder folder;
    posix::ReceivedBuffer buffer(folder / "game.swf");
    ASSERT_TRUE(buffer.reserve(0));
    EXPECT_TRUE(folder.entries().empty());
    ASSERT_TRUE(buffer.reserve(10));
    EXPECT_EQ(folder.entries().size(), 1u);
}

TEST(ReceivedBuffer, ReplacesAnExistingFileWhole) {
    for (const Held held : both) {
        SCOPED_TRACE(name_of(held));
        TempFolder folder;
        folder.put("game.swf", "an older and longer file");
        const auto buffer = buffer_for(held, folder / "game.swf");
        ASSERT_TRUE(buffer->append("new", 3));
        EXPECT_EQ(folder.get("game.swf"), "an older and longer file");
        EXPECT_EQ(buffer->save(folder / "game.swf"), std::nullopt);
        EXPECT_EQ(folder.get("game.swf"), "new");
        EXPECT_EQ(folder.entries(), std::vector<std::string>{"game.swf"});
    }
}

TEST(ReceivedBuffer, SavedUnderAnotherNameOrInAnotherFolder) {
    TempFolder near, elsewhere;
    const std::string bytes = pattern(200000);
    struct Target {
        std::string path;
        const TempFolder& folder;
        std::string name;
    };
    // The first as when a redirect renames the file.
    for (const auto& target :
         {Target{near / "abc.swf", near, "abc.swf"}, Target{elsewhere / "abc.swf", elsewhere, "abc.swf"}}) {
        SCOPED_TRACE(target.path);
        posix::ReceivedBuffer buffer(near / "game.swf");
        ASSERT_TRUE(append_in_pieces(buffer, bytes, 65536));
        EXPECT_EQ(buffer.save(target.path), std::nullopt);
        EXPECT_EQ(target.folder.entries(), std::vector<std::string>{target.name});
        EXPECT_TRUE(target.folder.get(target.name) == bytes);
        std::filesystem::remove(target.path);
        EXPECT_TRUE(near.entries().empty());
    }
}

TEST(ReceivedBuffer, SavedOnAnotherFileSystem) {
    TempFolder near;
    struct stat near_status {}, shm_status {};
    if (::stat(near.path().c_str(), &near_status) != 0 || ::stat("/dev/shm", &shm_status) != 0 ||
        near_status.st_dev == shm_status.st_dev)
        GTEST_SKIP() << "no second file system at /dev/shm";
    std::string other = "/dev/shm/received_buffer_test.XXXXXX";
    ASSERT_NE(::mkdtemp(other.data()), nullptr);
    const std::string bytes = pattern(9 * 1024 * 1024 + 1);
    posix::ReceivedBuffer buffer(near / "game.swf");
    ASSERT_TRUE(append_in_pieces(buffer, bytes, 524288));
    const auto failure = buffer.save(other + "/game.swf");
    std::vector<std::string> saved;
    for (const auto& entry : std::filesystem::directory_iterator(other)) saved.push_back(entry.path().filename());
    std::ifstream in(other + "/game.swf", std::ios::binary);
    const std::string copy{std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
    std::filesystem::remove_all(other);
    EXPECT_EQ(failure, std::nullopt);
    EXPECT_EQ(saved, std::vector<std::string>{"game.swf"});
    EXPECT_TRUE(copy == bytes);
    EXPECT_TRUE(near.entries().empty());
}

TEST(ReceivedBuffer, FolderThatIsMissingOrAFileSaysWhy) {
    TempFolder folder;
    folder.put("plain", "x");
    struct Blocked {
        std::string path;
        int error;
    };
    for (const Held held : both) {
        for (const auto& b : {Blocked{folder / "missing/game.swf", ENOENT}, Blocked{folder / "plain/game.swf", ENOTDIR}}) {
            SCOPED_TRACE(name_of(held) + ", " + b.path);
            const auto buffer = buffer_for(held, b.path);
            ASSERT_TRUE(buffer->reserve(3));
            ASSERT_TRUE(buffer->append("abc", 3));
            EXPECT_EQ(buffer->save(b.path), std::optional<std::string>(std::strerror(b.error)));
        }
    }
    EXPECT_EQ(folder.entries(), std::vector<std::string>{"plain"});
}

TEST(ReceivedBuffer, HiddenFileGoesWhenTheBytesDo) {
    TempFolder folder;
    {
        posix::ReceivedBuffer unsaved(folder / "game.swf");
        ASSERT_TRUE(unsaved.append("abc", 3));
        ASSERT_EQ(folder.entries().size(), 1u);
    }
    EXPECT_TRUE(folder.entries().empty());

    // A folder of the target's name cannot be replaced by the file.
    std::filesystem::create_directory(folder / "game.swf");
    posix::ReceivedBuffer refused(folder / "game.swf");
    ASSERT_TRUE(refused.append("abc", 3));
    EXPECT_EQ(refused.save(folder / "game.swf"), std::optional<std::string>(std::strerror(EISDIR)));
    EXPECT_EQ(folder.entries(), std::vector<std::string>{"game.swf"});
}

// Files of this process can grow no larger than limit while it lives.
class FileSizeLimit {
public:
    explicit FileSizeLimit(rlim_t limit) {
        // Past the limit a write fails instead of ending the process.
        old_handler_ = std::signal(SIGXFSZ, SIG_IGN);
        ::getrlimit(RLIMIT_FSIZE, &old_);
        rlimit lower = old_;
        lower.rlim_cur = limit;
        ::setrlimit(RLIMIT_FSIZE, &lower);
    }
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

TEST(ReceivedBuffer, FileThatTakesNoMoreHandsTheBytesToMemory) {
    TempFolder folder;
    const std::string bytes = pattern(3 * 1024 * 1024 + 11);
    posix::ReceivedBuffer buffer(folder / "game.swf");
    {
        const FileSizeLimit limit(1024 * 1024);
        ASSERT_TRUE(buffer.reserve(bytes.size()));
        ASSERT_TRUE(append_in_pieces(buffer, bytes, 100000));
        EXPECT_TRUE(folder.entries().empty());
    }
    EXPECT_EQ(buffer.size(), static_cast<std::int32_t>(bytes.size()));
    EXPECT_EQ(buffer.save(folder / "game.swf"), std::nullopt);
    EXPECT_EQ(folder.entries(), std::vector<std::string>{"game.swf"});
    EXPECT_TRUE(folder.get("game.swf") == bytes);
}

}  // namespace
