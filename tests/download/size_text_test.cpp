// Byte counts as the download row shows them.
#include <gtest/gtest.h>

#include "download/size_text.h"

namespace {

struct SizeCase {
    std::int32_t bytes;
    std::string text;
};

TEST(SizeText, EachRangeWithItsUnit) {
    const SizeCase cases[] = {
        {0, "0b"},
        {500, "500b"},
        {1023, "1023b"},
        {-5, "-5b"},
        {1024, "1k"},
        {2048, "2k"},
        {2047, "1k"},  // whole kilobytes, rounded down
        {0xFFFFF, "1023k"},
        {0x100000, "1M"},
        {0x180000, "1.5M"},
        {0x200000, "2M"},
        {10 * 0x100000, "10M"},  // every ".0" goes, also after two digits
        {0x140000, "1.3M"},      // 1.25: half rounds up
        {0x100000 + 1023, "1M"},
        {0x1FFFFFFF, "512M"},  // 511.999 rounds to 512.0
        {0x20000000, "0.5G"},
        {0x40000000, "1G"},
        {0x60000000, "1.5G"},
        {0x7FFFFFFF, "2G"},
    };
    for (const auto& c : cases) EXPECT_EQ(size_text(c.bytes), c.text) << c.bytes;
}

}  // namespace
