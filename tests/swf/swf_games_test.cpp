// The generated game files read back tag by tag: a header that agrees with the file, a
// frame for every frame counted, the stage colour set first thing, and an end.
#include <gtest/gtest.h>

#include <cstdint>
#include <set>
#include <tuple>
#include <vector>

#include "site/swf/games.h"

namespace {

using swf::Bytes;

// One tag as read back: the upper ten bits of its header word as the code, and its body without
// the header.
struct Tag {
    std::uint16_t code;
    Bytes body;
};

// Little-endian reads. The caller must keep at + 1, or at + 3 for u32_at, inside the buffer.
std::uint32_t u16_at(const Bytes& b, std::size_t at) { return b[at] | (b[at + 1] << 8); }
std::uint32_t u32_at(const Bytes& b, std::size_t at) { return u16_at(b, at) | (u16_at(b, at + 2) << 16); }

// The tags after a header of `header_size` bytes; stops at a tag that runs past the end.
std::vector<Tag> read_tags(const Bytes& file, std::size_t header_size, bool& complete) {
    std::vector<Tag> tags;
    std::size_t at = header_size;
    complete = false;
    // Each tag needs its two-byte header. One stray trailing byte ends the loop with at short of
    // the end, so complete stays false.
    while (at + 2 <= file.size()) {
        const std::uint32_t code_and_length = u16_at(file, at);
        at += 2;
        // The low six bits hold a short length. The value 0x3F means a 32-bit length follows. For
        // example, the header word 0x0243 gives code 9 and length 3.
        std::size_t length = code_and_length & 0x3F;
        if (length == 0x3F) {
            if (at + 4 > file.size()) return tags;
            length = u32_at(file, at);
            at += 4;
        }
        // Compares against the bytes that remain rather than computing at + length, so a huge long
        // length cannot wrap around.
        if (length > file.size() - at) return tags;
        tags.push_back({static_cast<std::uint16_t>(code_and_length >> 6),
                        Bytes(file.begin() + static_cast<long>(at), file.begin() + static_cast<long>(at + length))});
        at += length;
    }
    // Complete only when the last tag ends exactly at the file's last byte.
    complete = at == file.size();
    return tags;
}

TEST(GeneratedGames, AreWholeMoviesOfTheStageSizeAndRateWithTheirOwnColours) {
    // The same bytes the stage_rect case in the records test expects.
    const Bytes stage{0x78, 0x00, 0x05, 0x5F, 0x00, 0x00, 0x0F, 0xA0, 0x00};  // 550 x 400
    // 3-byte signature, version byte and 4-byte file length; then the 9-byte stage rectangle; then
    // 2 bytes of frame rate and 2 of frame count.
    constexpr std::size_t header_size = 8 + 9 + 4;
    std::set<std::tuple<int, int, int>> colours;
    for (const swf::Game& game : swf::all_games()) {
        SCOPED_TRACE(game.file);
        const Bytes& file = game.bytes;
        ASSERT_GT(file.size(), header_size);
        EXPECT_EQ(Bytes(file.begin(), file.begin() + 3), (Bytes{'F', 'W', 'S'}));
        EXPECT_GE(file[3], 6);
        EXPECT_LE(file[3], 10);
        // Bytes 4 to 7 hold the length of the whole file, header included.
        EXPECT_EQ(u32_at(file, 4), file.size());
        EXPECT_EQ(Bytes(file.begin() + 8, file.begin() + 17), stage);
        // The rate is 8.8 fixed point with the whole part in the high byte, so 24 frames a second
        // reads as 0x1800.
        EXPECT_EQ(u16_at(file, 17), 24U << 8) << "24 frames a second";

        bool complete = false;
        const std::vector<Tag> tags = read_tags(file, header_size, complete);
        EXPECT_TRUE(complete) << "a tag runs past the end of the file";
        ASSERT_GE(tags.size(), 3U);
        EXPECT_EQ(tags[0].code, 69) << "file attributes first";
        EXPECT_EQ(tags[1].code, 9) << "then the stage colour";
        EXPECT_EQ(tags[1].body, (Bytes{game.background.red, game.background.green, game.background.blue}));
        EXPECT_EQ(tags.back().code, 0) << "an end tag last";
        std::size_t frames = 0;
        // Only code 1 tags are counted. The count must match both the header's count at byte 19
        // and the game's own frames value.
        for (const Tag& tag : tags) frames += tag.code == 1 ? 1 : 0;
        EXPECT_EQ(frames, u16_at(file, 19));
        EXPECT_EQ(frames, game.frames);
        colours.insert({game.background.red, game.background.green, game.background.blue});
    }
    // The set drops repeated colours, so equal sizes mean no two games share a background.
    EXPECT_EQ(colours.size(), swf::all_games().size()) << "two games share a stage colour";
}

}  // namespace
