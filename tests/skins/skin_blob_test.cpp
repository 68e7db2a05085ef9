// The compact form of the strips and the blob that holds them.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "skins/skin_blob.h"
#include "skins/strip_codec.h"

namespace {

using forms::Pixel;

// Identical pixels, which the codec packs as runs.
std::vector<Pixel> repeated(std::size_t n, Pixel p) { return std::vector<Pixel>(n, p); }

// Multiplying the index by a large odd constant and shifting gives neighbouring pixels that
// differ, so the codec stores them as literals; the top byte is forced to 0xFF.
std::vector<Pixel> counting(std::size_t n) {
    std::vector<Pixel> pixels;
    for (std::size_t i = 0; i < n; ++i) pixels.push_back(0xFF000000u | static_cast<Pixel>(i * 2654435761u >> 8));
    return pixels;
}

// Concatenates the parts in order, to build inputs that mix literals and runs.
std::vector<Pixel> joined(std::vector<std::vector<Pixel>> parts) {
    std::vector<Pixel> all;
    for (const auto& part : parts) all.insert(all.end(), part.begin(), part.end());
    return all;
}

TEST(StripCodec, RoundTripsAndPacksRunsAtTheirLimits) {
    struct Case {
        const char* what;
        std::vector<Pixel> pixels;
        std::size_t encoded_size;  // count bytes plus 4 bytes per stored pixel
    };
    // The sizes show that a run stores one pixel for up to 129 copies and a literal up to 128
    // pixels, each behind one count byte. So 130 copies need two runs, 129 distinct pixels need
    // two literals (2 + 129 * 4), and "literal, run, literal" costs three count bytes and five
    // stored pixels. Alternating values never form a run, and pixels differing only in alpha count
    // as different, so each of those is a single literal.
    const Case cases[] = {
        {"nothing", {}, 0},
        {"one pixel", {0xFF112233}, 1 + 4},
        {"a pair", repeated(2, 0xFF112233), 1 + 4},
        {"the longest run", repeated(129, 0xFFABCDEF), 1 + 4},
        {"one past the longest run", repeated(130, 0xFFABCDEF), 2 * (1 + 4)},
        {"two full runs", repeated(258, 0x80000001), 2 * (1 + 4)},
        {"the longest literal", counting(128), 1 + 128 * 4},
        {"one past the longest literal", counting(129), 2 + 129 * 4},
        {"literal, run, literal", joined({counting(3), repeated(5, 0xFF00FF00), {0xFF0000FF}}), 3 + 5 * 4},
        {"alternating", {1, 2, 1, 2, 1}, 1 + 5 * 4},
        {"pixels that differ only in alpha", {0x00FFFFFF, 0xFFFFFFFF}, 1 + 2 * 4},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        const std::vector<std::uint8_t> bytes = skins::encode_pixels(c.pixels);
        EXPECT_EQ(bytes.size(), c.encoded_size);
        // decode_pixels is given the expected count, and the round trip must give back the same
        // pixels.
        const auto decoded = skins::decode_pixels(bytes, c.pixels.size());
        ASSERT_TRUE(decoded.has_value());
        EXPECT_EQ(*decoded, c.pixels);
    }
}

TEST(StripCodec, RefusesBytesThatAreNotExactlyTheCountAskedFor) {
    // The run is one packet of 10 pixels and the literal one packet of 4, so dropping the last
    // byte cuts the run's only pixel and dropping four bytes removes the literal's last pixel.
    const std::vector<std::uint8_t> run = skins::encode_pixels(repeated(10, 0xFF123456));
    const std::vector<std::uint8_t> literal = skins::encode_pixels(counting(4));
    struct Case {
        const char* what;
        std::vector<std::uint8_t> bytes;
        std::size_t count;
    };
    const Case cases[] = {
        {"fewer pixels than asked", run, 11},
        {"more pixels than asked", run, 9},
        {"a run cut short", {run.begin(), run.end() - 1}, 10},
        {"a literal cut short", {literal.begin(), literal.end() - 4}, 4},
        {"a count byte with nothing after it", {0x85}, 7},
        {"nothing for one pixel", {}, 1},
    };
    // Both a short and a long result are refused, so the pixels in the bytes must match count
    // exactly.
    for (const Case& c : cases) EXPECT_FALSE(skins::decode_pixels(c.bytes, c.count).has_value()) << c.what;
}

// Each value repeats over three neighbouring pixels, giving the codec short runs; seed keeps the
// two strips' pixels apart.
forms::Image image_of(int w, int h, Pixel seed) {
    forms::Image image(w, h);
    for (std::size_t i = 0; i < image.pixels.size(); ++i) image.pixels[i] = seed + static_cast<Pixel>(i / 3);
    return image;
}

TEST(SkinBlob, FindsEachStripByNumberAndNothingElse) {
    const forms::Image first = image_of(7, 3, 0xFF000000);
    const forms::Image second = image_of(2, 9, 0xFF800000);
    std::vector<std::uint8_t> blob;
    // Records are appended one after another into one byte vector, under the numbers 101 and 305.
    skins::append_strip(blob, 101, first);
    skins::append_strip(blob, 305, second);

    const auto a = skins::find_strip(blob, 101);
    const auto b = skins::find_strip(blob, 305);
    ASSERT_TRUE(a.has_value());
    ASSERT_TRUE(b.has_value());
    EXPECT_EQ(a->width, 7);
    EXPECT_EQ(a->height, 3);
    EXPECT_EQ(a->pixels, first.pixels);
    EXPECT_EQ(b->width, 2);
    EXPECT_EQ(b->height, 9);
    EXPECT_EQ(b->pixels, second.pixels);
    // A number never appended, and an empty blob, both give nothing.
    EXPECT_FALSE(skins::find_strip(blob, 102).has_value());
    EXPECT_FALSE(skins::find_strip({}, 101).has_value());
}

TEST(SkinBlob, ADamagedRecordYieldsNothing) {
    std::vector<std::uint8_t> blob;
    skins::append_strip(blob, 101, image_of(4, 4, 0xFF000000));
    skins::append_strip(blob, 102, image_of(4, 4, 0xFF0000FF));

    // Dropping the last byte damages only the record for 102, the second one appended.
    std::vector<std::uint8_t> cut(blob.begin(), blob.end() - 1);
    EXPECT_FALSE(skins::find_strip(cut, 102).has_value()) << "the last record lost a byte";
    EXPECT_TRUE(skins::find_strip(cut, 101).has_value()) << "records before the damage still read";

    std::vector<std::uint8_t> wrong_size = blob;
    wrong_size[2] = 5;  // the first record now claims 5 columns, more than its pixels hold
    EXPECT_FALSE(skins::find_strip(wrong_size, 101).has_value());
}

TEST(SkinBlob, RefusesStripsARecordCannotHold) {
    std::vector<std::uint8_t> blob;
    // Ids 0 and 70000 and an empty image are refused with invalid_argument, and blob stays empty,
    // so a refused strip writes no partial record.
    EXPECT_THROW(skins::append_strip(blob, 0, image_of(1, 1, 0)), std::invalid_argument);
    EXPECT_THROW(skins::append_strip(blob, 70000, image_of(1, 1, 0)), std::invalid_argument);
    EXPECT_THROW(skins::append_strip(blob, 101, forms::Image()), std::invalid_argument);
    EXPECT_TRUE(blob.empty());
}

}  // namespace
