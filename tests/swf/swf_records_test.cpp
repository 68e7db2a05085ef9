// The bit-level records of the movie files against bytes worked out from the file format.
#include <gtest/gtest.h>

#include <cstdint>
#include <functional>
#include <string>
#include <vector>

#include "site/swf/actions.h"
#include "site/swf/records.h"

namespace {

using swf::BitWriter;
using swf::Bytes;

// One encoding check. what becomes the test's name, and encode is only called when the test runs.
struct Case {
    std::string what;
    std::function<Bytes()> encode;
    Bytes expected;
};

// Runs write on a fresh BitWriter and returns its bytes, so the shape-record writers can be
// checked as byte strings like the other encoders.
Bytes shape_records(const std::function<void(BitWriter&)>& write) {
    BitWriter bits;
    write(bits);
    return bits.bytes();
}

class Encoding : public testing::TestWithParam<Case> {};

// Compares the encoder's whole output, byte for byte, with the bytes worked out by hand.
TEST_P(Encoding, GivesTheBytesOfTheFormat) { EXPECT_EQ(GetParam().encode(), GetParam().expected); }

// The last lambda turns each Case's what into its test name, so every what must be unique and made
// only of letters, digits and underscores. In negative_rect, the first five bits 00110 of 0x35
// give a field width of 6, enough for plus or minus 20 with the sign.
INSTANTIATE_TEST_SUITE_P(
    Records, Encoding,
    testing::Values(
        // 550 x 400 pixels: 11000 x 8000 twips need 15 bits each, sign included.
        Case{"stage_rect", [] { return swf::rect({0, 11000, 0, 8000}); },
             {0x78, 0x00, 0x05, 0x5F, 0x00, 0x00, 0x0F, 0xA0, 0x00}},
        Case{"negative_rect", [] { return swf::rect({-20, 20, -20, 20}); }, {0x35, 0x8A, 0x58, 0xA0}},
        Case{"minus_one_fits_one_bit", [] { return swf::rect({-1, 0, 0, 0}); }, {0x0C, 0x00}},
        Case{"empty_rect", [] { return swf::rect({}); }, {0x00}},
        Case{"translation", [] { return swf::translation({20, -20}); }, {0x0C, 0xA5, 0x80}},
        Case{"no_translation", [] { return swf::translation({}); }, {0x00}},
        Case{"colour", [] { return swf::rgb({0x12, 0x34, 0x56}); }, {0x12, 0x34, 0x56}},
        Case{"short_header", [] { return swf::record_header(9, 3); }, {0x43, 0x02}},
        Case{"empty_tag", [] { return swf::record_header(1, 0); }, {0x40, 0x00}},
        Case{"longest_short_header", [] { return swf::record_header(2, 62); }, {0xBE, 0x00}},
        Case{"long_header", [] { return swf::record_header(2, 63); }, {0xBF, 0x00, 0x3F, 0x00, 0x00, 0x00}},
        Case{"horizontal_edge", [] { return shape_records([](BitWriter& b) { swf::straight_edge(b, 100, 0); }); },
             {0xD8, 0x64}},
        Case{"vertical_edge", [] { return shape_records([](BitWriter& b) { swf::straight_edge(b, 0, -100); }); },
             {0xD9, 0x9C}},
        Case{"general_edge", [] { return shape_records([](BitWriter& b) { swf::straight_edge(b, 3, -3); }); },
             {0xC6, 0xE8}},
        // Fewer than two bits cannot be said: a one-twip step still takes two.
        Case{"shortest_edge", [] { return shape_records([](BitWriter& b) { swf::straight_edge(b, 1, 0); }); },
             {0xC0, 0x40}},
        Case{"longest_edge", [] { return shape_records([](BitWriter& b) { swf::straight_edge(b, 65535, 0); }); },
             {0xFC, 0x7F, 0xFF, 0x80}},
        // 70000 twips need eighteen bits: two edges of 35000.
        Case{"too_long_edge_in_halves",
             [] { return shape_records([](BitWriter& b) { swf::straight_edge(b, 70000, 0); }); },
             {0xFC, 0x44, 0x5C, 0x7E, 0x22, 0x2E, 0x00}},
        Case{"move_at_origin_then_end",
             [] {
                 // A move to the origin with fill style 1 followed directly by the end-of-shape
                 // record, written into one shared bit stream.
                 return shape_records([](BitWriter& b) {
                     swf::move_to_with_fill(b, {}, 1);
                     swf::end_of_shape(b);
                 });
             },
             {0x14, 0x10, 0x00}},
        Case{"move", [] { return shape_records([](BitWriter& b) { swf::move_to_with_fill(b, {200, 100}, 1); }); },
             {0x15, 0x2C, 0x83, 0x24}},
        Case{"push_string", [] { return swf::push_string("Key"); }, {0x96, 0x05, 0x00, 0x00, 0x4B, 0x65, 0x79, 0x00}},
        Case{"push_integer", [] { return swf::push_integer(37); }, {0x96, 0x05, 0x00, 0x07, 0x25, 0x00, 0x00, 0x00}},
        Case{"push_negative_integer", [] { return swf::push_integer(-8); },
             {0x96, 0x05, 0x00, 0x07, 0xF8, 0xFF, 0xFF, 0xFF}},
        Case{"branch_back", [] { return swf::branch_if(-5); }, {0x9D, 0x02, 0x00, 0xFB, 0xFF}}),
    [](const testing::TestParamInfo<Case>& info) { return info.param.what; });

// Bits for a signed field, sign included: 1 needs 2 (01), -1 needs 1, 2 needs 3, 11000 needs 15,
// and zero needs none. Both 32-bit extremes need all 32, so no shift may overflow.
TEST(SignedBitCount, CountsTheSignBitAndHandlesTheExtremes) {
    const std::vector<std::pair<std::int32_t, int>> cases{
        {0, 0}, {1, 2}, {-1, 1}, {-2, 2}, {2, 3}, {11000, 15}, {-11000, 15}, {INT32_MAX, 32}, {INT32_MIN, 32}};
    for (const auto& [value, bits] : cases) EXPECT_EQ(swf::signed_bit_count(value), bits) << value;
}

// 101 then nine ones give 1011 1111 1111, that is 0xBF and then 0xF with four zero bits as 0xF0.
// After align, -1 in two bits is 11 at the top of a fresh byte, 0xC0.
TEST(BitWriter, CarriesFieldsAcrossBytesAndStartsAfreshAfterAligning) {
    BitWriter bits;
    bits.unsigned_bits(0b101, 3);
    bits.unsigned_bits(0x1FF, 9);
    bits.align();
    bits.signed_bits(-1, 2);
    EXPECT_EQ(bits.bytes(), (Bytes{0xBF, 0xF0, 0xC0}));
}

}  // namespace
