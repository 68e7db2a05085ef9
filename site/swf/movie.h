#pragma once
// A whole uncompressed movie file: the header and its tags.
#include <cstdint>

#include "site/swf/records.h"

namespace swf {

struct MovieHeader {
    std::uint8_t version = 8;
    std::int32_t width = 550;  // pixels
    std::int32_t height = 400;
    std::uint8_t frame_rate = 24;  // frames per second
    std::uint16_t frame_count = 1;
};

// `tags` must end with the end tag.
Bytes movie(const MovieHeader& header, const Bytes& tags);

}  // namespace swf
