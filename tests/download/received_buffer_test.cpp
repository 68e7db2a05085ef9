// The libcurl reader's buffer: bytes appended in pieces, with or without room taken
// beforehand, come out whole in the file, and a file that cannot be written leaves
// nothing behind.
#include <gtest/gtest.h>

#include <cerrno>
#include <cstring>

#include "platform/posix/received_buffer.h"
#include "tests/support/temp_folder.h"

namespace {

std::string pattern(std::size_t size) {
    std::string bytes(size, '\0');
    for (std::size_t i = 0; i < size; ++i) bytes[i] = static_cast<char>((i * 131 + i / 4099) & 0xFF);
    return bytes;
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
        {3 * 1024 * 1024 + 3, 0, 65536},               // grows past its first room, twice
        {9 * 1024 * 1024 + 5, 9 * 1024 * 1024 + 5, 524288},  // saved in several pieces
        {5 * 1024 * 1024, 1024, 300000},               // more than was announced
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(std::to_string(c.size) + " reserved " + std::to_string(c.reserved));
        TempFolder folder;
        const std::string bytes = pattern(c.size);
        posix::ReceivedBuffer buffer;
        ASSERT_TRUE(buffer.reserve(c.reserved));
        for (std::size_t at = 0; at < bytes.size(); at += c.piece)
            ASSERT_TRUE(buffer.append(bytes.data() + at, std::min(c.piece, bytes.size() - at)));
        EXPECT_EQ(buffer.size(), static_cast<std::int32_t>(c.size));
        EXPECT_EQ(buffer.save(folder / "game.swf"), std::nullopt);
        EXPECT_EQ(folder.entries(), std::vector<std::string>{"game.swf"});
        EXPECT_TRUE(folder.get("game.swf") == bytes);
    }
}

TEST(ReceivedBuffer, ReplacesAnExistingFileWhole) {
    TempFolder folder;
    folder.put("game.swf", "an older and longer file");
    posix::ReceivedBuffer buffer;
    ASSERT_TRUE(buffer.append("new", 3));
    EXPECT_EQ(buffer.save(folder / "game.swf"), std::nullopt);
    EXPECT_EQ(folder.get("game.swf"), "new");
}

TEST(ReceivedBuffer, FolderThatIsMissingOrAFileSaysWhy) {
    TempFolder folder;
    folder.put("plain", "x");
    struct Blocked {
        std::string path;
        int error;
    };
    for (const auto& b : {Blocked{folder / "missing/game.swf", ENOENT}, Blocked{folder / "plain/game.swf", ENOTDIR}}) {
        posix::ReceivedBuffer buffer;
        ASSERT_TRUE(buffer.append("abc", 3));
        EXPECT_EQ(buffer.save(b.path), std::optional<std::string>(std::strerror(b.error)));
    }
    EXPECT_EQ(folder.entries(), std::vector<std::string>{"plain"});
}

}  // namespace
